/*
 * Builds the project header from a project map or a wizard result, and writes it back with gateway
 * settings that the caller supplies.
 */
#include "models/ActiveProject.h"

#include "models/ProjectWizardResult.h"
#include "models/TableRecordDefinitions.h"

namespace orbisane {

ActiveProject ActiveProject::fromFile(const Json& map, std::filesystem::path file) {
  // The file is set separately because the field table, and so the map, does not hold it.
  return fromJson(map).with(&ActiveProject::file, std::move(file));
}

ActiveProject ActiveProject::fromWizard(const ProjectWizardResult& r, std::filesystem::path file) {
  ActiveProject p;
  copyFieldsByKey(r, p);
  return p.with(&ActiveProject::name, r.projectName())
      .with(&ActiveProject::gateway, GatewaySeed::fromWizard(r))
      .with(&ActiveProject::file, std::move(file));
}

Json ActiveProject::toJson(const GatewaySeed& gatewaySettings) const {
  Json out = fieldsJson();
  // Replaces the record's own gateway, which fieldsJson() has already written under this key.
  out["gateway"] = gatewaySettings.toJson();
  return out;
}

template class TableRecord<ActiveProject>;

}  // namespace orbisane
