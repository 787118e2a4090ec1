/*
 * Edits a command id and its parameter map in a modal dialog of fixed size, handing both to the
 * onChange callback after a change. The constructor stacks the bands and then fills them from the
 * values it was given. A pick in the list goes through selectCommand, which replaces both values
 * and rebuilds the right page. Typing in a field goes through updateParameter, which changes only
 * the map and leaves the page alone.
 */
#include "views/rules/RuleCommandPickerDialog.h"

#include <utility>

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "theme/AppStyle.h"
#include "views/commands/CommandCatalogueList.h"
#include "views/controls/DialogParts.h"
#include "views/controls/KnxAddressField.h"
#include "views/rules/RuleParameterMaps.h"

namespace orbisane::views::rules {

namespace {

constexpr int kWidth = 860;
constexpr int kHeight = 580;
constexpr const char* kNames = "rule-command-picker";

QString text(const std::string& value) { return QString::fromStdString(value); }
// The key "groupAddress" gives the object name "rule-command-picker-param-groupAddress".
QString paramName(const std::string& key) { return text(std::string(kNames) + "-param-" + key); }

}  // namespace

RuleCommandPickerDialog::RuleCommandPickerDialog(std::string commandId, CommandParameters parameters,
                                                 std::vector<KnxGroupAddress> addresses, Change onChange,
                                                 QWidget* parent)
    : QDialog(parent),
      commandId_(std::move(commandId)),
      parameters_(std::move(parameters)),
      addresses_(std::move(addresses)),
      onChange_(std::move(onChange)) {
  setObjectName(kNames);
  setWindowTitle("Command");
  setModal(true);
  styleAsWhiteDialog(this);
  setFixedSize(kWidth, kHeight);
  QVBoxLayout* column = dialogColumn(this, 12);
  column->addWidget(buildHeader());
  column->addWidget(divider());
  column->addWidget(buildMiddle(), 1);
  column->addWidget(divider());
  column->addWidget(buildFooter());
  showTitle();
  // An id the catalogue lacks selects no entry, yet commandId_ still holds it, so commandId() goes
  // on returning it.
  bands_.list().setSelected(getSystemCommandDefinition(commandId_) ? std::optional<std::string>(commandId_)
                                                                   : std::optional<std::string>());
  bands_.list().showSelected();
  showParameters();
}

RuleCommandPickerDialog::~RuleCommandPickerDialog() = default;

QWidget* RuleCommandPickerDialog::buildHeader() {
  return bands_.titleBand(this, [this] { accept(); });
}

QWidget* RuleCommandPickerDialog::buildMiddle() {
  return bands_.middleBand(this, [this](const SystemCommandDefinition& command) { selectCommand(command); });
}

QWidget* RuleCommandPickerDialog::buildFooter() {
  return bands_.doneBand(
      this, [this] { accept(); }, false);
}

void RuleCommandPickerDialog::showTitle() { bands_.showTitle(getSystemCommandDefinition(commandId_)); }

// The right side anew: the chosen command's description and its fields, each showing the value its
// key holds now (empty for a key the map lacks).
void RuleCommandPickerDialog::showParameters() {
  const SystemCommandDefinition* command = getSystemCommandDefinition(commandId_);
  // Without a definition there are no parameter keys to build fields from, so the page is cleared
  // while parameters_ stays as it is.
  if (command == nullptr) {
    bands_.showPage(nullptr);
    return;
  }
  auto* content = new QWidget;
  QVBoxLayout* column = bands_.pageColumn(content, *command);
  for (const std::string& key : command->parameterKeys)
    column->addWidget(captionedField(text(key), parameterField(key, content)));
  column->addStretch(1);
  bands_.showPage(content);
}

// Only the key "groupAddress" gets the address field with the known addresses; any other key gets
// a plain input.
QWidget* RuleCommandPickerDialog::parameterField(const std::string& key, QWidget* host) {
  const std::string* value = parameters_.find(key);
  const QString shown = value ? text(*value) : QString();
  if (key == "groupAddress") {
    auto* field = new KnxAddressField(paramName(key), "1/1/1", host);
    field->setAddresses(addresses_);
    // The text is set before onChange is assigned, so filling the field is not reported as an
    // edit.
    field->edit()->setText(shown);
    field->onChange = [this, key](const QString& typed) { updateParameter(key, typed.toStdString()); };
    return field;
  }
  auto* field = new QLineEdit(shown, host);
  field->setObjectName(paramName(key));
  field->setPlaceholderText(text("Enter " + key));
  styleFieldInput(field);
  // textEdited fires for the user's typing but not for setText, so only real edits reach the map.
  connect(field, &QLineEdit::textEdited, this,
          [this, key](const QString& typed) { updateParameter(key, typed.toStdString()); });
  return field;
}

// Both values are replaced before the title and the page are redrawn, because those read them. The
// callback runs last, when the dialog already shows the new command.
void RuleCommandPickerDialog::selectCommand(const SystemCommandDefinition& command) {
  commandId_ = command.id;
  parameters_ = emptyParametersOf(command);
  showTitle();
  bands_.list().setSelected(command.id);
  showParameters();
  if (onChange_) onChange_(commandId_, parameters_);
}

// The fields keep their text as typed; only the map changes.
void RuleCommandPickerDialog::updateParameter(const std::string& key, const std::string& value) {
  // Rebuilding the page here would replace the very field being typed in.
  parameters_ = withParameter(parameters_, key, value);
  // With an unknown command the map still changes, but nothing is reported.
  if (getSystemCommandDefinition(commandId_) != nullptr && onChange_) onChange_(commandId_, parameters_);
}

}  // namespace orbisane::views::rules
