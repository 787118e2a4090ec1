// The ten built-in Modbus profiles: the catalogue, the devices made and loaded from them, and a
// golden file per profile that holds the whole device as loaded into an unnamed device.
#include <gtest/gtest.h>

#include <fstream>
#include <numeric>
#include <string>

#include "models/ModbusDeviceProfile.h"
#include "models/ModbusValueIds.h"
#include "support/TestProgramFolder.h"

namespace modbus_profiles_test {

using namespace orbisane;

namespace {
// The device's JSON with every "id" replaced by "<id>".
Json maskedIds(Json device) {
  // Item ids change with each load, as the reload test below checks, so a fixture can't hold them.
  // The device comes in by value, and only this copy is masked.
  device["id"] = "<id>";
  for (const char* list : {"datapoints", "commands"}) {
    // The non-const operator[] adds a null entry for a list the device lacks. The loop then does
    // nothing, but the extra key stays in the dump and makes the comparison fail.
    for (Json& item : device[list]) item["id"] = "<id>";
  }
  return device;
}

// Profile id "generic" gives fixtures/modbus-profile-generic.json, so a new profile in the
// catalogue needs a fixture named after its id.
Json golden(std::string_view profileId) {
  const auto file = orbisane::testing::testProgramFolder() / "fixtures" /
                    ("modbus-profile-" + std::string(profileId) + ".json");
  std::ifstream in(file);
  // Stops here so the failure names the missing file; parsing an unopened stream would only report
  // a syntax error. The exception ends the whole test, so the profiles after this one are not
  // compared.
  if (!in) throw std::runtime_error("missing fixture " + file.string());
  return Json::parse(in);
}
}  // namespace

TEST(ModbusProfiles, TheCatalogueInDropDownOrder) {
  struct Row {
    const char* id;
    const char* label;
    const char* defaultName;
    std::size_t datapoints;
    std::size_t commands;
  };
  // Row i is checked against profile i, so moving a profile in the catalogue means moving its row
  // too. Changing the number of its templates also changes the totals further down.
  const Row rows[] = {
      {"generic", "Generic Modbus RTU", "RTU Device", 1, 1},
      {"generic-temp-humidity-relay-transmitter", "Temp/Humidity/Dew Point Transmitter (2-Relay)",
       "Temp/Humidity Sensor", 13, 0},
      {"daikin-vrv-ha-if", "Daikin - Daikin VRV Home Automation I/F", "Daikin VRV", 7, 3},
      {"crownwintop-cwt-xtpm-1p-s", "CrownWinTop - CWT-XTPM-1P-S", "CWT-XTPM-1P-S", 8, 0},
      {"crownwintop-cwt-xtpm-3p-s", "CrownWinTop - CWT-XTPM-3P-S", "CWT-XTPM-3P-S", 20, 0},
      {"fronius-tauro-eco", "Fronius - Tauro ECO Inverter", "Fronius Tauro ECO", 47, 11},
      {"mebay-dc6xd", "MEBAY - MEBAY DC6xD MK2 Generator Controller", "MEBAY DC6xD", 19, 8},
      {"deepsea-gencomm", "DeepSea - DeepSea DSE 550 / 555 / 5210 / 5220 Generator Controller (GenComm)",
       "DeepSea DSE", 36, 14},
      {"socomec-ups", "Socomec - Socomec UPS JBUS/MODBUS", "Socomec UPS", 21, 5},
      {"comwintop-cwt-wls", "Comwintop - CWT-WLS Water Level Sensor", "Water Level Sensor", 1, 0},
  };
  const auto& profiles = modbusDeviceProfiles();
  // Must be an ASSERT, because the loop indexes rows with a bound taken from profiles and would
  // read past the array if the catalogue were longer.
  ASSERT_EQ(profiles.size(), std::size(rows));
  for (std::size_t i = 0; i < profiles.size(); ++i) {
    SCOPED_TRACE(rows[i].id);
    EXPECT_EQ(profiles[i].id, rows[i].id);
    EXPECT_EQ(profiles[i].dropdownLabel(), rows[i].label);
    EXPECT_EQ(profiles[i].defaultName, rows[i].defaultName);
    EXPECT_EQ(profiles[i].datapointTemplates.size(), rows[i].datapoints);
    EXPECT_EQ(profiles[i].commandTemplates.size(), rows[i].commands);
    EXPECT_EQ(profiles[i].timeoutMs, 1000);
    EXPECT_EQ(profiles[i].retries, 2);
    EXPECT_FALSE(profiles[i].description.empty());
    // Compares addresses, not contents: the lookup has to hand out the catalogue's own element
    // rather than a copy.
    EXPECT_EQ(modbusDeviceProfileById(rows[i].id), &profiles[i]);
  }
  // Adds up the sizes of the list that the member pointer selects. It starts at the second
  // profile, so the generic one with its single datapoint and command is left out.
  const auto count = [&](auto member) {
    return std::accumulate(profiles.begin() + 1, profiles.end(), std::size_t{0},
                           [&](std::size_t sum, const auto& p) { return sum + (p.*member).size(); });
  };
  // From the rows after generic: 13 + 7 + 8 + 20 + 47 + 19 + 36 + 21 + 1 = 172 datapoints, and 3 +
  // 11 + 8 + 14 + 5 = 41 commands.
  EXPECT_EQ(count(&ModbusDeviceProfile::datapointTemplates), 172u);
  EXPECT_EQ(count(&ModbusDeviceProfile::commandTemplates), 41u);
  EXPECT_EQ(modbusDeviceProfileById("nope"), nullptr);
  EXPECT_TRUE(profiles[2].description.starts_with("Daikin VRV Modbus adapter profile."));
}

TEST(ModbusProfiles, EachProfileLoadedIntoAnUnnamedDeviceMatchesItsGoldenFile) {
  for (const ModbusDeviceProfile& profile : modbusDeviceProfiles()) {
    SCOPED_TRACE(profile.id);
    // An empty object leaves the name blank, so the profile's default name is used and the value
    // ids in the fixture are built from that name.
    const ModbusDevice loaded = loadModbusProfile(ModbusDevice::fromJson(Json::object()), profile.id);
    // Comparing indented text rather than Json values lets a failure show the lines that differ.
    // The fixture is parsed and dumped again, so its own spacing has no effect.
    EXPECT_EQ(maskedIds(loaded.toJson()).dump(2), golden(profile.id).dump(2));
  }
}

TEST(ModbusProfiles, LoadingKeepsTheDeviceAndRebuildsItsItemsWithNewIds) {
  // The port and time-out differ from the values a new device or a profile gives (502 and 1000),
  // so the checks can tell a kept value from a replaced one.
  ModbusDevice hall = ModbusDevice::fromJson(Json{{"id", "mb-7"},
                                                  {"name", "Hall AC"},
                                                  {"slaveId", 3},
                                                  {"enabled", false},
                                                  {"host", "10.0.0.3"},
                                                  {"port", 1502},
                                                  {"timeoutMs", 5000},
                                                  {"driverId", "custom"}});
  const ModbusDevice loaded = loadModbusProfile(hall, "daikin-vrv-ha-if");
  EXPECT_EQ(loaded.id(), "mb-7");
  EXPECT_EQ(loaded.name(), "Hall AC");
  EXPECT_EQ(loaded.driverId(), "daikin-vrv-ha-if");
  EXPECT_EQ(loaded.slaveId(), 3);
  EXPECT_FALSE(loaded.enabled());
  EXPECT_EQ(loaded.host(), "10.0.0.3");
  EXPECT_EQ(loaded.port(), 1502);
  // The time-out belongs to the profile: the stored 5000 is overwritten, while host, port, slave
  // id and the enabled flag stay with the device.
  EXPECT_EQ(loaded.timeoutMs(), 1000);
  ASSERT_EQ(loaded.datapoints().size(), 7u);
  // The value id joins the device name and the item name in lower case with underscores, so "Hall
  // AC" becomes hall_ac. Renaming a device before a load therefore changes the ids it gets.
  EXPECT_EQ(loaded.datapoints()[0].valueId(), "modbus:hall_ac.adapter_status");
  ASSERT_EQ(loaded.commands().size(), 3u);
  EXPECT_EQ(loaded.commands()[1].commandId(), "modbus-command:hall_ac.unit_1_00_on");

  // Loading the same profile again makes new items with new internal ids, but the value ids depend
  // on the names and so come out the same.
  const ModbusDevice again = loadModbusProfile(loaded, "daikin-vrv-ha-if");
  EXPECT_NE(again.datapoints()[0].id(), loaded.datapoints()[0].id());
  EXPECT_EQ(again.datapoints()[0].valueId(), loaded.datapoints()[0].valueId());

  // A name of spaces counts as no name and gives way to the profile's default, which then also
  // feeds the value ids.
  const ModbusDevice blank = loadModbusProfile(hall.with(&ModbusDevice::name, "  "), "socomec-ups");
  EXPECT_EQ(blank.name(), "Socomec UPS");
  EXPECT_EQ(blank.datapoints().front().valueId(), "modbus:socomec_ups.input_mains_present");
  // Only a blank name is replaced. Any other name is kept exactly as typed, with its outer spaces.
  const ModbusDevice kept = loadModbusProfile(hall.with(&ModbusDevice::name, " Pump "), "comwintop-cwt-wls");
  EXPECT_EQ(kept.name(), " Pump ");
  EXPECT_TRUE(kept.commands().empty());

  // An unknown profile id is no error: the device gets one datapoint named Datapoint-1.
  const ModbusDevice unknown = loadModbusProfile(hall, "no-such-profile");
  EXPECT_EQ(unknown.datapoints().size(), 1u);
  EXPECT_EQ(unknown.datapoints()[0].name(), "Datapoint-1");
}

TEST(ModbusProfiles, DeviceNamesAndTheFirstDeviceOfAList) {
  const ModbusDeviceProfile& generic = genericModbusProfile();
  const ModbusDeviceProfile& ups = *modbusDeviceProfileById("socomec-ups");
  // The index counts from zero. The generic profile numbers every device, so index 4 gives "-5"; a
  // named profile leaves index 0 bare and starts its numbering with "-2" at index 1.
  EXPECT_EQ(modbusProfileDeviceName(generic, 0), "RTU Device-1");
  EXPECT_EQ(modbusProfileDeviceName(generic, 4), "RTU Device-5");
  EXPECT_EQ(modbusProfileDeviceName(ups, 0), "Socomec UPS");
  EXPECT_EQ(modbusProfileDeviceName(ups, 1), "Socomec UPS-2");

  const ModbusDevice first = createModbusDevice(0);
  EXPECT_EQ(first.name(), "RTU Device-1");
  EXPECT_EQ(first.slaveId(), 1);
  EXPECT_EQ(first.driverId(), "generic");
  EXPECT_TRUE(first.enabled());
  EXPECT_EQ(first.host(), "");
  EXPECT_EQ(first.port(), 502);
  ASSERT_EQ(first.datapoints().size(), 1u);
  EXPECT_EQ(first.datapoints()[0].valueId(), "modbus:rtu_device_1.datapoint_1");
  ASSERT_EQ(first.commands().size(), 1u);
  EXPECT_EQ(first.commands()[0].commandId(), "modbus-command:rtu_device_1.command_1");
  EXPECT_EQ(first.commands()[0].functionCode(), "16");
  EXPECT_EQ(createModbusDevice(1).name(), "RTU Device-2");
}

TEST(ModbusProfiles, ANewDeviceSkipsNamesWhoseIdsTheProjectAlreadyUses) {
  // A device named RTU Device-2 on another interface publishes the ids a second device would get.
  const ModbusDevice other = createModbusDevice(1);
  const std::vector<ModbusDevice> tcp = {other};
  // The ids are gathered from a list of pointers to device lists, so the devices of several
  // interfaces can be checked together. The vector needs a name here because its address is
  // passed.
  const ModbusDevice next = createModbusDevice(1, modbusIdsInUse({&tcp}));
  EXPECT_EQ(next.name(), "RTU Device-3");
  // Only the name moves on to the next free number. The slave id still follows the index, 1 + 1 =
  // 2, so the two numbers can differ.
  EXPECT_EQ(next.slaveId(), 2);
  EXPECT_EQ(next.datapoints()[0].valueId(), "modbus:rtu_device_3.datapoint_1");
}

TEST(ModbusProfiles, TheDropDownShowsAKnownProfileOrCustom) {
  const auto options = modbusProfileOptions();
  // The ten profiles plus the closing "custom" entry.
  ASSERT_EQ(options.size(), 11u);
  EXPECT_EQ(options.front(), (std::pair<std::string, std::string>{"generic", "Generic Modbus RTU"}));
  EXPECT_EQ(options.back(), (std::pair<std::string, std::string>{"custom", "Custom (already edited)"}));
  EXPECT_EQ(modbusProfileChoiceOf(ModbusDevice::fromJson(Json{{"driverId", "mebay-dc6xd"}})), "mebay-dc6xd");
  // A driver id that is not in the catalogue is shown as "custom", so the choice always matches
  // one of the options.
  EXPECT_EQ(modbusProfileChoiceOf(ModbusDevice::fromJson(Json{{"driverId", "vendor-x"}})), "custom");
}

}  // namespace modbus_profiles_test
