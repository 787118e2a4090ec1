#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <QWidget>

#include "orbisane_app_export.h"
#include "views/forms/FormBuilder.h"
#include "views/forms/FormTable.h"

class QHBoxLayout;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QToolButton;
class QVBoxLayout;

// The list-detail frame of the list editors: the items on the left with buttons to add, remove and
// move them, the selected item's form (one form table for every item) on the right. Every change is
// handed at once to the owner's callback with the whole new list; the owner stores it by the save
// rule of its own list field. New items are made by the owner's maker (named with the item kind and
// the next number, numberedName) and removed without a question. Each item keeps its own form while the
// frame lives: coming back to an item shows its fields as they were left, text, typed not-a-number and
// all; only the selected item's form is in the frame.
//
//   auto* units = new ListForm<AcUnit>(
//       {"ac-units", kAcUnitForm, [](const AcUnit& u) { return u.name(); },
//        [](std::size_t n) { return AcUnit{}.with(&AcUnit::name, numberedName("AC Unit", n)); }},
//       settings.units(), [&](const std::vector<AcUnit>& next) { … }, parent);

namespace orbisane::forms {

// "AC Unit 3": the name of the number-th item of a kind.
ORBISANE_APP_EXPORT std::string numberedName(std::string_view kind, std::size_t number);

// How the items are listed: in a list with tool buttons to add, remove and move them (names
// "<key>-list", "<key>-add", "<key>-remove", "<key>-move-up", "<key>-move-down"; "<key>-empty" in
// place of the form while the list is empty), or as cards under an add button, each with its title,
// a second line and its own delete button (names "<key>-add-button", "<key>-item-<n>" with
// "<key>-item-<n>-name", "<key>-item-<n>-display" and "<key>-item-<n>-delete"; "<key>-empty" in place
// of the cards, "<key>-editor-none" in place of the form while nothing is selected).
enum class ListLook { Tools, Cards };

// The list dialogs' look of the list's rows: each rounded, the selected one on a tint.
struct SelectedRowTint {
  std::string background = "#ECE9FE";  // the selected row's ground
  std::string text = "black";          // the selected row's text; empty: the list's own
  bool padded = true;                  // 4 pixels around each row's text
  bool framed = true;                  // false: the list has no frame
};

// What the frame shows beside the items' titles.
struct ListFormLook {
  ListLook look = ListLook::Tools;
  std::string addText = "Add";  // the cards' add button
  std::string fieldNames;       // the item form's names ("<names>-<field>"); empty: the key
  std::string noSelectionText;  // cards: in place of the form while nothing is selected
  bool headed = false;          // a heading ("<key>-editor-title") over the item's form
  // Tools: the buttons read "Add", "Clone", "Remove", "Up" and "Down" and wrap in rows under the list,
  // in place of the icons over it.
  bool wordedButtons = false;
  bool scrolledDetail = false;  // the item's form scrolls when it is taller than the frame
  // Tools: the add, remove and move buttons; false: none (the owner adds and removes the items).
  bool tools = true;
  int listWidth = 0;        // Tools: the list's width; 0: the frame's own
  bool moveButtons = true;  // Tools: the Up and Down buttons; false: none (the items keep their order)
  // Tools: the add button, an icon with addText as its tool tip, at the right of the count heading, and
  // the selected item's buttons under the list as words with their icons, shown only while an item is
  // selected.
  bool addBesideHeading = false;
  // Tools: the owner's own widget over the list and its heading (a search, a scan); the frame takes it.
  QWidget* aboveList = nullptr;
  // Other names of the text in place of the empty list and of the text in place of the form while
  // nothing is selected; empty: "<key>-empty-list" and "<key>-empty" (cards: "<key>-editor-none").
  std::string emptyListName{};
  std::string noSelectionName{};
  // Tools: the rows drawn rounded with the selected one tinted; none: the platform's list.
  std::optional<SelectedRowTint> selectedRow{};
  // Tools: a row wider than the list ends in an ellipsis instead of scrolling the list sideways.
  bool elidedRows = false;
  // Tools: a row wider than the list is cut at its edge instead of scrolling the list sideways.
  bool cutRows = false;
  // Tools: every row as tall as the first (two lines each, say): the list measures one row, once it has
  // its look, and lays out an edit without measuring all of them.
  bool uniformRows = false;
  // An outlined button reading addText with the add icon ("<key>-add") under the count heading, in
  // place of the add button among the tools.
  bool addUnderHeading = false;
  // The count heading in the dialogs' section-heading style (small grey capitals) and the texts in
  // place of the empty list and of the form in grey.
  bool quietTexts = false;
};

// One entry of the list as its owner makes it: the text, a glyph before it (theme/Icons.h; empty:
// none) and whether it reads greyed.
struct ListRow {
  ListRow() = default;
  ListRow(std::string text, std::string glyph = {}, bool greyed = false, std::string glyphColor = {})
      : text(std::move(text)), glyph(std::move(glyph)), greyed(greyed), glyphColor(std::move(glyphColor)) {}

