/*
 * Turns the rows of a source into widgets and carries the user's edits back to it. showSource
 * refills the present widgets or builds new ones; an edit then goes from the control through its
 * editor to fieldChanged, which passes it to the source and brings captions and visibility up to
 * date. rows_ matches the source's rows by index, so both have to be replaced together. Callbacks
 * of replaced rows remember the content widget they were built in and go quiet once another has
 * taken its place.
 */
#include "views/forms/FormBuilder.h"

#include <cctype>

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include "views/controls/DialogParts.h"
#include "views/controls/FlowLayout.h"
#include "views/controls/RetiredWidget.h"
#include "views/forms/Controls.h"
#include "views/forms/FieldControl.h"

namespace orbisane::forms {

FormSource::~FormSource() = default;

RowLook FormSource::look(std::size_t) const { return {}; }

Json FormSource::valueOf(std::string_view fieldKey) const {
  for (std::size_t i = 0; i < rowCount(); ++i) {
    if (hasField(i) && info(i).key == fieldKey) return value(i);
  }
  return Json();
}

std::string kebabCase(std::string_view key) {
  std::string out;
  out.reserve(key.size() + 4);
  for (const char c : key) {
    // Each capital starts its own part, so "baseURL" gives "base-u-r-l"; a leading capital gets no
    // hyphen. The cast matters because isupper is undefined for negative char values.
    if (std::isupper(static_cast<unsigned char>(c))) {
      if (!out.empty()) out += '-';
      out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    } else {
      out += c;
    }
  }
  return out;
}

// The rows of one build; it goes as a whole when the key changes.
class FormView::Content : public QWidget {
 public:
  using QWidget::QWidget;
};

FormView::FormView(FormLayout layout, FormHooks hooks, QWidget* parent)
    : QWidget(parent), layout_(layout), hooks_(std::move(hooks)) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
}

FormView::~FormView() = default;

void FormView::showSource(FormKey key, std::shared_ptr<FormSource> source) {
  // Decided before key_ and source_ are overwritten, since fillable compares against the old ones.
  // The null check comes first because key_ is still empty on the first call.
  const bool same = source_ != nullptr && fillable(key, *source);
  key_ = std::move(key);
  source_ = std::move(source);
  same ? refill() : rebuild();
}

// The same rows (the same table: each row's key and control) under the same names.
bool FormView::fillable(const FormKey& key, const FormSource& source) const {
  // The instance is left out on purpose: another object under the same names can reuse the
  // widgets.
  if (key.names != key_->names || key.suffix != key_->suffix) return false;
  if (source.recordType() != source_->recordType() || source.rowCount() != source_->rowCount()) return false;
  for (std::size_t i = 0; i < source.rowCount(); ++i) {
    if (source.info(i).key != source_->info(i).key || source.info(i).control != source_->info(i).control) {
      return false;
    }
  }
  return true;
}

// Relies on fillable having found equal row counts, so each index in rows_ is valid in the new
// source.
void FormView::refill() {
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    const FieldInfo& info = source_->info(i);
    rows_[i].shown = source_->value(i);
    if (info.control) rows_[i].editor->fill(*info.control, rows_[i].control, rows_[i].shown);
  }
  showVisibleRows();
}

void FormView::showStoredChanges() {
  if (!source_) return;
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    const FieldInfo& info = source_->info(i);
    // The row being reported is skipped. An owner may hand the changed record back during the
    // report, and filling that row then would overwrite the text under the user's cursor.
    if (!info.control || !info.control->followsStored() || changing_ == i) continue;
    Json value = source_->value(i);
    if (value == rows_[i].shown) continue;
    rows_[i].shown = value;
    rows_[i].editor->fill(*info.control, rows_[i].control, std::move(value));
  }
}

