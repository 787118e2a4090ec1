#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "models/GatewayFields.h"
#include "models/TableRecord.h"
#include "utils/Text.h"

namespace orbisane {

// The values of a new project as the new-project wizard hands them over. A field named as one of the
// project header or of the gateway settings fills that one (ActiveProject, GatewaySeed::fromWizard).
// The texts whose rows are cleaned by `trimmed` lose their leading and trailing blanks when the
// wizard's fields are copied in (wizardResultOf); the others are kept as typed.
struct ProjectWizardResult : TableRecord<ProjectWizardResult> {
  // The app user's idle seconds until the wizard's field says otherwise.
  static constexpr std::int64_t kDefaultIdleSeconds = 60;

  ReadOnly<std::string> projectName;  // trimmed, never empty
  ReadOnly<std::string> notes;
  ReadOnly<std::string> ownerName;  // trimmed, never empty
  ReadOnly<std::string> ownerEmail;
  ReadOnly<std::string> ownerAddress;
  ReadOnly<std::string> ownerCountry;  // name of the chosen country, "" when none
  ReadOnly<std::string> ownerCity;     // name of the chosen city
  ReadOnly<std::string> localIp;
  ReadOnly<std::string> cloudPolicy{std::string(GatewayFields::cloudPolicy.initial)};
  ReadOnly<std::string> latitude;
  ReadOnly<std::string> longitude;
  ReadOnly<std::string> timezone;
  ReadOnly<bool> timeServerEnabled{GatewayFields::timeServerEnabled.initial};
  ReadOnly<std::string> username;  // may be empty: then the project has no app user
  ReadOnly<std::string> displayName;
  ReadOnly<std::string> password;  // as typed
  ReadOnly<std::string> sipExtension;
  ReadOnly<std::string> sipPassword;  // as typed, may be empty
  ReadOnly<std::int64_t> idleSeconds{kDefaultIdleSeconds};
  ReadOnly<bool> idleReturnEnabled{false};

  static std::string trimmed(std::string typed) { return text::trim(typed); }

  template <class R = ProjectWizardResult>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("projectName", &R::projectName).cleanedBy(trimmed),
        field("notes", &R::notes).cleanedBy(trimmed),
        field("ownerName", &R::ownerName).cleanedBy(trimmed),
        field("ownerEmail", &R::ownerEmail).cleanedBy(trimmed),
        field("ownerAddress", &R::ownerAddress).cleanedBy(trimmed),
        field("ownerCountry", &R::ownerCountry),
        field("ownerCity", &R::ownerCity),
        field("localIp", &R::localIp).cleanedBy(trimmed),
        field(GatewayFields::cloudPolicy, &R::cloudPolicy),
        field("latitude", &R::latitude).cleanedBy(trimmed),
        field("longitude", &R::longitude).cleanedBy(trimmed),
        field("timezone", &R::timezone).cleanedBy(trimmed),
        field(GatewayFields::timeServerEnabled, &R::timeServerEnabled),
        field("username", &R::username).cleanedBy(trimmed),
        field("displayName", &R::displayName).cleanedBy(trimmed),
        field("password", &R::password),
        field("sipExtension", &R::sipExtension).cleanedBy(trimmed),
        field("sipPassword", &R::sipPassword),
        field("idleSeconds", &R::idleSeconds),
        field("idleReturnEnabled", &R::idleReturnEnabled),
    };
    return table;
  }
};

// Instantiated once, in ProjectWizardResult.cpp.
extern template class TableRecord<ProjectWizardResult>;

}  // namespace orbisane
