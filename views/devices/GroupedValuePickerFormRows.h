#pragma once

#include <memory>
#include <string>

#include "models/ObjectProperty.h"
#include "models/OptionList.h"
#include "views/forms/PropertyRows.h"

class QComboBox;

namespace orbisane::forms {
class FieldEditor;
}

// The two-step value picker of the object forms: a drop-down of groups (the devices of an integration,
// or the categories of the gateway's values), then a drop-down of the chosen group's values. Both edit
// one text property, the picked value id. Showing the picker writes nothing, with one exception: an
// empty id is bound to the first value of the first group once the form is drawn. An id that no group
// offers shows the first group and "<id> (not found)", and stays until the user picks. When the rows
// come into view after being hidden (the user switched the form to this picker's source), an id that
// no group offers is bound to the first value of the first group, as a change of its own.
//
//   join({..., shownUnder(groupedValuePickerRows({zigbeeGroups, key, "Zigbee Device", "No Zigbee…"}),
//                         dataSourceIs("Zigbee")), ...})
namespace orbisane::views::devices {

struct GroupedValuePicker {
  std::shared_ptr<const GroupedOptionList> groups;  // each group with at least one value
  TextProperty valueId{"systemObjectSourceId", ""};
  std::string groupCaption;  // "Zigbee Device"
  std::string emptyNote;     // the grey line shown instead of both steps while there is no group
  // The controls' names and the titles their help is shown under.
  std::string groupName = "device";
  std::string groupHelpTitle = "System Value";
  std::string valueName = "system-object";
  std::string valueCaption = "Available Values";
};

// The group and value rows, or the caption with the grey note while there is no group.
forms::ObjectFormTable groupedValuePickerRows(const GroupedValuePicker& picker);

// The index of the first group that offers the id; the first group when none does.
std::size_t groupOfValue(const GroupedOptionList& groups, const std::string& id);
// Whether a group offers the id.
bool offersValue(const GroupedOptionList& groups, const std::string& id);

// The drop-down of a value picker: named and styled as the field, as narrow as its entries allow.
QComboBox* pickerBox(forms::FieldEditor& editor);

}  // namespace orbisane::views::devices
