#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace orbisane {

// A built-in help entry of the inspector: the title and the text of the help panel.
struct HelpEntry {
  std::string_view title;
  std::string_view text;
  bool operator==(const HelpEntry&) const = default;
};

// Shown while nothing is selected.
HelpEntry noSelectionHelp();
// Shown for a page, whatever field of the page form was touched.
HelpEntry pageHelp();
// Shown for every node without an entry of its own (the project root, a panel, the tree groups …).
HelpEntry otherNodeHelp();

// The entries of the gateway-tree nodes by node id, in the tree's order of description. The two
// serial ports have one entry each, with the same text.
using HelpTable = std::vector<std::pair<std::string_view, HelpEntry>>;
const HelpTable& gatewayNodeHelpTable();
// The entry of a gateway-tree node; none for a node without one.
std::optional<HelpEntry> gatewayNodeHelp(std::string_view nodeId);

// The entries of the object types, tested in this order ("action-button" and "generic-command" share
// one); every type without an entry of its own, the switch included, gets switchObjectHelp().
const HelpTable& objectTypeHelpTable();
HelpEntry switchObjectHelp();
HelpEntry objectTypeHelp(std::string_view type);

// The help of a form's fields: the field's key (the object property it edits, never its caption, so
// that a renamed caption keeps its help), then the text shown when the field is touched.
using FieldHelpMap = std::vector<std::pair<std::string_view, std::string_view>>;
// The switch form's fields, in the form's order. Its other fields (the Hue and Lutron pickers) show the
// switch's general text, switchObjectHelp().text.
const FieldHelpMap& switchFieldHelp();
// The dimmer light form's fields, in the form's order. Its Hue and Lutron pickers show the dimmer's
// general text, objectTypeHelp("dimmer-light").text.
const FieldHelpMap& dimmerFieldHelp();
// The RGB lamp form's fields, in the form's order. The two fields that both store the lamp's
// "groupAddress" (Switch Group Address under KNX, Device ID under the other protocols) and the rows
// without a property of their own (Zigbee Light, Bus type) are listed under their control's name.
// Its Hue and Lutron pickers show clickAnyFieldText().
const FieldHelpMap& rgbLampFieldHelp();
// The scene form's fields, in the form's order; Device ID, which shares "groupAddress" with Group
// Address, is listed under its control's name.
const FieldHelpMap& sceneFieldHelp();
// The general text of the RGB lamp and scene forms.
std::string_view clickAnyFieldText();
// The text of a field key in the map; none for a field without an entry.
std::optional<std::string_view> fieldHelp(const FieldHelpMap& map, std::string_view fieldKey);

// The HVAC, ceiling fan and roller shutter forms' fields, in each form's order. A field that edits the
// same property as another field of its form has a key of its own: Device ID "deviceId", the fan's
// Speed Group (Percentage) "speedPercentage", the HVAC's System Type (a setting of the project, not of
// the object) "systemType".
const FieldHelpMap& hvacFieldHelp();
const FieldHelpMap& ceilingFanFieldHelp();
const FieldHelpMap& rollerShutterFieldHelp();

}  // namespace orbisane
