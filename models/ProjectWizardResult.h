#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "models/TableRecord.h"

namespace orbisane {

// The values of a new project as the new-project wizard hands them over. A field named as one of the
// project header or of the gateway settings fills that one (ActiveProject, GatewaySeed::fromWizard).
struct ProjectWizardResult : TableRecord<ProjectWizardResult> {
  std::string projectName;  // trimmed, never empty
  std::string notes;
  std::string ownerName;  // trimmed, never empty
  std::string ownerEmail;
  std::string ownerAddress;
  std::string ownerCountry;  // name of the chosen country, "" when none
  std::string ownerCity;     // name of the chosen city
  std::string localIp;
  std::string cloudPolicy = "Local";  // "Local", "Local + Remote", "Cloud", "Local + Cloud"
  std::string latitude;
  std::string longitude;
  std::string timezone;
  bool timeServerEnabled = true;
  std::string username;  // may be empty: then the project has no app user
  std::string displayName;
  std::string password;  // as typed
  std::string sipExtension;
  std::string sipPassword;  // as typed, may be empty
  std::int64_t idleSeconds = 60;
  bool idleReturnEnabled = false;

  static const auto& fields() {
    using R = ProjectWizardResult;
    static const auto table = std::tuple{
        field("projectName", &R::projectName),
        field("notes", &R::notes),
        field("ownerName", &R::ownerName),
        field("ownerEmail", &R::ownerEmail),
        field("ownerAddress", &R::ownerAddress),
        field("ownerCountry", &R::ownerCountry),
        field("ownerCity", &R::ownerCity),
        field("localIp", &R::localIp),
        field("cloudPolicy", &R::cloudPolicy),
        field("latitude", &R::latitude),
        field("longitude", &R::longitude),
        field("timezone", &R::timezone),
        field("timeServerEnabled", &R::timeServerEnabled),
        field("username", &R::username),
        field("displayName", &R::displayName),
        field("password", &R::password),
        field("sipExtension", &R::sipExtension),
        field("sipPassword", &R::sipPassword),
        field("idleSeconds", &R::idleSeconds),
        field("idleReturnEnabled", &R::idleReturnEnabled),
    };
    return table;
  }
};

}  // namespace orbisane
