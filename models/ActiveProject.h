#pragma once

#include <filesystem>
#include <string>

#include "core/Json.h"
#include "models/GatewaySeed.h"

namespace orbisane {

struct ProjectWizardResult;

// The header of the open project: owner data, the gateway settings and the project's file.
struct ActiveProject {
  std::string name;
  std::string notes;
  std::string ownerName;
  std::string ownerEmail;
  std::string ownerAddress;
  std::string ownerCountry;
  std::string ownerCity;
  GatewaySeed gateway;
  std::filesystem::path file;  // the file the project was read from or is saved to

  // The seven texts and "gateway" (an object when present) of a project map.
  static ActiveProject fromFile(const Json& map, std::filesystem::path file);
  static ActiveProject fromWizard(const ProjectWizardResult& result, std::filesystem::path file);

  // The seven texts, then "gateway" holding the given gateway settings (not necessarily the
  // record's own: while the gateway form exists, its live snapshot is written).
  Json toJson(const GatewaySeed& gatewaySettings) const;

  bool operator==(const ActiveProject&) const = default;
};

}  // namespace orbisane
