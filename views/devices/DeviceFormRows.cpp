#include "views/devices/DeviceFormRows.h"

namespace orbisane::views::devices {

std::vector<forms::Option> fontFamilyOptions() {
  return forms::textOptions({"Arial Regular", "Arial Bold", "Times New Roman Regular", "Times New Roman Bold",
                             "Courier New Regular", "Courier New Bold", "Verdana Regular", "Verdana Bold",
                             "Georgia Regular", "Georgia Bold"});
}

std::vector<forms::Option> mirrorOptions() {
  return forms::textOptions({"None", "Horizontal", "Vertical", "Both"});
}

std::vector<forms::Option> imageFittingOptions() {
  return forms::textOptions({"Contain", "Cover", "Fill", "None"});
}

std::vector<forms::Option> imageDisplayOptions() { return forms::textOptions({"On image", "Off image"}); }

}  // namespace orbisane::views::devices
