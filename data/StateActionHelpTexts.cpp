/*
 * Holds the help texts of the state action form as constant data: one table from field key to
 * text, and one general text for a field that has no row. The table is built on the first call and
 * the same object is returned from then on, so callers share it and only read it. Nothing here
 * checks the keys against the form, so a renamed field or control has to be renamed here as well,
 * or its specific help no longer appears.
 */
#include "data/StateActionHelpTexts.h"

#include "data/SharedFieldHelp.h"

namespace orbisane {

// Returns a reference to a function-local static, so the reference can be kept for the rest of the
// run and later calls cost no rebuild. The language makes the first construction happen once, even
// when two threads make the first call together.
const FieldHelpMap& stateActionFieldHelp() {
  // Keys must match exactly, including their style: property-like keys such as valueAddress stand
  // beside hyphenated ones such as data-source and image-display. The analog value form spells its
  // source key dataSource, so a row copied between the two tables would not be found. Adjacent
  // string literals are joined without a separator, so each piece that continues needs its own
  // space at the break. Some texts refer to neighbours ("Font Size above", "below") and stop being
  // true if the form's fields are reordered.
  static const FieldHelpMap map = {
      {"label",
       "This object's own name - shown in the object tree, and (Graphic mode) as its own caption per Label "
       "Position below."},
      {"showLabel",
       "Whether this object's own Label renders at all, underneath/above its active state's image (Graphic "
       "mode) or alongside its text."},
      {"labelOffsetY",
       "Fine vertical nudge (-50 to 50px) for the Label's own position, once Show Label is on."},
      {"fontSize",
       "This object's own text size, in pixels - applies to its Label (Graphic mode) or its active Feedback "
       "State's own text (Text mode, unless that state has its own Custom Font set)."},
      {"textColor", "This object's own text color - same fallback rule as Font Size above."},
      {"fontFamily", "This object's own typeface - same fallback rule as Font Size above."},
      {"stateActionType",
       "Whether this object shows its active Feedback State as a picked image (Graphic) or as that state's "
       "own "
       "Text field (Text)."},
      {"edit-action",
       "The system command this object runs when it is pressed on a deployed client, picked from the same "
       "system command catalogue as an action button's command."},
      {"data-source",
       "Which live bus this object reads its value from - KNX (a Group Address below), Zigbee, or Modbus (a "
       "configured device + one of its own available values)."},
      {"device",
       "Which configured Zigbee device or Modbus RTU datapoint this object reads its live value from."},
      {"knxDataType",
       "This object's own live-value KNX datapoint type - controls which of its Feedback States (by "
       "Threshold) "
       "would be considered active on a real bus."},
      {"valueAddress", "The KNX group address this object reads its live value from."},
      {"extraText",
       "A format string for Text display mode - shown instead of the active Feedback State's own Text when "
       "set."},
      {"valueTextAlignment",
       "How this object's own Text-mode content lines up within its own box - Left, Center, or Right."},
      {"feedbackStates",
       "This object's own list of value-threshold-driven states - each one has its own "
       "Text/Image/Color/Command, "
       "and can flash/blink on a deployed client."},
      {"labelPosition",
       "Where this object's own Label renders relative to its active state's image (Graphic mode only) - "
       "Disabled, Bottom, or Top."},
      {"pinProtection",
       "When on, this would ask for a PIN before letting the deployed client interact with this object. This "
       "configurator just stores that setting - the actual prompt happens in the deployed client."},
      {"restrictedUserIds", sharedhelp::kObjectUserAccess},
      {"objectWidth",
       "This object's own on-canvas width, in design pixels - it has no resize handles on the canvas itself, "
       "so "
       "this field is the only way to change it."},
      {"objectHeight", sharedhelp::kPlainHeight},
      {"x", sharedhelp::kDraggedX},
      {"y", sharedhelp::kPlainY},
      {"scale",
       "A scale multiplier applied to this object's own box - 100% is actual size, 125% is a quarter larger, "
       "and so on."},
      {"rotation", "Rotates this object clockwise by this many degrees around its own center."},
      {"mirror", "Flips this object's own active-state image horizontally, vertically, or both."},
      {"imageFitting",
       "How the active state's own image scales to fill this object's own box - Contain keeps its whole "
       "aspect "
       "ratio visible, Cover fills the box and may crop, Fill stretches to match exactly."},
      {"image-display",
       "Picks the feedback state the canvas preview shows while you design, since this configurator never "
       "reads a live bus value; a deployed client picks the active state by matching the live value against "
       "each state's Threshold."},
  };
  return map;
}

// The returned view points at a string literal, which lives as long as the program, so the caller
// may store it without copying.
std::string_view stateActionGeneralHelp() {
  // This text sends the user to Image Display, whose own help is the image-display row of the
  // table; a change to how the preview state is chosen affects both texts.
  return "Click any field below to see what it does - this configurator doesn't connect to a live bus, so "
         "the "
         "canvas preview shows whichever Feedback State Image Display picks (below).";
}

}  // namespace orbisane
