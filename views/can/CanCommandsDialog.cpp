#include "views/can/CanCommandsDialog.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "models/CanSignalRules.h"
#include "utils/Text.h"
#include "views/controls/DialogParts.h"
#include "views/controls/ProjectKnxAddressesScope.h"
#include "views/forms/Controls.h"
#include "views/forms/ListForm.h"

namespace orbisane::views::can {

namespace {

using R = CanCommand;

constexpr int kWidth = 860;
constexpr int kHeight = 640;
constexpr const char* kSubtitle =
    "Frames the gateway can send: from an Action Button, a Logic Studio block, an automation or a KNX write.";
constexpr const char* kDataNote =
    "Write the bytes as hex pairs: 01 0A FF. Put {u8}, {i8}, {u16}, {i16}, {u32}, {i32} (or {u16be}, "
    "{i16be}, {u32be}, {i32be} for big endian) where the value belongs: it is filled in when the command "
    "runs with a value.";

forms::FormRow<R> canIdRow() {
  forms::FormRow<R> row =
      forms::row(&R::canId, "CAN id (hex)", forms::textField(), "").named("can-id").hint("7DF or 18FF50E5");
  row.write = [inner = row.write](const R& record, const Json& value) {
    return value.is_string() ? inner(record, Json(text::trim(value.get<std::string>()))) : record;
  };
  return row;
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
          knxAddressField(), "")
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
  return source.with(&CanCommand::id, newCanCommandId())
      .with(&CanCommand::name, source.name() + " copy")
      .with(&CanCommand::triggerGroupAddress, std::string());
}

CanCommandsDialog::CanCommandsDialog(const CanCommandsRequest& request, QWidget* parent) : QDialog(parent) {
  setObjectName("can-commands");
  setWindowTitle("CAN Commands");
  setModal(true);
  styleAsWhiteDialog(this);
  setFixedSize(kWidth, kHeight);
  new ProjectKnxAddressesScope(this, request.knxGroupAddresses);
  QVBoxLayout* layout = dialogColumn(this, 12);
  QWidget* title = dialogTitleRow("CAN Commands", QIcon(), "Close", [this] { accept(); });
  if (auto* close = title->findChild<QToolButton*>()) close->setObjectName("can-commands-close");
  layout->addWidget(title);
  QLabel* subtitle = mutedLabel(kSubtitle);
  subtitle->setObjectName("can-commands-subtitle");
  layout->addWidget(subtitle);

  forms::ListFormSpec<R> spec;
  spec.key = "can-commands";
  spec.form = commandForm();
  spec.title = [](const R& command) { return command.name(); };
  spec.newItem = [this](std::size_t) { return newCanCommand(list_->items()); };
  spec.emptyText = "No command selected.";
  spec.look.wordedButtons = true;
  spec.look.moveButtons = false;  // the items keep the order they were added in
  spec.look.scrolledDetail = true;
  spec.id = [](const CanCommand& command) { return command.id(); };
  spec.formNames = "can-command-form-";
  spec.fieldNames = "can-command";
  spec.idInFieldNames = false;
  spec.row = [](const R& command, std::size_t index) {
    return forms::ListRow{rowText(command, index), {}, false};
  };
  spec.clone = [](const R& source, const std::vector<R>&) { return cloned(source); };
  spec.clonePlace = forms::ClonePlace::AtEnd;
  spec.afterRemove = forms::SelectAfterRemove::First;
  spec.countHeading = [](std::size_t count) { return "COMMANDS (" + std::to_string(count) + ")"; };
  spec.emptyListText = "No commands yet.";
  spec.emptyListButton = "Add the first one";
  list_ = new forms::ListForm<R>(std::move(spec), request.items, request.onChanged, this);
  layout->addWidget(list_, 1);
  layout->addWidget(buildFooter());
}

CanCommandsDialog::~CanCommandsDialog() = default;

QWidget* CanCommandsDialog::buildFooter() {
  auto* row = new QWidget(this);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addStretch(1);
  QPushButton* cancel = plainButton("Cancel");
  cancel->setObjectName("can-commands-cancel");
  cancel->setAutoDefault(false);
  connect(cancel, &QPushButton::clicked, this, &QDialog::accept);
  layout->addWidget(cancel);
  QPushButton* save = accentButton("Save Changes");
  save->setObjectName("can-commands-save");
  save->setAutoDefault(false);
  connect(save, &QPushButton::clicked, this, &QDialog::accept);
  layout->addWidget(save);
  return row;
}

}  // namespace orbisane::views::can
