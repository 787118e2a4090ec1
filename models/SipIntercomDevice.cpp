/*
 * Makes new and copied door stations against the list passed in, which supplies the ids to avoid
 * and, for a new device, the SIP user names in use. SIP passwords come from the same generator as
 * those of SIP accounts.
 */
#include "models/SipIntercomDevice.h"

#include "core/Identifiers.h"
#include "models/ListNumbering.h"
#include "models/SipAccount.h"
#include "models/TableRecordDefinitions.h"

namespace orbisane {

std::string newSipIntercomDeviceId() { return makeIdentifier("sip-intercom"); }

namespace {
std::string freshDeviceId(const std::vector<SipIntercomDevice>& existing) {
  return idNotAmong(textsOf(existing, &SipIntercomDevice::id), newSipIntercomDeviceId);
}
}  // namespace

SipIntercomDevice createSipIntercomDevice(const std::vector<SipIntercomDevice>& existing) {
  // Labels are not passed, unlike for SIP accounts: with 901 and 902 listed, k is 3 and the device
  // becomes "Intercom 3" with user name 903, even if another device has that label.
  const int k = lowestFreeNumber(textsOf(existing, &SipIntercomDevice::sipUsername),
                                 SipIntercomDevice::kFirstSipUsername);
  return SipIntercomDevice()
      .with(&SipIntercomDevice::id, freshDeviceId(existing))
      .with(&SipIntercomDevice::label, "Intercom " + std::to_string(k))
      .with(&SipIntercomDevice::sipUsername, std::to_string(SipIntercomDevice::kFirstSipUsername + k))
      .with(&SipIntercomDevice::sipPassword, newSipPassword());
}

SipIntercomDevice cloneSipIntercomDevice(const SipIntercomDevice& device,
                                         const std::vector<SipIntercomDevice>& existing) {
  return device.with(&SipIntercomDevice::id, freshDeviceId(existing))
      .with(&SipIntercomDevice::label, device.label() + " copy")
      .with(&SipIntercomDevice::sipPassword, newSipPassword());
}

template class TableRecord<SipIntercomDevice, UnknownKeys::KeptAfter>;

}  // namespace orbisane
