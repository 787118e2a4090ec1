#include "models/ActiveProject.h"

#include "models/ProjectWizardResult.h"
#include "models/TableRecordDefinitions.h"

namespace orbisane {

ActiveProject ActiveProject::fromFile(const Json& map, std::filesystem::path file) {
  ActiveProject p = fromJson(map);
  p.file = std::move(file);
  return p;
}

ActiveProject ActiveProject::fromWizard(const ProjectWizardResult& r, std::filesystem::path file) {
  ActiveProject p;
  copyFieldsByKey(r, p);
  p.name = r.projectName;
  p.gateway = GatewaySeed::fromWizard(r);
  p.file = std::move(file);
  return p;
}

Json ActiveProject::toJson(const GatewaySeed& gatewaySettings) const {
  Json out = fieldsJson();
  out["gateway"] = gatewaySettings.toJson();
  return out;
}

template class TableRecord<ActiveProject>;

}  // namespace orbisane
