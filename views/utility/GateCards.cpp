/*
 * Builds the two framed boxes of a gate, one for a button's command and one for a limit switch, as
 * controls whose value is a whole JSON object. Each box pairs a table of rows with a reader and a
 * writer: the JSON becomes a record, a row's edit yields a changed copy of that record, and the
 * copy goes out as JSON again. Rows are shown or hidden by the record's kind or source, so the
 * tables are built once with the rows for every case.
 */
#include "views/utility/GateCards.h"

#include <memory>
#include <utility>

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

#include "models/GateCommand.h"
#include "models/GateInput.h"
#include "models/SystemValueId.h"
#include "theme/Fonts.h"
#include "utils/Text.h"
#include "views/forms/Controls.h"
#include "views/forms/FieldControl.h"
#include "views/forms/FormBuilder.h"
#include "views/forms/MapEntryRow.h"
#include "views/forms/OptionsOf.h"
#include "views/forms/PartCardControl.h"
#include "views/forms/RowRules.h"

namespace orbisane::views::utility {

namespace {

using C = GateCommand;
using I = GateInput;
using forms::EmptyStored;

using forms::textOf;

// A group-address row whose every edit stores the trimmed text.
template <class Record>
forms::FormRow<Record> trimmedAddress(const forms::FormRow<Record>& row) {
  return forms::storedTrimmed(row).hint("0/0/1");
}

// A stored id that is no longer offered stays visible as "<id> (not found)" instead of looking
// like another choice. An empty value shows as the first option, so each list passed in should
// start with its empty entry.
forms::Control dropdownOrNotFound(std::vector<forms::Option> options) {
  return forms::dropdown(std::move(options), notFoundText, EmptyStored::ShownAsFirst);
}

// ---- The command of a button ------------------------------------------------------------------------

std::vector<forms::Option> kindOptions() {
  return forms::optionsOf(kGateCommandKinds, &GateCommandKind::id, &GateCommandKind::label);
}

// The row of one parameter of the command.
forms::FormRow<C> parameterRow(const char* parameter, const char* name, std::string caption,
                               forms::Control control) {
  // The parameter name is the key in the command's map, while the other name only names the field:
  // "groupAddress" is stored, "group-address" is what the field is called.
  return forms::entryOfMap(
      &C::parameters, parameter,
      forms::FormRow<C>(forms::part(parameter, std::move(caption), std::move(control))).named(name));
}

// The lambda keeps the bare pointer, so the text must outlive the row; the callers pass string
// literals.
std::function<bool(const C&)> kindIs(const char* kind) {
  return [kind](const C& command) { return command.commandId() == kind; };
}

forms::FormTable<C> commandTable(const GateBoxOptions& options) {
  using namespace forms;
  FormRow<C> kind =
      row(&C::commandId, "Command", dropdown(kindOptions(), {}, EmptyStored::ShownAsFirst), "").named("kind");
  // A value that is not a known kind leaves the command as it is. A known one starts from an empty
  // command, so parameters of the old kind cannot linger: going from "knx-send-bit-dpt-1" to
  // "modbus-run-command" drops the group address.
  kind.write = [](const C& command, const Json& value) {
    if (!value.is_string() || !C::isKind(value.get<std::string>())) return command;
    return C{}.with(&C::commandId, value.get<std::string>());
  };
  return {
      kind,
      trimmedAddress(parameterRow("groupAddress", "group-address", "Group address", knxAddressOnlyField()))
          .shownWhen(kindIs("knx-send-bit-dpt-1")),
      parameterRow("modbusValueId", "modbus-value", "Modbus value", dropdownOrNotFound(options.modbusValues))
          .shownWhen(kindIs("modbus-write-value")),
      parameterRow("modbusCommandId", "modbus-command", "Modbus command",
                   dropdownOrNotFound(options.modbusCommands))
          .shownWhen(kindIs("modbus-run-command")),
  };
}

// ---- A limit switch -------------------------------------------------------------------------------

forms::FormTable<I> inputTable(const GateBoxOptions& options) {
  using namespace forms;
  const std::vector<Option> sources = {
      {"knx", "A KNX group address"},
      {"system", "A value the gateway publishes (Modbus, Zigbee, Network I/O...)"}};
  const std::vector<Option> contacts = {{"no", "Normally open (reads 1 at the end)"},
                                        {"nc", "Normally closed (reads 0 at the end)"}};
  FormRow<I> value = part("valueId", "Value", dropdownOrNotFound(options.switchValues));
  value = value.named("value");
  // The options carry ids with "system:" while the record stores them without it, so reading adds
  // the prefix and writing removes it. An empty id stays empty, or it would no longer match the
  // "Choose a value" entry.
  value.read = [](const I& input) {
    return Json(input.valueId().empty() ? std::string() : withSystemPrefix(input.valueId()));
  };
  value.write = [](const I& input, const Json& picked) {
    return input.with(&I::valueId, withoutSystemPrefix(textOf(picked)));
  };
  // The address row tests for "not system" rather than "knx", so an empty source, which the
  // drop-down shows as its first option, still gets an address field. Exactly one of the address
  // and value rows shows at a time.
  return {
      row(&I::source, "Read from", dropdown(sources, {}, EmptyStored::ShownAsFirst), ""),
      trimmedAddress(row(&I::groupAddress, "Group address", knxAddressOnlyField(), ""))
          .shownWhen([](const I& input) { return input.source() != "system"; }),
      value.shownWhen([](const I& input) { return input.source() == "system"; }),
      row(&I::contact, "Contact", dropdown(contacts, {}, EmptyStored::ShownAsFirst), ""),
  };
}

// A row's value that is not a JSON object, null included, gives a default part.
template <class Part>
Part partOf(const Json& value) {
  return value.is_object() ? Part::fromJson(value) : Part{};
}

}  // namespace

Json gateInputFields(const I& input) {
  return Json{{"source", input.source()},
              {"groupAddress", input.groupAddress()},
              {"valueId", input.valueId()},
              {"contact", input.contact()}};
}

// A value that is not a string is written as JSON text, so the number 12 gives "12 (not found)".
std::string notFoundText(const Json& value) {
  return (value.is_string() ? value.get<std::string>() : value.dump()) + " (not found)";
}

forms::Control gateCommandBox(std::string title, const GateBoxOptions& options) {
  return forms::partCard<C>({std::move(title), commandTable(options), partOf<C>,
                             [](const C& command) { return command.toJson(); }});
}

// Reports through gateInputFields rather than a written form that keeps one address, so switching
// the source back and forth does not lose the other source's entry.
forms::Control gateInputBox(std::string title, const GateBoxOptions& options) {
  return forms::partCard<I>({std::move(title), inputTable(options), partOf<I>, gateInputFields});
}

}  // namespace orbisane::views::utility
