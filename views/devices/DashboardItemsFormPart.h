#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QWidget>

#include "core/Json.h"
#include "models/FieldBindings.h"
#include "models/ObjectProperty.h"
#include "orbisane_app_export.h"
#include "views/forms/PropertyRows.h"

class QPushButton;
class QVBoxLayout;

// The in-form list of a dashboard panel's own items (a panel's custom readouts, an AC panel's
// additional units): one framed box per item in list order, then the add button. A box holds the
// item's text fields (the first with a small remove button at its right) and its binding rows over one
// shared option map. The list is held from the first showing: every change sends the whole list.
// Typing changes the item's text and nothing else on screen; a pick, an add or a remove shows the list
// anew, each text field keeping its text. Remove asks nothing. An item's keys that the form does not
// know are kept; an entry without a text id is kept where it stands and not shown.
namespace orbisane::views::devices {

// One text field of an item's box.
struct ItemTextField {
  std::string key;         // the item's key ("name")
  std::string hint;        // shown while it is empty ("Unit name")
  std::string suffix;      // the control's name after the item's names and id ("-name")
  bool secondary = false;  // in grey text
};

// One binding of an item's box: a key of the item's "fieldBindings" (whose "Not mapped" stores the
// empty id), or with no field key the item's own "valueId" (the empty text for "Not mapped").
struct ItemBinding {
  std::string fieldKey;
  std::string caption;  // over the drop-down; empty: none
  std::string suffix;   // the drop-down's name after the item's names and id
};

struct ItemListSpec {
  std::string idPrefix;   // "au-": a new item's id is it and the time in microseconds
  std::string itemNames;  // an item's controls are named this, its id and their suffixes
  std::vector<ItemTextField> texts;
  std::vector<ItemBinding> bindings;
  Json newItem;         // a new item's keys after its "id", with their values
  std::string addText;  // "Add unit"
  std::string addName;  // the add button's name
  std::string addGlyph = "add";
};

class ORBISANE_APP_EXPORT DashboardItemsFormPart : public QWidget {
  Q_OBJECT
 public:
  using Write = std::function<void(const Json& list)>;

  DashboardItemsFormPart(ItemListSpec spec, std::shared_ptr<const BindingOptionMap> options,
                         std::function<std::int64_t()> clock, Write write, QWidget* parent = nullptr);
  ~DashboardItemsFormPart() override;

  // Holds the stored list (anything but a list: none) and shows it.
  void showList(const Json& stored);
  const Json& items() const { return items_; }

 private:
  struct Box;
  Box& boxFor(const std::string& id, const Json& item);
  void showItems();
  void addItem();
  void removeItem(const std::string& id);
  void changeItem(const std::string& id, const std::function<void(Json& item)>& change, bool showAnew);

  ItemListSpec spec_;
  std::shared_ptr<const BindingOptionMap> options_;
  std::function<std::int64_t()> clock_;
  Write write_;
  Json items_ = Json::array();
  QVBoxLayout* rows_ = nullptr;
  QPushButton* add_ = nullptr;
  std::map<std::string, Box*> boxes_;
};

// The list as the row of a list property of an object form, with no caption and no help of its own.
ORBISANE_APP_EXPORT forms::ObjectRow dashboardItemsRow(const JsonProperty& property, ItemListSpec spec,
                                                       std::shared_ptr<const BindingOptionMap> options);

// The item's text under the key; empty when missing or no text.
ORBISANE_APP_EXPORT std::string itemText(const Json& item, const std::string& key);

}  // namespace orbisane::views::devices