  std::string text;
  std::string glyph;
  bool greyed = false;
  std::string glyphColor;  // the glyph's colour ("#RRGGBB"); empty: the list's muted grey
};

// Where a clone goes: right after the item it copies, or at the end of the list.
enum class ClonePlace { AfterSource, AtEnd };
// What is selected after the selected item was removed: the item now at its place (the last one
// when it was the last), or the first item.
enum class SelectAfterRemove { SamePlace, First };

// What the frame offers beyond adding, removing and moving, from the list editor's spec.
struct ListFrameOptions {
  bool cloneable = false;  // a "Clone" button ("<key>-clone") copies the selected item and selects the copy
  ClonePlace clonePlace = ClonePlace::AfterSource;
  SelectAfterRemove afterRemove = SelectAfterRemove::SamePlace;
  bool counted = false;  // a heading over the list ("<key>-heading") that tells the count
  // In place of the list while it is empty: the text ("<key>-empty-list") and a button that adds the
  // first item ("<key>-empty-add"; empty button text: no button); empty text: the empty list is shown.
  std::string emptyListText;
  std::string emptyListButton = "Add";
  // Items known by an id of their own: the list's rows carry the name "<key>-row-<id>" (as the
  // entries' data), the item's form is named formNames + id and its fields fieldNames + id + "-"
  // + field; each id keeps its form, and so the text typed in it, while the frame lives (until the
  // user removes the item: an item added later with its id gets a new form).
  bool byId = false;
  std::string formNames;
  std::string fieldNames;
  // false: the fields are named fieldNames + "-" + field, the same for every item (only the shown
  // item's form is in the frame).
  bool idInFieldNames = true;
};

// The frame's widgets and its list; ListForm<Item> holds the items. The selected item's form is named
// "<key>-editor" and its fields "<fieldNames>-<field>".
class ORBISANE_APP_EXPORT ListFormFrame : public QWidget {
  Q_OBJECT
 public:
  ~ListFormFrame() override;

  std::optional<std::size_t> selected() const { return selected_; }
  // Selects the item and shows it (an owner-made detail is made anew, also for the item shown).
  void select(std::optional<std::size_t> index);
  // Appends a new item and selects it.
  void addItem();
  void removeSelected();
  // Removes the item; the selection keeps its place, clamped to the items left.
  void removeItem(std::size_t index);
  // Moves the selected item step (-1 or +1) places; it stays selected.
  void moveSelected(int step);
  // Copies the selected item to its place (ClonePlace) and selects the copy; nothing without a
  // selection or a clone rule.
  void cloneSelected();
  // The selected item's form (an empty one while nothing is selected).
  FormView* detail() const { return detail_; }

 protected:
  ListFormFrame(std::string key, std::string emptyText, ListFormLook look, ListFrameOptions options,
                QWidget* parent);
  // Builds the widgets; the typed frame calls it once its items are in place.
  void buildFrame();
  void showEvent(QShowEvent* event) override;
  // After a change of the selected item's form: its list entry shows its new title.
  void itemEdited();

