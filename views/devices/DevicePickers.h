#pragma once

#include <string>
#include <vector>

#include "core/Json.h"
#include "models/HueSettings.h"
#include "models/LutronSettings.h"
#include "orbisane_app_export.h"
#include "views/forms/Controls.h"

// The Hue and Lutron device pickers of the device forms: what they offer and the patch a pick sends
// (the device id and the value bindings of the picked device).
namespace orbisane::views::devices {

struct HuePicker {
  HueSettings settings;
  bool brightness = false;  // "level" binds the brightness instead of the on/off value
  bool colour = false;      // lights only, with brightness, colour and colour temperature bound too
};

struct LutronPicker {
  LutronSettings settings;
  bool shades = false;  // offers shades and shade groups instead of outputs
};

// The empty id "Choose a Hue light or room" first, then the enabled lights (and rooms unless the colour
// flag is set) in the settings' order.
ORBISANE_APP_EXPORT std::vector<forms::Option> hueDeviceOptions(const HuePicker& picker);
// {"hueDevice", "fieldBindings"} for a picked id (the last device with it counts, enabled or not); an id
// of no device clears both.
ORBISANE_APP_EXPORT Json hueDevicePatch(const HuePicker& picker, const std::string& id);

// The empty id "Choose a Lutron device" first, then the enabled outputs (or shades) in the settings'
// order.
std::vector<forms::Option> lutronDeviceOptions(const LutronPicker& picker);
// {"lutronDevice", "fieldBindings"} for a picked id; an id of no device clears both.
Json lutronDevicePatch(const LutronPicker& picker, const std::string& id);

// The grey line under a picker that offers no device yet.
std::string hueNoDeviceNote();
std::string lutronNoDeviceNote(const LutronPicker& picker);

// How a picker shows a stored id that it does not offer.
std::string notFound(const Json& storedId);

}  // namespace orbisane::views::devices
