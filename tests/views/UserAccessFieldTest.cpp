/*
 * Tests the choice of which users may use an object, first in the dialog alone and then through
 * the form field that opens it. The dialog gets the known users and the chosen ids, shows a tick
 * box for each, and hands back a list only after OK. The field reads the users from a scope placed
 * on the surrounding pane, shows the choice in its tooltip, and reports the dialog's list through
 * the form's callback. An empty list stands for all users, while an id without a matching user is
 * carried along until it is unticked.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <memory>
#include <vector>

#include "models/TableRecord.h"
#include "models/TableRecordDefinitions.h"
#include "views/ProjectManagerTestSupport.h"
#include "views/controls/ProjectUsersScope.h"
#include "views/controls/UserAccessDialog.h"
#include "views/controls/UserAccessField.h"
#include "views/forms/Controls.h"
#include "views/forms/FormBuilder.h"

namespace user_access_field_test {

using namespace orbisane;
using namespace orbisane::forms;
using orbisane::testing::onNextDialog;
using orbisane::views::UserAccessDialog;

namespace {

// One user's id differs from the name and the other's equals it. Widget names are made from the id
// and tooltips from the name, so Anna tells the two apart.
const std::vector<ProjectUserOption> kUsers = {{"u-anna", "Anna"}, {"ben", "ben"}};

// Box names consist of the dialog's key and the user's id, as in "k-ben", with "-stale-" in
// between for an id that no user has. A missing box is recorded as a failure under its name.
QCheckBox* box(QWidget& dialog, const char* name) {
  auto* found = dialog.findChild<QCheckBox*>(name);
  EXPECT_NE(found, nullptr) << name;
  return found;
}

// The assertion leaves only this helper when the button is missing; the calling test goes on with
// the failure recorded.
void press(QWidget& dialog, const char* name) {
  auto* button = dialog.findChild<QPushButton*>(name);
  ASSERT_NE(button, nullptr) << name;
  QTest::mouseClick(button, Qt::LeftButton);
}

// A small record with just a label and a user list, enough to drive the form. The field table is
// built on the first call and shared by later ones.
struct Switch : TableRecord<Switch> {
  std::string label;
  std::vector<std::string> restrictedUserIds;
  template <class R = Switch>
  static const auto& fields() {
    static const auto table =
        std::tuple{field("label", &R::label), field("restrictedUserIds", &R::restrictedUserIds)};
    return table;
  }
};

}  // namespace

TEST(UserAccessDialog, AStaleIdIsListedInRedTickedAndKeptAfterTheUsers) {
  // The stale id comes first in the input on purpose: the result checked below has it last, so the
  // order comes from the user list and not from the input.
  UserAccessDialog dialog(QString("k"), "Lamp", kUsers, {"gone", "u-anna"});
  EXPECT_EQ(dialog.objectName(), "k-dialog");
  EXPECT_EQ(dialog.windowTitle(), "User access: Lamp");
  EXPECT_TRUE(box(dialog, "k-u-anna")->isChecked());
  EXPECT_FALSE(box(dialog, "k-ben")->isChecked());
  QCheckBox* stale = box(dialog, "k-stale-gone");
  EXPECT_TRUE(stale->isChecked());
  EXPECT_EQ(stale->text(), "gone (user missing)");
  // Compared with the colour of an ordinary box and not with a fixed red, so the check does not
  // depend on the exact shade.
  EXPECT_NE(stale->palette().color(QPalette::WindowText),
            box(dialog, "k-ben")->palette().color(QPalette::WindowText));

  box(dialog, "k-ben")->click();
  press(dialog, "k-ok");
  // The result stays empty until the dialog is accepted, so it is checked before it is read.
  ASSERT_TRUE(dialog.result());
  EXPECT_EQ(*dialog.result(), (std::vector<std::string>{"u-anna", "ben", "gone"}))
      << "users in their order, then the stale ids";
}

// A user's name is shown as it is written: an "&" in it marks no shortcut letter, so Alt and the
// letter after it tick nothing.
TEST(UserAccessDialog, AnAmpersandInANameIsNoShortcut) {
  // Qt takes a single "&" in a button text as the mark of a shortcut letter. If the name were
  // passed on unchanged, Alt+D would tick "R&D".
  UserAccessDialog dialog(QString("k"), "", {{"u-rd", "R&D"}}, {});
  dialog.show();
  // Qt delivers shortcuts to the active window only. Without waiting for activation the key press
  // could do nothing, and the test would pass for the wrong reason.
  QApplication::setActiveWindow(&dialog);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  QCheckBox* user = box(dialog, "k-u-rd");
  QTest::keyClick(&dialog, Qt::Key_D, Qt::AltModifier);
  ASSERT_TRUE(QTest::qWaitFor([user] { return !user->isDown(); }));  // a shortcut's press lasts a moment
  EXPECT_FALSE(user->isChecked());
}

TEST(UserAccessDialog, SelectAllLeavesStaleIdsAndClearUnticksThemToo) {
  UserAccessDialog dialog(QString("k"), "", kUsers, {"gone"});
  // Without an object label the title also loses its colon.
  EXPECT_EQ(dialog.windowTitle(), "User access");
  box(dialog, "k-stale-gone")->click();  // unticked: stays listed
  press(dialog, "k-select-all");
  // chosenIds() follows the ticks as they stand, before OK is pressed. The stale id was unticked
  // by hand, and selecting all does not bring it back.
  EXPECT_EQ(dialog.chosenIds(), (std::vector<std::string>{"u-anna", "ben"}));
  EXPECT_FALSE(box(dialog, "k-stale-gone")->isChecked());
  box(dialog, "k-stale-gone")->click();
  EXPECT_EQ(dialog.chosenIds(), (std::vector<std::string>{"u-anna", "ben", "gone"}));
  press(dialog, "k-clear");
  EXPECT_FALSE(box(dialog, "k-stale-gone")->isChecked());
  EXPECT_FALSE(box(dialog, "k-u-anna")->isChecked());
  press(dialog, "k-ok");
  // The optional must hold an empty list here. That differs from the cancelled dialog, whose
  // optional holds nothing at all.
  EXPECT_EQ(dialog.result(), std::vector<std::string>{}) << "an empty list: all users again";
}

TEST(UserAccessDialog, CancelGivesNothingAndNoUsersSaysWhereToAddThem) {
  UserAccessDialog cancelled(QString("k"), "Lamp", kUsers, {"ben"});
  // A tick is changed before cancelling, to show that the change is dropped.
  box(cancelled, "k-ben")->click();
  press(cancelled, "k-cancel");
  EXPECT_FALSE(cancelled.result());

  UserAccessDialog empty(QString("k"), "Lamp", {}, {});
  QStringList texts;
  for (QLabel* label : empty.findChildren<QLabel*>()) texts << label->text();
  EXPECT_TRUE(texts.contains("There are no users yet. Add them in Gateway Properties > Users."));
  EXPECT_TRUE(empty.findChildren<QCheckBox*>().isEmpty());
  // With nobody to choose, OK still gives a list, an empty one, and not the missing result of a
  // cancel.
  press(empty, "k-ok");
  EXPECT_EQ(empty.result(), std::vector<std::string>{});

  // Without a key neither the dialog nor its boxes get an object name, so no partly built names
  // appear.
  UserAccessDialog unnamed(std::nullopt, "Lamp", kUsers, {});
  EXPECT_TRUE(unnamed.objectName().isEmpty());
  for (QCheckBox* tick : unnamed.findChildren<QCheckBox*>()) EXPECT_TRUE(tick->objectName().isEmpty());
}

TEST(UserAccessDialog, TheObjectsLabelIsShownAsTypedNotAsMarkup) {
  UserAccessDialog dialog(QString("k"), "Hall<br><b>Lamp</b>", kUsers, {});
  auto* title = dialog.findChild<QLabel*>("dialog-title");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->text(), "User access: Hall<br><b>Lamp</b>");
  // text() returns the string as it was set in either format, so only the format shows that the
  // tags are displayed literally.
  EXPECT_EQ(title->textFormat(), Qt::PlainText) << "a label that looks like markup is not rendered";
}

TEST(UserAccessField, ShowsWhoMayUseTheObjectAndReportsTheDialogsChoice) {
  QWidget pane;
  // The scope has to sit on the pane, since the field receives no user list of its own: the form
  // below is built without one.
  auto* scope = new views::ProjectUsersScope(&pane, kUsers);
  auto* layout = new QVBoxLayout(&pane);
  const FormTable<Switch> table = {
      row(&Switch::label, "Label", textField(), ""),
      row(&Switch::restrictedUserIds, "Users", userAccess(), "").named("restrict-users"),
  };
  std::vector<Switch> reports;
  Switch lamp;
  lamp.label = "Lamp";
  lamp.restrictedUserIds = {"u-anna", "gone"};
  layout->addWidget(buildForm(
      FormKey{"switch-properties"}, table, lamp,
      [&](const Switch& next, SaveRule) { reports.push_back(next); }, FormLayout{}, {}, &pane));
  pane.show();
  auto* field = pane.findChild<views::UserAccessField*>("switch-properties-restrict-users");
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->text(), "...");
  EXPECT_EQ(field->toolTip(), "Only: Anna, gone (user missing)");
  EXPECT_TRUE(field->property("restricted").toBool());
  // Renaming Anna reaches the tooltip without rebuilding the form. The id "gone" still has no user
  // and stays marked as missing.
  scope->setUsers({{"u-anna", "Anna B."}, {"ben", "ben"}});
  EXPECT_EQ(field->toolTip(), "Only: Anna B., gone (user missing)") << "follows the scope";

  // The typed text must show up in the dialog's title, which proves that the field reads the
  // form's current record and not the lamp it was built from.
  QTest::keyClicks(pane.findChild<QLineEdit*>("switch-properties-label"), " 2");
  // The handler is registered before the click that opens the dialog, because the reports are read
  // as soon as that click returns.
  onNextDialog("switch-properties-restrict-users-dialog", [](QDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "User access: Lamp 2") << "the label as it stands";
    EXPECT_TRUE(box(dialog, "switch-properties-restrict-users-stale-gone")->isChecked());
    box(dialog, "switch-properties-restrict-users-u-anna")->click();
    box(dialog, "switch-properties-restrict-users-stale-gone")->click();
    press(dialog, "switch-properties-restrict-users-ok");
  });
  QTest::mouseClick(field, Qt::LeftButton);
  ASSERT_FALSE(reports.empty());
  // Both ticked ids were removed, so the list is empty. The tooltip then changes to all users and
  // the restricted mark goes away.
  EXPECT_TRUE(reports.back().restrictedUserIds.empty());
  EXPECT_EQ(reports.back().label, "Lamp 2");
  EXPECT_EQ(field->toolTip(), "All users can use this object");
  EXPECT_FALSE(field->property("restricted").toBool());

  // The count is compared because a report that repeats the old values would otherwise go
  // unnoticed.
  const std::size_t before = reports.size();
  onNextDialog("switch-properties-restrict-users-dialog", [](QDialog& dialog) {
    box(dialog, "switch-properties-restrict-users-ben")->click();
    press(dialog, "switch-properties-restrict-users-cancel");
  });
  QTest::mouseClick(field, Qt::LeftButton);
  EXPECT_EQ(reports.size(), before) << "cancel reports nothing";
}

}  // namespace user_access_field_test
