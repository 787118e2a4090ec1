/*
 * Edits a list of JSON items as a column of boxes, one per item id, with text fields, binding rows
 * and a remove button. The part holds its own copy of the list; each adding, removal or change
 * alters that copy and then reports the whole list through the write callback. Boxes are matched
 * to items by id and reused, so a field being typed in survives a refresh. The row at the end
 * connects the part to a stored property.
 */
#include "views/devices/DashboardItemsFormPart.h"

#include <utility>

#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPen>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "models/DashboardItemIds.h"
#include "models/ObjectEdits.h"
#include "theme/AppStyle.h"
#include "theme/Icons.h"
#include "views/controls/DialogParts.h"
#include "views/controls/RetiredWidget.h"
#include "views/devices/FieldBindingFormRow.h"
#include "views/forms/FieldControl.h"

namespace orbisane::views::devices {

namespace {

constexpr int kBoxPadding = 10;
constexpr int kBoxSpacing = 8;

// An item's box: a thin rounded border drawn by the box itself (a style sheet would restyle every
// control inside it, which costs dearly for a list of many binding rows).
class ItemBox : public QFrame {
 public:
  explicit ItemBox(QWidget* parent) : QFrame(parent) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0xD5, 0xD8, 0xE2), 1));
    painter.setBrush(Qt::NoBrush);
    // The half-pixel inset centres the 1-pixel pen on the outermost pixels: a box 200 wide is
    // outlined from 0.5 to 199.5, and nothing is clipped at its edge.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kCornerRadius, kCornerRadius);
  }

 private:
  static constexpr qreal kCornerRadius = 8;
};

QFrame* boxFrame(QWidget* parent) {
  auto* frame = new ItemBox(parent);
  frame->setObjectName("dashboard-item-box");
  return frame;
}

QLineEdit* borderlessField(const ItemTextField& field, const QString& text, QWidget* parent) {
  auto* edit = new QLineEdit(text, parent);
  styleFieldInput(edit);
  // Without the border of the other inputs (the application's style sheet draws it).
  edit->setStyleSheet(
      field.secondary ? QStringLiteral("QLineEdit { border: none; background: transparent; color: #6B7080; }")
                      : QStringLiteral("QLineEdit { border: none; background: transparent; }"));
  edit->setPlaceholderText(QString::fromStdString(field.hint));
  return edit;
}

// An item that is no object, or has no text id, gives an empty id; showItems makes no box for it.
std::string idOf(const Json& item) { return item.is_object() ? itemText(item, "id") : std::string(); }

std::string boundIdOf(const Json& item, const ItemBinding& binding) {
  // A binding without a field key is the item's own "valueId"; others live under their key in the
  // item's field bindings. The change callback in boxFor writes by the same rule, and the two must
  // agree.
  if (binding.fieldKey.empty()) return itemText(item, "valueId");
  return boundValueId(fieldBindingsIn(item), binding.fieldKey);
}

}  // namespace

std::string itemText(const Json& item, const std::string& key) {
  if (!item.is_object()) return {};
  const auto found = item.find(key);
  return found != item.end() && found->is_string() ? found->get<std::string>() : std::string();
}

struct DashboardItemsFormPart::Box {
  QFrame* frame = nullptr;
  // In the order of the spec's bindings, since showItems pairs the two lists by index.
  std::vector<FieldBindingRow*> bindings;
};

DashboardItemsFormPart::DashboardItemsFormPart(ItemListSpec spec,
                                               std::shared_ptr<const BindingOptionMap> options,
                                               std::function<std::int64_t()> clock, Write write,
                                               QWidget* parent)
    : QWidget(parent),
      spec_(std::move(spec)),
      options_(std::move(options)),
      clock_(std::move(clock)),
      write_(std::move(write)) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(theme::kFieldGap);
  rows_ = new QVBoxLayout;
  rows_->setContentsMargins(0, 0, 0, 0);
  rows_->setSpacing(kBoxSpacing);
  column->addLayout(rows_);
  add_ = plainButton(QString::fromStdString(spec_.addText));
  add_->setParent(this);
  add_->setObjectName(QString::fromStdString(spec_.addName));
  add_->setIcon(theme::icon(QString::fromStdString(spec_.addGlyph), QColor(0x30, 0x32, 0x3B), 18));
  connect(add_, &QPushButton::clicked, this, [this] { addItem(); });
  column->addWidget(add_, 0, Qt::AlignLeft);
}

