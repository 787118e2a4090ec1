// The Modbus device, datapoint and command records: reading, writing, ids and the helpers that name
// and copy them.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "models/ModbusDevice.h"
#include "models/ModbusDeviceRules.h"
#include "models/ModbusValueIds.h"
#include "utils/JsonRead.h"

namespace modbus_device_test {

using namespace orbisane;

namespace {
Json parse(const char* text) { return Json::parse(text); }

// The whole text has to match: the prefix, at least 16 digits for the time, and the sequence
// number after the last dash.
bool isModbusId(const std::string& id) {
  return std::regex_match(id, std::regex("modbus-[0-9]{16,}-[0-9]+"));
}

// With the defaults the datapoint is writable and holds no value id, so the code under test has to
// build the id from the names. Each with() returns a changed copy, so the calls can be chained.
ModbusDatapoint point(std::string name, std::string writeFunction = "6", std::string valueId = "") {
  ModbusDatapoint p = ModbusDatapoint{}
                          .with(&ModbusDatapoint::name, std::move(name))
                          .with(&ModbusDatapoint::writeFunction, std::move(writeFunction))
                          .with(&ModbusDatapoint::valueId, std::move(valueId));
  return p;
}

// The host stays empty and the port keeps its default, so tests that need a network device set
// those themselves.
ModbusDevice device(std::string name, int slaveId, std::vector<ModbusDatapoint> points = {},
                    std::vector<ModbusCommand> commands = {}) {
  ModbusDevice d = ModbusDevice{}
                       .with(&ModbusDevice::name, std::move(name))
                       .with(&ModbusDevice::slaveId, slaveId)
                       .with(&ModbusDevice::datapoints, std::move(points))
                       .with(&ModbusDevice::commands, std::move(commands));
  return d;
}
}  // namespace

TEST(ModbusDevice, AnEmptyObjectGivesTheDefaultsAndANewId) {
  const ModbusDevice d = ModbusDevice::fromJson(Json::object());
  EXPECT_TRUE(isModbusId(d.id())) << d.id();
  // Two reads of the same empty object must differ, so the id cannot be a fixed default or come
  // from the content.
  EXPECT_NE(ModbusDevice::fromJson(Json::object()).id(), d.id());
  EXPECT_EQ(d.name(), "");
  EXPECT_EQ(d.driverId(), "generic");
  EXPECT_EQ(d.slaveId(), 1);
  EXPECT_TRUE(d.enabled());
  EXPECT_EQ(d.timeoutMs(), 1000);
  EXPECT_EQ(d.retries(), 2);
  EXPECT_TRUE(d.datapoints().empty() && d.commands().empty());
  EXPECT_EQ(d.host(), "");
  EXPECT_EQ(d.port(), 502);
  // The text ends with the commands: host and port are not written while both hold their defaults.
  EXPECT_EQ(d.toJson().dump(), R"({"id":")" + d.id() +
                                   R"(","name":"","driverId":"generic","slaveId":1,"enabled":true,)"
                                   R"("timeoutMs":1000,"retries":2,"datapoints":[],"commands":[]})");
}

TEST(ModbusDevice, HostAndPortAreWrittenOnlyForANetworkDeviceOrAPortOtherThan502) {
  struct Case {
    const char* host;
    int port;
    const char* tail;  // the written keys after "commands"
  };
  // Either value is enough to bring the port into the text: a host writes both keys even at port
  // 502, while port 1502 without a host writes the port alone.
  const Case cases[] = {
      {"", 502, R"("commands":[]})"},
      {"10.0.0.5", 502, R"("commands":[],"host":"10.0.0.5","port":502})"},
      {"", 1502, R"("commands":[],"port":1502})"},
      {"plc.local", 1502, R"("commands":[],"host":"plc.local","port":1502})"},
  };
  for (const Case& c : cases) {
    // With a fixed id the device read back can be equal, as a record without one would get a new
    // id on each read.
    ModbusDevice d = ModbusDevice::fromJson(Json{{"id", "mb-1"}});
    d = d.with(&ModbusDevice::host, c.host).with(&ModbusDevice::port, c.port);
    const std::string written = d.toJson().dump();
    EXPECT_TRUE(written.ends_with(c.tail)) << written;
    // Nothing is lost by leaving the keys out, because reading fills in the empty host and port
    // 502 again.
    EXPECT_EQ(ModbusDevice::fromJson(d.toJson()), d);
  }
}

