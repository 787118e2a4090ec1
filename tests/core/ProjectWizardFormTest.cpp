/*
 * Checks the project wizard's form from its initial values to the result it hands over. Tests
 * start from a default or a fully filled form and change it through copies made by `with`,
 * `withCountry` and `withCity`. The same field checks are then seen from three sides: a single
 * step, a move between steps, and finishing. Separate tests cover the e-mail pattern and the
 * conversion of typed text into result values.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "models/ProjectWizardForm.h"

namespace project_wizard_form_test {

using namespace orbisane;

namespace {

// The first suggestion is taken, so the name must be specific enough to come first; `at(0)` throws
// when nothing matches. The reference is to the entry the suggestion points at, not to the
// temporary list.
const WizardCountry& countryNamed(const std::string& name) { return *suggestWizardCountries(name).at(0); }
const WizardCity& cityNamed(const WizardCountry& country, const std::string& name) {
  return *suggestWizardCities(country, name).at(0);
}

// A form that passes every check.
ProjectWizardForm completeForm() {
  // Project name and country already have usable initial values, so only owner, e-mail, city and
  // password are added. The password has exactly the four characters required at the end.
  ProjectWizardForm form = ProjectWizardForm{}
                               .with(&ProjectWizardForm::ownerName, "Maya")
                               .with(&ProjectWizardForm::email, "maya@example.org");
  form = form.withCity(cityNamed(*form.country(), "Dubai"));
  form = form.with(&ProjectWizardForm::password, "1234");
  return form;
}

}  // namespace

TEST(ProjectWizardForm, StartsWithTheWizardsInitialValues) {
  const ProjectWizardForm form;
  EXPECT_EQ(form.projectName(), "New Project");
  EXPECT_EQ(form.country()->isoCode, "AE");
  // No city is chosen at first, so the owner step cannot pass until one is picked.
  EXPECT_EQ(form.city(), nullptr);
  EXPECT_EQ(form.clientConnection(), "Local");
  EXPECT_EQ(form.timezone(), "Asia/Dubai");
  EXPECT_TRUE(form.timeServerEnabled());
  EXPECT_EQ(form.username(), "android");
  EXPECT_EQ(form.displayName(), "Android Panel");
  EXPECT_EQ(form.sipExtension(), "1001");
  EXPECT_EQ(form.idleSeconds(), "60");
  EXPECT_TRUE(form.idleReturnEnabled());
  EXPECT_TRUE(form.password().empty() && form.sipPin().empty() && form.latitude().empty());
}

TEST(ProjectWizardForm, EmailPattern) {
  struct Case {
    const char* email;
    bool valid;
  };
  const Case cases[] = {
      {"maya@example.org", true},
      {"a@b.c", true},
      {"first.last@mail.example.co.uk", true},
      {"a@b.c.", true},
      {"a@.b.c", true},
      {"maya@example", false},
      {"maya@.org", false},
      {"maya@org.", false},
      {"@example.org", false},
      {"maya@@example.org", false},
      {"ma ya@example.org", false},
      {"maya@exa\tmple.org", false},
      {"maya@ex@ample.org", false},
      {"", false},
      {"a@b.", false},
  };
  for (const Case& c : cases) EXPECT_EQ(isValidEmail(c.email), c.valid) << c.email;
}

TEST(ProjectWizardForm, StepChecksComeInOrder) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas capture nothing; each one edits the
    // form it is given.
    void (*change)(ProjectWizardForm&);
    WizardStep step;
    std::optional<std::string> error;
  };
  const Case cases[] = {
      {"complete project", [](ProjectWizardForm&) {}, WizardStep::project, std::nullopt},
      {"blank name", [](ProjectWizardForm& f) { f = f.with(&ProjectWizardForm::projectName, "   "); },
       WizardStep::project, "Project name is required."},
      {"complete owner", [](ProjectWizardForm&) {}, WizardStep::owner, std::nullopt},
      {"owner first",
       [](ProjectWizardForm& f) {
         // Name, e-mail and city are all wrong here, and only the first is reported. The next
         // cases mend them one by one to show the order.
         f = f.with(&ProjectWizardForm::ownerName, " ")
                 .with(&ProjectWizardForm::email, "")
                 .with(&ProjectWizardForm::city, nullptr);
       },
       WizardStep::owner, "Owner name is required."},
      {"then e-mail",
       [](ProjectWizardForm& f) {
         f = f.with(&ProjectWizardForm::email, "nope").with(&ProjectWizardForm::city, nullptr);
       },
       WizardStep::owner, "Enter a valid email address."},
      {"blanks only", [](ProjectWizardForm& f) { f = f.with(&ProjectWizardForm::email, "   "); },
       WizardStep::owner, "Enter a valid email address."},
      {"blanks around",
       [](ProjectWizardForm& f) { f = f.with(&ProjectWizardForm::email, "  maya@example.org  "); },
       WizardStep::owner, std::nullopt},
      {"then city", [](ProjectWizardForm& f) { f = f.withCountry(*f.country()); }, WizardStep::owner,
       "City is required."},
      {"no checks later",
       [](ProjectWizardForm& f) {
         // Both texts would fail in their own steps, but the check for `appUser` looks only at its
         // own step, which has no rule here.
         f = f.with(&ProjectWizardForm::projectName, "").with(&ProjectWizardForm::ownerName, "");
       },
       WizardStep::appUser, std::nullopt},
  };
  for (const Case& c : cases) {
    // Each case starts from a new complete form, so one change cannot affect the next case.
    ProjectWizardForm form = completeForm();
    c.change(form);
    EXPECT_EQ(wizardStepError(form, c.step), c.error) << c.name;
  }
}

TEST(ProjectWizardForm, StepChanges) {
  ProjectWizardForm noOwner;  // a project name, nothing else
  const ProjectWizardForm complete = completeForm();
  struct Case {
    const ProjectWizardForm* form;
    int current;
    int target;
    int step;
    std::optional<std::string> error;
  };
  // Steps count from 0. A refused move stays on the current step rather than jumping to the faulty
  // one: from 2 to 3 the missing owner of step 1 is reported, yet the step remains 2. Going from 0
  // to 1 needs only the project name, which the default form has.
  const Case cases[] = {
      {&noOwner, 0, 4, 0, "Owner name is required."},  // a later header checks every earlier step
      {&noOwner, 0, 1, 1, std::nullopt},
      {&noOwner, 3, 0, 0, std::nullopt},  // an earlier header checks nothing
      {&noOwner, 2, 2, 2, std::nullopt},
      {&noOwner, 2, 3, 2, "Owner name is required."},
      {&complete, 0, 4, 4, std::nullopt},
  };
  for (const Case& c : cases) {
    const WizardStepChange change = changeWizardStep(*c.form, c.current, c.target);
    EXPECT_EQ(change.step, c.step) << c.current << " to " << c.target;
    EXPECT_EQ(change.error, c.error) << c.current << " to " << c.target;
  }
  EXPECT_EQ(nextWizardStep(noOwner, 0).step, 1);
  EXPECT_EQ(nextWizardStep(noOwner, 1).error, "Owner name is required.");
  EXPECT_EQ(nextWizardStep(noOwner, 1).step, 1);
  // Step 4 is the last one, so moving on from it stays there.
  EXPECT_EQ(nextWizardStep(complete, 4).step, 4);
}

TEST(ProjectWizardForm, FinishChecksTheAppUsersPassword) {
  struct Case {
    const char* username;
    const char* password;
    std::optional<std::string> error;
  };
  const std::string tooShort = "App user password must be at least 4 characters.";
  // The password is counted in characters and with its blanks, so "  a " is long enough. An empty
  // or blank user name means there is no app user, and then the password is not checked at all.
  const Case cases[] = {
      {"android", "abc", tooShort},
      {"android", "abcd", std::nullopt},
      {"android", "  a ", std::nullopt},
      {"android", "", tooShort},
      {"", "", std::nullopt},
      {"   ", "x", std::nullopt},
      {"android", "\xC3\xA9\xC3\xA9\xC3\xA9", tooShort},  // three characters in six bytes
  };
  for (const Case& c : cases) {
    ProjectWizardForm form = completeForm();
    form = form.with(&ProjectWizardForm::username, c.username).with(&ProjectWizardForm::password, c.password);
    EXPECT_EQ(wizardFinishError(form), c.error) << c.username << "/" << c.password;
  }
  ProjectWizardForm noCity = completeForm();
  // The password is valid here, so the error shows that finishing also runs the checks of the
  // earlier steps.
  noCity = noCity.with(&ProjectWizardForm::city, nullptr);
  EXPECT_EQ(wizardFinishError(noCity), "City is required.");
}

TEST(ProjectWizardForm, ChoosingACountryClearsTheCityButKeepsCoordinatesAndTimeZone) {
  // A time zone other than the initial one is set first; otherwise a city or country that wrote
  // its own zone could go unnoticed.
  ProjectWizardForm form = ProjectWizardForm{}.with(&ProjectWizardForm::timezone, "Europe/London");
  form = form.withCity(cityNamed(*form.country(), "Fujairah"));
  EXPECT_EQ(form.latitude(), "25.1288");
  EXPECT_EQ(form.longitude(), "56.3265");
  form = form.withCountry(countryNamed("Qatar"));
  EXPECT_EQ(form.country()->isoCode, "QA");
  EXPECT_EQ(form.city(), nullptr);
  // The coordinates still belong to Fujairah although no city is chosen any more. They change only
  // when the next city is picked, as the Doha longitude below shows.
  EXPECT_EQ(form.latitude(), "25.1288");
  EXPECT_EQ(form.timezone(), "Europe/London");
  form = form.withCity(cityNamed(*form.country(), "Doha"));
  EXPECT_EQ(form.longitude(), "51.5310");
  EXPECT_EQ(form.timezone(), "Europe/London");
}

TEST(ProjectWizardForm, ResultTrimsWhereTheRecordSays) {
  // Each text gets outer blanks that should vanish, except the password and the SIP PIN, where
  // blanks are part of the value. City and coordinates come from the complete form.
  ProjectWizardForm form = completeForm();
  form = form.with(&ProjectWizardForm::projectName, "  Villa Rosa ")
             .with(&ProjectWizardForm::comments, " phase 1 ")
             .with(&ProjectWizardForm::email, "  maya@example.org ")
             .with(&ProjectWizardForm::localIp, " 10.0.0.5 ")
             .with(&ProjectWizardForm::clientConnection, "Local + Cloud")
             .with(&ProjectWizardForm::username, " maya ")
             .with(&ProjectWizardForm::password, " pw  ")
             .with(&ProjectWizardForm::sipPin, " 77 ")
             .with(&ProjectWizardForm::timeServerEnabled, false);
  const ProjectWizardResult r = wizardResultOf(form);
  EXPECT_EQ(r.projectName(), "Villa Rosa");
  EXPECT_EQ(r.notes(), "phase 1");
  EXPECT_EQ(r.ownerEmail(), "maya@example.org");
  EXPECT_EQ(r.ownerCountry(), "United Arab Emirates");
  EXPECT_EQ(r.ownerCity(), "Dubai");
  EXPECT_EQ(r.localIp(), "10.0.0.5");
  EXPECT_EQ(r.cloudPolicy(), "Local + Cloud");
  EXPECT_EQ(r.latitude(), "25.2048");
  EXPECT_EQ(r.username(), "maya");
  EXPECT_EQ(r.password(), " pw  ");  // as typed
  EXPECT_EQ(r.sipPassword(), " 77 ");
  EXPECT_EQ(r.sipExtension(), "1001");
  EXPECT_FALSE(r.timeServerEnabled());
  EXPECT_TRUE(r.idleReturnEnabled());
}

TEST(ProjectWizardForm, IdleSecondsAreAWholeNumberOrSixty) {
  struct Case {
    const char* typed;
    std::int64_t seconds;
  };
  // The text must be a whole number after trimming. "1.5" is not cut to 1 but gives 60, and so
  // does a number of twenty digits, which does not fit 64 bits. 9000000000 is kept, so the value
  // must not pass through a 32-bit type. Zero and negative numbers are kept as well.
  const Case cases[] = {{"60", 60},
                        {"abc", 60},
                        {"", 60},
                        {"0", 0},
                        {"-5", -5},
                        {" 42 ", 42},
                        {"1.5", 60},
                        {"99999999999999999999", 60},
                        {"9000000000", 9000000000}};
  for (const Case& c : cases) {
    ProjectWizardForm form = completeForm();
    form = form.with(&ProjectWizardForm::idleSeconds, c.typed);
    EXPECT_EQ(wizardResultOf(form).idleSeconds(), c.seconds) << c.typed;
  }
}

}  // namespace project_wizard_form_test