// Frees only the records. The frames are children of this widget, and Qt deletes them with it.
DashboardItemsFormPart::~DashboardItemsFormPart() {
  for (auto& [id, box] : boxes_) delete box;
}

void DashboardItemsFormPart::showList(const Json& stored) {
  // Every box is dropped, even for ids that remain, because showItems refreshes the bindings of a
  // reused box but not its text fields. Only new boxes pick up changed texts.
  for (auto& [id, box] : boxes_) {
    retireWidget(box->frame);
    delete box;
  }
  boxes_.clear();
  items_ = stored.is_array() ? stored : Json::array();
  showItems();
}

// Matches the boxes to the list in its present order. With boxes a, b, c and items c, a, the boxes
// of c and a are reused in that order and b is retired. Deleting the layout's entries first leaves
// the widgets themselves alive.
void DashboardItemsFormPart::showItems() {
  while (rows_->count() > 0) delete rows_->takeAt(0);
  std::map<std::string, Box*> kept;
  for (const Json& item : items_) {
    const std::string id = idOf(item);
    // Items without an id and repeats of an id get no box, but they stay in the list and are
    // written back with it.
    if (id.empty() || kept.count(id) != 0) continue;
    Box& box = boxFor(id, item);
    for (std::size_t i = 0; i < spec_.bindings.size(); ++i)
      box.bindings[i]->show(boundIdOf(item, spec_.bindings[i]));
    rows_->addWidget(box.frame);
    kept[id] = &box;
    // Taken out of the old map, new boxes included, so that what remains there belongs to removed
    // items. Without this the loop below would delete boxes still in use.
    boxes_.erase(id);
  }
  // The boxes of removed items go with their text fields.
  for (auto& [id, box] : boxes_) {
    retireWidget(box->frame);
    delete box;
  }
  boxes_ = std::move(kept);
}

DashboardItemsFormPart::Box& DashboardItemsFormPart::boxFor(const std::string& id, const Json& item) {
  // A reused box keeps its text fields as they are, with their cursor and focus.
  if (const auto found = boxes_.find(id); found != boxes_.end()) return *found->second;
  auto* box = new Box;
  box->frame = boxFrame(this);
  auto* column = new QVBoxLayout(box->frame);
  column->setContentsMargins(kBoxPadding, kBoxPadding, kBoxPadding, kBoxPadding);
  column->setSpacing(kBoxSpacing);
  const std::string names = spec_.itemNames + id;
  for (std::size_t i = 0; i < spec_.texts.size(); ++i) {
    const ItemTextField& field = spec_.texts[i];
    QLineEdit* edit = borderlessField(field, QString::fromStdString(itemText(item, field.key)), box->frame);
    edit->setObjectName(QString::fromStdString(names + field.suffix));
    // textEdited fires for the user's typing only. The field shows the new text already, so the
    // change is written without showing the items anew.
    connect(edit, &QLineEdit::textEdited, this, [this, id, key = field.key](const QString& text) {
      changeItem(
          id, [&](Json& changed) { changed[key] = text.toStdString(); }, false);
    });
    // Only the first text shares its line with the remove button, so a spec needs at least one
    // text for its items to be removable.
    if (i > 0) {
      column->addWidget(edit);
      continue;
    }
    auto* line = new QHBoxLayout;
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(edit, 1);
    auto* remove = new QToolButton(box->frame);
    remove->setObjectName(QString::fromStdString(names + "-remove"));
    remove->setIcon(theme::icon("close", QColor(0x6B, 0x70, 0x80), 16));
    remove->setAutoRaise(true);
    remove->setCursor(Qt::PointingHandCursor);
    connect(remove, &QToolButton::clicked, this, [this, id] { removeItem(id); });
    line->addWidget(remove);
    column->addLayout(line);
  }
  for (const ItemBinding& binding : spec_.bindings) {
    // The id and the binding are captured by value, as the callback runs long after this loop. The
    // items are shown anew after a choice, and the box, found by its unchanged id, is reused while
    // its row is still reporting.
    auto* row = new FieldBindingRow(
        names + binding.suffix, binding.caption, boundIdOf(item, binding), options_,
        [this, id, binding](const std::string& valueId) {
          changeItem(
              id,
              [&](Json& changed) {
                if (binding.fieldKey.empty()) {
                  changed["valueId"] = valueId;
                } else {
                  changed["fieldBindings"] =
                      withItemBinding(fieldBindingsIn(changed), binding.fieldKey, valueId);
                }
              },
              true);
        },
        box->frame);
    column->addWidget(row);
    box->bindings.push_back(row);
  }
  boxes_[id] = box;
  return *box;
}