  virtual std::size_t itemCount() const = 0;
  virtual std::string itemTitle(std::size_t index) const = 0;
  // The list's entry of the item; its title unless the owner makes its rows.
  virtual ListRow itemRow(std::size_t index) const { return {itemTitle(index), {}, false}; }
  // The owner's own widget in the item's entry, in place of its row; none: the row.
  virtual QWidget* itemRowWidget(std::size_t index) const { return nullptr; }
  // The owner's own detail of the item, in place of its form; none: the form.
  virtual QWidget* itemDetail(std::size_t index) const { return nullptr; }
  // After the owner replaced the items: the entries show them, the selection keeps its place
  // (clamped), each item's form takes its item's new values and keeps what is typed in it.
  void itemsReplaced();
  // After the owner replaced items in place (the same number, each known by the same id): only the
  // entries and forms of the items at these places are shown anew, so a keystroke in a list of
  // hundreds remakes one entry.
  void itemsEdited(const std::vector<std::size_t>& places);
  // The item's own id (with options.byId).
  virtual std::string itemId(std::size_t index) const { return std::to_string(index); }
  // Whether Remove may take an item from the list as it is (the owner's rule; always without one).
  virtual bool removable() const { return true; }
  // Whether Up or Down may swap the item at `from` with its neighbour at `to` (always without a rule).
  virtual bool movable(std::size_t from, std::size_t to) const { return true; }
  virtual std::string countHeading() const { return {}; }
  // Inserts a copy of the item at the place (with options.cloneable).
  virtual void insertClone(std::size_t source, std::size_t at) {}
  virtual std::string itemSubtitle(std::size_t index) const = 0;  // a card's second line; empty: none
  virtual std::string itemHeading(std::size_t index) const = 0;
  // Appends a new item; false when the owner makes none for the list as it is.
  virtual bool appendItem() = 0;
  virtual void eraseItem(std::size_t index) = 0;
  virtual void swapItems(std::size_t a, std::size_t b) = 0;
  virtual void reportItems() = 0;
  // Shows the item in its own new form; the form reports for the item of that slot wherever it moves.
  virtual void showItem(FormView& view, const FormKey& key, std::size_t index, int slot) = 0;
  // Where the item of a slot stands now; none once it is removed.
  std::optional<std::size_t> indexOfSlot(int slot) const;

 private:
  // An item's place in the frame: its form, made when the item is first shown.
  struct Slot {
    int id = 0;
    FormView* form = nullptr;
    // options.byId: the form is the slot's own, not the one kept by the id, which another item with
    // the same id holds.
    bool ownForm = false;
  };
  QWidget* buildToolsSide();
  QWidget* buildToolButtons(QWidget* side);
  QHBoxLayout* buildHeadingRow(QWidget* side);
  QWidget* buildEmptyList(QWidget* side);
  void fillRow(QListWidgetItem& entry, std::size_t index);
  void retireRowWidget(QListWidgetItem& entry);
  QWidget* buildCardsSide();
  QWidget* card(std::size_t index);
  void fillList();
  void fillCards();
  void showSelected();
  void showHeading();
  void updateButtons();
  void putDetail(FormView* form);
  void putOwnDetail(QWidget* detail);
  void clearList();
  FormView* formOfSlot(std::size_t index);
  FormView* newItemForm(std::size_t index, int slot);
  bool heldByAnotherSlot(const FormView* form, std::size_t index) const;
  void dropForm(const Slot& slot);
  void forgetForm(const std::string& id, const FormView* removedForm);

