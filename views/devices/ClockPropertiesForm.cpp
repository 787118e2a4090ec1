#include <cmath>

#include "data/GraphClockPictureHelpTexts.h"
#include "models/ObjectEdits.h"
#include "models/ObjectTypeProperties.h"
#include "utils/ColorText.h"
#include "utils/Numbers.h"
#include "views/devices/CaptionFormRows.h"
#include "views/devices/DeviceFormRows.h"
#include "views/devices/ObjectFormRows.h"
#include "views/forms/Controls.h"
#include "views/forms/ObjectForm.h"
#include "views/forms/PropertyFormRegistry.h"

namespace orbisane::views::devices {

namespace {

using Cl = ClockProperties;

// The seconds needle's thickness of a typed text: the decimal read, 1.2 when the text is none, kept
// within 0.5 to 20, where a reading of infinity or not-a-number gives 20 and minus infinity 0.5.
double thicknessOf(const Json& typed) {
  constexpr double kMin = 0.5;
  constexpr double kMax = 20;
  const std::optional<double> read =
      typed.is_string() ? parseDecimalNumber(typed.get<std::string>()) : std::nullopt;
  if (!read) return Cl::secondHandThickness.fallback();
  if (std::isnan(*read)) return kMax;
  return *read < kMin ? kMin : *read > kMax ? kMax : *read;
}

forms::ObjectRow thicknessRow() {
  forms::ObjectRow row;
  const std::string key(Cl::secondHandThickness.key());
  row.info.key = key;
  row.info.caption = "Seconds Needle Thickness";
  row.info.control = forms::textField({.numeric = true});
  row.info.defaultValue = Json(Cl::secondHandThickness.fallback());
  row.read = [](const SmartObject& object) { return Json(Cl::secondHandThickness.read(object)); };
  row.write = [key](const SmartObject& object, const Json& typed) {
    return withEdits(object, {{key, Json(thicknessOf(typed))}});
  };
  return textsShownAsStored(row);
}

// A colour of the face: stored as typed, read by the clock face's own rule.
forms::ObjectRow clockColourRow(const TextProperty& property, std::string caption) {
  using namespace forms;
  ColourReading reading{[](std::string_view text) { return object_colors::parseClockHexColor(text); }, true};
  return numbersShownAsText(
      propertyRow(property, std::move(caption), colourField(ColourText::LowerHex, std::move(reading)), ""));
}

forms::ObjectFormTable clockTable() {
  using namespace forms;
  using C = CommonProperties;
  const ObjectFrame& frame = objectFrameOf("clock");
  return join(
      {captionRows(),
       textStyleRows(frame),
       accessControlRows(frame),
       {section("Clock"), clockColourRow(Cl::dialColor, "Dial Color"),
        clockColourRow(Cl::circleColor, "Circle Color"),
        clockColourRow(Cl::secondHandColor, "Seconds Needle Color"), thicknessRow(),
        propertyRow(Cl::secondHandRoundCap, "Round Needle Tip", toggle("Round Needle Tip"), "")},
       objectGeometryRows(),
       turnRows(),
       {propertyRow(C::imageFitting, "Image Fitting", dropdown(imageFittingOptions()), ""),
        propertyRow(ControlProperties::imageDisplay, "Image Display", dropdown(imageDisplayOptions()), "")}});
}

forms::ObjectFormSpec clockSpec() {
  return {"clock-properties", "Clock Properties", &clockFieldHelp(), objectTypeHelp("clock").text};
}

}  // namespace

// The form of an analogue clock: its label with Show Label and the label's offset, the label's text
// style, access control, the face's three colours (read by the clock face's own rule, the picker
// keeping an opacity the text holds), the seconds needle, and the geometry with rotation, mirror, image
// fitting and image display. On the frame of every object form; showing it writes nothing.
namespace {

const bool registered = forms::registerPropertyForm(
    "ClockPropertiesForm", [] { return forms::objectForm(clockSpec(), clockTable()); });

}  // namespace

}  // namespace orbisane::views::devices