TEST(ModbusDatapoint, NumbersAreCutOptionalKeysWrittenOnlyWhenSetAndRealsStayReals) {
  // Counts and bit numbers are cut towards zero, 2.9 to 2 and 3.7 to 3. Scale and minimum delta
  // are stored here as whole numbers to show that they are written back as reals.
  const ModbusDatapoint p = ModbusDatapoint::fromJson(
      parse(R"({"id":"dp-1","registerCount":2.9,"bitNumber":3.7,"scale":1,"publishMinDelta":2})"));
  EXPECT_EQ(p.registerCount(), 2);
  EXPECT_EQ(p.bitNumber(), 3);
  const Json written = p.toJson();
  // The dumped text is compared because 1 and 1.0 are equal as JSON numbers, and only the text
  // tells them apart.
  EXPECT_EQ(written["bitNumber"].dump(), "3");
  EXPECT_EQ(written["scale"].dump(), "1.0");
  EXPECT_EQ(written["offset"].dump(), "0.0");
  EXPECT_EQ(written["publishMinDelta"].dump(), "2.0");
  EXPECT_FALSE(written.contains("knxWriteGroupAddress"));

  const ModbusDatapoint plain =
      ModbusDatapoint::fromJson(parse(R"({"id":"dp-2","knxWriteGroupAddress":"1/2/3"})"));
  // A missing bit number stays empty and is not read as 0, which would be a bit number too.
  EXPECT_FALSE(plain.bitNumber().has_value());
  EXPECT_FALSE(plain.toJson().contains("bitNumber"));
  EXPECT_EQ(plain.toJson()["knxWriteGroupAddress"], "1/2/3");
  EXPECT_EQ(plain.registerCount(), 1);  // never normalised on reading
  // A float32 needs two registers, yet the stored 1 is kept. Raising it is the work of
  // normalizeModbusRegisterCount, which has to be called for it.
  EXPECT_EQ(ModbusDatapoint::fromJson(parse(R"({"dataType":"float32","registerCount":1})")).registerCount(),
            1);
}

TEST(ModbusDevice, AValueOfTheWrongKindFailsTheRead) {
  // This record does not parse text as numbers, so a slave id of "1" fails where the Lutron port
  // would accept it. A wrong kind inside one datapoint or command fails the read of the whole
  // device.
  const char* cases[] = {
      R"({"slaveId":"1"})",
      R"({"name":5})",
      R"({"enabled":"yes"})",
      R"({"datapoints":{}})",
      R"({"datapoints":[1]})",
      R"({"commands":["x"]})",
      R"({"datapoints":[{"scale":"1"}]})",
      R"({"datapoints":[{"bitNumber":"3"}]})",
      R"({"commands":[{"values":7}]})",
      R"({"id":7})",
  };
  for (const char* json : cases) EXPECT_THROW(ModbusDevice::fromJson(parse(json)), JsonTypeError) << json;
  // Missing and null keys take their defaults; codes outside the lists are kept.
  const ModbusDevice d = ModbusDevice::fromJson(parse(
      R"({"id":null,"name":null,"datapoints":[{"readFunction":"23","dataType":"bcd"}],"commands":[{}]})"));
  // A null id counts as missing and gets a new one, while the number 7 as an id fails above.
  EXPECT_TRUE(isModbusId(d.id()));
  EXPECT_EQ(d.datapoints().at(0).readFunction(), "23");
  EXPECT_EQ(d.datapoints().at(0).dataType(), "bcd");
  EXPECT_TRUE(isModbusId(d.datapoints()[0].id()));
  EXPECT_TRUE(isModbusId(d.commands().at(0).id()));
  EXPECT_EQ(d.commands()[0].functionCode(), "6");
}