void FormView::rebuild() {
  if (content_ != nullptr) {
    // The old rows go once the event that got here (perhaps an edit inside them) is over.
    static_cast<QVBoxLayout*>(QWidget::layout())->removeWidget(content_);
    views::retireWidget(content_);
  }
  rows_.assign(source_->rowCount(), Row{});
  // Built inside a hidden widget that already has its place, so that it is polished once when shown.
  content_ = new Content(this);
  content_->hide();
  // content_ must already point at the new widget, because buildRow captures it as the owner its
  // callbacks check.
  buildRows(*content_);
  showVisibleRows();
  static_cast<QVBoxLayout*>(QWidget::layout())->addWidget(content_);
  content_->show();
}

void FormView::buildRows(Content& content) {
  QLayout* rows = nullptr;
  if (layout_.flow == FormLayout::Flow::Wrapping) {
    rows = new views::FlowLayout(&content, layout_.columnGap, layout_.rowGap);
  } else {
    auto* column = new QVBoxLayout(&content);
    column->setSpacing(layout_.rowGap);
    rows = column;
  }
  rows->setContentsMargins(0, 0, 0, 0);
  const bool column = layout_.flow == FormLayout::Flow::Column;
  QHBoxLayout* line = nullptr;  // the line of rows side by side being filled
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    // With besidePrevious false, true, true, false, row 0 opens a line, rows 1 and 2 join it, and
    // row 3 ends it and goes straight into the column. A first row with the flag set has no line
    // to join and stands as usual. A wrapping form ignores the flag.
    const bool joins = column && line != nullptr && source_->info(i).besidePrevious;
    const bool opens = column && !joins && i + 1 < rows_.size() && source_->info(i + 1).besidePrevious;
    if (!joins) line = nullptr;
    if (opens) line = openLine(*rows);
    // Each row is made inside the widget that holds it: moved there later, its controls would be
    // styled again.
    rows_[i] = buildRow(i, line != nullptr ? line->parentWidget() : &content);
    if (line != nullptr) {
      // Equal stretch shares out the line's width; a row shorter than its neighbours stays at the
      // top.
      line->addWidget(rows_[i].row, 1, Qt::AlignTop);
    } else {
      rows->addWidget(rows_[i].row);
    }
  }
}

// The line's layout sits on its own widget, which buildRows gets back through parentWidget() as
// the host for the rows.
QHBoxLayout* FormView::openLine(QLayout& rows) {
  auto* shared = new QWidget(rows.parentWidget());
  auto* line = new QHBoxLayout(shared);
  line->setContentsMargins(0, 0, 0, 0);
  line->setSpacing(layout_.columnGap);
  rows.addWidget(shared);
  return line;
}