  std::string key_;
  std::string emptyText_;
  ListFormLook look_;
  ListFrameOptions options_;
  std::optional<std::size_t> selected_;
  std::vector<Slot> slots_;  // one per item, in list order
  int nextSlot_ = 0;
  QListWidget* list_ = nullptr;
  QToolButton* remove_ = nullptr;
  QToolButton* clone_ = nullptr;
  QToolButton* moveUp_ = nullptr;
  QToolButton* moveDown_ = nullptr;
  QWidget* itemButtons_ = nullptr;  // addBesideHeading: the buttons shown while an item is selected
  FormView* detail_ = nullptr;
  FormView* blank_ = nullptr;     // shown in place of an item's form while nothing is selected
  QWidget* ownDetail_ = nullptr;  // the owner-made detail shown, if any
  QVBoxLayout* detailColumn_ = nullptr;
  QLabel* empty_ = nullptr;
  QLabel* heading_ = nullptr;
  QLabel* countHeading_ = nullptr;
  QWidget* emptyList_ = nullptr;
  std::map<std::string, FormView*> formsById_;  // options.byId: every form made, by its item's id
  QVBoxLayout* cardsColumn_ = nullptr;          // cards: holds the current cards
  QWidget* cards_ = nullptr;
};

// What a list editor says of its items.
template <class Item>
struct ListFormSpec {
  std::string key;                                  // names the frame's widgets and the item form's
  FormTable<Item> form;                             // the form of the selected item
  std::function<std::string(const Item&)> title;    // the item's entry in the list
  std::function<Item(std::size_t number)> newItem;  // the item added as the number-th of the list
  std::string emptyText = "Nothing added yet";      // in place of the form (cards: of the list) while empty
  ListFormLook look = {};
  std::function<std::string(const Item&)> subtitle;  // a card's second line; none: no second line
  std::function<std::string(const Item&)> heading;   // over the item's form (with look.headed)

  // ---- What some list editors add (ListFrameOptions tells each in full) ----
  // The list's entry of an item by its place (counted from 0); none: the title.
  std::function<ListRow(const Item& item, std::size_t index)> row;
  // The copy of an item, made among the items as they are; none: no "Clone".
  std::function<Item(const Item& source, const std::vector<Item>& items)> clone;
  ClonePlace clonePlace = ClonePlace::AfterSource;
  SelectAfterRemove afterRemove = SelectAfterRemove::SamePlace;
  // Whether Remove is offered for the items as they are ("only above two"); none: always.
  std::function<bool(const std::vector<Item>& items)> removable;
  // The heading over the list by the count ("States (3)"); none: no heading.
  std::function<std::string(std::size_t count)> countHeading;
  std::string emptyListText;  // in place of the empty list, with its own add button
  std::string emptyListButton = "Add";
  // The item's own id: names its row and its form and keeps its form (see ListFrameOptions).
  std::function<std::string(const Item&)> id;
  std::string formNames;       // the item's form: formNames + id
  std::string fieldNames;      // its fields: fieldNames + id + "-" + field
  bool idInFieldNames = true;  // false: fieldNames + "-" + field
  // The owner's own widget in an item's entry (two lines, a coloured mark), in place of the row; a
  // button's click selects the item, other widgets let the press through to the list.
  std::function<QWidget*(const Item& item, std::size_t index)> rowWidget;
  // The owner's own detail of an item, in place of the form (parts no form table holds): made anew
  // each time the item is selected; the owner applies and reports its changes itself.
  std::function<QWidget*(const Item& item)> detail;
  // In place of newItem (made with the list and the selected place): the item added beside the selection
  // (none: nothing is added).
  std::function<std::optional<Item>(const std::vector<Item>& items, std::optional<std::size_t> selected)>
      newItemFor;
  // Whether Up or Down may swap the item at `from` with its neighbour at `to`; none: always.
  std::function<bool(const std::vector<Item>& items, std::size_t from, std::size_t to)> movable;

  ListFrameOptions frameOptions() const {
    return {static_cast<bool>(clone),
            clonePlace,
            afterRemove,
            static_cast<bool>(countHeading),
            emptyListText,
            emptyListButton,
            static_cast<bool>(id),
            formNames,
            fieldNames,
            idInFieldNames};
  }
};

template <class Item>
class ListForm final : public ListFormFrame {
 public:
  using Change = std::function<void(const std::vector<Item>& items)>;

