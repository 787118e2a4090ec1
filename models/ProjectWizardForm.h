#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "data/WizardGeography.h"
#include "models/CloudPolicies.h"
#include "models/ProjectWizardResult.h"
#include "models/TableRecord.h"

namespace orbisane {

// The five steps of the new-project wizard, in order.
enum class WizardStep { project = 0, owner = 1, connectivity = 2, location = 3, appUser = 4 };

inline constexpr int kWizardStepCount = 5;

// The wizard's fields as the user has typed and chosen them, with the values a new wizard starts with.
// Texts are kept as typed; each field's key is that of the result's field it fills, which trims it
// where the result's table says so. The chosen country and city are no fields.
struct ProjectWizardForm : TableRecord<ProjectWizardForm> {
  ReadOnly<std::string> projectName{"New Project"};
  ReadOnly<std::string> comments;
  ReadOnly<std::string> ownerName;
  ReadOnly<std::string> email;
  ReadOnly<std::string> address;
  ReadOnly<const WizardCountry*> country{&defaultWizardCountry()};  // always one
  ReadOnly<const WizardCity*> city;                                 // one of country's cities, or none
  ReadOnly<std::string> localIp;
  ReadOnly<std::string> clientConnection{std::string(GatewayFields::cloudPolicy.initial)};
  ReadOnly<std::string> latitude;
  ReadOnly<std::string> longitude;
  ReadOnly<std::string> timezone{"Asia/Dubai"};
  ReadOnly<bool> timeServerEnabled{GatewayFields::timeServerEnabled.initial};
  ReadOnly<std::string> username{"android"};
  ReadOnly<std::string> displayName{"Android Panel"};
  ReadOnly<std::string> password;
  ReadOnly<std::string> sipExtension{"1001"};
  ReadOnly<std::string> sipPin;
  ReadOnly<std::string> idleSeconds{std::to_string(ProjectWizardResult::kDefaultIdleSeconds)};
  ReadOnly<bool> idleReturnEnabled{true};

  template <class R = ProjectWizardForm>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("projectName", &R::projectName),
        field("notes", &R::comments),
        field("ownerName", &R::ownerName),
        field("ownerEmail", &R::email),
        field("ownerAddress", &R::address),
        field("localIp", &R::localIp),
        field(GatewayFields::cloudPolicy, &R::clientConnection).offering(kWizardCloudPolicies),
        field("latitude", &R::latitude),
        field("longitude", &R::longitude),
        field("timezone", &R::timezone),
        field(GatewayFields::timeServerEnabled, &R::timeServerEnabled),
        field("username", &R::username),
        field("displayName", &R::displayName),
        field("password", &R::password),
        field("sipExtension", &R::sipExtension),
        field("sipPassword", &R::sipPin),
        field("idleSeconds", &R::idleSeconds),  // a text: the result reads the number itself
        field("idleReturnEnabled", &R::idleReturnEnabled),
    };
    return table;
  }

  // A copy with another country: no city chosen any more; coordinates and time zone stay as they are.
  ProjectWizardForm withCountry(const WizardCountry& chosen) const;
  // A copy with a city of the chosen country: its coordinates written with four decimals; the time
  // zone stays.
  ProjectWizardForm withCity(const WizardCity& chosen) const;
};

// One or more characters that are neither "@" nor white space, "@", such characters, ".", such
// characters, and nothing else. The text between "@" and the last dot may hold dots of its own.
bool isValidEmail(std::string_view email);

// The message of the first check of the step that fails, or none. Only the project and owner steps
// have checks.
std::optional<std::string> wizardStepError(const ProjectWizardForm& form, WizardStep step);

// Where a step change ends: the step shown afterwards and the message of a failed check, if any.
struct WizardStepChange {
  int step = 0;
  std::optional<std::string> error;
};

// A click on a step header: a later step needs every step before it to pass, checked from the first;
// the current or an earlier step is shown without any check.
WizardStepChange changeWizardStep(const ProjectWizardForm& form, int current, int target);

// "Next": the current step must pass; never beyond the last step.
WizardStepChange nextWizardStep(const ProjectWizardForm& form, int current);

// "Finish": the project and owner steps must pass, then an app user needs a password of at least
// four characters (counted as typed). None when the wizard may close with its result.
std::optional<std::string> wizardFinishError(const ProjectWizardForm& form);

// The result of a finished wizard: texts trimmed where the record says so, the idle seconds read as
// a whole number (ProjectWizardResult::kDefaultIdleSeconds when the text is not one).
ProjectWizardResult wizardResultOf(const ProjectWizardForm& form);

// Instantiated once, in ProjectWizardForm.cpp.
extern template class TableRecord<ProjectWizardForm>;

}  // namespace orbisane
