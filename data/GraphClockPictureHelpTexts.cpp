/*
 * Supplies the field help of the graph, clock and picture forms, one map per form. Each map is
 * written out in its function, built on the first call and then shared by const reference; nothing
 * alters it afterwards. The user access and uniform scale wordings come from the shared help,
 * while caption, geometry and image texts are worded for the object at hand. Lookups go through
 * fieldHelp, which takes the first row with an equal key, so the order of the rows does not matter
 * as long as no key occurs twice.
 */
#include "data/GraphClockPictureHelpTexts.h"

#include "data/SharedFieldHelp.h"

namespace orbisane {

using namespace sharedhelp;

namespace {

// Used by the clock's caption; the picture spells out the same format in a text of its own. The
// numbers are decimal, so 255,128,0 is an orange, unlike the clock's dial color, which is written
// in hexadecimal digits.
constexpr std::string_view kLabelTextColor =
    "The label text's color, as three comma-separated 0-255 numbers (red, green, blue) - use the swatch "
    "button to pick one visually instead of typing values by hand.";

}  // namespace

// There are no geometry rows here, so a key such as x or objectWidth finds nothing in this map and
// the form's general text is shown for it. graphSeries answers for the series list as a whole; a
// single series has no keys of its own.
const FieldHelpMap& graphFieldHelp() {
  static const FieldHelpMap map = {
      {"label", "This graph's own name, shown in the Project tree."},
      {"pinProtection",
       "When on, opening this graph's own detail view asks for a PIN first. This configurator just stores "
       "that setting - the actual prompt and enforcement happen in the deployed client."},
      {"restrictedUserIds", kObjectUserAccess},
      {"graphXAxisLabel", "The caption shown along this graph's own horizontal (time) axis."},
      {"graphYAxisLabel", "The caption shown along this graph's own vertical (value) axis."},
      {"graphDefaultView",
       "The time range this graph shows when it is opened in the deployed client - a day, a week or a "
       "month."},
      {"graphShowLegend", "Whether this graph's own series legend renders alongside the chart."},
      {"graphHidden",
       "When on, the graph stays placed in this project, but the deployed client does not show it."},
      {"graphSeries",
       "Each series is one trend line bound to one configured History Recorder channel - the values the "
       "History Recorder (under the gateway's internal services) records. Only configured channels are "
       "offered, so the list stays empty and Add Series stays disabled until at least one channel "
       "exists."},
  };
  // The reference points to the static above, so a caller may keep it, and may keep views of its
  // texts, for as long as the program runs.
  return map;
}

// Several rows tell the user that a setting shows no effect on a clock: fontSize, mirror,
// imageFitting and imageDisplay. If the client or the preview starts to honor one of them, its
// text has to change too. The dial color puts its alpha pair last: 30303080 is the default dark
// gray with alpha 80 hexadecimal, 128 of 255, so about half transparent. The picker replaces the
// first six digits and leaves that last pair as it was.
const FieldHelpMap& clockFieldHelp() {
  static const FieldHelpMap map = {
      {"label",
       "The text caption shown below (or hidden by) this clock on the canvas - purely cosmetic, doesn't "
       "affect the clock face itself."},
      {"showLabel",
       "Toggles whether the Label text renders on the canvas at all - off hides it completely, leaving just "
       "the clock face."},
      {"labelOffsetY",
       "Vertical offset (design pixels) applied to the label's position relative to its default spot "
       "directly under the clock face."},
      {"fontSize",
       "The font size of the label text, in design pixels. Neither the deployed client's clock face nor the "
       "canvas preview reads it - nor the text color and font family below."},
      {"textColor", kLabelTextColor},
      {"fontFamily",
       "The typeface of the label text - an installed system font: Arial, Times New Roman, Courier New, "
       "Georgia or Verdana."},
      {"pinProtection",
       "When on, opening this clock's own detail view asks for a PIN first. This configurator just stores "
       "that setting - the actual prompt and enforcement happen in the deployed client."},
      {"restrictedUserIds", kObjectUserAccess},
      {"clockDialColor",
       "The fill color of the clock face - the only one of the three clock colors that takes transparency, "
       "as eight hexadecimal digits with the alpha pair last. The swatch's picker sets only the red, green "
       "and blue part and keeps an alpha the text already has, so type transparency into the text. A blank "
       "field falls back to a dark #303030."},
      {"clockCircleColor",
       "The color of the face's outer ring. It shares its default violet with the seconds needle; the ticks "
       "and the hour and minute hands keep fixed dark colors in the deployed client."},
      {"clockSecondHandColor",
       "Colors the seconds hand, and also the small pivot dot in the centre, which has no color of its "
       "own."},
      {"clockSecondHandThickness",
       "The thickness of the seconds hand, in the design-pixel space of the clock face - 1.2 by default."},
      {"clockSecondHandRoundCap",
       "Whether the seconds hand's tip and its end nearest the centre are rounded or cut flat - on by "
       "default."},
      {"objectWidth", "This clock's own on-canvas width, in design pixels."},
      {"objectHeight", "This clock's own on-canvas height, in design pixels."},
      {"x", "This clock's own horizontal position on the canvas, in design pixels from the left edge."},
      {"y", "This clock's own vertical position on the canvas, in design pixels from the top edge."},
      {"scale", kUniformScale},
      {"rotation",
       "Rotates this clock (and its label) clockwise by this many degrees around its own center."},
      {"mirror",
       "Flips the clock face horizontally, vertically or both. It is stored like every other object's "
       "mirror setting, although a clock face looks no different when flipped."},
      {"imageFitting",
       "How an On or Off image would be scaled to fill this clock's box - a clock has no On and Off images, "
       "so the setting has nothing to apply to."},
      {"imageDisplay",
       "Which of the On and Off images the editor's preview would show - for a clock this has no effect "
       "either."},
  };
  return map;
}

// A picture has a single image, under customImageLabel, so the controls' On and Off image rows and
// imageDisplay are absent. A 200 x 100 image in a 100 x 100 box shows how the fitting choices
// differ: Contain scales it to 100 x 50 and leaves bands, Cover keeps 200 x 100 and crops the
// sides, Stretch squeezes it to 100 x 100, and Native and Center both draw it at true size but
// anchor it differently.
const FieldHelpMap& pictureFieldHelp() {
  static const FieldHelpMap map = {
      {"label",
       "The caption shown below the picture - a newly placed picture starts with it blank, with no caption "
       "at all."},
      {"showLabel",
       "Toggles whether the caption renders at all - off hides it completely, leaving just the picture."},
      {"labelOffsetY",
       "Vertical offset (design pixels) applied to the caption's position relative to its default spot "
       "directly under the picture - negative moves it up, positive moves it down."},
      {"fontSize", "The caption's own font size, in design pixels."},
      {"textColor",
       "The caption's color, as three comma-separated 0-255 numbers (red, green, blue) - use the swatch "
       "button to pick one visually instead of typing values by hand."},
      {"fontFamily",
       "The caption's own typeface - resolves to a real installed system font (Arial, Times New Roman, "
       "Courier New, Georgia, Verdana), not just a stored label."},
      {"customImageLabel",
       "The image this object displays - opens the Clipart Gallery to pick one. Shows a generic placeholder "
       "icon until you choose something."},
      {"pinProtection",
       "When on, this would ask for a PIN before letting the deployed client reveal this picture. This "
       "configurator just stores that setting - the actual prompt happens in the deployed client."},
      {"restrictedUserIds", kObjectUserAccess},
      {"objectWidth",
       "This picture's own on-canvas width, in design pixels - it has no resize handles on the canvas "
       "itself, so this field is the only way to change it."},
      {"objectHeight", "This picture's own on-canvas height, in design pixels."},
      {"x",
       "This picture's own horizontal position on the canvas, in design pixels from the left edge - the "
       "same value dragging it changes."},
      {"y", "This picture's own vertical position on the canvas, in design pixels from the top edge."},
      {"scale", kUniformScale},
      {"rotation",
       "Rotates this picture (and its caption) clockwise by this many degrees around its own center - a "
       "real transform, visible on the canvas immediately."},
      {"mirror", "Flips this picture horizontally, vertically, or both."},
      {"imageFitting",
       "How the chosen image scales to fill this picture's own box - Native shows it at true size anchored "
       "top-left, Center shows it at true size anchored in the middle, Stretch fills the box exactly (may "
       "distort), Cover fills the box and may crop, Contain keeps its whole aspect ratio visible."},
  };
  return map;
}

}  // namespace orbisane