  ListForm(ListFormSpec<Item> spec, std::vector<Item> items, Change onChange, QWidget* parent = nullptr)
      : ListFormFrame(spec.key, spec.emptyText, spec.look, spec.frameOptions(), parent),
        spec_(std::move(spec)),
        items_(std::move(items)),
        onChange_(std::move(onChange)) {
    buildFrame();
  }

  const std::vector<Item>& items() const { return items_; }
  // The owner's list after a change made outside the frame (an item added elsewhere, an edit in an
  // owner-made detail); nothing is reported. See itemsReplaced.
  void setItems(std::vector<Item> items) {
    std::optional<std::vector<std::size_t>> edited = editedPlaces(items);
    items_ = std::move(items);
    if (edited)
      itemsEdited(*edited);
    else
      itemsReplaced();
  }

 protected:
  // The places whose items differ in a list of the same length and ids; none when the list's shape
  // changed or the items cannot be compared.
  std::optional<std::vector<std::size_t>> editedPlaces(const std::vector<Item>& next) const {
    if constexpr (requires(const Item& a, const Item& b) { bool(a == b); }) {
      if (next.size() != items_.size()) return std::nullopt;
      std::vector<std::size_t> places;
      for (std::size_t i = 0; i < next.size(); ++i) {
        if (next[i] == items_[i]) continue;
        if (spec_.id && spec_.id(next[i]) != spec_.id(items_[i])) return std::nullopt;
        places.push_back(i);
      }
      return places;
    } else {
      return std::nullopt;
    }
  }

  std::size_t itemCount() const override { return items_.size(); }
  std::string itemTitle(std::size_t index) const override {
    if (spec_.title) return spec_.title(items_[index]);
    return spec_.row ? spec_.row(items_[index], index).text : std::string();
  }
  std::string itemSubtitle(std::size_t index) const override {
    return spec_.subtitle ? spec_.subtitle(items_[index]) : std::string();
  }
  std::string itemHeading(std::size_t index) const override {
    return spec_.heading ? spec_.heading(items_[index]) : std::string();
  }
  ListRow itemRow(std::size_t index) const override {
    return spec_.row ? spec_.row(items_[index], index) : ListRow{itemTitle(index), {}, false};
  }
  QWidget* itemRowWidget(std::size_t index) const override {
    return spec_.rowWidget ? spec_.rowWidget(items_[index], index) : nullptr;
  }
  QWidget* itemDetail(std::size_t index) const override {
    return spec_.detail ? spec_.detail(items_[index]) : nullptr;
  }
  std::string itemId(std::size_t index) const override {
    return spec_.id ? spec_.id(items_[index]) : std::to_string(index);
  }
  bool removable() const override { return !spec_.removable || spec_.removable(items_); }
  bool movable(std::size_t from, std::size_t to) const override {
    return !spec_.movable || spec_.movable(items_, from, to);
  }
  std::string countHeading() const override {
    return spec_.countHeading ? spec_.countHeading(items_.size()) : std::string();
  }
  void insertClone(std::size_t source, std::size_t at) override {
    Item copy = spec_.clone(items_[source], items_);
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at), std::move(copy));
  }
  bool appendItem() override {
    if (!spec_.newItemFor) {
      items_.push_back(spec_.newItem(items_.size() + 1));
      return true;
    }
    std::optional<Item> item = spec_.newItemFor(items_, selected());
    if (item) items_.push_back(std::move(*item));
    return item.has_value();
  }
  void eraseItem(std::size_t index) override {
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
  }
  void swapItems(std::size_t a, std::size_t b) override { std::swap(items_[a], items_[b]); }
  void reportItems() override {
    if (onChange_) onChange_(items_);
  }
  void showItem(FormView& view, const FormKey& key, std::size_t index, int slot) override {
    showForm<Item>(view, key, spec_.form, items_[index], [this, slot](const Item& next, SaveRule) {
      const std::optional<std::size_t> at = indexOfSlot(slot);
      if (!at) return;
      items_[*at] = next;
      itemEdited();
      reportItems();
    });
  }

 private:
  ListFormSpec<Item> spec_;
  std::vector<Item> items_;
  Change onChange_;
};

}  // namespace orbisane::forms
