/*
 * Supplies the choices for the ring forms' drop-downs and the drop-down control that shows them.
 * An option's Json is what gets stored, the text beside it what the user sees. The two KNX actions
 * take their values from the header's constants, which the shownWhen rules of the trigger rows
 * compare with, so the action picked decides which of those rows appear.
 */
#include "views/sip/SipRingFormRows.h"

#include "views/forms/Controls.h"
#include "views/forms/FieldControl.h"

namespace orbisane::views::sip {

namespace {

// How a stored value outside the options reads: as stored, "(none)" for the empty text.
std::string shownAsStored(const Json& value) {
  // A value that is not a string is shown in its JSON form: the number 5 reads "5", null reads
  // "null".
  if (!value.is_string()) return value.dump();
  return value.get<std::string>().empty() ? "(none)" : value.get<std::string>();
}

}  // namespace

std::vector<forms::Option> ringActionOptions(bool withPageAction) {
  std::vector<forms::Option> options = {{Json(""), "No action"}};
  if (withPageAction) options.push_back({Json("change-ui-page-all"), "Open Panel/Page on Every Client"});
  options.push_back({Json(std::string(kKnxSwitchAction)), "Write KNX Switch (DPT 1.001)"});
  options.push_back({Json(std::string(kKnxByteAction)), "Write KNX Unsigned Byte (DPT 5)"});
  return options;
}

const std::vector<forms::Option>& ringtoneOptions() {
  static const std::vector<forms::Option> options = {{Json("classic-bell"), "Classic Bell"},
                                                     {Json("ding-dong"), "Ding-Dong Chime"},
                                                     {Json("trill"), "Trill"},
                                                     {Json("soft-chime"), "Soft Chime"}};
  return options;
}

const std::vector<forms::Option>& intercomDeviceTypeOptions() {
  static const std::vector<forms::Option> options = {
      {Json("2n-elios-ip"), "2N Elios IP"},
      {Json("generic-ip-doorstation"), "Generic IP Doorstation"},
      {Json("mobotix-m24"), "Mobotix M24"},
      {Json("tcs-gateway"), "TCS gateway"},
      {Json("tcs-native"), "TCS Native"},
      {Json("akuvox"), "Akuvox IP Doorphone"},
      {Json("fanvil"), "Fanvil SIP Doorphone"},
      {Json("grandstream-gds"), "Grandstream GDS Series"},
      {Json("hikvision"), "Hikvision IP Video Intercom"},
      {Json("dahua"), "Dahua IP Video Intercom"},
  };
  return options;
}

// Whether an empty stored text becomes an extra entry depends on the options. ringActionOptions
// holds "", so an empty action reads "No action"; ringtoneOptions does not, so an empty ringtone
// reads "(none)".
forms::Control keptDropdown(std::vector<forms::Option> options) {
  return forms::dropdown(std::move(options), shownAsStored, forms::EmptyStored::KeptAsOther);
}

}  // namespace orbisane::views::sip
