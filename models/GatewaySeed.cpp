#include "models/GatewaySeed.h"

#include "models/ProjectWizardResult.h"
#include "utils/JsonRead.h"

namespace orbisane {

GatewaySeed GatewaySeed::fromJson(const Json& map) {
  const JsonFields f(map);
  GatewaySeed g;
  g.systemName = f.text("systemName");
  g.location = f.text("location");
  g.latitude = f.text("latitude");
  g.longitude = f.text("longitude");
  g.timezone = f.text("timezone");
  g.localIp = f.text("localIp");
  g.publicIp = f.text("publicIp");
  g.knxAddress = f.text("knxAddress");
  g.cloudPolicy = f.text("cloudPolicy", g.cloudPolicy);
  g.timeServerEnabled = f.flag("timeServerEnabled", g.timeServerEnabled);
  g.dateGroupAddress = f.text("dateGroupAddress");
  g.timeGroupAddress = f.text("timeGroupAddress");
  g.dateTimeGroupAddress = f.text("dateTimeGroupAddress");
  g.deployToken = f.text("deployToken");
  if (const Json* users = f.list("users")) {
    for (const Json& user : *users) {
      if (!user.is_object()) {
        throw JsonTypeError("Every entry of \"users\" must be an object, not " + jsonKindName(user) + ".");
      }
      g.users.push_back(user);
    }
  }
  return g;
}

Json GatewaySeed::toJson() const {
  Json out = Json::object();
  out["systemName"] = systemName;
  out["location"] = location;
  out["latitude"] = latitude;
  out["longitude"] = longitude;
  out["timezone"] = timezone;
  out["localIp"] = localIp;
  out["publicIp"] = publicIp;
  out["knxAddress"] = knxAddress;
  out["cloudPolicy"] = cloudPolicy;
  out["dateGroupAddress"] = dateGroupAddress;
  out["timeGroupAddress"] = timeGroupAddress;
  out["dateTimeGroupAddress"] = dateTimeGroupAddress;
  out["timeServerEnabled"] = timeServerEnabled;
  out["users"] = Json::array();
  for (const Json& user : users) out["users"].push_back(user);
  out["deployToken"] = deployToken;
  return out;
}

GatewaySeed GatewaySeed::fromWizard(const ProjectWizardResult& r) {
  GatewaySeed g;
  g.systemName = r.projectName;
  for (const std::string* part : {&r.ownerCity, &r.ownerCountry}) {
    if (part->empty()) continue;
    if (!g.location.empty()) g.location += ", ";
    g.location += *part;
  }
  g.latitude = r.latitude;
  g.longitude = r.longitude;
  g.timezone = r.timezone;
  g.localIp = r.localIp;
  g.cloudPolicy = r.cloudPolicy;
  g.timeServerEnabled = r.timeServerEnabled;
  if (!r.username.empty()) {
    Json user = Json::object();
    user["username"] = r.username;
    user["displayName"] = r.displayName;
    user["password"] = r.password;
    user["pin"] = "";
    user["sipExtension"] = r.sipExtension;
    user["sipPassword"] = r.sipPassword.empty() ? r.sipExtension : r.sipPassword;
    user["idleReturnEnabled"] = r.idleReturnEnabled;
    user["idleSeconds"] = r.idleSeconds;
    user["returnPage"] = "";
    g.users.push_back(std::move(user));
  }
  return g;
}

}  // namespace orbisane
