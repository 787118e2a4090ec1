#include "models/GatewaySeed.h"

#include <stdexcept>

#include "models/ProjectWizardResult.h"
#include "models/SipPasswords.h"
#include "utils/JsonRead.h"
#include "utils/Pbkdf2.h"

namespace orbisane {

namespace {

// A password or PIN goes into the project file as its salted hash ("<key>Algo", "<key>Hash",
// "<key>Salt"), never as typed; an empty one stays an empty text under its own key.
void putSecret(Json& user, const std::string& key, const std::string& secret) {
  if (secret.empty()) {
    user[key] = "";
    return;
  }
  const SecretHash hashed = hashProjectUserSecret(secret);
  user[key + "Algo"] = hashed.algorithm;
  user[key + "Hash"] = hashed.hash;
  user[key + "Salt"] = hashed.salt;
}

}  // namespace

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
      requireObjectEntry(user, "users");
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
    putSecret(user, "password", r.password);
    putSecret(user, "pin", "");
    user["sipExtension"] = r.sipExtension;
    user["sipPassword"] = r.sipPassword.empty() ? randomSipPassword() : r.sipPassword;
    user["idleReturnEnabled"] = r.idleReturnEnabled;
    user["idleSeconds"] = r.idleSeconds;
    user["returnPage"] = "";
    g.users.push_back(std::move(user));
  }
  return g;
}

}  // namespace orbisane
