#pragma once

#include <string>
#include <vector>

#include "core/Json.h"

namespace orbisane {

struct ProjectWizardResult;

// The gateway's own settings and its app users (project key "gateway").
struct GatewaySeed {
  std::string systemName;
  std::string location;
  std::string latitude;   // as typed, not parsed
  std::string longitude;  // as typed, not parsed
  std::string timezone;
  std::string localIp;
  std::string publicIp;
  std::string knxAddress;
  std::string cloudPolicy = "Local";
  bool timeServerEnabled = true;
  std::string dateGroupAddress;
  std::string timeGroupAddress;
  std::string dateTimeGroupAddress;
  std::string deployToken;
  std::vector<Json> users;  // one map per app user, written back with every key it holds

  static GatewaySeed fromJson(const Json& map);
  Json toJson() const;
  static GatewaySeed fromWizard(const ProjectWizardResult& result);

  bool operator==(const GatewaySeed&) const = default;
};

}  // namespace orbisane
