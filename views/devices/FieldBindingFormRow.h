#pragma once

#include <functional>
#include <memory>
#include <string>

#include <QWidget>

#include "models/FieldBindings.h"
#include "orbisane_app_export.h"
#include "views/forms/PropertyRows.h"

class QComboBox;

// The binding rows of the dashboard forms: a drop-down over a binding option map (FieldBindings.h)
// that shows the bound value id when an entry holds it and "Not mapped" otherwise, and reports the value
// id of the entry the user picks. An id that is no option is shown as "Not mapped" and stays stored
// until the user picks. Every drop-down over one option map shares one list of entries, so that a form
// of many rows over thousands of values is made at once.
namespace orbisane::views::devices {

// The stateless row: the caption in small grey text over the drop-down (named by the row's key; no
// caption: the drop-down alone). A pick calls onChange with the entry's value id; the row shows another
// id only when its owner shows it anew (show, or a new row).
class ORBISANE_APP_EXPORT FieldBindingRow : public QWidget {
  Q_OBJECT
 public:
  FieldBindingRow(const std::string& key, const std::string& caption, const std::string& valueId,
                  std::shared_ptr<const BindingOptionMap> options,
                  std::function<void(const std::string& valueId)> onChange, QWidget* parent = nullptr);

  QComboBox* dropdown() const { return box_; }
  // Shows the value id as the row shows it when made with it; reports nothing.
  void show(const std::string& valueId);

 private:
  QComboBox* box_ = nullptr;
  std::shared_ptr<const BindingOptionMap> options_;
};

// The drop-down as the control of a form row: its value is the bound id (a text), and it shows the id
// the object holds anew when another control or the inspector changed it.
ORBISANE_APP_EXPORT forms::Control fieldBindingDropdown(std::shared_ptr<const BindingOptionMap> options);

// One readout's object-level binding as a row of an object form (named "field-" and the field key, a
// help group titled with its caption): shows the id that "fieldBindings" holds for the field key, read
// at each showing; a pick writes the object-level binding (the key set, or removed for "Not mapped")
// and sends the whole map.
ORBISANE_APP_EXPORT forms::ObjectRow fieldBindingRow(const std::string& fieldKey, std::string caption,
                                                     std::shared_ptr<const BindingOptionMap> options);

// The object's "fieldBindings" with the field key bound to the value id by the object-level rule.
ORBISANE_APP_EXPORT Json objectBindingsWith(const SmartObject& object, const std::string& fieldKey,
                                            const std::string& valueId);

}  // namespace orbisane::views::devices
