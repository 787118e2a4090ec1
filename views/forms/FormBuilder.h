#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include <QWidget>

#include "orbisane_app_export.h"
#include "theme/AppStyle.h"
#include "views/forms/FormTable.h"

class QHBoxLayout;
class QLabel;
class QLayout;

// The one builder of forms: turns a form table (FormTable.h) and a record into widgets, and every
// change of the user into `record.with(member, value)` reported with the fields it changed and the
// field's save rule. The widgets are filled once per form key and never refilled while it stays, so
// the field being typed in keeps its text, cursor and focus across the shell's redraws. A new key
// fills them with the new record (the same table: the widgets stay and are refilled; another table:
// they are built anew). An owner that stores the whole record takes (next, rule); one that applies
// the edit field by field takes the whole FormEdit:
//
//   FormView* form = new FormView(FormLayout{}, {}, parent);
//   showForm(*form, FormKey{"modbus-tcp-properties"}, kModbusTcpForm, settings,
//            [&state](const ModbusTcpSettings& next, SaveRule rule) {
//              state.updateEngine(&EngineBlockHolders::modbusTcp, next, rule);
//            });
//   showForm(*form, FormKey{"page-properties", page.id()}, kPageForm, page,
//            [&state, id = page.id()](const FormEdit<PageSpec>& edit) { state.updatePage(id, edit.fields);
//            });

namespace orbisane::forms {

class FieldEditor;

// Names a form's widgets and tells one form from the next. Each field's control is named
// `names` + "-" + the field's key in kebab case + `suffix` ("panel-field-font-size",
// "create-page-font-size-field"). The widgets are filled anew whenever any part of the key changes
// (another object, another edit), and only then.
struct FormKey {
  std::string names;
  std::string instance{};  // what the form shows: an object id, an edit number; not part of the names
  std::string suffix{};
  bool operator==(const FormKey&) const = default;
};

// The key of a field in kebab case: "fontSize" gives "font-size".
ORBISANE_APP_EXPORT std::string kebabCase(std::string_view key);

// A field the user pressed, for the help pane.
struct FieldTouch {
  std::string fieldKey;
  std::string caption;  // the field's help title: its caption unless the row names another
  std::string help;
};

struct FormHooks {
  std::function<void(const FieldTouch&)> touched;  // a field was pressed
  std::function<void()> submitted;                 // Enter in a text field
  // The form's change callback reports to what outlives the form (the editing state) and holds nothing
  // of the form: a field's lasting report (FieldEditor::lastingReport) still reaches it once the form
  // is gone.
  bool reportsOutliveForm = false;
};

// How the rows stand: one under the other, or side by side and wrapping to further lines.
struct FormLayout {
  enum class Flow { Column, Wrapping };
  Flow flow = Flow::Column;
  int rowGap = theme::kFieldGap;           // between rows (and lines of a wrapping form)
  int columnGap = theme::kFieldColumnGap;  // between the rows of a line of a wrapping form
  int captionGap = theme::kCaptionGap;     // between a caption and its control
  // > 0: each caption stands left of its control in a column this wide (a property grid); 0: above it.
  int captionWidth = 0;
  QMargins rowMargins{};  // around each row
};

// The record that a built form edits, as the builder sees it: its rows and their values, and the
// change of one field. RecordForm<Record> is the one implementation.
class ORBISANE_APP_EXPORT FormSource {
 public:
  virtual ~FormSource();
  virtual const std::type_info& recordType() const = 0;
  virtual std::size_t rowCount() const = 0;
  virtual const FieldInfo& info(std::size_t row) const = 0;
  virtual bool hasField(std::size_t row) const = 0;
  virtual Json value(std::size_t row) const = 0;
  virtual bool visible(std::size_t row) const = 0;
  // What a row that follows the record shows now (FormRow::follows); nothing for the others.
  virtual RowLook look(std::size_t row) const;
  // The value of the first row with a field under the key; null when there is none.
  Json valueOf(std::string_view fieldKey) const;
  // Stores the changed record and reports it with the field's save rule.
  virtual void change(std::size_t row, const Json& value) = 0;
};

// The widget of a form: builds the rows of its source and keeps them until the key changes.
class ORBISANE_APP_EXPORT FormView : public QWidget {
  Q_OBJECT
 public:
  explicit FormView(FormLayout layout = {}, FormHooks hooks = {}, QWidget* parent = nullptr);
  ~FormView() override;

  const std::optional<FormKey>& key() const { return key_; }
  FormSource* source() const { return source_.get(); }
  // Shows the rows of source under key in place of the shown ones: the shown widgets filled with its
  // values when they are the same rows under the same names, widgets built anew otherwise.
  void showSource(FormKey key, std::shared_ptr<FormSource> source);
  // The row of a field (its caption and control), by the field's key; none when the form has no such row.
  QWidget* rowWidget(std::string_view fieldKey) const;
  // Fills anew each control that follows the stored value (FieldControl::followsStored) whose field the
  // source now holds another value for than the control last showed or reported: the source's record
  // was changed by another control, or from outside the form.
  void showStoredChanges();

