#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "models/TableRecord.h"

namespace orbisane {

// One door station of the SIP gateway: its SIP account, its make, what happens when it rings (a
// ringtone on the clients, an optional KNX telegram, an optional page the panels open) and camera and
// missed-ring fields that no editor changes but that are kept, saved and deployed. An intercom object
// names it by `id` in its "intercomDeviceSipGatewayId". Read strictly: a missing id or a value of the
// wrong JSON kind fails the read; nothing is clamped. The SIP password and the camera credentials are
// kept and deployed as stored (the gateway signs in with them); nothing here logs or shows them.
struct SipIntercomDevice : TableRecord<SipIntercomDevice, UnknownKeys::KeptAfter> {
  static constexpr int kFirstSipUsername = 900;  // a new device's SIP user name is this + its number

  ReadOnly<std::string> id;
  ReadOnly<std::string> label;  // may be empty
  ReadOnly<std::string> deviceType{"generic-ip-doorstation"};
  ReadOnly<std::string> sipUsername;
  ReadOnly<std::string> sipPassword;
  ReadOnly<std::optional<std::string>> targetRingGroupId;
  ReadOnly<std::string> commandToExecute;  // "", "knx-send-switch-dpt-1" or "knx-send-byte-unsigned-dpt-5"
  ReadOnly<std::string> ipAddress;
  ReadOnly<std::string> username;  // the camera's
  ReadOnly<std::string> password;  // the camera's
  ReadOnly<std::string> rtspUrl;
  ReadOnly<std::string> snapshotUrl;
  ReadOnly<bool> missedRingCaptureEnabled{true};
  ReadOnly<int> missedRingDelaySeconds{8};
  ReadOnly<std::string> missedRingDisplayMode{"popup"};
  ReadOnly<std::optional<std::string>> missedRingTargetPageId;
  ReadOnly<bool> ringtoneEnabled{true};
  ReadOnly<std::string> ringtoneId{"classic-bell"};
  ReadOnly<std::string> externalTriggerGroupAddress;
  ReadOnly<int> externalTriggerValue{1};              // the editor keeps it within 0 to 255
  ReadOnly<double> externalTriggerPulseSeconds{2.0};  // the editor keeps it within 0.1 to 60
  ReadOnly<bool> ringPageNavigationEnabled;
  ReadOnly<std::optional<std::string>> ringPageFunctionId;    // the panel whose page opens on a call
  ReadOnly<std::optional<std::string>> ringPageTargetPageId;  // the page that opens; may be empty

  template <class R = SipIntercomDevice>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("id", &R::id).required(),
        field("label", &R::label),
        field("deviceType", &R::deviceType),
        field("sipUsername", &R::sipUsername),
        field("sipPassword", &R::sipPassword),
        field("targetRingGroupId", &R::targetRingGroupId),
        field("commandToExecute", &R::commandToExecute),
        field("ipAddress", &R::ipAddress),
        field("username", &R::username),
        field("password", &R::password),
        field("rtspUrl", &R::rtspUrl),
        field("snapshotUrl", &R::snapshotUrl),
        field("missedRingCaptureEnabled", &R::missedRingCaptureEnabled),
        field("missedRingDelaySeconds", &R::missedRingDelaySeconds),
        field("missedRingDisplayMode", &R::missedRingDisplayMode),
        field("missedRingTargetPageId", &R::missedRingTargetPageId),
        field("ringtoneEnabled", &R::ringtoneEnabled),
        field("ringtoneId", &R::ringtoneId),
        field("externalTriggerGroupAddress", &R::externalTriggerGroupAddress),
        field("externalTriggerValue", &R::externalTriggerValue),
        field("externalTriggerPulseSeconds", &R::externalTriggerPulseSeconds),
        field("ringPageNavigationEnabled", &R::ringPageNavigationEnabled),
        field("ringPageFunctionId", &R::ringPageFunctionId),
        field("ringPageTargetPageId", &R::ringPageTargetPageId),
    };
    return table;
  }
};

// "sip-intercom-", the time in microseconds, "-" and a counter of its own.
std::string newSipIntercomDeviceId();

// A new door station for the list: the lowest number k from 1 whose SIP user name 900 + k no listed
// device has, labelled "Intercom " + k, a generic IP door station with a fresh password
// (newSipPassword), an id no listed device has and every other field at its default.
SipIntercomDevice createSipIntercomDevice(const std::vector<SipIntercomDevice>& existing);

// A copy of the device for the end of the list: a new id, the label followed by " copy" and a fresh
// SIP password; every other field, those without a control included, as they were.
SipIntercomDevice cloneSipIntercomDevice(const SipIntercomDevice& device,
                                         const std::vector<SipIntercomDevice>& existing);

// Instantiated once, in SipIntercomDevice.cpp.
extern template class TableRecord<SipIntercomDevice, UnknownKeys::KeptAfter>;

}  // namespace orbisane