TEST(ModbusDevice, KeysTheRecordDoesNotKnowAreKeptAfterItsOwn) {
  // An unknown key is placed at each of the three levels, and "vendorNote" stands first to show
  // that it moves behind the known keys when written.
  const char* stored =
      R"({"vendorNote":"x","id":"mb-1","name":"Meter","pollGroup":2,"datapoints":[{"id":"dp-1","extra":[1]}],)"
      R"("commands":[{"id":"c-1","name":"Reset","repeat":true}]})";
  const ModbusDevice d = ModbusDevice::fromJson(parse(stored));
  EXPECT_EQ(
      d.toJson().dump(),
      R"({"id":"mb-1","name":"Meter","driverId":"generic","slaveId":1,"enabled":true,"timeoutMs":1000,"retries":2,)"
      R"("datapoints":[{"id":"dp-1","name":"","address":"0x0000","readFunction":"3","writeFunction":"none",)"
      R"("dataType":"uint16","registerCount":1,"scale":1.0,"offset":0.0,"unit":"","pollEnabled":true,"wordOrder":"abcd",)"
      R"("valueId":"","publishToKnx":false,"knxGroupAddress":"","knxDpt":"9.001","publishOnChangeOnly":true,)"
      R"("publishMinDelta":0.0,"extra":[1]}],"commands":[{"id":"c-1","name":"Reset","functionCode":"6",)"
      R"("startAddress":"0x0000","values":"","commandId":"","repeat":true}],"vendorNote":"x","pollGroup":2})");
  // The unknown keys have to survive the second read as well, since they are part of what is
  // written.
  EXPECT_EQ(ModbusDevice::fromJson(d.toJson()), d);
  EXPECT_NE(ModbusDevice::fromJson(parse(R"({"id":"mb-1","name":"Meter"})")), d);
}

TEST(ModbusIds, ANewIdIsTheTimeAndOneSequenceSharedByAllThreeRecords) {
  // The three ids are made in separate statements because the checks below depend on their order.
  const std::string a = newModbusId();
  const std::string b = ModbusDatapoint::fromJson(Json::object()).id();
  const std::string c = ModbusCommand::fromJson(Json::object()).id();
  for (const std::string& id : {a, b, c}) EXPECT_TRUE(isModbusId(id)) << id;
  // The time also consists of digits, so the sequence is taken from behind the last dash.
  const auto sequence = [](const std::string& id) { return std::stoll(id.substr(id.rfind('-') + 1)); };
  // The step is exactly 1 because reading an empty datapoint takes one number from the shared
  // sequence, and nothing else asks for an id in between.
  EXPECT_EQ(sequence(b), sequence(a) + 1);
  EXPECT_EQ(sequence(c), sequence(b) + 1);
}

