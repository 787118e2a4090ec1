#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "models/SipAccount.h"
#include "models/SipIntercomDevice.h"
#include "models/SipRingGroup.h"
#include "models/TableRecord.h"

namespace orbisane {

// The gateway's SIP server with its accounts, ring groups and door stations (project key
// "sipGateway"). Read strictly: a value of the wrong JSON kind, or an item without its id, fails the
// read; the port is cut to a whole number, with no range. Giving `enabled` saves at once, whatever
// its value; every other change waits for the autosave.
struct SipGatewaySettings : TableRecord<SipGatewaySettings, UnknownKeys::KeptAfter> {
  static constexpr std::string_view projectKey = "sipGateway";
  static constexpr std::string_view componentId = "sip-gateway";

  ReadOnly<bool> enabled;
  ReadOnly<std::string> label{"SIP Gateway"};
  ReadOnly<int> sipPort{5060};
  ReadOnly<std::vector<SipAccount>> sipAccounts;
  ReadOnly<std::vector<SipRingGroup>> ringGroups;
  ReadOnly<std::vector<SipIntercomDevice>> intercomDevices;

  // The block "sip-gateway" under "systemFunctions": label, port, accounts and ring groups as in the
  // project file and the door stations completed with the navigation pages of the payload
  // (intercomDevicesJson). Passwords go as stored.
  Json toDeployJson(const Json& navigationPages) const;

  template <class R = SipGatewaySettings>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("enabled", &R::enabled).savedAtOnce(),
        field("label", &R::label),
        field("sipPort", &R::sipPort),
        field("sipAccounts", &R::sipAccounts),
        field("ringGroups", &R::ringGroups),
        field("intercomDevices", &R::intercomDevices),
    };
    return table;
  }
};

// Instantiated once, in SipGatewaySettings.cpp.
extern template class TableRecord<SipGatewaySettings, UnknownKeys::KeptAfter>;

}  // namespace orbisane
