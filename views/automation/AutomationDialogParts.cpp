#include "views/automation/AutomationDialogParts.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "data/RuleGatewayTexts.h"
#include "views/controls/DialogParts.h"
#include "views/controls/OutsideClickClose.h"
#include "views/forms/Controls.h"
#include "views/forms/FieldControl.h"
#include "views/forms/ListForm.h"

namespace orbisane::views::automation {

namespace {

QString qText(const std::string& text) { return QString::fromStdString(text); }

QPushButton* closingButton(QDialog* dialog, QPushButton* button, const std::string& name) {
  button->setObjectName(qText(name));
  button->setAutoDefault(false);
  QObject::connect(button, &QPushButton::clicked, dialog, &QDialog::accept);
  return button;
}

// A text field of a fixed number of lines, showing the stored text once and reporting every change.
class LinesControl : public forms::FieldControl {
 public:
  explicit LinesControl(int lines) : lines_(lines) {}

  QWidget* build(forms::FieldEditor& editor) const override {
    auto* field = new QPlainTextEdit(editor.host());
    field->setObjectName(editor.objectName());
    styleFieldInput(field);
    field->setPlaceholderText(qText(editor.info().hint));
    field->setTabChangesFocus(true);
    field->setFixedHeight(field->fontMetrics().lineSpacing() * lines_ + 16);
    fill(field, editor);
    QObject::connect(field, &QPlainTextEdit::textChanged, &editor,
                     [&editor, field] { editor.report(Json(field->toPlainText().toStdString())); });
    return field;
  }
  void fill(QWidget* built, forms::FieldEditor& editor) const override {
    const Json& value = editor.value();
    static_cast<QPlainTextEdit*>(built)->setPlainText(value.is_string() ? qText(value.get<std::string>())
                                                                        : QString());
  }

 private:
  int lines_;
};

std::vector<forms::Option> options(std::initializer_list<std::pair<const char*, const char*>> entries) {
  std::vector<forms::Option> made;
  for (const auto& [stored, shown] : entries) made.push_back({Json(stored), shown});
  return made;
}

}  // namespace

QVBoxLayout* listDialogColumn(QDialog* dialog, const std::string& key, const QString& title,
                              const QString& subtitle) {
  dialog->setObjectName(qText(key));
  dialog->setWindowTitle(title);
  dialog->setModal(true);
  styleAsWhiteDialog(dialog);
  closeOnOutsideClick(dialog);
  QVBoxLayout* column = dialogColumn(dialog, 12);
  QWidget* titleRow = dialogTitleRow(title, QIcon(), "Close", [dialog] { dialog->accept(); });
  if (auto* close = titleRow->findChild<QToolButton*>()) close->setObjectName(qText(key + "-close"));
  column->addWidget(titleRow);
  QLabel* line = mutedLabel(subtitle);
  line->setObjectName(qText(key + "-subtitle"));
  column->addWidget(line);
  return column;
}

void addListDialogFooter(QDialog* dialog, QVBoxLayout* column, const std::string& key) {
  auto* row = new QWidget(dialog);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addStretch(1);
  layout->addWidget(closingButton(dialog, plainButton("Cancel"), key + "-cancel"));
  layout->addWidget(closingButton(dialog, accentButton("Save Changes"), key + "-save"));
  column->addWidget(row);
}

void addFirstItemButton(forms::ListFormFrame& frame, const std::string& key, const QString& text) {
  auto* empty = frame.findChild<QLabel*>(qText(key + "-empty"));
  if (empty == nullptr) return;
  empty->clear();
  auto* layout = new QVBoxLayout(empty);
  layout->setContentsMargins(0, 48, 0, 0);
  QPushButton* add = plainButton(text);
  add->setObjectName(qText(key + "-add-first"));
  add->setAutoDefault(false);
  QObject::connect(add, &QPushButton::clicked, &frame, &forms::ListFormFrame::addItem);
  layout->addWidget(add, 0, Qt::AlignHCenter | Qt::AlignTop);
  // A label sizes itself by its text alone: it is made tall enough to hold the button.
  empty->setMinimumHeight(layout->contentsMargins().top() + add->sizeHint().height() + 8);
}

forms::Control pickedDropdown(std::vector<forms::Option> options) {
  return forms::dropdown(std::move(options), {}, forms::EmptyStored::UnlistedShownAsFirst);
}

forms::Control linesField(int lines) { return std::make_shared<LinesControl>(lines); }

const std::vector<forms::Option>& automationDatapointTypes() {
  static const std::vector<forms::Option> types = [] {
    std::vector<forms::Option> entries;
    for (const auto& [stored, shown] : knxValueDatapointTypes()) entries.push_back({stored, shown});
    return entries;
  }();
  return types;
}

const std::vector<forms::Option>& formulaDatapointTypes() {
  static const std::vector<forms::Option> types = options({
      {"1.001", "DPT 1.001 - Switch / boolean"},
      {"1.002", "DPT 1.002 - Boolean"},
      {"1.003", "DPT 1.003 - Enable"},
      {"5.001", "DPT 5.001 - Percent / scaling"},
      {"5.010", "DPT 5.010 - Counter pulses"},
      {"6.010", "DPT 6.010 - Signed count"},
      {"7.001", "DPT 7.001 - Unsigned 2 byte"},
      {"8.001", "DPT 8.001 - Signed 2 byte"},
      {"9.001", "DPT 9.001 - Temperature / 2 byte float"},
      {"9.004", "DPT 9.004 - Lux / 2 byte float"},
      {"9.020", "DPT 9.020 - Voltage"},
      {"9.021", "DPT 9.021 - Current"},
      {"9.024", "DPT 9.024 - Power"},
      {"10.001", "DPT 10.001 - Time of day"},
      {"11.001", "DPT 11.001 - Date"},
      {"12.001", "DPT 12.001 - Unsigned 4 byte"},
      {"13.001", "DPT 13.001 - Signed 4 byte"},
      {"13.010", "DPT 13.010 - Active energy Wh"},
      {"14.001", "DPT 14.001 - 4 byte float"},
      {"14.019", "DPT 14.019 - Electric current"},
      {"14.056", "DPT 14.056 - Power"},
      {"16.001", "DPT 16.001 - Text"},
  });
  return types;
}

}  // namespace orbisane::views::automation
