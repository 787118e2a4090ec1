/*
 * Holds the rules of the project wizard: what a picked country or city changes in the form, which
 * step may be shown next and how the form becomes a result. Picks return a new form. Moving
 * forward and finishing both ask wizardStepError, so a step's rule is written once;
 * wizardFinishError adds the password rule.
 */
#include "models/ProjectWizardForm.h"

#include <algorithm>
#include <vector>

#include "models/TableRecordDefinitions.h"
#include "utils/Numbers.h"
#include "utils/Text.h"

namespace orbisane {

namespace {

constexpr std::size_t kMinimumPasswordLength = 4;

bool isBlank(std::string_view typed) { return text::trim(typed).empty(); }

}  // namespace

// The form keeps the address of the chosen country, not a copy, so that object must outlive the
// form. The city is cleared because it may not belong to the new country.
ProjectWizardForm ProjectWizardForm::withCountry(const WizardCountry& chosen) const {
  return with(&ProjectWizardForm::country, &chosen).with(&ProjectWizardForm::city, nullptr);
}

ProjectWizardForm ProjectWizardForm::withCity(const WizardCity& chosen) const {
  using R = ProjectWizardForm;
  return with(&R::city, &chosen)
      .with(&R::latitude, coordinateText(chosen.latitude))
      .with(&R::longitude, coordinateText(chosen.longitude));
}

bool isValidEmail(std::string_view email) {
  const std::vector<char32_t> characters = text::decodeUtf8(email);
  if (std::any_of(characters.begin(), characters.end(), text::isWhiteSpace)) return false;
  const auto at = std::find(characters.begin(), characters.end(), U'@');
  if (at == characters.begin() || at == characters.end()) return false;
  const auto domainBegin = at + 1;
  if (std::find(domainBegin, characters.end(), U'@') != characters.end()) return false;
  // A dot with at least one character on each side of it after the "@".
  const auto lastCandidate = characters.end() - 1;
  return domainBegin < lastCandidate && std::find(domainBegin + 1, lastCandidate, U'.') != lastCandidate;
}

std::optional<std::string> wizardStepError(const ProjectWizardForm& form, WizardStep step) {
  switch (step) {
    case WizardStep::project:
      if (isBlank(form.projectName())) return "Project name is required.";
      return std::nullopt;
    case WizardStep::owner:
      if (isBlank(form.ownerName())) return "Owner name is required.";
      if (!isValidEmail(text::trim(form.email()))) return "Enter a valid email address.";
      if (form.city() == nullptr) return "City is required.";
      return std::nullopt;
    case WizardStep::connectivity:
    case WizardStep::location:
    case WizardStep::appUser: return std::nullopt;
  }
  return std::nullopt;
}

WizardStepChange changeWizardStep(const ProjectWizardForm& form, int current, int target) {
  if (target <= current) return {target, std::nullopt};
  // Checks from the first step, not the current one: going from 1 to 3 tests 0, 1 and 2. A failure
  // keeps the current step, even when an earlier one caused it.
  for (int step = 0; step < target; ++step) {
    if (auto error = wizardStepError(form, static_cast<WizardStep>(step))) return {current, std::move(error)};
  }
  return {target, std::nullopt};
}

WizardStepChange nextWizardStep(const ProjectWizardForm& form, int current) {
  if (auto error = wizardStepError(form, static_cast<WizardStep>(current)))
    return {current, std::move(error)};
  return {std::min(current + 1, kWizardStepCount - 1), std::nullopt};
}

std::optional<std::string> wizardFinishError(const ProjectWizardForm& form) {
  for (const WizardStep step : {WizardStep::project, WizardStep::owner}) {
    if (auto error = wizardStepError(form, step)) return error;
  }
  // Without a username the password is not checked. Its length counts characters, not UTF-8 bytes.
  if (!isBlank(form.username()) && text::decodeUtf8(form.password()).size() < kMinimumPasswordLength) {
    return "App user password must be at least 4 characters.";
  }
  return std::nullopt;
}

ProjectWizardResult wizardResultOf(const ProjectWizardForm& form) {
  ProjectWizardResult r;
  // The copy comes first, so that the values converted below, two names from pointers and a number
  // from typed text, have the last word.
  copyFieldsByKey(form, r);
  using R = ProjectWizardResult;
  return r.with(&R::ownerCountry, form.country() ? form.country()->name : std::string())
      .with(&R::ownerCity, form.city() ? form.city()->name : std::string())
      .with(&R::idleSeconds, parseWholeNumber(form.idleSeconds()).value_or(R::kDefaultIdleSeconds));
}

template class TableRecord<ProjectWizardForm>;

}  // namespace orbisane
