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
constexpr int kListWidth = 320;
constexpr int kTitleWidth = 760;  // a longer title is cut with an ellipsis
constexpr const char* kNames = "rule-command-picker";

QString text(const std::string& value) { return QString::fromStdString(value); }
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
  list_->setSelected(getSystemCommandDefinition(commandId_) ? std::optional<std::string>(commandId_)
                                                            : std::optional<std::string>());
  list_->showSelected();
  showParameters();
}

RuleCommandPickerDialog::~RuleCommandPickerDialog() = default;

QWidget* RuleCommandPickerDialog::buildHeader() {
  auto* band = new QWidget(this);
  auto* row = new QHBoxLayout(band);
  row->setContentsMargins(0, 0, 0, 0);
  title_ = sectionHeading(QString());
  title_->setObjectName("rule-command-picker-title");
  row->addWidget(title_, 1);
  row->addWidget(dialogCloseButton("rule-command-picker-close", "Close", [this] { accept(); }));
  return band;
}

QWidget* RuleCommandPickerDialog::buildMiddle() {
  auto* band = new QWidget(this);
  auto* row = new QHBoxLayout(band);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(16);
  list_ = new commands::CommandCatalogueList(kNames, band);
  list_->setFixedWidth(kListWidth);
  list_->onPressed = [this](const SystemCommandDefinition& command) { selectCommand(command); };
  row->addWidget(list_);
  right_ = new QStackedWidget(band);
  QLabel* none = mutedLabel("Select a command.");
  none->setParent(right_);
  none->setObjectName("rule-command-picker-none");
  none->setAlignment(Qt::AlignCenter);
  right_->addWidget(none);
  fields_ = new QScrollArea(right_);
  fields_->setObjectName("rule-command-picker-parameters");
  fields_->setWidgetResizable(true);
  fields_->setFrameShape(QFrame::NoFrame);
  commands::whiten(fields_->viewport());
  right_->addWidget(fields_);
  row->addWidget(right_, 1);
  return band;
}

QWidget* RuleCommandPickerDialog::buildFooter() {
  auto* band = new QWidget(this);
  auto* row = new QHBoxLayout(band);
  row->setContentsMargins(0, 0, 0, 0);
  row->addStretch(1);
  QPushButton* done = accentButton("OK");
  done->setObjectName("rule-command-picker-done");
  done->setAutoDefault(false);
  connect(done, &QPushButton::clicked, this, &QDialog::accept);
  row->addWidget(done);
  return band;
}

void RuleCommandPickerDialog::showTitle() {
  const SystemCommandDefinition* command = getSystemCommandDefinition(commandId_);
  const QString full = command ? "Command - " + text(command->title) : QStringLiteral("Command");
  title_->setText(title_->fontMetrics().elidedText(full, Qt::ElideRight, kTitleWidth));
  title_->setToolTip(command ? full : QString());
}

// The right side anew: the chosen command's description and its fields, each showing the value its
// key holds now (empty for a key the map lacks).
void RuleCommandPickerDialog::showParameters() {
  const SystemCommandDefinition* command = getSystemCommandDefinition(commandId_);
  if (command == nullptr) {
    delete fields_->takeWidget();
    right_->setCurrentIndex(0);
    return;
  }
  auto* content = new QWidget;
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(0, 0, 8, 8);
  column->setSpacing(theme::kFieldGap);
  QLabel* description = mutedLabel(text(command->description));
  description->setObjectName("rule-command-picker-description");
  description->setWordWrap(true);
  column->addWidget(description);
  for (const std::string& key : command->parameterKeys)
    column->addWidget(captionedField(text(key), parameterField(key, content)));
  column->addStretch(1);
  delete fields_->takeWidget();
  fields_->setWidget(content);
  right_->setCurrentIndex(1);
}

QWidget* RuleCommandPickerDialog::parameterField(const std::string& key, QWidget* host) {
  const std::string* value = parameters_.find(key);
  const QString shown = value ? text(*value) : QString();
  if (key == "groupAddress") {
    auto* field = new KnxAddressField(paramName(key), "1/1/1", host);
    field->setAddresses(addresses_);
    field->edit()->setText(shown);
    field->onChange = [this, key](const QString& typed) { updateParameter(key, typed.toStdString()); };
    return field;
  }
  auto* field = new QLineEdit(shown, host);
  field->setObjectName(paramName(key));
  field->setPlaceholderText(text("Enter " + key));
  styleFieldInput(field);
  connect(field, &QLineEdit::textEdited, this,
          [this, key](const QString& typed) { updateParameter(key, typed.toStdString()); });
  return field;
}

void RuleCommandPickerDialog::selectCommand(const SystemCommandDefinition& command) {
  commandId_ = command.id;
  parameters_ = emptyParametersOf(command);
  showTitle();
  list_->setSelected(command.id);
  showParameters();
  if (onChange_) onChange_(commandId_, parameters_);
}

// The fields keep their text as typed; only the map changes.
void RuleCommandPickerDialog::updateParameter(const std::string& key, const std::string& value) {
  parameters_ = withParameter(parameters_, key, value);
  if (getSystemCommandDefinition(commandId_) != nullptr && onChange_) onChange_(commandId_, parameters_);
}

}  // namespace orbisane::views::rules