void DashboardItemsFormPart::addItem() {
  std::vector<std::string> used;
  for (const Json& item : items_) used.push_back(idOf(item));
  // Ids in use are passed along so that the new one can differ from them; without a clock the time
  // given is 0.
  Json item = {{"id", newDashboardItemId(spec_.idPrefix, used, clock_ ? clock_() : 0)}};
  // Set after the id, so an "id" among the spec's defaults would replace the one just made.
  for (const auto& [key, value] : spec_.newItem.items()) item[key] = value;
  items_.push_back(std::move(item));
  showItems();
  if (write_) write_(items_);
}

void DashboardItemsFormPart::removeItem(const std::string& id) {
  Json kept = Json::array();
  for (const Json& item : items_) {
    // Drops every item with this id, including repeats that have no box; items without an id stay.
    if (idOf(item) != id) kept.push_back(item);
  }
  items_ = std::move(kept);
  showItems();
  if (write_) write_(items_);
}

void DashboardItemsFormPart::changeItem(const std::string& id, const std::function<void(Json& item)>& change,
                                        bool showAnew) {
  for (Json& item : items_) {
    // Only the first item with the id changes, which is the one whose box is shown. The list is
    // reported even if none matches.
    if (idOf(item) != id) continue;
    change(item);
    break;
  }
  if (showAnew) showItems();
  if (write_) write_(items_);
}

namespace {

class ItemsControl : public forms::FieldControl {
 public:
  ItemsControl(ItemListSpec spec, std::shared_ptr<const BindingOptionMap> options)
      : spec_(std::move(spec)), options_(std::move(options)) {}

  QWidget* build(forms::FieldEditor& editor) const override {
    // The clock is looked up at each adding, not once at building. The editor is captured by
    // reference and so must outlive the part.
    auto* part = new DashboardItemsFormPart(
        spec_, options_, [] { return dashboardItemClock()(); },
        [&editor](const Json& list) { editor.report(list); }, editor.host());
    part->showList(editor.value());
    return part;
  }
  void fill(QWidget* built, forms::FieldEditor& editor) const override {
    // The cast is unchecked: the widget must be one that build returned.
    static_cast<DashboardItemsFormPart*>(built)->showList(editor.value());
  }
  bool captioned() const override { return false; }

 private:
  ItemListSpec spec_;
  std::shared_ptr<const BindingOptionMap> options_;
};

}  // namespace

forms::ObjectRow dashboardItemsRow(const JsonProperty& property, ItemListSpec spec,
                                   std::shared_ptr<const BindingOptionMap> options) {
  const std::string key(property.key());
  forms::ObjectRow row;
  // No key: the list is no help group.
  row.info.control = std::make_shared<ItemsControl>(std::move(spec), std::move(options));
  row.read = [property](const SmartObject& object) {
    // A missing property reads as an empty list, and reading stores nothing.
    const Json* stored = property.read(object);
    return stored != nullptr ? *stored : Json::array();
  };
  row.write = [key](const SmartObject& object, const Json& value) {
    return withEdits(object, {{key, value.is_array() ? value : Json::array()}});
  };
  row.edits = [key](const SmartObject&, const SmartObject& next) {
    // The next object must be one that write produced: write always sets the key, so the pointer
    // followed here is not null.
    return FieldEdits{{key, *next.property(key)}};
  };
  return row;
}

}  // namespace orbisane::views::devices
