#include "models/GatewaySeed.h"

#include "models/ProjectWizardResult.h"
#include "models/SipPasswords.h"
#include "models/TableRecordDefinitions.h"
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

GatewaySeed GatewaySeed::fromWizard(const ProjectWizardResult& r) {
  GatewaySeed g;
  copyFieldsByKey(r, g);
  std::string location = g.location();
  for (const std::string* part : {&r.ownerCity(), &r.ownerCountry()}) {
    if (part->empty()) continue;
    if (!location.empty()) location += ", ";
    location += *part;
  }
  g = g.with(&GatewaySeed::systemName, r.projectName()).with(&GatewaySeed::location, location);
  if (!r.username().empty()) {
    Json user = Json::object();
    user["username"] = r.username();
    user["displayName"] = r.displayName();
    putSecret(user, "password", r.password());
    putSecret(user, "pin", "");
    user["sipExtension"] = r.sipExtension();
    user["sipPassword"] = r.sipPassword().empty() ? randomSipPassword() : r.sipPassword();
    user["idleReturnEnabled"] = r.idleReturnEnabled();
    user["idleSeconds"] = r.idleSeconds();
    user["returnPage"] = "";
    std::vector<Json> users = g.users();
    users.push_back(std::move(user));
    g = g.with(&GatewaySeed::users, std::move(users));
  }
  return g;
}

template class TableRecord<GatewaySeed>;

}  // namespace orbisane
