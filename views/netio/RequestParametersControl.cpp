/*
 * Edits a JSON list of request parameters as rows of name and value fields. The control keeps no
 * state itself: build makes a ParametersEditor and fill refills it, both from the field editor's
 * current value. The editor holds the parameters and their row widgets in two vectors that must
 * stay in the same order, since a row's place is used to find its parameter. A change by the user
 * goes into the list first and is then reported as a whole new array; showing a list reports
 * nothing.
 */
#include "views/netio/RequestParametersControl.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "models/NetworkRequestParameter.h"
#include "theme/Icons.h"
#include "views/controls/CardsInListOrder.h"
#include "views/controls/DialogParts.h"
#include "views/forms/FieldControl.h"

namespace orbisane::views::netio {

namespace {

using Parameter = NetworkRequestParameter;

const QString kPrefix = QStringLiteral("network-input-request-parameter-");

// A value that is not an array gives no parameters, and entries that are not objects are skipped:
// an object, a number and an object give two parameters. The next report is made from this list,
// so it no longer holds the skipped entries.
std::vector<Parameter> parametersOf(const Json& value) {
  std::vector<Parameter> list;
  if (!value.is_array()) return list;
  for (const Json& entry : value) {
    if (entry.is_object()) list.push_back(Parameter::fromJson(entry));
  }
  return list;
}

// The rows of the parameters and the add button; it holds the list as last reported.
class ParametersEditor : public QWidget {
 public:
  explicit ParametersEditor(forms::FieldEditor& editor) : QWidget(editor.host()), editor_(editor) {
    setObjectName(editor.objectName());
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    rows_ = new QVBoxLayout;
    rows_->setSpacing(6);
    column->addLayout(rows_);
    QPushButton* add = plainButton("Add parameter");
    add->setParent(this);
    add->setObjectName(kPrefix + "add");
    add->setIcon(theme::icon("add", QColor(0x6B, 0x70, 0x80), 18));
    // Inside a dialog, Qt may let Enter in a text field press an auto-default button, which would
    // add a parameter while the user types.
    add->setAutoDefault(false);
    connect(add, &QPushButton::clicked, this, [this] { addParameter(); });
    column->addWidget(add, 0, Qt::AlignLeft);
  }

  // Replaces the rows and the list together. Clearing rowWidgets_ also means that a signal from a
  // dropped row finds no place and changes nothing.
  void showParameters(std::vector<Parameter> list) {
    for (QWidget* row : rowWidgets_) dropRow(row);
    rowWidgets_.clear();
    list_ = std::move(list);
    for (const Parameter& parameter : list_) addRow(parameter);
  }

 private:
  // Adds widgets only: the caller must already have put the parameter into list_ at the place this
  // row takes at the end of rowWidgets_.
  void addRow(const Parameter& parameter) {
    const QString id = QString::fromStdString(parameter.id());
    auto* row = new QWidget(this);
    row->setObjectName(kPrefix + id);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(6);
    line->addWidget(field(row, kPrefix + "name-" + id, "Name", parameter.name(), &Parameter::name), 1);
    line->addWidget(field(row, kPrefix + "value-" + id, "Value", parameter.value(), &Parameter::value), 1);
    auto* remove = new QToolButton(row);
    remove->setObjectName(kPrefix + "delete-" + id);
    remove->setIcon(theme::icon("delete_outline", QColor(0xE5, 0x48, 0x4D), 18));
    remove->setToolTip("Delete");
    remove->setAutoRaise(true);
    connect(remove, &QToolButton::clicked, this, [this, row] { removeParameter(row); });
    line->addWidget(remove);
    rows_->addWidget(row);
    rowWidgets_.push_back(row);
  }

  QLineEdit* field(QWidget* row, const QString& name, const char* hint, const std::string& text,
                   ReadOnly<std::string> Parameter::*member) {
    // The text is set before the signal is connected, so filling a field does not count as an
    // edit.
    auto* edit = new QLineEdit(QString::fromStdString(text), row);
    edit->setObjectName(name);
    edit->setPlaceholderText(hint);
    styleFieldInput(edit);
    // The handler keeps the row, not its index, because places shift: when the first row goes, the
    // third row's parameter moves from index 2 to 1.
    connect(edit, &QLineEdit::textChanged, this, [this, row, member](const QString& typed) {
      const std::optional<std::size_t> at = placeOfCard(rowWidgets_, row);
      if (!at) return;
      // The entry is replaced by a changed copy because the members are read-only.
      list_[*at] = list_[*at].with(member, typed.toStdString());
      report();
    });
    return edit;
  }

  void addParameter() {
    // The parameter enters the list before its row is made; the reference passed to addRow stays
    // valid because addRow leaves list_ alone.
    list_.push_back(createNetworkRequestParameter());
    addRow(list_.back());
    report();
  }

  // A row's parameter is known by its row, not by its id: two parameters of a stored input may share
  // one.
  void removeParameter(QWidget* row) {
    // The list and the rows go in together because a row and its parameter must leave from the
    // same place. If this returns false, the layout stays as it is and nothing is reported.
    if (!removeCardAndItem(list_, rowWidgets_, row)) return;
    rows_->removeWidget(row);
    report();
  }

  // The row leaves at once and goes once the press that removed it is over.
  void dropRow(QWidget* row) {
    rows_->removeWidget(row);
    retireWidget(row);
  }

  // With no parameters left, this reports an empty array, not null.
  void report() const {
    Json list = Json::array();
    for (const Parameter& parameter : list_) list.push_back(parameter.toJson());
    editor_.report(list);
  }

  // Held by reference, so the field editor must outlive this widget, whose button and fields
  // report through it.
  forms::FieldEditor& editor_;
  QVBoxLayout* rows_ = nullptr;
  std::vector<Parameter> list_;
  std::vector<QWidget*> rowWidgets_;
};

class RequestParametersControl : public forms::FieldControl {
 public:
  QWidget* build(forms::FieldEditor& editor) const override {
    auto* parameters = new ParametersEditor(editor);
    parameters->showParameters(parametersOf(editor.value()));
    return parameters;
  }
  // The cast is unchecked, so built must be the widget that build returned.
  void fill(QWidget* built, forms::FieldEditor& editor) const override {
    static_cast<ParametersEditor*>(built)->showParameters(parametersOf(editor.value()));
  }
  bool captioned() const override { return false; }
};

}  // namespace

forms::Control requestParametersControl() { return std::make_shared<RequestParametersControl>(); }

}  // namespace orbisane::views::netio
