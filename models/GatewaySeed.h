#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "core/Json.h"
#include "models/GatewayFields.h"
#include "models/TableRecord.h"

namespace orbisane {

struct ProjectWizardResult;

// The gateway's own settings and its app users (project key "gateway"), read strictly and written in
// table order. Its block of the deploy payload ("serverGateway") holds the fields placed by
// `deployedAt`, in the order of their places: the time server before its group addresses, and neither
// the users nor the deploy token.
struct GatewaySeed : TableRecord<GatewaySeed> {
  ReadOnly<std::string> systemName;
  ReadOnly<std::string> location;
  ReadOnly<std::string> latitude;   // as typed, not parsed
  ReadOnly<std::string> longitude;  // as typed, not parsed
  ReadOnly<std::string> timezone;
  ReadOnly<std::string> localIp;
  ReadOnly<std::string> publicIp;
  ReadOnly<std::string> knxAddress;
  ReadOnly<std::string> cloudPolicy{std::string(GatewayFields::cloudPolicy.initial)};
  ReadOnly<std::string> dateGroupAddress;
  ReadOnly<std::string> timeGroupAddress;
  ReadOnly<std::string> dateTimeGroupAddress;
  ReadOnly<bool> timeServerEnabled{GatewayFields::timeServerEnabled.initial};
  ReadOnly<std::vector<Json>> users;  // one map per app user, written back with every key it holds
  ReadOnly<std::string> deployToken;

  // The fields the wizard's result holds under the same names, the project name as the system name,
  // the city and the country as the location and its app user, if it names one, as the first user.
  static GatewaySeed fromWizard(const ProjectWizardResult& result);

  template <class R = GatewaySeed>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("systemName", &R::systemName).deployedAt(0),
        field("location", &R::location).deployedAt(1),
        field("latitude", &R::latitude).deployedAt(2),
        field("longitude", &R::longitude).deployedAt(3),
        field("timezone", &R::timezone).deployedAt(4),
        field("localIp", &R::localIp).deployedAt(5, "localIpAddress"),
        field("publicIp", &R::publicIp).deployedAt(6, "externalIpAddress"),
        field("knxAddress", &R::knxAddress).deployedAt(7),
        field(GatewayFields::cloudPolicy, &R::cloudPolicy).deployedAt(8, "cloudConnectionPolicy"),
        field("dateGroupAddress", &R::dateGroupAddress).deployedAt(10),
        field("timeGroupAddress", &R::timeGroupAddress).deployedAt(11),
        field("dateTimeGroupAddress", &R::dateTimeGroupAddress).deployedAt(12),
        field(GatewayFields::timeServerEnabled, &R::timeServerEnabled).deployedAt(9),
        field("users", &R::users),
        field("deployToken", &R::deployToken),
    };
    return table;
  }
};

// Instantiated once, in GatewaySeed.cpp.
extern template class TableRecord<GatewaySeed>;

}  // namespace orbisane
