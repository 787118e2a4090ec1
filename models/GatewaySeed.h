#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "core/Json.h"
#include "models/TableRecord.h"

namespace orbisane {

struct ProjectWizardResult;

// The gateway's own settings and its app users (project key "gateway"), read strictly and written in
// table order.
struct GatewaySeed : TableRecord<GatewaySeed> {
  ReadOnly<std::string> systemName;
  ReadOnly<std::string> location;
  ReadOnly<std::string> latitude;   // as typed, not parsed
  ReadOnly<std::string> longitude;  // as typed, not parsed
  ReadOnly<std::string> timezone;
  ReadOnly<std::string> localIp;
  ReadOnly<std::string> publicIp;
  ReadOnly<std::string> knxAddress;
  ReadOnly<std::string> cloudPolicy{"Local"};
  ReadOnly<std::string> dateGroupAddress;
  ReadOnly<std::string> timeGroupAddress;
  ReadOnly<std::string> dateTimeGroupAddress;
  ReadOnly<bool> timeServerEnabled{true};
  ReadOnly<std::vector<Json>> users;  // one map per app user, written back with every key it holds
  ReadOnly<std::string> deployToken;

  // The fields the wizard's result holds under the same names, the project name as the system name,
  // the city and the country as the location and its app user, if it names one, as the first user.
  static GatewaySeed fromWizard(const ProjectWizardResult& result);

  template <class R = GatewaySeed>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("systemName", &R::systemName),
        field("location", &R::location),
        field("latitude", &R::latitude),
        field("longitude", &R::longitude),
        field("timezone", &R::timezone),
        field("localIp", &R::localIp),
        field("publicIp", &R::publicIp),
        field("knxAddress", &R::knxAddress),
        field("cloudPolicy", &R::cloudPolicy),
        field("dateGroupAddress", &R::dateGroupAddress),
        field("timeGroupAddress", &R::timeGroupAddress),
        field("dateTimeGroupAddress", &R::dateTimeGroupAddress),
        field("timeServerEnabled", &R::timeServerEnabled),
        field("users", &R::users),
        field("deployToken", &R::deployToken),
    };
    return table;
  }
};

// Instantiated once, in GatewaySeed.cpp.
extern template class TableRecord<GatewaySeed>;

}  // namespace orbisane
