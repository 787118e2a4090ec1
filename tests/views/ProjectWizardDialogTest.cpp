/*
 * Drives a real project wizard with simulated keys and clicks, then reads back its widgets, step
 * number and result. Each fixture test gets its own shown wizard. Widgets are looked up by object
 * name or button text; typing feeds the country and city inputs, picking adds the Return key, and
 * filling the owner step can pick a city that way. A jump forward is refused while an earlier step
 * fails its check, so a test that needs a later step must first fill the owner step, city
 * included.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <optional>
#include <string>

#include "views/ProjectManagerTestSupport.h"
#include "views/projects/ProjectWizardDialog.h"

namespace project_wizard_dialog_test {

using namespace orbisane;
using namespace orbisane::testing;
using orbisane::views::ProjectWizardDialog;

namespace {

class ProjectWizardDialogTest : public ::testing::Test {
 protected:
  // Focus events depend on the window being active, so this waits for that before a test touches
  // an input. It uses EXPECT because an ASSERT cannot return out of a constructor; the test body
  // still runs after a failure here.
  ProjectWizardDialogTest() {
    wizard.show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&wizard));
  }

  QLineEdit* input(const char* name) { return child<QLineEdit>(wizard, name); }

  // Takes the first button with exactly this text, whichever step is current and whether or not it
  // is shown: Finish can be looked up while only Next is on screen. Without a match it records a
  // failure and returns null.
  QAbstractButton* button(const QString& text) {
    for (auto* candidate : wizard.findChildren<QAbstractButton*>()) {
      if (candidate->text() == text) return candidate;
    }
    ADD_FAILURE() << "no button " << text.toStdString();
    return nullptr;
  }

  // Steps count from 0 here but from 1 on screen: clickStep(4) goes for the last of the five
  // steps, and step 0 reads "Step 1 / 5".
  void clickStep(int step) {
    QTest::mouseClick(child<QWidget>(wizard, QStringLiteral("project-wizard-step-%1").arg(step)),
                      Qt::LeftButton);
  }

  // Types into the country or city input as the user does, starting from an empty text.
  QListWidget* typeSuggesting(const char* inputName, const char* listName, const QString& typed) {
    QLineEdit* field = input(inputName);
    field->setFocus();
    // Clearing by select-all and Backspace counts as a user's edit, while setText would not emit
    // textEdited. When the typed text is empty, this Backspace is the only key sent.
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, typed);
    return child<QListWidget>(wizard, listName);
  }

  static QStringList rowsOf(const QListWidget* list) {
    QStringList rows;
    for (int i = 0; i < list->count(); ++i) rows << list->item(i)->text();
    return rows;
  }

  // Chooses with Return in the input rather than by a click in the list. The cities on offer
  // depend on the country chosen at that moment, so "dub" gives Dubai under the default United
  // Arab Emirates.
  void pick(const char* inputName, const char* listName, const QString& typed) {
    typeSuggesting(inputName, listName, typed);
    QTest::keyClick(input(inputName), Qt::Key_Return);
  }

  // Works whichever step is current, since the fields are set directly. The blanks around the
  // email are deliberate: the result must come back without them. Without the city, the owner
  // step's check still fails with "City is required."
  void fillOwnerStep(bool withCity) {
    input("project-wizard-owner-name-field")->setText("Maya");
    input("project-wizard-owner-email-field")->setText(" maya@example.org ");
    if (withCity) pick("project-wizard-city-input", "project-wizard-city-suggestions", "dub");
  }

  // Empty while the message bar is hidden, so comparing with a text checks both that the bar is
  // shown and what it says.
  QString message() const { return shownMessage(wizard, "project-wizard-message"); }

  ProjectWizardDialog wizard;
};

TEST_F(ProjectWizardDialogTest, StartsOnTheProjectStep) {
  EXPECT_EQ(wizard.size(), QSize(980, 660));
  EXPECT_EQ(wizard.step(), 0);
  EXPECT_EQ(child<QLabel>(wizard, "project-wizard-step-counter")->text(), "Step 1 / 5");
  EXPECT_EQ(input("project-wizard-project-name-field")->text(), "New Project");
  EXPECT_EQ(input("project-wizard-country-input")->text(), "United Arab Emirates");
  EXPECT_EQ(input("project-wizard-city-input")->text(), "");
  EXPECT_FALSE(button("Start")->isEnabled());
  EXPECT_FALSE(button("Previous")->isEnabled());
  // isVisibleTo asks whether the button is hidden within the wizard, apart from whether the wizard
  // itself is on screen.
  EXPECT_TRUE(button("Next")->isVisibleTo(&wizard));
  EXPECT_FALSE(button("Finish")->isVisibleTo(&wizard));
  EXPECT_EQ(input("project-wizard-app-password-field")->echoMode(), QLineEdit::Password);
}

TEST_F(ProjectWizardDialogTest, AClickOnALaterStepChecksEveryStepBeforeIt) {
  // Step 0 passes with its default project name and step 1 fails for lack of an owner. The refused
  // jump leaves the wizard on step 0 instead of moving it to the failing step.
  clickStep(4);  // a project name but no owner
  EXPECT_EQ(wizard.step(), 0);
  EXPECT_EQ(message(), "Owner name is required.");

  clickStep(1);
  EXPECT_EQ(wizard.step(), 1);
  input("project-wizard-owner-name-field")->setText("Maya");
  QTest::mouseClick(button("Next"), Qt::LeftButton);
  EXPECT_EQ(message(), "Enter a valid email address.");
  EXPECT_EQ(wizard.step(), 1);

  input("project-wizard-project-name-field")->setText("   ");
  clickStep(0);  // an earlier step: no check
  EXPECT_EQ(wizard.step(), 0);
  // The blank project name and the missing email would both fail now; the message is that of the
  // earlier step.
  clickStep(3);
  EXPECT_EQ(message(), "Project name is required.");
  EXPECT_EQ(wizard.step(), 0);
  EXPECT_EQ(child<QLabel>(wizard, "project-wizard-step-counter")->text(), "Step 1 / 5");
}

TEST_F(ProjectWizardDialogTest, FinishReportsTheFirstFailureThenCloses) {
  fillOwnerStep(false);
  clickStep(1);
  clickStep(4);
  EXPECT_EQ(message(), "City is required.");
  EXPECT_EQ(wizard.step(), 1);

  clickStep(1);
  pick("project-wizard-city-input", "project-wizard-city-suggestions", "dub");
  clickStep(4);
  ASSERT_EQ(wizard.step(), 4);
  // Three characters are one too few. The refused Finish must leave the dialog open and without a
  // result.
  input("project-wizard-app-password-field")->setText("abc");
  QTest::mouseClick(button("Finish"), Qt::LeftButton);
  EXPECT_EQ(message(), "App user password must be at least 4 characters.");
  EXPECT_FALSE(wizard.wizardResult().has_value());
  EXPECT_TRUE(wizard.isVisible());

  input("project-wizard-app-password-field")->setText("ab  ");  // blanks count
  QTest::mouseClick(button("Finish"), Qt::LeftButton);
  ASSERT_TRUE(wizard.wizardResult().has_value());
  EXPECT_FALSE(wizard.isVisible());
  const ProjectWizardResult& r = *wizard.wizardResult();
  EXPECT_EQ(r.projectName(), "New Project");
  EXPECT_EQ(r.ownerEmail(), "maya@example.org");
  EXPECT_EQ(r.ownerCountry(), "United Arab Emirates");
  EXPECT_EQ(r.ownerCity(), "Dubai");
  EXPECT_EQ(r.latitude(), "25.2048");
  EXPECT_EQ(r.longitude(), "55.2708");
  EXPECT_EQ(r.timezone(), "Asia/Dubai");
  EXPECT_EQ(r.password(), "ab  ");
  // Nothing from here on was entered by the test, so these are the wizard's defaults.
  EXPECT_EQ(r.username(), "android");
  EXPECT_EQ(r.displayName(), "Android Panel");
  EXPECT_EQ(r.sipExtension(), "1001");
  EXPECT_EQ(r.idleSeconds(), 60);
  EXPECT_TRUE(r.idleReturnEnabled());
  EXPECT_TRUE(r.timeServerEnabled());
  EXPECT_EQ(r.cloudPolicy(), "Local");
}

TEST_F(ProjectWizardDialogTest, CountrySuggestionsFollowTheTypedText) {
  clickStep(1);
  struct Case {
    const char* typed;
    int rows;
    QStringList first;
    int height;
  };
  // Matching ignores case and finds the text anywhere in the name: "a" finds Qatar. The list is 36
  // high per row plus 2, so 3 rows give 110, but it stops at 220: the 35 rows of "a" would
  // otherwise need 1262.
  const Case cases[] = {
      {"united", 3, {"United Arab Emirates", "United Kingdom", "United States"}, 3 * 36 + 2},
      {"UNITED K", 1, {"United Kingdom"}, 36 + 2},
      {"", 42, {"United Arab Emirates", "Saudi Arabia", "Qatar"}, 220},
      {"a", 35, {"United Arab Emirates", "Saudi Arabia", "Qatar"}, 220},
  };
  for (const Case& c : cases) {
    QListWidget* list =
        typeSuggesting("project-wizard-country-input", "project-wizard-country-suggestions", c.typed);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isVisible()) << c.typed;
    EXPECT_EQ(list->count(), c.rows) << c.typed;
    EXPECT_EQ(rowsOf(list).mid(0, 3), c.first) << c.typed;
    EXPECT_EQ(list->height(), c.height) << c.typed;
    EXPECT_EQ(list->width(), 300);
  }
  // Without a match the list is hidden, not shown empty.
  typeSuggesting("project-wizard-country-input", "project-wizard-country-suggestions", "zz");
  EXPECT_FALSE(child<QListWidget>(wizard, "project-wizard-country-suggestions")->isVisible());
}

TEST_F(ProjectWizardDialogTest, ACityFillsTheCoordinatesAndAnotherCountryClearsIt) {
  clickStep(1);
  pick("project-wizard-country-input", "project-wizard-country-suggestions", "qat");
  EXPECT_EQ(input("project-wizard-country-input")->text(), "Qatar");
  QListWidget* cities = typeSuggesting("project-wizard-city-input", "project-wizard-city-suggestions", "");
  EXPECT_EQ(rowsOf(cities), (QStringList{"Doha", "Al Rayyan"}));
  // An item view takes mouse events on its viewport, and visualItemRect is in viewport
  // coordinates, so the click must go there and not to the list itself.
  QTest::mouseClick(cities->viewport(), Qt::LeftButton, {}, cities->visualItemRect(cities->item(0)).center());
  EXPECT_EQ(input("project-wizard-city-input")->text(), "Doha");
  EXPECT_EQ(input("project-wizard-latitude-field")->text(), "25.2854");
  EXPECT_EQ(input("project-wizard-longitude-field")->text(), "51.5310");

  // Typing alone changes nothing: leaving the input shows the chosen country again.
  typeSuggesting("project-wizard-country-input", "project-wizard-country-suggestions", "Ger");
  input("project-wizard-owner-name-field")->setFocus();
  EXPECT_EQ(input("project-wizard-country-input")->text(), "Qatar");
  EXPECT_EQ(input("project-wizard-city-input")->text(), "Doha");

  // Choosing another country clears the city but leaves the coordinates: Doha's stay in the fields
  // under Oman.
  pick("project-wizard-country-input", "project-wizard-country-suggestions", "oman");
  EXPECT_EQ(input("project-wizard-city-input")->text(), "");
  EXPECT_EQ(input("project-wizard-latitude-field")->text(), "25.2854");
  EXPECT_EQ(input("project-wizard-longitude-field")->text(), "51.5310");
  // With a valid name and email in place, the cleared city is the one check left to fail.
  fillOwnerStep(false);
  QTest::mouseClick(button("Next"), Qt::LeftButton);
  EXPECT_EQ(message(), "City is required.");
}

TEST_F(ProjectWizardDialogTest, TheRemoteNoteShowsOnlyForLocalAndRemote) {
  // Without a complete owner step, city included, the jump to step 2 would be refused.
  fillOwnerStep(true);
  clickStep(2);
  ASSERT_EQ(wizard.step(), 2);
  auto* connection = wizard.findChild<QComboBox*>();
  ASSERT_NE(connection, nullptr);
  auto* note = child<QLabel>(wizard, "project-wizard-remote-note");
  struct Case {
    const char* choice;
    bool noteShown;
  };
  // "Local + Remote" comes twice so that the note is also seen to return after it was hidden. The
  // texts must match the entries exactly: setCurrentText leaves a non-editable box unchanged when
  // it finds no such entry.
  for (const Case& c : {Case{"Local + Remote", true}, Case{"Cloud", false}, Case{"Local + Cloud", false},
                        Case{"Local + Remote", true}, Case{"Local", false}}) {
    connection->setCurrentText(c.choice);
    EXPECT_EQ(note->isVisibleTo(&wizard), c.noteShown) << c.choice;
  }
  EXPECT_TRUE(note->text().startsWith("Remote access requires two ports forwarded"));
  EXPECT_EQ(connection->count(), 4);
}

TEST_F(ProjectWizardDialogTest, CancelAndCloseGiveNoResult) {
  fillOwnerStep(true);
  QTest::mouseClick(button("Cancel"), Qt::LeftButton);
  EXPECT_FALSE(wizard.isVisible());
  EXPECT_FALSE(wizard.wizardResult().has_value());

  // The close button needs a wizard of its own, because Cancel has already closed the first one.
  ProjectWizardDialog second;
  second.show();
  QTest::mouseClick(child<QWidget>(second, "project-wizard-close-button"), Qt::LeftButton);
  EXPECT_FALSE(second.isVisible());
  EXPECT_FALSE(second.wizardResult().has_value());
}

// Tearing the wizard down while the country input has the focus and its suggestions are open: the
// input's focus-out reads the wizard's form, so the form must outlive every child widget.
TEST(ProjectWizardDialogTeardown, WithTheFocusInTheCountryField) {
  // Covers both orders: deleting the wizard while it is still shown, and deleting it after a
  // close.
  for (const bool closedFirst : {false, true}) {
    auto* wizard = new ProjectWizardDialog;
    wizard->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(wizard));
    QLineEdit* country = child<QLineEdit>(*wizard, "project-wizard-country-input");
    country->setFocus();
    country->selectAll();
    QTest::keyClicks(country, "Om");
    ASSERT_TRUE(country->hasFocus());
    // A QPointer turns null when its object is destroyed, so the check after the delete shows that
    // the list went with the wizard.
    const QPointer<QListWidget> suggestions =
        child<QListWidget>(*wizard, "project-wizard-country-suggestions");
    ASSERT_TRUE(suggestions && suggestions->isVisible());
    if (closedFirst) wizard->close();
    delete wizard;
    EXPECT_TRUE(suggestions.isNull()) << closedFirst;
  }
}

}  // namespace

}  // namespace project_wizard_dialog_test