 private:
  class Content;
  // One built row: the row (caption and control), the control's widget and the field's editor.
  struct Row {
    QWidget* row = nullptr;
    QWidget* control = nullptr;
    FieldEditor* editor = nullptr;
    QLabel* caption = nullptr;
    Json shown;  // the field's value as the control last showed or reported it
  };
  bool fillable(const FormKey& key, const FormSource& source) const;
  void rebuild();
  void refill();
  void buildRows(Content& content);
  Row buildRow(std::size_t index, QWidget* host);
  // A widget for rows side by side, placed as the next of the rows.
  QHBoxLayout* openLine(QLayout& rows);
  void fieldChanged(std::size_t row, const Json& value);
  // The report of the row's lasting report (FieldEditor::lastingReport), for the source shown now.
  std::function<void(const Json&)> lastingReport(std::size_t row);
  void showVisibleRows();
  // Brings the rows that follow the record up to it: captions, hints, a drop-down's options.
  void followRecord();

  FormLayout layout_;
  FormHooks hooks_;
  std::optional<FormKey> key_;
  std::shared_ptr<FormSource> source_;
  Content* content_ = nullptr;
  std::vector<Row> rows_;
  std::optional<std::size_t> changing_;  // the row whose change is being reported
};

// ---- The typed side --------------------------------------------------------------------------------

// A change as the form reports it: the record with the edit, the fields the edit changed (by their
// keys in the record's table, with their new values) and the save rule of the row's field.
template <class Record>
struct FormEdit {
  Record next;
  FieldEdits fields;
  SaveRule save = SaveRule::Autosave;
};

template <class Record>
using FormEditReport = std::function<void(const FormEdit<Record>& edit)>;

// The shorter report of a form whose owner stores the whole record.
template <class Record>
using FormChange = std::function<void(const Record& next, SaveRule rule)>;

template <class Record>
FormEditReport<Record> reportingRecords(FormChange<Record> onChange) {
  if (!onChange) return {};
  return [onChange = std::move(onChange)](const FormEdit<Record>& edit) { onChange(edit.next, edit.save); };
}

// A record held by a built form: each change of the user makes `record.with(member, value)`, keeps it
// as the base of the next change and reports it with the fields it changed.
template <class Record>
class RecordForm final : public FormSource {
 public:
  RecordForm(const FormTable<Record>& table, Record record, FormEditReport<Record> onChange)
      : table_(table), record_(std::move(record)), onChange_(std::move(onChange)) {}

  const Record& record() const { return record_; }
  // A newer record of the same form (the shell's after a change): the base of the next change.
  void take(Record record) { record_ = std::move(record); }

  const std::type_info& recordType() const override { return typeid(Record); }
  std::size_t rowCount() const override { return table_.size(); }
  const FieldInfo& info(std::size_t row) const override { return table_[row].info; }
  bool hasField(std::size_t row) const override { return static_cast<bool>(table_[row].read); }
  Json value(std::size_t row) const override { return table_[row].read ? table_[row].read(record_) : Json(); }
  bool visible(std::size_t row) const override {
    return !table_[row].visible || table_[row].visible(record_);
  }
  RowLook look(std::size_t row) const override {
    return table_[row].look ? table_[row].look(record_) : RowLook{};
  }
  void change(std::size_t row, const Json& value) override {
    const FormRow<Record>& changed = table_[row];
    if (!changed.write) return;
    const Record before = std::exchange(record_, changed.write(record_, value));
    FieldEdits fields = changed.editsBetween(before, record_);
    if (fields.empty() || !onChange_) return;
    onChange_(FormEdit<Record>{record_, std::move(fields), changed.info.save});
  }

 private:
  FormTable<Record> table_;
  Record record_;
  FormEditReport<Record> onChange_;
};

// Shows the record in the form under the key. A new key fills the widgets with the record; the same
// key leaves every widget as it is and only takes the record as the base of the next change.
template <class Record>
void showForm(FormView& view, const FormKey& key, const FormTable<Record>& table, const Record& record,
              std::type_identity_t<FormEditReport<Record>> onChange) {
  if (view.key() == key && view.source() != nullptr && view.source()->recordType() == typeid(Record)) {
    static_cast<RecordForm<Record>*>(view.source())->take(record);
    view.showStoredChanges();
    return;
  }
  view.showSource(key, std::make_shared<RecordForm<Record>>(table, record, std::move(onChange)));
}

template <class Record>
void showForm(FormView& view, const FormKey& key, const FormTable<Record>& table, const Record& record,
              std::type_identity_t<FormChange<Record>> onChange) {
  showForm<Record>(view, key, table, record, reportingRecords<Record>(std::move(onChange)));
}

// A form built once, for a dialog that shows one record for its whole life.
template <class Record>
FormView* buildForm(const FormKey& key, const FormTable<Record>& table, const Record& record,
                    std::type_identity_t<FormEditReport<Record>> onChange, FormLayout layout = {},
                    FormHooks hooks = {}, QWidget* parent = nullptr) {
  auto* view = new FormView(layout, std::move(hooks), parent);
  showForm<Record>(*view, key, table, record, std::move(onChange));
  return view;
}

template <class Record>
FormView* buildForm(const FormKey& key, const FormTable<Record>& table, const Record& record,
                    std::type_identity_t<FormChange<Record>> onChange, FormLayout layout = {},
                    FormHooks hooks = {}, QWidget* parent = nullptr) {
  return buildForm<Record>(key, table, record, reportingRecords<Record>(std::move(onChange)), layout,
                           std::move(hooks), parent);
}

}  // namespace orbisane::forms
