/*
 * Drives the gateway settings form through simulated keys and clicks, then checks three places:
 * the widgets, the project held by the editing state, and the JSON file on disk. The helpers look
 * widgets up by object name and flatten the grid into names or captions, so a whole view can be
 * compared with one list. Edits travel from the form through its callbacks into the state's
 * project, and from there into the file by autosave, an explicit save or tear-down. Whatever is to
 * happen inside the modal users dialog must be queued before the button that opens it is clicked.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "WidgetLookup.h"
#include "document/EditorShellPageState.h"
#include "services/ProjectFileService.h"
#include "support/DueActions.h"
#include "support/RichProjectFixture.h"
#include "support/TempHome.h"
#include "utils/Pbkdf2.h"
#include "views/gateway/GatewayPropertiesForm.h"
#include "views/gateway/UsersDialog.h"
#include "views/inspector/PropertiesPaneForms.h"

namespace gateway_properties_form_test {

using namespace orbisane;
using orbisane::document::EditorShellPageState;
using orbisane::forms::ReportedHelp;
using orbisane::views::gateway::GatewayFormCallbacks;
using orbisane::views::gateway::GatewayPropertiesForm;
using orbisane::views::gateway::UsersDialog;
namespace fs = std::filesystem;

namespace {

// Callers look a widget up again after each step that may rebuild the grid, as a pointer taken
// before a rebuild can dangle. Pointers are held on to just where the test is about the widget
// staying the same.
template <typename T>
T* find(QWidget& form, const QString& name) {
  return orbisane::testing::childNamed<T>(form, name);
}

// Takes the bare key, so "system-name" finds the line edit "gateway-property-system-name".
QLineEdit* field(QWidget& form, const char* key) {
  return find<QLineEdit>(form, QString("gateway-property-") + key);
}

// The key gets the same prefix as in field(). The text replaces what the field held instead of
// being added to it.
void typeInto(QWidget& form, const char* key, const QString& text) {
  orbisane::testing::typeOver(form, QString("gateway-property-") + key, text);
}

// Picks the entry of a choice as the user does, with the keyboard (a pick rebuilds the grid).
void pick(QWidget& form, const char* key, const QString& text) {
  const QString name = QString("gateway-property-") + key;
  // The bound keeps a choice that ignores the keys from looping for ever. Arrival is tested at the
  // start of a pass, so eight passes cover a target up to seven entries away. Going from entry 0
  // to entry 2 takes two Down keys and a third pass that returns.
  for (int guard = 0; guard < 8; ++guard) {
    // The box is looked up in each pass because the previous key may have rebuilt the grid and
    // replaced it.
    auto* box = find<QComboBox>(form, name);
    const int target = box->findText(text);
    // A fatal assertion leaves this helper but not the test that called it, so the test's later
    // expectations still run and may fail as well.
    ASSERT_GE(target, 0) << text.toStdString();
    if (box->currentIndex() == target) return;
    QTest::keyClick(box, box->currentIndex() < target ? Qt::Key_Down : Qt::Key_Up);
  }
  FAIL() << "could not pick " << text.toStdString();
}

// The widgets named "gateway-..." under the layout, in the order they stand (the grid's rows,
// headers and notice stand in the form builder's rows).
void collectGridLines(QLayout* layout, std::vector<QWidget*>& lines) {
  // Walks depth first, so lines come out in layout order however deeply the form builder nests
  // them. A matching widget is taken whole and not searched further, which keeps the editors
  // inside a row from being listed as lines of their own. Items that are neither widget nor
  // layout, such as spacers, are passed over.
  for (int i = 0; i < layout->count(); ++i) {
    QLayoutItem* item = layout->itemAt(i);
    if (QWidget* widget = item->widget()) {
      if (widget->objectName().startsWith("gateway-")) {
        lines.push_back(widget);
      } else if (widget->layout() != nullptr) {
        // A container without a "gateway-" name is only a wrapper, so the walk goes on in its
        // layout.
        collectGridLines(widget->layout(), lines);
      }
    } else if (item->layout() != nullptr) {
      collectGridLines(item->layout(), lines);
    }
  }
}

std::vector<QWidget*> gridLines(QWidget& form) {
  std::vector<QWidget*> lines;
  // Starts at the scroll area's content widget, which leaves out what stands outside the grid,
  // such as the view buttons.
  collectGridLines(find<QScrollArea>(form, "gateway-property-grid")->widget()->layout(), lines);
  return lines;
}

// The names of the grid's rows, headers and notice in the order they stand.
std::vector<std::string> gridOrder(QWidget& form) {
  std::vector<std::string> names;
  for (QWidget* line : gridLines(form)) names.push_back(line->objectName().toStdString());
  return names;
}

// The grid as it reads: "[category]" for an expanded header, "[category +]" for a collapsed one,
// "(notice)" and each row's label.
std::vector<std::string> gridLabels(QWidget& form) {
  std::vector<std::string> out;
  for (QWidget* line : gridLines(form)) {
    const QString name = line->objectName();
    // The notice is tested first, because it has neither a header button nor a caption for the
    // branches below to read.
    if (name == "gateway-remote-access-notice") {
      out.emplace_back("(notice)");
    } else if (auto* header = line->findChild<QToolButton*>(name)) {
      const bool collapsed = header->arrowType() == Qt::RightArrow;
      out.push_back("[" + header->text().toStdString() + (collapsed ? " +]" : "]"));
    } else {
      // The caption as shown (a caption label is rich text: "Date &amp; Time").
      out.push_back(
          QTextDocumentFragment::fromHtml(line->findChild<QLabel*>()->text()).toPlainText().toStdString());
    }
  }
  return out;
}

// Tests whether the widget exists, not whether it is visible: the form leaves out the rows it does
// not show. Unlike find(), it is meant for widgets that may be absent.
bool shows(QWidget& form, const char* name) { return form.findChild<QWidget*>(name) != nullptr; }

// Runs drive on the users dialog once the form has opened it; it must close the dialog. The test fails
// when it ends before the form ran its event loop (support/DueActions.h).
void whenUsersDialogOpens(QWidget& form, std::function<void(UsersDialog&)> drive) {
  // Must be called before the click that opens the dialog. That click does not return until the
  // dialog closes, so the zero timer fires inside the dialog's own event loop, where drive can
  // reach it.
  QTimer::singleShot(
      0, &form,
      [&form, drive = std::move(drive), due = orbisane::testing::dueAction("driving the users dialog")] {
        // Marked first, so that a failing assertion further down is reported as itself and not
        // also as an action that never ran.
        orbisane::testing::markRan(due);
        auto* dialog = form.findChild<UsersDialog*>();
        ASSERT_NE(dialog, nullptr);
        drive(*dialog);
        // Closes a dialog that drive left open, for instance after a failed save. Otherwise the
        // click that opened it would never return and the test would hang. A fatal assertion
        // inside drive leaves only drive, so this line is still reached.
        if (dialog->isVisible()) dialog->reject();
      });
}

void typeInDialog(QWidget& dialog, const char* name, const QString& text) {
  orbisane::testing::typeOver(dialog, name, text);
}

// Reads the whole file in binary mode, so the search for secrets sees its bytes without newline
// conversion.
std::string fileText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The callbacks of a form that reports to the editing state, as the inspector hands them.
GatewayFormCallbacks callbacksOf(EditorShellPageState& state, orbisane::forms::HelpCallback onHelp) {
  // The callbacks act on the state passed in, so it has to outlive the form. The fixture ensures
  // this by holding the state as a member while the tests hold their forms as locals.
  return orbisane::views::gateway::gatewayFormCallbacks(orbisane::views::inspector::paneFormSite(
      state, std::move(onHelp), "server-gateway:main", nullptr, nullptr, state.liveGatewaySettings()));
}

// A form over the project of a real editing state, as the inspector builds it.
class GatewayFormWithState : public ::testing::Test {
 protected:
  // Gives the state a named project with a file path and one known gateway value, "Villa". Nothing
  // is written here, so the file appears only once an edit or an explicit save causes it.
  void SetUp() override {
    // Short enough to wait for in a test, yet long enough that an edit followed at once by
    // tearDown() is still unsaved at that moment.
    state.autosaveDelayMs = 50;
    ActiveProject header;
    header = header.with(&ActiveProject::name, "Villa Rosa");
    header = header.with(&ActiveProject::gateway, header.gateway().with(&GatewaySeed::systemName, "Villa"));
    header = header.with(&ActiveProject::file, ProjectFileService::fileFor("Villa Rosa"));
    state.project = header;
  }
  // Each call starts from the project's current settings, so making a form again shows whether
  // earlier edits reached the project. Help reports of all forms in a test gather in the same
  // list.
  std::unique_ptr<GatewayPropertiesForm> makeForm() {
    return std::make_unique<GatewayPropertiesForm>(
        state.project->gateway(),
        callbacksOf(state, [this](const ReportedHelp& help) { helps.push_back(help); }));
  }
  // Reads from disk and not from memory, so a save must have taken place before it is called.
  Json savedGateway() const { return ProjectFileService::load(state.project->file())["gateway"]; }

  // Declared before the state, so it is set up first and torn down last. File paths used by the
  // state therefore lie in the temporary home for the state's whole life.
  orbisane::testing::TempHome home;
  EditorShellPageState state{true};
  std::vector<ReportedHelp> helps;
};

}  // namespace

// With no settings to show, the form falls back on defaults and placeholders. Its snapshot must
// still equal a default GatewaySeed, which proves that the placeholders and preselected choices
// are not taken for entered values.
TEST(GatewayPropertiesForm, WithoutAProject) {
  EditorShellPageState state(false);
  std::vector<ReportedHelp> helps;
  GatewayPropertiesForm form(std::nullopt,
                             callbacksOf(state, [&](const ReportedHelp& h) { helps.push_back(h); }));
  form.show();
  EXPECT_EQ(field(form, "system-name")->text(), "");
  EXPECT_EQ(field(form, "system-name")->placeholderText(), "MSHOME");
  EXPECT_EQ(field(form, "deploy-token")->placeholderText(), "Paste from the gateway's Cloud page");
  EXPECT_EQ(field(form, "deploy-token")->echoMode(), QLineEdit::Password);
  EXPECT_EQ(find<QComboBox>(form, "gateway-property-cloud-policy")->currentText(), "Local");
  EXPECT_EQ(find<QComboBox>(form, "gateway-property-time-server-enabled")->currentText(), "Enabled");
  EXPECT_TRUE(shows(form, "gateway-property-date-time-group-address"));
  EXPECT_EQ(find<QPushButton>(form, "gateway-property-users")->text(), "Click to edit...");
  EXPECT_EQ(form.currentSnapshot(), GatewaySeed());

  // The first help report comes from the event loop and not from the constructor, so the test has
  // to wait for it. The count of two after the next click shows that it was sent once.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !helps.empty(); }, 5000));  // after the first frame, once
  EXPECT_EQ(helps[0].title, "System Name");
  EXPECT_TRUE(helps[0].text.startsWith("The friendly name shown for this gateway"));
  QTest::mouseClick(field(form, "deploy-token"), Qt::LeftButton);
  ASSERT_EQ(helps.size(), 2u);
  EXPECT_EQ(helps[1].title, "Deploy Token");
  // The click lands near the row's corner and not on its editor, so the row itself must report the
  // help.
  QTest::mouseClick(find<QWidget>(form, "gateway-row-timezone"), Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_EQ(helps.back().title, "Timezone");
  find<QToolButton>(form, "gateway-property-deploy-token-reveal")->click();
  EXPECT_EQ(field(form, "deploy-token")->echoMode(), QLineEdit::Normal);
}

TEST_F(GatewayFormWithState, ViewsTimeServerNoticeAndCollapsing) {
  auto form = makeForm();
  // Typed before the time server is switched off, so there is a value that hiding the row could
  // lose.
  typeInto(*form, "date-group-address", "0/0/31");
  pick(*form, "time-server-enabled", "Disabled");
  EXPECT_FALSE(shows(*form, "gateway-property-date-group-address"));
  EXPECT_FALSE(state.project->gateway().timeServerEnabled());
  // Hiding removes the editor but not the value. The snapshot therefore cannot be read from the
  // visible widgets alone, and switching the server on again brings "0/0/31" back.
  EXPECT_EQ(form->currentSnapshot().dateGroupAddress(), "0/0/31");  // kept while hidden
  pick(*form, "time-server-enabled", "Enabled");
  EXPECT_EQ(field(*form, "date-group-address")->text(), "0/0/31");

  EXPECT_FALSE(shows(*form, "gateway-remote-access-notice"));
  pick(*form, "cloud-policy", "Local + Remote");
  EXPECT_EQ(state.project->gateway().cloudPolicy(), "Local + Remote");
  auto order = gridOrder(*form);
  const auto policy = std::find(order.begin(), order.end(), "gateway-row-cloud-policy");
  ASSERT_NE(policy, order.end());
  // The notice belongs directly below the policy row. If that row were the last line, this would
  // read past the end, but the rows after it in the category rule that out.
  EXPECT_EQ(*(policy + 1), "gateway-remote-access-notice");
  EXPECT_TRUE(find<QLabel>(*form, "gateway-remote-access-notice")->text().contains("<b>8889/TCP</b>"));

  find<QToolButton>(*form, "gateway-category-Network")->click();
  // The notice stands in the Network category, so it goes with the category's rows although the
  // policy still asks for it.
  EXPECT_FALSE(shows(*form, "gateway-remote-access-notice"));
  EXPECT_FALSE(shows(*form, "gateway-row-local-ip"));
  EXPECT_EQ(find<QToolButton>(*form, "gateway-category-Network")->arrowType(), Qt::RightArrow);

  find<QToolButton>(*form, "gateway-view-alphabetical")->click();
  EXPECT_TRUE(find<QToolButton>(*form, "gateway-view-alphabetical")->isChecked());
  EXPECT_FALSE(find<QToolButton>(*form, "gateway-view-categorized")->isChecked());
  // The alphabetical view has neither headers nor notice, and it ignores collapsing: the Network
  // rows are back although that category is still closed. Rows sort by caption and not by object
  // name, and all 15 are here because the time server is on again.
  EXPECT_EQ(
      gridOrder(*form),
      (std::vector<std::string>{
          "gateway-row-cloud-policy", "gateway-row-date-group-address", "gateway-row-date-time-group-address",
          "gateway-row-deploy-token", "gateway-row-knx-address", "gateway-row-latitude",
          "gateway-row-local-ip", "gateway-row-location", "gateway-row-longitude", "gateway-row-public-ip",
          "gateway-row-system-name", "gateway-row-time-group-address", "gateway-row-time-server-enabled",
          "gateway-row-timezone", "gateway-row-users"}));
  find<QToolButton>(*form, "gateway-view-declaration-order")->click();
  EXPECT_EQ(gridOrder(*form).front(), "gateway-row-system-name");
  EXPECT_EQ(gridOrder(*form).size(), 15u);
  find<QToolButton>(*form, "gateway-view-categorized")->click();
  // The collapsed state outlives a visit to the other two views.
  EXPECT_FALSE(shows(*form, "gateway-row-local-ip"));  // still collapsed
}

TEST_F(GatewayFormWithState, AnUnknownPolicyShowsEmptyAndIsKeptUntilPicked) {
  *state.project = state.project->with(&ActiveProject::gateway,
                                       state.project->gateway().with(&GatewaySeed::cloudPolicy, "Satellite"));
  auto form = makeForm();
  auto* box = find<QComboBox>(*form, "gateway-property-cloud-policy");
  EXPECT_EQ(box->currentText(), "");
  EXPECT_FALSE(state.isDirty);  // showing changes nothing
  // Editing a different field is the risky case: a form that wrote all its widgets back would
  // replace "Satellite" with the empty choice. The spaces around "Dubai" check that text is stored
  // as typed.
  typeInto(*form, "location", " Dubai ");
  EXPECT_EQ(state.project->gateway().cloudPolicy(), "Satellite");
  EXPECT_EQ(state.project->gateway().location(), " Dubai ");
}

// Typing in the form is an edit of the project: what was typed is there when Panel Studio or
// Diagnostics has replaced the column and the form is made again, and the saved file has it.
TEST_F(GatewayFormWithState, ATypedDeployTokenOutlivesTheFormAndIsSaved) {
  auto form = makeForm();
  EXPECT_FALSE(state.isDirty);
  typeInto(*form, "deploy-token", "tok-123");
  EXPECT_TRUE(state.isDirty);
  EXPECT_EQ(state.project->gateway().deployToken(), "tok-123");
  form.reset();  // the column goes

  form = makeForm();
  EXPECT_EQ(field(*form, "deploy-token")->text(), "tok-123");
  // Nothing here calls save, so the file can only come from autosave. The wait runs the event loop
  // its timer needs.
  ASSERT_TRUE(QTest::qWaitFor([&] { return fs::exists(state.project->file()); }, 5000));
  EXPECT_EQ(savedGateway()["deployToken"], "tok-123");

  typeInto(*form, "deploy-token", "tok-456");
  form.reset();
  // The second token is not waited for, so tearDown() has to write the pending edit itself.
  // Without that, the file would still hold "tok-123".
  state.tearDown();  // the window closes before the autosave delay is over
  EXPECT_EQ(savedGateway()["deployToken"], "tok-456");
}

// Each edit reaches the project as the fields it changed: a field the KNX engine form set meanwhile
// stays as it was set there.
TEST_F(GatewayFormWithState, AnEditChangesOnlyItsOwnFields) {
  auto form = makeForm();
  // The form is not told of the new address and still shows the old one. Were an edit to send the
  // form's whole snapshot, the next keystrokes would undo "1.1.7".
  state.updateKnxAddress("1.1.7");  // set in the KNX engine form while this form stays built
  typeInto(*form, "deploy-token", "tok-9");
  EXPECT_EQ(state.project->gateway().deployToken(), "tok-9");
  EXPECT_EQ(state.project->gateway().knxAddress(), "1.1.7");
  EXPECT_EQ(state.project->gateway().systemName(), "Villa");
}

// Typing key by key while the pane hands the project's settings back after each edit, as its redraw
// does: the field being typed in stays the same widget with its text, and every key reaches the project.
TEST_F(GatewayFormWithState, TypingKeyByKeyThroughTheRedrawsKeepsTheField) {
  *state.project = state.project->with(&ActiveProject::gateway,
                                       GatewaySeed::fromJson(orbisane::testing::richProjectMap()["gateway"]));
  auto form = makeForm();
  form->show();
  // This local hides the helper field() for the rest of the test, so the lookup in the loop has to
  // go through find().
  QLineEdit* field = find<QLineEdit>(*form, "gateway-property-system-name");
  // With all text selected, the first key replaces the old name and the others are appended to it.
  field->selectAll();
  for (const QChar key : QString("Villa-Test")) {
    QTest::keyClicks(field, QString(key));
    form->showSeed(state.project->gateway());
    // Compares pointers, since a rebuilt field with the same text would still lose focus and
    // cursor. It is fatal because the next key would otherwise go to a deleted widget.
    ASSERT_EQ(find<QLineEdit>(*form, "gateway-property-system-name"), field) << "rebuilt under the cursor";
  }
  EXPECT_EQ(field->text(), "Villa-Test");
  EXPECT_EQ(state.project->gateway().systemName(), "Villa-Test");
}

TEST_F(GatewayFormWithState, ANewSeedReloadsAndTheFormsOwnDoesNot) {
  auto form = makeForm();
  typeInto(*form, "deploy-token", "tok-1");
  QLineEdit* token = field(*form, "deploy-token");
  // The settings handed back equal what the form last reported, so it must keep its widgets.
  form->showSeed(state.project->gateway());  // what it reported itself
  EXPECT_EQ(field(*form, "deploy-token"), token);

  state.updateKnxAddress("1.1.250");  // set in the KNX engine's form
  form->showSeed(state.project->gateway());
  EXPECT_EQ(field(*form, "knx-address")->text(), "1.1.250");
  // The reload takes all fields from the project. The token survives because typing had already
  // put it there, not because the form held on to it.
  EXPECT_EQ(field(*form, "deploy-token")->text(), "tok-1");

  // A project without gateway settings must clear the fields, so nothing of the previous project
  // stays on show or gets into the new one.
  const ActiveProject other = ActiveProject{}.with(&ActiveProject::name, "Beach");
  state.setCreatedProject(other);
  form->showSeed(state.project->gateway());
  EXPECT_EQ(field(*form, "deploy-token")->text(), "");
  EXPECT_EQ(field(*form, "system-name")->text(), "");
}

TEST_F(GatewayFormWithState, UsersKeepTheirHashesThroughSaveAndReopenAndNoSecretIsSaved) {
  auto form = makeForm();
  // Queued first and run by the click further down, which returns only after the dialog has been
  // saved and closed.
  whenUsersDialogOpens(*form, [](UsersDialog& dialog) {
    find<QPushButton>(dialog, "users-add-button")->click();
    typeInDialog(dialog, "users-field-username", "anna");
    typeInDialog(dialog, "users-field-password", "Pw-Secret!1");
    typeInDialog(dialog, "users-field-pin", "PIN-4711!");
    typeInDialog(dialog, "users-field-sip-extension", "1007");
    QTest::mouseClick(find<QPushButton>(dialog, "users-save-button"), Qt::LeftButton);
  });
  find<QPushButton>(*form, "gateway-property-users")->click();
  EXPECT_EQ(find<QPushButton>(*form, "gateway-property-users")->text(),
            QString::fromUtf8("1 user · Click to edit..."));
  ASSERT_EQ(state.project->gateway().users().size(), 1u);
  // A copy taken before saving and reopening. The hashes and salts in the file are later compared
  // with it.
  const Json stored = state.project->gateway().users()[0];
  // The salt is read from the stored user, so the test needs no fixed hash: the same password and
  // salt must give the same digest.
  EXPECT_EQ(stored["passwordHash"],
            pbkdf2HmacSha256Hex("Pw-Secret!1", stored["passwordSalt"].get<std::string>()));
  EXPECT_EQ(stored["pinHash"], pbkdf2HmacSha256Hex("PIN-4711!", stored["pinSalt"].get<std::string>()));
  state.saveProject();

  ProjectEntry entry{"Villa Rosa", "", "", {}, state.project->file()};
  // Opening the entry loads the project from its file, so the second form sees only what was
  // saved.
  state.handleProjectOpened(entry);
  form = makeForm();
  whenUsersDialogOpens(*form, [](UsersDialog& dialog) {
    // The dialog has no plain password left to show, so a placeholder says that one is set. An
    // empty field then means "keep it", and the save below must succeed although the required
    // password is blank.
    EXPECT_EQ(find<QLineEdit>(dialog, "users-field-password")->placeholderText(), "password set");
    EXPECT_EQ(find<QLineEdit>(dialog, "users-field-pin")->placeholderText(), "PIN set");
    QTest::mouseClick(find<QPushButton>(dialog, "users-save-button"), Qt::LeftButton);  // valid as it is
    EXPECT_FALSE(dialog.isVisible());
  });
  find<QPushButton>(*form, "gateway-property-users")->click();
  typeInto(*form, "system-name", "Villa 2");
  state.saveProject();
  const Json saved = savedGateway()["users"][0];
  // Saving the dialog unchanged and then editing another field must not hash again. A new salt
  // alone would make these differ.
  for (const char* key : {"passwordAlgo", "passwordHash", "passwordSalt", "pinAlgo", "pinHash", "pinSalt"}) {
    EXPECT_EQ(saved[key], stored[key]) << key;
  }
  EXPECT_EQ(saved["password"], "");
  EXPECT_EQ(saved["sipExtension"], "1007");
  // No SIP password was typed, yet the saved user has one of 12 characters.
  EXPECT_EQ(saved["sipPassword"].get<std::string>().size(), 12u);

  // Looks through all files of the folder and not just the project's own, so a secret in a side
  // file would be found too.
  for (const auto& file : fs::directory_iterator(home.projectsFolder())) {
    const std::string text = fileText(file.path());
    EXPECT_EQ(text.find("Pw-Secret!1"), std::string::npos) << file.path();
    EXPECT_EQ(text.find("PIN-4711!"), std::string::npos) << file.path();
  }
}

// A PIN may be left out: a stored one can be taken away, while the required password cannot.
TEST_F(GatewayFormWithState, AStoredPinCanBeRemovedAndIsThenNoLongerSaved) {
  auto form = makeForm();
  whenUsersDialogOpens(*form, [](UsersDialog& dialog) {
    find<QPushButton>(dialog, "users-add-button")->click();
    typeInDialog(dialog, "users-field-username", "anna");
    typeInDialog(dialog, "users-field-password", "Pw-Secret!1");
    typeInDialog(dialog, "users-field-pin", "4711");
    QTest::mouseClick(find<QPushButton>(dialog, "users-save-button"), Qt::LeftButton);
  });
  find<QPushButton>(*form, "gateway-property-users")->click();
  // Makes sure there is a PIN to remove. Without it, the missing keys at the end would prove
  // nothing.
  ASSERT_TRUE(state.project->gateway().users()[0].contains("pinHash"));

  whenUsersDialogOpens(*form, [](UsersDialog& dialog) {
    EXPECT_EQ(dialog.findChild<QToolButton*>("users-field-password-remove"), nullptr);
    auto* remove = dialog.findChild<QToolButton*>("users-field-pin-remove");
    ASSERT_NE(remove, nullptr);
    // Removing is a step of its own because an empty field means "keep". The placeholder changes
    // to "Optional" at once, but the project changes only when the dialog is saved.
    remove->click();
    EXPECT_EQ(find<QLineEdit>(dialog, "users-field-pin")->placeholderText(), "Optional");
    QTest::mouseClick(find<QPushButton>(dialog, "users-save-button"), Qt::LeftButton);
  });
  find<QPushButton>(*form, "gateway-property-users")->click();
  state.saveProject();
  const Json saved = savedGateway()["users"][0];
  // The three PIN keys are gone and not merely empty, while the plain "pin" key stays as an empty
  // string. The password hash is checked too, so removing one secret does not take the other.
  for (const char* key : {"pinAlgo", "pinHash", "pinSalt"}) EXPECT_FALSE(saved.contains(key)) << key;
  EXPECT_EQ(saved["pin"], "");
  EXPECT_TRUE(saved.contains("passwordHash"));
}

// The grid's lines in each view, with the time server off and the remote-access notice on.
TEST_F(GatewayFormWithState, ViewsOfTheTimeServerNoticeAndCollapsedCategories) {
  *state.project = state.project->with(&ActiveProject::gateway,
                                       state.project->gateway().with(&GatewaySeed::timeServerEnabled, false));
  *state.project = state.project->with(
      &ActiveProject::gateway, state.project->gateway().with(&GatewaySeed::cloudPolicy, "Local + Remote"));
  auto form = makeForm();
  find<QToolButton>(*form, "gateway-view-declaration-order")->click();
  // Twelve lines: the 15 rows less the three group addresses that go with the time server. The
  // notice is missing although the policy asks for it, since only the categorized view shows it.
  EXPECT_EQ(gridLabels(*form),
            (std::vector<std::string>{"System Name", "Location", "Latitude", "Longitude", "Timezone",
                                      "Local IP Address", "Public / NAT IP", "KNX Individual Address",
                                      "Cloud Connection Policy", "Deploy Token", "Time Server", "Users"}));
  find<QToolButton>(*form, "gateway-view-categorized")->click();
  find<QToolButton>(*form, "gateway-category-Location (GPS)")->click();
  // A collapsed category keeps its header, marked "+", and loses just its own rows. Latitude,
  // Longitude and Timezone are gone, and the rest is as before.
  EXPECT_EQ(gridLabels(*form),
            (std::vector<std::string>{"[Gateway Properties]", "System Name", "Location", "[Location (GPS) +]",
                                      "[Network]", "Local IP Address", "Public / NAT IP",
                                      "KNX Individual Address", "Cloud Connection Policy", "(notice)",
                                      "Deploy Token", "Time Server", "[Access]", "Users"}));
  // A second click on the same header expands it again, so the next list has only Network
  // collapsed, with the notice gone along with its rows.
  find<QToolButton>(*form, "gateway-category-Location (GPS)")->click();
  find<QToolButton>(*form, "gateway-category-Network")->click();
  EXPECT_EQ(gridLabels(*form), (std::vector<std::string>{"[Gateway Properties]", "System Name", "Location",
                                                         "[Location (GPS)]", "Latitude", "Longitude",
                                                         "Timezone", "[Network +]", "[Access]", "Users"}));
}

TEST_F(GatewayFormWithState, AlphabeticalOrderIsCharacterCodeOrderAndAnUnknownPolicyHasNoNotice) {
  *state.project = state.project->with(
      &ActiveProject::gateway,
      state.project->gateway().with(&GatewaySeed::cloudPolicy, "Someday"));  // not an option: no notice
  auto form = makeForm();
  const auto categorized = gridLabels(*form);
  EXPECT_EQ(std::count(categorized.begin(), categorized.end(), "(notice)"), 0);
  find<QToolButton>(*form, "gateway-view-alphabetical")->click();
  // A shorter caption comes before a longer one that begins with it, so "Date" precedes "Date &
  // Time". A space has a lower code than any letter, so "Time Server" comes before "Timezone".
  EXPECT_EQ(gridLabels(*form),
            (std::vector<std::string>{"Cloud Connection Policy", "Date", "Date & Time", "Deploy Token",
                                      "KNX Individual Address", "Latitude", "Local IP Address", "Location",
                                      "Longitude", "Public / NAT IP", "System Name", "Time", "Time Server",
                                      "Timezone", "Users"}));
}

// The help of a row is its caption and the text of its row in the form's table.
TEST_F(GatewayFormWithState, APressedRowReportsItsOwnHelp) {
  auto form = makeForm();
  QTest::mouseClick(find<QWidget>(*form, "gateway-row-time-server-enabled"), Qt::LeftButton, {},
                    QPoint(10, 10));
  ASSERT_FALSE(helps.empty());
  EXPECT_EQ(helps.back().title, "Time Server");
  EXPECT_EQ(helps.back().text,
            "Whether this gateway broadcasts its current date and time over KNX (using the group addresses "
            "below) for other bus devices to synchronize to.");
  // Earlier reports are already in the list, so the header click is checked by the count staying
  // the same and not by an empty list.
  const std::size_t reported = helps.size();
  QTest::mouseClick(find<QToolButton>(*form, "gateway-category-Network"), Qt::LeftButton);
  EXPECT_EQ(helps.size(), reported);  // headers report no help
}

}  // namespace gateway_properties_form_test
