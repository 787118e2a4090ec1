#pragma once

#include <array>
#include <string_view>

namespace orbisane {

// The fixed choices of the SIP gateway's ring groups and door stations: the value stored in the
// project and the text the editors show for it, in the editors' order. Stored values outside these
// lists are kept as they are.
struct SipChoice {
  std::string_view value;
  std::string_view label;
};

// `deviceType` of a door station.
inline constexpr std::array<SipChoice, 10> kSipIntercomDeviceTypes = {{
    {"2n-elios-ip", "2N Elios IP"},
    {"generic-ip-doorstation", "Generic IP Doorstation"},
    {"mobotix-m24", "Mobotix M24"},
    {"tcs-gateway", "TCS gateway"},
    {"tcs-native", "TCS Native"},
    {"akuvox", "Akuvox IP Doorphone"},
    {"fanvil", "Fanvil SIP Doorphone"},
    {"grandstream-gds", "Grandstream GDS Series"},
    {"hikvision", "Hikvision IP Video Intercom"},
    {"dahua", "Dahua IP Video Intercom"},
}};

// `ringtoneId` of ring groups and door stations.
inline constexpr std::array<SipChoice, 4> kSipRingtones = {{
    {"classic-bell", "Classic Bell"},
    {"ding-dong", "Ding-Dong Chime"},
    {"trill", "Trill"},
    {"soft-chime", "Soft Chime"},
}};

// `commandToExecute` of a ring group. The two KNX actions take their target from the group's own
// trigger fields; "change-ui-page-all" names no page.
inline constexpr std::array<SipChoice, 4> kSipRingGroupActions = {{
    {"", "No action"},
    {"change-ui-page-all", "Open Panel/Page on Every Client"},
    {"knx-send-switch-dpt-1", "Write KNX Switch (DPT 1.001)"},
    {"knx-send-byte-unsigned-dpt-5", "Write KNX Unsigned Byte (DPT 5)"},
}};

// `commandToExecute` of a door station: the ring-group actions without opening a page.
inline constexpr std::array<SipChoice, 3> kSipIntercomTriggers = {{
    kSipRingGroupActions[0],
    kSipRingGroupActions[2],
    kSipRingGroupActions[3],
}};

}  // namespace orbisane
