/*
 * Sets up the shared CAN list frame for commands. The constructor gathers the form's rows, the row
 * text and the maker and clone rules into one spec, and buildCanList adds what both CAN dialogs
 * share before the list is built. The rows are bound to members of the command, so no code here
 * loads or stores a value by hand.
 */
#include "views/can/CanCommandsDialog.h"

#include "models/CanSignalRules.h"
#include "utils/Text.h"
#include "views/can/CanListDialog.h"
#include "views/forms/Controls.h"
#include "views/forms/RowRules.h"

namespace orbisane::views::can {

namespace {

using R = CanCommand;

constexpr const char* kDataNote =
    "Write the bytes as hex pairs: 01 0A FF. Put {u8}, {i8}, {u16}, {i16}, {u32}, {i32} (or {u16be}, "
    "{i16be}, {u32be}, {i32be} for big endian) where the value belongs: it is filled in when the command "
    "runs with a value.";

forms::FormRow<R> canIdRow() {
  return forms::storedTrimmed(
      forms::row(&R::canId, "CAN id (hex)", forms::textField(), "").named("can-id").hint("7DF or 18FF50E5"));
}

forms::FormTable<R> commandForm() {
  using namespace forms;
  return {
      section("COMMAND DETAILS"),
      row(&R::name, "Name", textField(), ""),
      canIdRow(),
      row(&R::data, "Data (up to 8 bytes in hex)", textField(), "").hint("02 01 {u8}"),
      note(kDataNote),
      row(&R::triggerGroupAddress, "Trigger group address (a write on it sends this command)",
          knxAddressOnlyField(), "")
          .named("trigger")
          .hint("1/1/1"),
  };
}

}  // namespace

std::string CanCommandsDialog::rowText(const CanCommand& command, std::size_t index) {
  const std::string number = std::to_string(index + 1);
  return command.name().empty() ? "Command " + number : number + " - " + command.name();
}

CanCommand CanCommandsDialog::cloned(const CanCommand& source) {
  // The trigger is emptied because one write on a shared address would otherwise call for both
  // commands; the CAN id and data carry over.
  return source.with(&CanCommand::id, newCanCommandId())
      .with(&CanCommand::name, source.name() + " copy")
      .with(&CanCommand::triggerGroupAddress, std::string());
}

CanCommandsDialog::CanCommandsDialog(const CanCommandsRequest& request, QWidget* parent)
    : CanListDialog(request, parent) {
  forms::ListFormSpec<R> spec;
  spec.form = commandForm();
  spec.title = [](const R& command) { return command.name(); };
  // Reads the items when it is called, so newCanCommand gets the list as it then stands, not as it
  // was opened.
  spec.newItem = [this](std::size_t) { return newCanCommand(list().items()); };
  spec.row = &rowText;
  spec.clone = [](const R& source, const std::vector<R>&) { return cloned(source); };
  // The braces fill CanListFrame by position, so swapped texts would still compile. The spec is
  // moved away here and must be complete by now.
  buildCanList({"can-commands", "CAN Commands",
                "Frames the gateway can send: from an Action Button, a Logic Studio block, an automation or "
                "a KNX write.",
                "COMMANDS", "can-command", std::move(spec)},
               request);
}

}  // namespace orbisane::views::can
