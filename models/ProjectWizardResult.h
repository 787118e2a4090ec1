#pragma once

#include <cstdint>
#include <string>

namespace orbisane {

// The values of a new project as the new-project wizard hands them over.
struct ProjectWizardResult {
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

  bool operator==(const ProjectWizardResult&) const = default;
};

}  // namespace orbisane
