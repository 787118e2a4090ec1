#include "models/ActiveProject.h"

#include "models/ProjectWizardResult.h"
#include "utils/JsonRead.h"

namespace orbisane {

ActiveProject ActiveProject::fromFile(const Json& map, std::filesystem::path file) {
  const JsonFields f(map);
  ActiveProject p;
  p.name = f.text("name");
  p.notes = f.text("notes");
  p.ownerName = f.text("ownerName");
  p.ownerEmail = f.text("ownerEmail");
  p.ownerAddress = f.text("ownerAddress");
  p.ownerCountry = f.text("ownerCountry");
  p.ownerCity = f.text("ownerCity");
  const Json* gateway = f.object("gateway");
  p.gateway = GatewaySeed::fromJson(gateway ? *gateway : Json::object());
  p.file = std::move(file);
  return p;
}

ActiveProject ActiveProject::fromWizard(const ProjectWizardResult& r, std::filesystem::path file) {
  ActiveProject p;
  p.name = r.projectName;
  p.notes = r.notes;
  p.ownerName = r.ownerName;
  p.ownerEmail = r.ownerEmail;
  p.ownerAddress = r.ownerAddress;
  p.ownerCountry = r.ownerCountry;
  p.ownerCity = r.ownerCity;
  p.gateway = GatewaySeed::fromWizard(r);
  p.file = std::move(file);
  return p;
}

Json ActiveProject::toJson(const GatewaySeed& gatewaySettings) const {
  Json out = Json::object();
  out["name"] = name;
  out["notes"] = notes;
  out["ownerName"] = ownerName;
  out["ownerEmail"] = ownerEmail;
  out["ownerAddress"] = ownerAddress;
  out["ownerCountry"] = ownerCountry;
  out["ownerCity"] = ownerCity;
  out["gateway"] = gatewaySettings.toJson();
  return out;
}

}  // namespace orbisane
