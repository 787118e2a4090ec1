#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "models/BlockRecord.h"
#include "models/SipIntercomDevice.h"

namespace orbisane {

// The SIP gateway with its accounts, ring groups and intercom door stations (project key
// "sipGateway"). Accounts and ring groups stay JSON maps until the SIP editor owns them.
struct SipGatewaySettings : BlockRecord<SipGatewaySettings> {
  static constexpr std::string_view projectKey = "sipGateway";

  ReadOnly<bool> enabled;
  ReadOnly<std::string> label{"SIP Gateway"};
  ReadOnly<int> sipPort{5060};
  ReadOnly<Json> sipAccounts{Json::array()};
  ReadOnly<Json> ringGroups{Json::array()};
  ReadOnly<std::vector<SipIntercomDevice>> intercomDevices;

  static const auto& fields() {
    using R = SipGatewaySettings;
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

}  // namespace orbisane