TEST(ModbusIds, ValueAndCommandIdsFromTheNames) {
  struct Case {
    const char* item;
    const char* device;
    int slave;
    const char* existing;
    const char* valueId;
    const char* commandId;
  };
  // Names are put in lower case, each run of other characters becomes one underscore, and none is
  // left at the ends: "Tank #2 (North)" gives tank_2_north. "Ö" is not a plain letter and drops
  // out, leaving "lstand". A blank device name gives "device_" with the slave number, and an item
  // without usable characters becomes "value" or "command". An existing id is returned unchanged,
  // whatever the names are.
  const Case cases[] = {
      {"Voltage L1", "Main Meter", 5, "", "modbus:main_meter.voltage_l1",
       "modbus-command:main_meter.voltage_l1"},
      {"", "", 5, "", "modbus:device_5.value", "modbus-command:device_5.command"},
      {"Level", "Tank #2 (North)", 1, "", "modbus:tank_2_north.level", "modbus-command:tank_2_north.level"},
      {"Ölstand", "  ", 12, "", "modbus:device_12.lstand", "modbus-command:device_12.lstand"},
      {"***", "Pump", 1, "", "modbus:pump.value", "modbus-command:pump.command"},
      {"Anything", "Other", 9, "kept:as-is", "kept:as-is", "kept:as-is"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(modbusDatapointValueId(c.item, c.device, c.slave, c.existing), c.valueId) << c.item;
    EXPECT_EQ(modbusCommandId(c.item, c.device, c.slave, c.existing), c.commandId) << c.item;
  }
}

TEST(ModbusDeviceRules, RegisterCountsFollowTheDataType) {
  struct Case {
    const char* type;
    std::optional<int> count;
    int expected;
  };
  // The 32-bit types need at least 2 registers and the others at least 1, so float32 with 1 gives
  // 2 and uint16 with 0 gives 1. More than needed is kept, as with uint32 and 4. The upper limit
  // is 64 for all, so 65 and 100 both give 64.
  const Case cases[] = {
      {"float32", 1, 2},   {"int32", std::nullopt, 2}, {"uint32", 4, 4},   {"uint16", 0, 1},
      {"string", 100, 64}, {"raw-words", 4, 4},        {"uint16", 16, 16}, {"bit", -3, 1},
      {"float32", 65, 64},
  };
  for (const Case& c : cases) {
    // The -99 only stands for a missing count in the failure message and takes no part in the
    // check.
    EXPECT_EQ(normalizeModbusRegisterCount(c.type, c.count), c.expected)
        << c.type << " " << c.count.value_or(-99);
  }
}

TEST(ModbusDeviceRules, ActionOptionsListWritableDatapointsOrCommandsInOrder) {
  using Options = std::vector<std::pair<std::string, std::string>>;
  // Without devices the list still holds its prompt, with an empty id so that it cannot be taken
  // for a real choice.
  EXPECT_EQ(modbusActionOptions({}, false), (Options{{"", "Select a datapoint"}}));
  EXPECT_EQ(modbusActionOptions({}, true), (Options{{"", "Select a command"}}));

  ModbusCommand start = ModbusCommand{}.with(&ModbusCommand::name, "Start");
  // This command has an id but no name, so its label has to fall back to "Command" while its id is
  // used as stored.
  ModbusCommand unnamed = ModbusCommand{}.with(&ModbusCommand::commandId, "modbus-command:gen.custom");
  // "Power" is not writable and must not be offered. Two datapoints share modbus:shared.id, which
  // must give one entry. The blank after "Boiler" is meant, as it shows up in the label.
  const std::vector<ModbusDevice> devices = {
      device("Read only", 1, {point("Power", "none")}),
      device("", 5, {point("Setpoint", "6"), point("", "16", "modbus:shared.id")}, {start, unnamed}),
      device("Boiler ", 7, {point("Mode", "5", "modbus:shared.id")}),
  };
  // The later datapoint with the shared id supplies the label, so the entry reads "Mode" of the
  // boiler. The device name is shown untrimmed, hence the two blanks, and the device without a
  // name is shown by its slave number.
  EXPECT_EQ(modbusActionOptions(devices, false),
            (Options{{"", "Select a datapoint"},
                     {"modbus:device_5.setpoint", "Device 5 - Setpoint (write function 6)"},
                     {"modbus:shared.id", "Boiler  - Mode (write function 5)"}}));
  EXPECT_EQ(modbusActionOptions(devices, true),
            (Options{{"", "Select a command"},
                     {"modbus-command:device_5.start", "Device 5 - Start"},
                     {"modbus-command:gen.custom", "Device 5 - Command"}}));
}

TEST(ModbusDeviceRules, ACloneGetsTheNextFreeNameNewIdsAndFreshValueIds) {
  ModbusCommand stop = ModbusCommand{}
                           .with(&ModbusCommand::id, "c-1")
                           .with(&ModbusCommand::name, "Stop")
                           .with(&ModbusCommand::commandId, "modbus-command:pump.stop");
  ModbusDevice pump = device("Pump", 4, {point("Flow", "none", "modbus:pump.flow")}, {stop});
  pump = pump.with(&ModbusDevice::id, "mb-1")
             .with(&ModbusDevice::host, "10.0.0.9")
             .with(&ModbusDevice::timeoutMs, 3000);
  // "Pump Copy" is already in the list, so the first name the clone would try is taken.
  const std::vector<ModbusDevice> list = {pump, device("Pump Copy", 5)};
  const ModbusDevice copy = cloneModbusDevice(pump, list);
  EXPECT_EQ(copy.name(), "Pump Copy 2");
  EXPECT_TRUE(isModbusId(copy.id()));
  // The slave number, host and timeout are copied as they are. Only the name and the ids have to
  // differ.
  EXPECT_EQ(copy.slaveId(), 4);
  EXPECT_EQ(copy.host(), "10.0.0.9");
  EXPECT_EQ(copy.timeoutMs(), 3000);
  ASSERT_EQ(copy.datapoints().size(), 1u);
  // The stored modbus:pump.flow is replaced and not kept, since the copy would otherwise publish
  // under the id of the original.
  EXPECT_EQ(copy.datapoints()[0].valueId(), "modbus:pump_copy_2.flow");
  EXPECT_NE(copy.datapoints()[0].id(), pump.datapoints()[0].id());
  ASSERT_EQ(copy.commands().size(), 1u);
  EXPECT_EQ(copy.commands()[0].commandId(), "modbus-command:pump_copy_2.stop");
  EXPECT_NE(copy.commands()[0].id(), "c-1");
  // The original alone does not block the plain "Pump Copy", and the number starts at 2 only when
  // that name is taken.
  EXPECT_EQ(cloneModbusDevice(pump, {pump}).name(), "Pump Copy");
}

TEST(ModbusDeviceRules, ACloneSkipsNamesWhoseValueOrCommandIdsAreInUse) {
  const ModbusCommand stop = ModbusCommand{}.with(&ModbusCommand::name, "Stop");
  // No value or command id is stored here, so those in use are the ones built from the names, such
  // as modbus:pump.flow.
  const ModbusDevice pump = device("Pump", 4, {point("Flow", "none")}, {stop});
  struct Case {
    const char* why;
    std::vector<ModbusDevice> list;
    std::set<std::string> idsInUse;
    const char* expectedName;
  };
  // "pump copy" and "Pump-Copy" both turn into pump_copy, so a clone named "Pump Copy" would
  // repeat their ids. One clash is enough, be it a value or a command id. With pump_copy.flow and
  // pump_copy_2.flow both in use the third name is taken, while pump_copy.power blocks nothing
  // because the pump has no such datapoint.
  const Case cases[] = {
      {"a device of the list whose name differs only in case", {pump, device("pump copy", 7, {point("Flow")})},
       {}, "Pump Copy 2"},
      {"a device of the list whose name has other separators", {pump, device("Pump-Copy", 7, {}, {stop})},
       {}, "Pump Copy 2"},
      {"a value id of another interface", {pump}, {"modbus:pump_copy.flow"}, "Pump Copy 2"},
      {"a command id of another interface", {pump}, {"modbus-command:pump_copy.stop"}, "Pump Copy 2"},
      {"both of the first two names", {pump}, {"modbus:pump_copy.flow", "modbus:pump_copy_2.flow"},
       "Pump Copy 3"},
      {"ids the copy would not make", {pump}, {"modbus:pump_copy.power"}, "Pump Copy"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const ModbusDevice copy = cloneModbusDevice(pump, c.list, c.idsInUse);
    EXPECT_EQ(copy.name(), c.expectedName);
    // The ids of the list and those of the other interfaces are joined, so the loop below checks
    // the copy against both whatever its name is.
    std::set<std::string> used = c.idsInUse;
    used.merge(modbusIdsInUse({&c.list}));
    const std::vector<ModbusDevice> itself = {copy};
    for (const std::string& id : modbusIdsInUse({&itself})) EXPECT_FALSE(used.contains(id)) << id;
  }
}

TEST(ModbusDeviceRules, NewDatapointsAndCommandsTakeTheFirstNameWhoseIdIsFreeInTheProject) {
  ModbusDevice meter = device("Meter", 2, {point("Datapoint-1", "none")});
  // Another interface already publishes the id that "Datapoint-2" of this device would get.
  const std::vector<ModbusDevice> tcp = {device("Meter", 2, {point("Datapoint-2", "none")})};
  const std::vector<ModbusDevice> rtu = {meter};
  // The set covers both interfaces. "Datapoint-1" is taken by the meter and "Datapoint-2" through
  // the other interface, which leaves 3.
  const std::set<std::string> used = modbusIdsInUse({&rtu, &tcp});
  const ModbusDatapoint next = newModbusDatapoint(meter, used);
  EXPECT_EQ(next.name(), "Datapoint-3");
  EXPECT_EQ(next.valueId(), "modbus:meter.datapoint_3");
  EXPECT_TRUE(isModbusId(next.id()));
  // A new datapoint can be read but not written until the user chooses a write function.
  EXPECT_EQ(next.readFunction(), "3");
  EXPECT_EQ(next.writeFunction(), "none");
  EXPECT_EQ(next.dataType(), "uint16");
  EXPECT_EQ(next.registerCount(), 1);
  // With an empty set the device's own names still count, so the result is 2 and not 1.
  EXPECT_EQ(newModbusDatapoint(meter, {}).name(), "Datapoint-2");

  // After a removal lower down, the number left free is taken again.
  ModbusCommand second = ModbusCommand{}.with(&ModbusCommand::name, "Command-2");
  const ModbusDevice gen = device("Gen", 1, {}, {second});
  // The device holds only "Command-2", so number 1 is free, and the generator command is not
  // offered because a command exists already.
  const ModbusCommand command = newModbusCommand(gen, {});
  EXPECT_EQ(command.name(), "Command-1");
  EXPECT_EQ(command.commandId(), "modbus-command:gen.command_1");
  // A new command starts with function 16 and filled-in values, unlike one read from an empty
  // object, which gets function 6 and no values.
  EXPECT_EQ(command.functionCode(), "16");
  EXPECT_EQ(command.startAddress(), "0x2000");
  EXPECT_EQ(command.values(), "0x6B2F, 0x1111");

  // A device's first command is the generator command, unless another interface holds its id.
  const ModbusCommand first = newModbusCommand(device("Gen", 1), {});
  EXPECT_EQ(first.name(), "Generator command");
  EXPECT_EQ(first.commandId(), "modbus-command:gen.generator_command");
  EXPECT_EQ(first.functionCode(), "16");
  EXPECT_EQ(first.startAddress(), "0x2000");
  EXPECT_EQ(first.values(), "0x6B2F, 0x1111");
  const std::vector<ModbusDevice> other = {
      device("Gen", 1, {}, {ModbusCommand{}.with(&ModbusCommand::name, "Generator command")})};
  // The other device has the same name, so its command holds modbus-command:gen.generator_command.
  // The first command here then falls back to the numbered names.
  EXPECT_EQ(newModbusCommand(device("Gen", 1), modbusIdsInUse({&other})).name(), "Command-1");
}

TEST(ModbusDeviceRules, NewDatapointsAndCommandsTakeTheLowestFreeNumber) {
  struct Case {
    const char* why;
    // A name made of digits only stands for a numbered one, so "2" becomes "Datapoint-2" and
    // "Command-2". Other names are used as they are.
    std::vector<std::string> onDevice;   // names of the device's datapoints, and of its commands
    std::vector<std::string> inProject;  // names of the same device on another interface
    int expected;
  };
  // The search starts at 1 each time and takes the first number free in both places: with 1 and 3
  // on the device and 2 elsewhere the result is 4. Counting the entries would give 3 there, which
  // is taken.
  const Case cases[] = {
      {"an empty device", {}, {}, 1},
      {"numbers in a row", {"1", "2", "3"}, {}, 4},
      {"a gap left by a removal lower down", {"1", "3", "4"}, {}, 2},
      {"the first removed", {"2", "3"}, {}, 1},
      {"the lowest of two gaps", {"2", "5"}, {}, 1},
      {"a free number used on another interface", {"1", "3"}, {"2"}, 4},
      {"names of the user's own do not count", {"Flow", "Power"}, {}, 1},
  };
  for (const Case& c : cases) {
    std::vector<ModbusDatapoint> points;
    std::vector<ModbusCommand> commands;
    for (const std::string& n : c.onDevice) {
      // Finding no character outside 0 to 9 means that the whole name is a number.
      const bool numbered = n.find_first_not_of("0123456789") == std::string::npos;
      points.push_back(point(numbered ? "Datapoint-" + n : n));
      ModbusCommand command = ModbusCommand{}.with(&ModbusCommand::name, numbered ? "Command-" + n : n);
      commands.push_back(command);
    }
    const ModbusDevice meter = device("Meter", 2, points, commands);
    std::vector<ModbusDatapoint> otherPoints;
    std::vector<ModbusCommand> otherCommands;
    for (const std::string& n : c.inProject) {
      otherPoints.push_back(point("Datapoint-" + n));
      ModbusCommand command = ModbusCommand{}.with(&ModbusCommand::name, "Command-" + n);
      otherCommands.push_back(command);
    }
    // The same name and slave number as the meter make both devices build the same ids, so a name
    // used here is blocked there.
    const std::vector<ModbusDevice> other = {device("Meter", 2, otherPoints, otherCommands)};
    // The meter itself is left out of the set, so its own names have to be respected by the
    // functions under test.
    const std::set<std::string> used = modbusIdsInUse({&other});
    EXPECT_EQ(newModbusDatapoint(meter, used).name(), "Datapoint-" + std::to_string(c.expected)) << c.why;
    // A device without commands gets the generator command first, so its expected name carries no
    // number.
    const std::string command =
        c.onDevice.empty() ? "Generator command" : "Command-" + std::to_string(c.expected);
    EXPECT_EQ(newModbusCommand(meter, used).name(), command) << c.why;
  }
}

}  // namespace modbus_device_test