FormView::Row FormView::buildRow(std::size_t index, QWidget* host) {
  const FieldInfo& info = source_->info(index);
  Row built;
  built.row = new QWidget(host);
  const bool captionAtLeft = layout_.captionWidth > 0;
  QBoxLayout* column = captionAtLeft ? static_cast<QBoxLayout*>(new QHBoxLayout(built.row))
                                     : static_cast<QBoxLayout*>(new QVBoxLayout(built.row));
  column->setContentsMargins(layout_.rowMargins);
  column->setSpacing(layout_.captionGap);
  // A row without a control gets no caption here, yet it still gets a row widget and an editor.
  const bool captioned = info.control && info.control->captioned();
  if (captioned && !info.caption.empty()) {
    QLabel* caption = pageFieldLabel(QString::fromStdString(info.caption), info.required);
    caption->setParent(built.row);
    built.caption = caption;
    if (captionAtLeft) caption->setFixedWidth(layout_.captionWidth);
    column->addWidget(caption);
  }
  // A name given in the row replaces the kebab-case key; a row without a key leaves the object
  // name empty.
  const std::string ownName = info.name.empty() ? kebabCase(info.key) : info.name;
  const QString name =
      info.key.empty() ? QString() : QString::fromStdString(key_->names + "-" + ownName + key_->suffix);
  // A retired row can still emit signals until it is deleted. Its index would then point into the
  // new rows, so each callback that uses the form's present state first compares this owner with
  // content_.
  Content* owner = content_;
  FieldEditor::Reports reports;
  reports.change = [this, owner, index](const Json& value) {
    if (owner == content_) fieldChanged(index, value);
  };
  reports.submit = [this, owner] {
    if (owner == content_ && hooks_.submitted) hooks_.submitted();
  };
  reports.touch = [this, owner, index] {
    if (owner != content_ || !hooks_.touched) return;
    // Read from source_ at the time of the touch: after a refill the same widgets stand for the
    // new source's row.
    const FieldInfo& touched = source_->info(index);
    hooks_.touched(FieldTouch{touched.key, touched.helpTitle.empty() ? touched.caption : touched.helpTitle,
                              touched.help});
  };
  reports.field = [this, owner](std::string_view fieldKey) {
    return owner == content_ ? source_->valueOf(fieldKey) : Json();
  };
  reports.lasting = [this, index] { return lastingReport(index); };
  built.shown = source_->value(index);
  built.editor = new FieldEditor(info, built.shown, name, built.row, std::move(reports));
  if (info.control) {
    built.control = info.control->build(*built.editor);
    if (info.width > 0) built.control->setFixedWidth(info.width);
    column->addWidget(built.control, captionAtLeft ? 1 : 0);
  }
  built.editor->watchTouches(built.row);
  return built;
}

void FormView::fieldChanged(std::size_t row, const Json& value) {
  // The report may rebuild this form (the owner shows another key): the source stays until it returns.
  const std::shared_ptr<FormSource> source = source_;
  changing_ = row;
  source->change(row, value);
  changing_.reset();
  // Another source was shown during the report, so rows_ now belongs to that one and this index
  // may mean a different field or none.
  if (source != source_) return;
  // Read back from the source, so that showStoredChanges later compares like with like even if the
  // source stored something other than the reported value.
  if (row < rows_.size()) rows_[row].shown = source_->value(row);
  showVisibleRows();
}

std::function<void(const Json&)> FormView::lastingReport(std::size_t row) {
  // The lambda shares ownership of the source, so the record can still take a change after the
  // form has moved on or is destroyed. If source A was shown when this was made and the form now
  // shows B, the value goes to A's change without touching B's widgets, or is dropped when
  // outlives is false.
  return [view = QPointer<FormView>(this), source = source_, row,
          outlives = hooks_.reportsOutliveForm](const Json& value) {
    if (view && view->source_ == source) return view->fieldChanged(row, value);
    if (outlives) source->change(row, value);
  };
}

// Runs after each fill and each reported change, since an edit in one field may show or hide other
// rows. Texts are updated first, so a row that appears already has its present caption.
void FormView::showVisibleRows() {
  followRecord();
  for (std::size_t i = 0; i < rows_.size(); ++i) rows_[i].row->setVisible(source_->visible(i));
}

void FormView::followRecord() {
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    const FieldInfo& info = source_->info(i);
    if (!info.follows) continue;
    const RowLook look = source_->look(i);
    if (look.caption && rows_[i].caption) rows_[i].caption->setText(QString::fromStdString(*look.caption));
    // The present value is passed separately because editor.value() dates from the last fill and
    // does not move with the user's edits. The editor's filling flag is not raised here, so follow
    // itself must not cause a report, which would lead back into this method.
    if (info.control) info.control->follow(rows_[i].control, *rows_[i].editor, look, source_->value(i));
  }
}

// Matches by key alone, so a hidden row or one without a field is found too; the first match wins.
QWidget* FormView::rowWidget(std::string_view fieldKey) const {
  if (!source_) return nullptr;
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    if (source_->info(i).key == fieldKey) return rows_[i].row;
  }
  return nullptr;
}

}  // namespace orbisane::forms
