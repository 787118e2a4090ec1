#include "data/DashboardFormHelpTexts.h"

namespace orbisane {

namespace {

constexpr std::string_view kPositionX =
    "The panel's horizontal position on the canvas, in design pixels from the left edge - the same value "
    "dragging it changes.";
constexpr std::string_view kPositionY =
    "The panel's vertical position on the canvas, in design pixels from the top edge - the same value "
    "dragging it changes.";
constexpr std::string_view kSize = "A scale multiplier applied to the object's size - 100% is actual size.";
constexpr std::string_view kWidth =
    "The panel's on-canvas width, in design pixels. The canvas offers no resize handles for the panel, so "
    "this field is the only way to change its size.";
constexpr std::string_view kHeight =
    "The panel's on-canvas height, in design pixels. The canvas offers no resize handles for the panel, so "
    "this field is the only way to change its size.";

}  // namespace

const FieldHelpMap& energyFlowLineFieldHelp() {
  static const FieldHelpMap map = {
      {"Label",
       "The line's own name, shown in the Project tree. The line itself draws no text, whatever its label."},
      {"Data Source",
       "KNX takes the driving value from a group address; System Object takes it from a value the gateway "
       "calculates. The canvas preview uses Preview Value either way."},
      {"System Value",
       "The gateway value that drives the line: the solar values and Muslim prayer times, every configured "
       "Modbus datapoint, the network inputs, and the Watering Manager's active zone when zones are "
       "configured."},
      {"Value Address", "The KNX group address whose value drives the line."},
      {"KNX Data Type", "How the raw bus data of the group address is decoded into a number."},
      {"Line Width", "The width of the line's box in design pixels, kept within 24 to 1200."},
      {"Line Height", "The height of the line's box in design pixels, kept within 12 to 240."},
      {"Orientation",
       "The flow runs left to right (Horizontal) or top to bottom (Vertical). Every shape is drawn along "
       "that axis, so a vertical elbow jogs left or right at its bend position."},
      {"Shape",
       "The path the line takes inside its box: straight, curved, an elbow, an L, a U or a closed box."},
      {"Bend Position",
       "Where along the box an elbow turns, in percent of the box, from 15 to 85. Only the two elbow shapes "
       "have it."},
      {"Corner Radius", "How rounded the turns are, from 0 (sharp) to 35."},
      {"Thickness", "The stroke width of the line in pixels, from 2 to 48."},
      {"Flow Color", "The colour of the moving pulse, stored as a hex colour such as #36c5ff."},
      {"Idle Color",
       "The colour of the static track, as R,G,B. It shows also while the line is not pulsing."},
      {"Start Threshold",
       "How large the magnitude of Preview Value must be before the line counts as active and animates; at "
       "least 0."},
      {"Speed", "One full pulse cycle in seconds, from 0.2 to 8."},
      {"Direction",
       "Forward and Reverse are fixed. Auto from value reverses the pulse while Preview Value is negative. "
       "Live bus has no direction: it lights the whole line in the flow colour while the value is above the "
       "start threshold, for a main bus that several flows feed."},
      {"Preview Value",
       "The number the canvas preview draws the line from, and that the threshold and the automatic "
       "direction compare against."},
      {"Position X", kPositionX},
      {"Position Y", kPositionY},
      {"Size %", kSize},
  };
  return map;
}

const FieldHelpMap& wateringPanelFieldHelp() {
  static const FieldHelpMap map = {
      {"Label",
       "The object's own name, shown in the Project tree - only its name: the panel draws its fixed watering "
       "layout regardless."},
      {"Configured Zones",
       "The panel has no configuration of its own. It is a read-only window onto the single Watering "
       "Manager service, and every zone configured there appears on it; the object cannot choose a subset."},
      {"Width", kWidth},
      {"Height", kHeight},
      {"Position X", kPositionX},
      {"Position Y", kPositionY},
      {"Size %", kSize},
  };
  return map;
}

const FieldHelpMap& acPanelFieldHelp() {
  static const FieldHelpMap map = {
      {"Label",
       "The object's own name, shown in the Project tree - the panel itself draws its fixed layout "
       "regardless."},
      {"Require PIN", "When on, a PIN is required before this panel is shown on a deployed client."},
      {"User access",
       "Only the selected users see and can use this object. The gateway also refuses commands from "
       "everybody else. Leave empty for all users."},
      {"Width", kWidth},
      {"Height", kHeight},
      {"Position X", kPositionX},
      {"Position Y", kPositionY},
      {"Size %", kSize},
  };
  return map;
}

}  // namespace orbisane
