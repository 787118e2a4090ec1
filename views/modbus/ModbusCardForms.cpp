/*
 * Builds the row tables for the Modbus device form and for the datapoint and command cards. Each
 * row ties a field of the record to a control, with a width and, where needed, a rule for storing
 * the typed value or for showing the row. Rows run in table order and wrap, so order and widths
 * together decide which fields share a line. Controls that edit no field come from the caller and
 * are placed among the rows with part().
 */
#include "views/modbus/ModbusCardForms.h"

#include <string>
#include <utility>

#include "models/ModbusDeviceRules.h"
#include "utils/Text.h"
#include "views/forms/Controls.h"
#include "views/forms/RowRules.h"
#include "views/modbus/ModbusFormOptions.h"

namespace orbisane::views::modbus {

namespace {

constexpr const char* kProfileNote =
    "Loading a profile replaces this device's own datapoints below with that profile's real ones.";
constexpr const char* kKnxHint = "e.g., 0/0/50";

// A whole number field as the dialog reads it: the typed text trimmed, clamped to the range; text
// that is no whole number leaves the stored value. The field keeps what was typed.
template <class Row>
Row wholeWithin(Row row, double min, double max) {
  // With the time-out's range of 100 to 30000, typing 50 stores 100, typing 40000 stores 30000,
  // and typing abc leaves the value stored before.
  return row.currentWhenNotANumber().clampedTo(min, max);
}

// A 32-bit value spans two 16-bit Modbus registers, so the order of the two words matters for
// these types alone. The word order row is shown through this test, so a further 32-bit type has
// to be added here too.
bool isThirtyTwoBit(const ModbusDatapoint& point) {
  return point.dataType() == "uint32" || point.dataType() == "int32" || point.dataType() == "float32";
}
bool writes(const ModbusDatapoint& point) { return point.writeFunction() != "none"; }
bool publishes(const ModbusDatapoint& point) { return point.publishToKnx(); }

// The host is stored trimmed while the field keeps the text as typed.
forms::FormRow<ModbusDevice> hostRow() {
  return forms::storedTrimmed(
      forms::row(&ModbusDevice::host, "Host (IP address or name)", monospacedField(), "")
          .hint("192.168.1.50")
          .width(464));
}

// A change of data type also gives the register count that type needs.
forms::FormRow<ModbusDatapoint> dataTypeRow() {
  using R = ModbusDatapoint;
  return forms::row(&R::dataType, "Data Type", modbusCodeDropdown(modbusDataTypeOptions()), "")
      .width(200)
      .alsoWrites(&R::registerCount, std::function<std::int64_t(const R&)>([](const R& point) {
        // The range is checked on the 64-bit value before the cast to int, so a huge count cannot
        // wrap into a wrong small one: 5000000000 becomes 64, -3 becomes 0 and 2 stays 2. The
        // result is only the wish handed to normalizeModbusRegisterCount, which settles the count
        // for the data type.
        const std::optional<int> count = point.registerCount() >= 1 && point.registerCount() <= 64
                                             ? std::optional<int>(static_cast<int>(point.registerCount()))
                                             : std::optional<int>(point.registerCount() > 64 ? 64 : 0);
        return static_cast<std::int64_t>(normalizeModbusRegisterCount(point.dataType(), count));
      }));
}

}  // namespace

forms::FormTable<ModbusDevice> modbusDeviceForm(bool tcp, forms::Control profile) {
  using namespace forms;
  using R = ModbusDevice;
  FormTable<R> table = {
      row(&R::name, "Name", textField(), "").width(464),
      row(&R::enabled, "", enabledSwitch(), "").width(160),
  };
  // Without TCP the table has no host or port row at all, so nothing in this form edits those two
  // fields.
  if (tcp) {
    table.push_back(hostRow());
    table.push_back(wholeWithin(row(&R::port, "TCP port", numberField(), "").width(160), 1, 65535));
  }
  // On a serial line Modbus uses address 0 for broadcast and reserves 248 to 255, so one slave is
  // 1 to 247. Over TCP the whole byte is allowed: a typed 0 is stored as 0 there, but as 1 in the
  // serial form.
  table.push_back(wholeWithin(
      row(&R::slaveId, tcp ? "Unit ID (0-255)" : "Slave ID (1-247)", numberField(), "").width(200),
      tcp ? 0 : 1, tcp ? 255 : 247));
  table.push_back(wholeWithin(
      row(&R::timeoutMs, "Timeout (ms)", numberField(), "").named("timeout").width(200), 100, 30000));
  table.push_back(wholeWithin(row(&R::retries, "Retries", numberField(), "").width(208), 0, 10));
  table.push_back(FormRow<R>(part("profile", "Protocol Driver", std::move(profile))).width(kModbusCardWidth));
  table.push_back(FormRow<R>(note(kProfileNote)).width(kModbusCardWidth));
  return table;
}

forms::FormTable<ModbusDatapoint> modbusDatapointCardForm(ModbusDatapointCardParts parts) {
  using namespace forms;
  using R = ModbusDatapoint;
  // The widths fill lines of 640: name and delete icon take 584 + 40 = 624, polling and "Test
  // Read" 460 + 164 = 624, while a data type of 200 no longer fits after address and read function
  // (200 + 300) and starts a new line. Two rows edit knxDpt, with names of their own, and their
  // conditions exclude each other: "dpt" shows when the point is published, "write-dpt" when it is
  // written but not published, neither when it is neither.
  return {
      row(&R::name, "", textField(), "").hint("Datapoint name").width(584),
      FormRow<R>(part("remove", "", std::move(parts.remove))).width(40),
      row(&R::address, "Address", monospacedField(), "").hint("0x0000").width(200),
      row(&R::readFunction, "Read Fn", modbusCodeDropdown(modbusReadFunctionOptions()), "").width(300),
      dataTypeRow(),
      row(&R::scale, "Scale", numberField({.realsInFull = true}), "").currentWhenNotANumber().width(150),
      row(&R::unit, "Unit", textField(), "").width(150),
      row(&R::wordOrder, "Word Order", modbusCodeDropdown(modbusWordOrderOptions()), "")
          .width(300)
          .shownWhen(isThirtyTwoBit),
      row(&R::pollEnabled, "", checkBox("Poll this datapoint"), "").width(460),
      FormRow<R>(part("test-read", "", std::move(parts.testRead))).width(164),
      FormRow<R>(part("test-read-result", "", std::move(parts.status)))
          .width(kModbusCardWidth)
          .shownWhen(std::move(parts.statusShown)),
      row(&R::writeFunction, "Write function", modbusCodeDropdown(modbusWriteFunctionOptions()), "")
          .width(400),
      row(&R::knxWriteGroupAddress, "Write from KNX group address (optional)", modbusKnxAddressField(), "")
          .named("write-ga")
          .hint(kKnxHint)
          .width(324)
          .shownWhen(writes),
      row(&R::knxDpt, "DPT", modbusCodeDropdown(modbusKnxDptOptions()), "")
          .named("write-dpt")
          .width(300)
          .shownWhen([](const R& point) { return writes(point) && !point.publishToKnx(); }),
      row(&R::publishToKnx, "", toggle("Send to KNX"), "").named("publish").width(kModbusCardWidth),
      row(&R::knxGroupAddress, "", modbusKnxAddressField(), "")
          .named("ga")
          .hint(kKnxHint)
          .width(324)
          .shownWhen(publishes),
      row(&R::knxDpt, "", modbusCodeDropdown(modbusKnxDptOptions()), "")
          .named("dpt")
          .width(300)
          .shownWhen(publishes),
  };
}

forms::FormTable<ModbusCommand> modbusCommandCardForm(forms::Control remove) {
  using namespace forms;
  using R = ModbusCommand;
  // These rows carry no clamp, trim or condition, so address and values go into the record as
  // text; the hints only show the expected form. Function and start address share a line, 300 +
  // 324 = 624 of 640.
  return {
      row(&R::name, "", textField(), "").hint("Command name").width(584),
      FormRow<R>(part("remove", "", std::move(remove))).width(40),
      row(&R::functionCode, "Function", modbusCodeDropdown(modbusCommandFunctionOptions()), "")
          .named("function")
          .width(300),
      row(&R::startAddress, "Start Address", monospacedField(), "")
          .named("address")
          .hint("0x0000")
          .width(324),
      row(&R::values, "Values (comma-separated)", monospacedField(), "")
          .hint("0x6B2F, 0x1111")
          .width(kModbusCardWidth),
  };
}

}  // namespace orbisane::views::modbus
