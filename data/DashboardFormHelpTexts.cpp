/*
 * Supplies the help texts of the energy flow line, the watering panel and the AC panel, each as a
 * map from field key to text. The line's map lists all its rows itself, while the two panels join
 * a few rows of their own with the size and place rows of panelGeometryRows(). Each map is built
 * on the first call of its function and then handed out by reference for the rest of the program.
 */
#include "data/DashboardFormHelpTexts.h"

#include "data/SharedFieldHelp.h"

namespace orbisane {

namespace {

// This text, kPositionY and kSize stand in the line's map as well as in both panels' maps, so an
// edit to one of them shows for all three objects.
constexpr std::string_view kPositionX =
    "The panel's horizontal position on the canvas, in design pixels from the left edge - the same value "
    "dragging it changes.";
constexpr std::string_view kPositionY =
    "The panel's vertical position on the canvas, in design pixels from the top edge - the same value "
    "dragging it changes.";
constexpr std::string_view kSize = "A scale multiplier applied to the object's size - 100% is actual size.";

// The panel's size and place: the tail of the watering and AC panels' maps.
FieldHelpMap panelGeometryRows() {
  // The line does not take these rows, because its width and height texts state ranges of their
  // own.
  return {{"objectWidth", sharedhelp::kPanelWidth},
          {"objectHeight", sharedhelp::kPanelHeight},
          {"x", kPositionX},
          {"y", kPositionY},
          {"scale", kSize}};
}

}  // namespace

const FieldHelpMap& energyFlowLineFieldHelp() {
  // The two colour rows describe different formats, hex for the pulse and R,G,B for the track. By
  // the threshold and direction rows, a Preview Value of -5 with a threshold of 3 is active, since
  // its magnitude is 5, and Auto reverses the pulse.
  static const FieldHelpMap map = {
      {"label",
       "The line's own name, shown in the Project tree. The line itself draws no text, whatever its label."},
      {"dataSource",
       "KNX takes the driving value from a group address; System Object takes it from a value the gateway "
       "calculates. The canvas preview uses Preview Value either way."},
      {"systemObjectSourceId",
       "The gateway value that drives the line: the solar values and Muslim prayer times, every configured "
       "Modbus datapoint, the network inputs, and the Watering Manager's active zone when zones are "
       "configured."},
      {"valueAddress", "The KNX group address whose value drives the line."},
      {"knxDataType", "How the raw bus data of the group address is decoded into a number."},
      {"objectWidth", "The width of the line's box in design pixels, kept within 24 to 1200."},
      {"objectHeight", "The height of the line's box in design pixels, kept within 12 to 240."},
      {"energyFlowOrientation",
       "The flow runs left to right (Horizontal) or top to bottom (Vertical). Every shape is drawn along "
       "that axis, so a vertical elbow jogs left or right at its bend position."},
      {"energyFlowShape",
       "The path the line takes inside its box: straight, curved, an elbow, an L, a U or a closed box."},
      {"energyFlowBendPercent",
       "Where along the box an elbow turns, in percent of the box, from 15 to 85. Only the two elbow shapes "
       "have it."},
      {"energyFlowCornerRadius", "How rounded the turns are, from 0 (sharp) to 35."},
      {"energyFlowThickness", "The stroke width of the line in pixels, from 2 to 48."},
      {"energyFlowColor", "The colour of the moving pulse, stored as a hex colour such as #36c5ff."},
      {"energyFlowIdleColor",
       "The colour of the static track, as R,G,B. It shows also while the line is not pulsing."},
      {"energyFlowThreshold",
       "How large the magnitude of Preview Value must be before the line counts as active and animates; at "
       "least 0."},
      {"energyFlowSpeed", "One full pulse cycle in seconds, from 0.2 to 8."},
      {"energyFlowDirection",
       "Forward and Reverse are fixed. Auto from value reverses the pulse while Preview Value is negative. "
       "Live bus has no direction: it lights the whole line in the flow colour while the value is above the "
       "start threshold, for a main bus that several flows feed."},
      {"displayValue",
       "The number the canvas preview draws the line from, and that the threshold and the automatic "
       "direction compare against."},
      {"x", kPositionX},
      {"y", kPositionY},
      {"scale", kSize},
  };
  return map;
}

const FieldHelpMap& wateringPanelFieldHelp() {
  // Declared before map, whose initialiser reads it; function statics are initialised in the order
  // control reaches them.
  static const FieldHelpMap own = {
      {"label",
       "The object's own name, shown in the Project tree - only its name: the panel draws its fixed watering "
       "layout regardless."},
      {"zones-summary",
       "The panel has no configuration of its own. It is a read-only window onto the single Watering "
       "Manager service, and every zone configured there appears on it; the object cannot choose a subset."},
  };
  // The two own rows and the five of size and place have no key in common, so the result does not
  // depend on how joined() treats duplicates. A new own row should keep it so.
  static const FieldHelpMap map = sharedhelp::joined({own, panelGeometryRows()});
  return map;
}

// Has rows for the PIN and user access where the watering panel has its zones row.
const FieldHelpMap& acPanelFieldHelp() {
  static const FieldHelpMap own = {
      {"label",
       "The object's own name, shown in the Project tree - the panel itself draws its fixed layout "
       "regardless."},
      {"pinProtection", "When on, a PIN is required before this panel is shown on a deployed client."},
      {"restrictedUserIds", sharedhelp::kObjectUserAccess},
  };
  // Three own rows and five of size and place, again without a shared key.
  static const FieldHelpMap map = sharedhelp::joined({own, panelGeometryRows()});
  return map;
}

}  // namespace orbisane
