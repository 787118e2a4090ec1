/*
 * Supplies the help texts of five display object forms, each as a map from a field's key to the
 * text shown for it. A map is built on the first call of its function, kept in a function-local
 * static and handed out by const reference, so later calls just return it. Static text, shape and
 * line spell out their whole map in one list, while weather and web browser join their own rows
 * with geometry rows from the shared help. fieldHelp compares keys as exact strings, so a renamed
 * form field needs its row renamed too.
 */
#include "data/DisplayFormHelpTexts.h"

#include "data/SharedFieldHelp.h"

namespace orbisane {

using namespace sharedhelp;

namespace {

constexpr std::string_view kCosmeticName =
    "This object's own name, shown in the Project tree - purely cosmetic.";

}  // namespace

// The text is the object's whole content, so there is no showLabel or labelOffsetY row as on
// objects with a caption. The scale row describes a factor on fontSize: a font of 20 design pixels
// at 125% comes out at 20 x 1.25 = 25.
const FieldHelpMap& staticTextFieldHelp() {
  static const FieldHelpMap map = {
      {"label",
       "The text this object actually displays on the canvas - unlike every image-backed object here, "
       "there's no separate icon, so this field IS the content, not just a caption underneath something "
       "else."},
      {"fontSize", "This text's own font size, in design pixels, before Size % scales it further."},
      {"textColor",
       "This text's color, as three comma-separated 0-255 numbers (red, green, blue) - use the swatch button "
       "to pick one visually instead of typing values by hand."},
      {"fontFamily",
       "This text's own typeface - resolves to a real installed system font (Arial, Times New Roman, "
       "Courier New, Georgia, Verdana), not just a stored label."},
      {"valueTextAlignment", "How this text lines up within its own box - Left, Center, or Right."},
      {"pinProtection",
       "When on, the deployed client asks for a PIN before it reveals this text or lets anyone interact "
       "with it. The Configurator only stores the setting."},
      {"restrictedUserIds", kObjectUserAccess},
      {"objectWidth",
       "This text object's own on-canvas width, in design pixels - it has no resize handles on the canvas "
       "itself, so this field is the only way to change it."},
      {"objectHeight", "This text object's own on-canvas height, in design pixels."},
      {"x",
       "This text object's own horizontal position on the canvas, in design pixels from the left edge - the "
       "same value dragging it changes."},
      {"y", "This text object's own vertical position on the canvas, in design pixels from the top edge."},
      {"scale",
       "A scale multiplier applied directly to Font Size - 100% is actual size, 125% is a quarter larger, "
       "and so on."},
  };
  return map;
}

const FieldHelpMap& weatherFieldHelp() {
  static const FieldHelpMap own = {
      {"label",
       "This object's own name - shown in the object tree and, when Show Label is on, under the weather tile "
       "on the dashboard."},
      {"showLabel", "Show the Label text under the weather tile."},
      {"weatherUnit",
       "Show temperatures in degrees Celsius or Fahrenheit. The gateway always reads Celsius; this only "
       "changes what the tile shows."},
      {"weatherShowDetails",
       "Also show humidity, wind speed and today's high and low under the temperature. Turn off for a "
       "compact temperature-only tile."},
  };
  // own has to be declared before map because this initializer reads it, once, on the first call.
  // Its keys must not overlap the geometry keys, since a lookup stops at the first row with a
  // matching key.
  static const FieldHelpMap map = joined({own, plainGeometryRows(kUniformScale)});
  return map;
}

const FieldHelpMap& webBrowserFieldHelp() {
  static const FieldHelpMap own = {
      {"label",
       "This object's own name - shown in the object tree, not on the canvas itself (the live webpage IS "
       "what renders, same as Camera's own live feed)."},
      {"browserUrl",
       "The web address this object loads and shows live, both in the Configurator's canvas preview and on "
       "the deployed dashboard. Include the scheme (https://...) - a bare domain will not load."},
  };
  // Takes the same shared geometry wording as the weather tile, so a change to plainGeometryRows
  // or kUniformScale reaches both forms.
  static const FieldHelpMap map = joined({own, plainGeometryRows(kUniformScale)});
  return map;
}

// The opacity row speaks of the fill alone; the border has no opacity row. The border's color row
// names its condition instead: at a width of 0 no border is drawn, whatever the color.
const FieldHelpMap& shapeFieldHelp() {
  static const FieldHelpMap map = {
      {"label", kCosmeticName},
      {"objectWidth",
       "This shape's own on-canvas width, in design pixels - same value its own drag handles change."},
      {"objectHeight", "This shape's own on-canvas height, in design pixels."},
      {"shapeFillColor", "The color inside the shape."},
      {"shapeFillOpacity", "How see-through the fill is - 0 is fully transparent, 100 is fully solid."},
      {"shapeBorderColor",
       "The color of the outline around the shape - only visible while Border Width is above 0."},
      {"shapeBorderWidth", "The outline thickness, in pixels - 0 draws no border at all."},
      {"x", kDraggedX},
      {"y", kPlainY},
      {"scale", kOwnSizeScale},
  };
  return map;
}

// A line is described as a thin box: its length answers under objectWidth and its stroke width
// under objectHeight, the same keys the shape uses for its sides.
const FieldHelpMap& lineFieldHelp() {
  static const FieldHelpMap map = {
      {"label", kCosmeticName},
      {"objectWidth",
       "This line's own on-canvas length, in design pixels - same value its own drag handles change."},
      {"objectHeight", "This line's own on-canvas thickness (stroke width), in design pixels."},
      {"lineColor", "The line's own color."},
      {"lineOpacity", "How see-through the line is - 0 is fully transparent, 100 is fully solid."},
      {"x", kDraggedX},
      {"y", kPlainY},
      {"scale", kOwnSizeScale},
  };
  return map;
}

}  // namespace orbisane
