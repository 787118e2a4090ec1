#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Json.h"
#include "core/SmartObject.h"
#include "models/FieldBindings.h"
#include "models/ObjectProperty.h"
#include "models/OptionList.h"
#include "models/PanelReadout.h"
#include "views/forms/PropertyRows.h"

// The rows of the dashboard panels whose readouts are each bound to a gateway value, beyond the
// dashboard frame's: the binding rows of a readout table, the auto-map button, a source picker on the
// shared drop-down and one entry of a map property.
namespace orbisane::views::devices {

// The options of a drop-down, in the list's order.
std::vector<forms::Option> dropdownOptions(const OptionList& options);

// The binding rows of the readouts, over one option map; the rows of the three-phase group are shown
// only while the phase type reads "three".
forms::ObjectFormTable fieldBindingRows(PanelReadouts readouts,
                                        const std::shared_ptr<const BindingOptionMap>& options,
                                        const TextProperty& phaseType = TextProperty{"phaseType", "single"});

// The button ("auto-map", the caption on it and its help title) that binds the readouts as mapped
// makes of the object's "fieldBindings" (as stored, none when missing), sending the whole map in one
// change.
forms::ObjectRow autoMapRow(std::string caption, std::function<Json(const Json& fieldBindings)> mapped);

// One readout's source on the shared drop-down over the options: an id the options do not hold shows
// as "<id> (not found)" and stays until the user picks. A pick of the bound entry sends nothing; another
// pick writes the object-level binding and sends the whole map.
forms::ObjectRow sourcePickerRow(std::string fieldKey, std::string caption, const OptionList& options);

// One entry of a map property, shown through the control: missing, null or the empty text reads as
// `missing`. An edit sends the whole map with the entry set, the map's other entries kept.
forms::ObjectRow mapEntryRow(const JsonProperty& map, std::string entry, Json missing, std::string caption,
                             forms::Control control);

}  // namespace orbisane::views::devices
