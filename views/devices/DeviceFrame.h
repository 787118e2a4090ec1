#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/Json.h"
#include "models/ObjectTypeProperties.h"
#include "models/RecordFields.h"

// What every device form (switch, dimmer light, RGB lamp, HVAC, ceiling fan, roller shutter, scene)
// edits of its object besides its own properties: the fixed label and geometry and the common part of
// the property bag. A form's record derives from DeviceFrame and lists deviceFrameFields() first in its
// field table; the member initialisers are what a missing key reads as.
namespace orbisane::views::devices {

struct DeviceFrame {
  // The object's own fields, read from the object itself.
  std::string label;
  double x = 0;  // shown rounded to whole design pixels
  double y = 0;
  double objectWidth = 96;
  double objectHeight = 64;
  int scale = 100;  // Size %: the object's scale times 100, rounded

  bool showLabel = CommonProperties::showLabel.initial();
  int labelOffsetY = static_cast<int>(CommonProperties::labelOffsetY.initial());
  int fontSize = static_cast<int>(CaptionProperties::fontSize.initial());
  std::string textColor{CommonProperties::textColor.initial()};
  std::string fontFamily{CommonProperties::fontFamily.initial()};
  // The image slots: a label and a path each; the third is the dim (partial, low speed) image.
  std::string onImageLabel;
  std::string onImageAssetPath;
  std::string offImageLabel;
  std::string offImageAssetPath;
  std::string dimImageLabel;
  std::string dimImageAssetPath;
  bool pinProtection = CommonProperties::pinProtection.initial();
  std::vector<std::string> restrictedUserIds;  // none: all users
  std::string protocol{CommonProperties::knxProtocol.initial()};
  std::string groupAddress;
  std::string zigbeeDevice;
  std::string zigbeeValue;
  std::string hueDevice;
  std::string lutronDevice;
  std::optional<Json> fieldBindings;  // written only by the Hue and Lutron pickers
  std::string deviceId;
  std::string voiceCommandPhrase;
  bool timeSchedule = false;
  int rotation = static_cast<int>(CommonProperties::rotation.initial());
  std::string mirror{CommonProperties::mirror.initial()};
  std::string imageFitting{CommonProperties::imageFitting.initial()};
  std::string imageDisplay{ControlProperties::imageDisplay.initial()};
};

// The frame's rows of the field table of a form's record R (derived from DeviceFrame).
template <class R>
auto deviceFrameFields() {
  using F = DeviceFrame;
  return std::tuple{
      field<R>("label", &F::label),
      field<R>("x", &F::x),
      field<R>("y", &F::y),
      field<R>("objectWidth", &F::objectWidth),
      field<R>("objectHeight", &F::objectHeight),
      field<R>("scale", &F::scale),
      field<R>("showLabel", &F::showLabel),
      field<R>("labelOffsetY", &F::labelOffsetY),
      field<R>("fontSize", &F::fontSize),
      field<R>("textColor", &F::textColor),
      field<R>("fontFamily", &F::fontFamily),
      field<R>("onImageLabel", &F::onImageLabel),
      field<R>("onImageAssetPath", &F::onImageAssetPath),
      field<R>("offImageLabel", &F::offImageLabel),
      field<R>("offImageAssetPath", &F::offImageAssetPath),
      field<R>("dimImageLabel", &F::dimImageLabel),
      field<R>("dimImageAssetPath", &F::dimImageAssetPath),
      field<R>("pinProtection", &F::pinProtection),
      field<R>("restrictedUserIds", &F::restrictedUserIds),
      field<R>("protocol", &F::protocol),
      field<R>("groupAddress", &F::groupAddress),
      field<R>("zigbeeDevice", &F::zigbeeDevice),
      field<R>("zigbeeValue", &F::zigbeeValue),
      field<R>("hueDevice", &F::hueDevice),
      field<R>("lutronDevice", &F::lutronDevice),
      field<R>("fieldBindings", &F::fieldBindings),
      field<R>("deviceId", &F::deviceId),
      field<R>("voiceCommandPhrase", &F::voiceCommandPhrase),
      field<R>("timeSchedule", &F::timeSchedule),
      field<R>("rotation", &F::rotation),
      field<R>("mirror", &F::mirror),
      field<R>("imageFitting", &F::imageFitting),
      field<R>("imageDisplay", &F::imageDisplay),
  };
}

}  // namespace orbisane::views::devices
