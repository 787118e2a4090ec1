/*
 * Holds the help texts for three forms (analog value, system text and event actions) as one table
 * per form, plus the general text of the system text form. Each table is a function-local static
 * that is built on its first use and then shared read-only. Wording that fits several objects
 * comes from the shared help constants, while texts that depend on how one object behaves are
 * written in its own table. The same key can therefore have a different text in each table, and a
 * field has to be looked up in the table of its own form.
 */
#include "data/ValueFormHelpTexts.h"

#include "data/SharedFieldHelp.h"

namespace orbisane {

using namespace sharedhelp;

namespace {}  // namespace

// The reference stays valid until the program ends, and every call returns the same table. Fields
// that this form lacks have no row; the label text itself explains why there is no showLabel row
// here.
const FieldHelpMap& analogValueFieldHelp() {
  // The device and system-object rows describe the two steps of one picker and must be changed
  // together: the first says that a new device resets the second choice, the second refers to the
  // device "selected above". The dataSource row says which sources use that picker and which use
  // valueAddress, so a new source needs its place in that sentence too. The displayValue text
  // likewise names Sign, Decimal Digits and Unit of Measure as the formatting steps, each of which
  // has its own row.
  static const FieldHelpMap map = {
      {"label",
       "This object's own name - shown in the object tree, not on the canvas itself (Analog Value has no "
       "Show Label control - its rendered text IS the live value, not a caption)."},
      {"dataSource",
       "Where this value comes from. KNX, WiFi, MQTT and Internal read a KNX-style Value Address; Zigbee, "
       "Modbus and System Object each use the same two-step picker below (a device or category first, then "
       "one of its values), with no KNX group address involved."},
      {"device",
       "The first step of the picker: the device (Zigbee, Modbus) or the category (System Object: the "
       "catalog categories, always available, plus the configured Network I/O inputs and Rule Gateway "
       "rules) to pick a value from. Changing it resets Available Values to the first value of that device "
       "or category."},
      {"system-object",
       "The second step: which of the device/category selected above to actually use - e.g. a temp/humidity "
       "sensor's own Temperature vs Humidity reading, a Modbus meter's own Voltage vs Active Power "
       "datapoint, or Solar Values' own Sunrise vs Sunset."},
      {"valueAddress", "The KNX group address this value reads from."},
      {"knxDataType",
       "This value's own KNX datapoint type - controls how raw bus data is decoded into a number."},
      {"sendValue",
       "When on, changing this value on the deployed client would write it back out to the bus, not just "
       "display it."},
      {"minValue", "The lowest value this object's own slider/gauge-style controls (if any) would allow."},
      {"maxValue", "The highest value this object's own slider/gauge-style controls (if any) would allow."},
      {"factor",
       "A multiplier applied to the raw bus value before it's displayed - e.g. 0.1 to show tenths of a "
       "degree as a decimal."},
      {"displayValue",
       "This app's own local preview value - there's no live bus here, so this is what actually renders on "
       "the canvas (formatted through Sign/Decimal Digits/Unit of Measure below)."},
      {"unitOfMeasure", "Appended after the formatted number - e.g. \"degC\" or \"%\"."},
      {"decimalDigits", "How many digits after the decimal point to show, 0-10."},
      {"sign", "When on, negative values show a leading \"-\"; when off, only the magnitude is shown."},
      {"hideWhenZero",
       "When on, the deployed client shows nothing at all (no number, no unit) while the value is exactly 0 "
       "- e.g. a countdown timer that is not running. The canvas here keeps showing the Display Value so the "
       "object stays easy to find and select."},
      {"valueTextAlignment",
       "How this value's own text lines up within its own box - Left, Center, or Right."},
      {"fontSize", "This value's own font size, in design pixels, before Size % scales it further."},
      {"textColor",
       "This value's color, as three comma-separated 0-255 numbers (red, green, blue) - use the swatch "
       "button to pick one visually instead of typing values by hand."},
      {"fontFamily",
       "This value's own typeface - resolves to a real installed system font (Arial, Times New Roman, "
       "Courier New, Georgia, Verdana), not just a stored label."},
      {"pinProtection",
       "When on, the deployed client asks for a PIN before it reveals this value. The Configurator only "
       "stores the setting."},
      {"restrictedUserIds", sharedhelp::kObjectUserAccess},
      {"objectWidth",
       "This object's own on-canvas width, in design pixels - it has no resize handles on the canvas "
       "itself, so this field is the only way to change it."},
      {"objectHeight", sharedhelp::kPlainHeight},
      {"x", kDraggedX},
      {"y", kPlainY},
      {"scale",
       "A scale multiplier applied directly to Font Size - 100% is actual size, 125% is a quarter larger, "
       "and so on."},
  };
  return map;
}

// This table has no rows for width, height, PIN protection or user access. If the form gains such
// a field, it shows the general text until a row is added here.
const FieldHelpMap& systemTextFieldHelp() {
  // The braces in the extraText row are literal characters that the user reads as placeholders, so
  // {value} and {label} must stay spelled exactly as the user has to type them. The two format
  // rows each apply to one kind of value, clock times or calendar dates, and say so because the
  // user sees them only for that kind.
  static const FieldHelpMap map = {
      {"label", "This object's own name, shown in the Project tree - purely cosmetic."},
      {"systemObjectSourceId",
       "Which computed System Object value this object displays - prayer times, solar events, a configured "
       "Zigbee/Modbus reading, etc."},
      {"systemObjectTimeFormat",
       "Only shown when the selected System Value is a clock time (a prayer time, sunrise/sunset, etc.) - "
       "AM/PM or 24-hour."},
      {"systemObjectDateFormat",
       "Only shown when the selected System Value is a calendar date (Hijri date, next Islamic/Christian "
       "event date) - how that date is written out."},
      {"extraText",
       "The rendered text - {value} is replaced with the selected System Value's own current reading, "
       "{label} with this object's own Label."},
      {"valueTextAlignment", "This text's own horizontal alignment within its box."},
      {"fontSize", "This text's own size, in pixels."},
      {"textColor", "This text's own color."},
      {"fontFamily", "This text's own typeface."},
      {"x", kDraggedX},
      {"y", kPlainY},
      {"scale", sharedhelp::kOwnSizeScale},
  };
  return map;
}

// Unlike the system text table, this one has rows for width and height, since the object is a list
// in a box and its scale is described as working on top of that box.
const FieldHelpMap& eventActionsFieldHelp() {
  // The eventActionIds text states a rule that is easy to misread: no ticks means every action is
  // listed, not none. The scale row is written out here because the analog value's scale is
  // described as acting on the font size, so the two texts cannot be exchanged. The x row uses the
  // plain text, where the two tables above use the dragged one.
  static const FieldHelpMap map = {
      {"label",
       "This object's own name, shown in the Project tree and, with Show Label on, as the small title above "
       "the list."},
      {"eventActionIds",
       "Tick the actions this object lets the people of the house switch on and off. With none ticked it "
       "lists every action of the Muslim Prayer Times, Solar events and Christian events. An action that is "
       "off is skipped by the gateway when its time comes; everything else keeps running."},
      {"showLabel", "Show the Label as a small title above the list."},
      {"eventActionsShowTime",
       "Show today's time of each action (the event's time plus the delays) before its switch."},
      {"fontSize", "This text's own size, in pixels."},
      {"textColor", "This text's own color."},
      {"fontFamily", "This text's own typeface."},
      {"objectWidth", sharedhelp::kPlainWidth},
      {"objectHeight", sharedhelp::kPlainHeight},
      {"x", sharedhelp::kPlainX},
      {"y", kPlainY},
      {"scale", "A uniform scale multiplier applied on top of Width/Height - 100% is actual size."},
  };
  return map;
}

// The view refers to a string literal, so it never dangles. It serves as the fallback for each
// system text field without a row, which is why it describes the whole object and not one field.
std::string_view systemTextGeneralHelp() {
  return "Shows one computed System Object value (prayer times, solar events, a configured Zigbee or Modbus "
         "reading and the like) as styled text. Click any field below to see what it does.";
}

}  // namespace orbisane
