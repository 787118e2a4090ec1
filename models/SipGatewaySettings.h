#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "models/EngineSettings.h"
#include "models/SipIntercomDevice.h"

namespace orbisane {

// The SIP gateway with its accounts, ring groups and intercom door stations (project key
// "sipGateway"). Accounts and ring groups stay JSON maps until the SIP editor owns them.
class SipGatewaySettings : public EngineSettings<SipGatewaySettings> {
 public:
  static constexpr std::string_view projectKey = "sipGateway";

  struct Changes {
    std::optional<bool> enabled;
    std::optional<std::string> label;
    std::optional<int> sipPort;
    std::optional<Json> sipAccounts;  // a list of account maps
    std::optional<Json> ringGroups;   // a list of ring-group maps
    std::optional<std::vector<SipIntercomDevice>> intercomDevices;
  };

  static SipGatewaySettings fromJson(Json map);
  SipGatewaySettings copyWith(const Changes& changes) const;

  const std::string& label() const { return label_; }
  int sipPort() const { return sipPort_; }
  const Json& sipAccounts() const { return block_.list("sipAccounts"); }
  const Json& ringGroups() const { return block_.list("ringGroups"); }
  const std::vector<SipIntercomDevice>& intercomDevices() const { return intercomDevices_; }

 private:
  std::string label_ = "SIP Gateway";
  int sipPort_ = 5060;
  std::vector<SipIntercomDevice> intercomDevices_;
};

}  // namespace orbisane
