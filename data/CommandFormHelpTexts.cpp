/*
 * Holds the help texts of the action button's fields in one map and hands it out by reference. The
 * rows cover the button's command and look, its access settings, and its box and position. The
 * user access text comes from the shared help texts, so a change there shows here too.
 */
#include "data/CommandFormHelpTexts.h"

#include "data/SharedFieldHelp.h"

namespace orbisane {

// The rows state behaviour that is implemented elsewhere, such as a font size of 14 when none is
// set, a caption that is never shrunk, and 100% as actual size. When one of these changes, its row
// has to be changed by hand. A misspelt key raises no error here.
const FieldHelpMap& actionButtonFieldHelp() {
  // Built on the first call, once even when several threads call together, and kept until the
  // program ends, so callers may hold the returned reference.
  static const FieldHelpMap map = {
      {"label",
       "This button's own name - shown in the object tree and, in Text display mode with no Extra Text set, "
       "as its own on-canvas caption."},
      {"command",
       "The system command this button runs when pressed on a deployed client, chosen from the system "
       "command catalogue (KNX writes, panel and page navigation, popups, notifications and more)."},
      {"displayType",
       "Whether this button shows a picked image (Image) or a plain text caption (Text) on the canvas."},
      {"image",
       "The clipart shown for this button in Image display mode - falls back to a generic icon until one's "
       "actually chosen."},
      {"fontSize",
       "The caption's font size in Text mode, in design pixels (14 when not set). The caption is drawn at "
       "exactly this size on one line, unclipped, and is never shrunk to fit the button's box."},
      {"fontFamily",
       "The caption's typeface in Text mode - it resolves to an installed system font (Arial, Times New "
       "Roman, Courier New, Georgia, Verdana); \"fontFamily\" is the property the renderers read."},
      {"textColor",
       "This button's own caption color, as three comma-separated 0-255 numbers (red, green, blue) - use the "
       "swatch button to pick one visually instead of typing values by hand."},
      {"extraText", "Text display mode caption override - shown instead of Label when set."},
      {"pinProtection",
       "When on, this would ask for a PIN before letting the deployed client press this button. This "
       "configurator just stores that setting - the actual prompt happens in the deployed client."},
      {"restrictedUserIds", sharedhelp::kObjectUserAccess},
      {"objectWidth",
       "This button's own on-canvas width, in design pixels - it has no resize handles on the canvas itself, "
       "so this field is the only way to change it."},
      {"objectHeight", "This button's own on-canvas height, in design pixels."},
      {"x",
       "This button's own horizontal position on the canvas, in design pixels from the left edge - the same "
       "value dragging it changes."},
      {"y", "This button's own vertical position on the canvas, in design pixels from the top edge."},
      {"scale",
       "A scale multiplier applied to this button's own box - 100% is actual size, 125% is a quarter larger, "
       "and so on."},
  };
  return map;
}

}  // namespace orbisane
