// The Apple TV form: its fields, the text of its button, help, the dialog's records overlaid with the
// switch and label shown when it opened, "Create remote page" adding a page while the dialog stays
// open, a project that only shows the form and its dialog saving unchanged, and a TV found, paired and
// added through the test's gateway reaching the saved file.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "support/FakeGateway.h"
#include "support/FileBytes.h"
#include "support/RichProjectFixture.h"
#include "support/TempHome.h"
#include "views/EngineFormPane.h"
#include "views/WidgetLookup.h"
#include "views/appletv/AppleTvDialog.h"
#include "views/appletv/AppleTvPropertiesForm.h"
#include "views/controls/ToggleSwitch.h"
#include "views/gateway/GatewayCallRunner.h"
#include "views/inspector/PropertiesPane.h"

namespace apple_tv_properties_form_test {

using namespace orbisane;
using orbisane::testing::childNamed;
using orbisane::testing::readBytes;
using orbisane::views::appletv::AppleTvDialog;
using orbisane::views::appletv::AppleTvDialogRequest;

namespace {

// A null `appletv` leaves the key out of the project, which is how a project without any Apple TV
// settings looks. The gateway address and token are included because the dialog's calls go to that
// gateway, and the panel and page give a remote page a place to be added.
Json projectMap(Json appletv, const std::string& gatewayAddress = "127.0.0.1:8080") {
  Json map = Json{{"name", "Villa"},
                  {"panels", Json::array({Json{{"id", "panel-1"}, {"name", "Hall"}}})},
                  {"pages", Json::array({Json{{"id", "page-1"}, {"panelId", "panel-1"}}})},
                  {"gateway", Json{{"localIp", gatewayAddress}, {"deployToken", "tok-9"}}}};
  if (!appletv.is_null()) map["appletv"] = std::move(appletv);
  return map;
}

// Has no "enabled" on purpose, so the tests also cover the value used when it is left out. Tests
// that need a variant change a copy.
const Json kDen = {{"id", "appletv-2"}, {"name", "Den"}, {"key", "den"}, {"deviceId", "AA"}};

// Keeps both the form and its dialog in the hands of the test. The form is built by the real
// factory, but its opener stores the dialog in a member and shows it without blocking, so a test
// can press in the dialog and look at the form and the project in turn.
class AppleTvFormTest : public orbisane::testing::EngineFormPane {
 protected:
  AppleTvFormTest() : EngineFormPane("appletv", "server-interface:appletv") {}

  // The dialog goes first, because its callbacks lead into the state that the base class takes
  // down.
  void TearDown() override {
    dialog.reset();
    EngineFormPane::TearDown();
  }

  // The form as it is registered, but with the dialog kept by the test instead of run modally.
  void open(Json appletv = nullptr, const std::string& gatewayAddress = "127.0.0.1:8080") {
    // A dialog from an earlier open still has callbacks into the project shown before, so it is
    // dropped before the new project is loaded.
    dialog.reset();
    show(projectMap(std::move(appletv), gatewayAddress), "Villa",
         views::appletv::appleTvPropertiesForm([this](AppleTvDialogRequest request) {
           // Creating the remote page goes straight to the editing state. Only this callback is
           // replaced: the one that receives the dialog's records is still the form's own, which
           // is what the tests below check.
           request.onCreateRemote = [this](const AppleTvDevice& device) {
             state.createAppletvRemote(device);
           };
           request.parent = nullptr;  // kept by the test, also when the form goes
           dialog = std::make_unique<AppleTvDialog>(request);
           dialog->show();
         }));
  }
  void openDialog() {
    QTest::mouseClick(named("appletv-properties-open"), Qt::LeftButton);
    // A fatal assertion leaves only this helper, not the calling test.
    ASSERT_NE(dialog, nullptr);
  }
  template <class T = QWidget>
  T* inDialog(const QString& name) {
    return childNamed<T>(*dialog, name);
  }

  std::unique_ptr<AppleTvDialog> dialog;
};

TEST(AppleTvButtonText, CountsEveryTvEnabledOrNot) {
  struct Case {
    Json devices;
    std::string text;
  };
  // The switched-off copy keeps the same id as kDen. The last case still counts 2 devices, so the
  // count is the plain length of the list, with neither disabled nor repeated entries left out.
  // Only a count of exactly one uses "device".
  Json off = kDen;
  off["enabled"] = false;
  const std::vector<Case> cases = {
      {Json::array(), "Apple TVs (0 devices)"},
      {Json::array({kDen}), "Apple TVs (1 device)"},
      {Json::array({off}), "Apple TVs (1 device)"},
      {Json::array({kDen, off}), "Apple TVs (2 devices)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.devices.dump());
    EXPECT_EQ(views::appletv::appleTvButtonText(AppleTvSettings::fromJson(Json{{"devices", c.devices}})),
              c.text);
  }
}

TEST_F(AppleTvFormTest, TheDefaultsAsShownAndTheirSaveRules) {
  open();
  EXPECT_EQ(form->objectName(), "appletv-properties-list");
  EXPECT_EQ(named<QLabel>("appletv-properties-heading")->text(), "Apple TV");
  EXPECT_EQ(named<QLineEdit>("appletv-properties-label")->text(), "Apple TV");
  EXPECT_EQ(named<QPushButton>("appletv-properties-open")->text(), "Apple TVs (0 devices)");
  // One click gives true, so a project without Apple TV settings starts with the switch off.
  named<views::ToggleSwitch>("appletv-properties-enabled")->click();
  EXPECT_EQ(saved()["enabled"], true);
  QTest::keyClicks(named<QLineEdit>("appletv-properties-label"), " ");
  // The trailing space is kept: the label is stored as typed, not trimmed like the name of a TV.
  // The project is still dirty afterwards, so the typed label is waiting to be saved.
  EXPECT_EQ(held()["label"], "Apple TV ");
  EXPECT_TRUE(state.isDirty);
}

TEST_F(AppleTvFormTest, PressingAFieldShowsItsHelp) {
  open();
  struct Case {
    const char* control;
    const char* title;
    const char* textStart;
  };
  const Case cases[] = {
      {"appletv-properties-enabled", "Enabled", "Turns the Apple TV service on or off."},
      {"appletv-properties-label", "Label", "This service's own name, shown in the Server tree."},
      {"appletv-properties-open", "Apple TVs", "Find the Apple TVs on the gateway network"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    // Emptied for each case so that the last entry can only come from the press that follows.
    // Without it, a control that reports nothing would be judged by the help of the one before.
    helps.clear();
    dialog.reset();
    // Pressing the switch and the button also does their normal work, the button opening the
    // dialog. The help has to be reported all the same.
    QTest::mouseClick(named(c.control), Qt::LeftButton, {}, QPoint(4, 4));
    ASSERT_FALSE(helps.empty());
    EXPECT_EQ(helps.back().title, c.title);
    // Only the beginning is compared, so the rest of a help text can be reworded without touching
    // this test.
    EXPECT_TRUE(helps.back().text.startsWith(c.textStart)) << helps.back().text.toStdString();
  }
}

TEST_F(AppleTvFormTest, TheDialogsRecordsKeepTheSwitchAndLabelAndADisabledEngineStaysDisabled) {
  open(Json{{"enabled", false}, {"label", "TVs"}, {"devices", {kDen}}});
  openDialog();
  // Typing adds to the name, giving "Den 2". The dialog hands back its TVs, and the form must put
  // its own switch and label on top, or "enabled" and "TVs" would be lost on the first key.
  QTest::keyClicks(inDialog<QLineEdit>("appletv-device-name-appletv-2"), " 2");
  EXPECT_EQ(held()["enabled"], false);
  EXPECT_EQ(held()["label"], "TVs");
  EXPECT_EQ(held()["devices"][0]["name"], "Den 2");
  EXPECT_EQ(held()["devices"][0]["key"], "den");
  QTest::mouseClick(inDialog("appletv-device-remove-appletv-2"), Qt::LeftButton);
  // The button on the form is renewed while the dialog is still open, not only after it closes.
  EXPECT_EQ(named<QPushButton>("appletv-properties-open")->text(), "Apple TVs (0 devices)");
  EXPECT_EQ(held()["enabled"], false);
}

TEST_F(AppleTvFormTest, CreateRemotePageAddsAPageWhileTheDialogStaysOpen) {
  open(Json{{"devices", {kDen}}});
  state.selectPanel("panel-1");
  // Counted just before the dialog is used, so the check below holds whatever number of pages the
  // project began with.
  const std::size_t pagesBefore = state.pages.size();
  openDialog();
  QTest::mouseClick(inDialog("appletv-create-remote-appletv-2"), Qt::LeftButton);
  EXPECT_TRUE(dialog->isVisible());
  ASSERT_EQ(state.pages.size(), pagesBefore + 1);
  EXPECT_EQ(state.pages.back().name(), "Den remote");
  // The file is read without any save being asked for, so creating the page has to write the
  // project by itself.
  EXPECT_EQ(ProjectFileService::load(file)["pages"].size(), pagesBefore + 1);  // saved at once
  std::size_t keys = 0;
  // Only objects whose pageId is that of the new page count as its keys, so objects on other pages
  // cannot make up the number.
  for (const SmartObjectPtr& object : state.objects) {
    if (object->pageId == state.pages.back().id()) ++keys;
  }
  EXPECT_EQ(keys, 30u);
  // The dialog still works, and the form is still the same.
  QTest::keyClicks(inDialog<QLineEdit>("appletv-device-name-appletv-2"), "!");
  EXPECT_EQ(held()["devices"][0]["name"], "Den!");
}

// The pane shows the new page's form once the remote page is made: what the dialog hands back then
// still reaches the project, with the switch and label shown when it opened.
TEST_F(AppleTvFormTest, ChangesAfterTheFormWentAwayStillReachTheProject) {
  open(Json{{"enabled", false}, {"label", "TVs"}, {"devices", {kDen}}});
  openDialog();
  QTest::keyClicks(inDialog<QLineEdit>("appletv-device-name-appletv-2"), "1");
  EXPECT_EQ(held()["devices"][0]["name"], "Den1");
  // The form and its widgets are destroyed while the dialog lives on. The callback given to the
  // dialog must therefore not depend on them, and the second digit shows that it still works.
  form.reset();
  QTest::keyClicks(inDialog<QLineEdit>("appletv-device-name-appletv-2"), "2");
  EXPECT_EQ(held()["devices"][0]["name"], "Den12");
  // The switch changes after the name was edited twice. The name must remain "Den12", so each
  // record builds on the previous edits and not on the settings from when the dialog opened.
  QTest::mouseClick(inDialog("appletv-device-enabled-appletv-2"), Qt::LeftButton);
  EXPECT_EQ(held()["devices"][0]["name"], "Den12");
  EXPECT_EQ(held()["devices"][0]["enabled"], false);
  EXPECT_EQ(held()["enabled"], false);
  EXPECT_EQ(held()["label"], "TVs");
}

TEST_F(AppleTvFormTest, OpeningTheFormAndTheDialogChangesNothing) {
  // Deliberately untidy settings: a switch stored as text, an empty label, a number among the
  // devices, a TV with nothing but a padded name, and an unknown key. Cleaning up any of them
  // merely on opening would change the project.
  open(Json{{"enabled", "true"}, {"label", ""}, {"devices", {kDen, 5, {{"name", " x "}}}}, {"more", {1, 2}}});
  openDialog();
  // The dialog is left once through Save and once through Close. With nothing edited, neither may
  // count as a change.
  QTest::mouseClick(inDialog("appletv-save"), Qt::LeftButton);
  openDialog();
  QTest::mouseClick(inDialog("appletv-close"), Qt::LeftButton);
  settle();
  // Three levels are compared: the dirty flag, the project as it would be written, and the bytes
  // of the file. The last two would catch a change that was made without setting the flag.
  EXPECT_FALSE(state.isDirty);
  EXPECT_EQ(state.buildProjectJson(*state.project, state.project->gateway()).dump(), heldBefore);
  EXPECT_EQ(readBytes(file), fileBefore);
}

TEST_F(AppleTvFormTest, ATvFoundPairedAndAddedReachesTheSavedFile) {
  orbisane::testing::FakeGateway gateway;
  gateway.on("POST", "/api/gateway/appletv/discover",
             {200, R"({"devices":[{"id":"AA:1","name":"Living Room"}]})"});
  // The reply holds only the pairing id. The name and kind of the TV are not repeated, so the
  // dialog has to go on with what it already knows.
  gateway.on("POST", "/api/gateway/appletv/pair/start", {200, R"({"pairingId":"p-9"})"});
  gateway.on("POST", "/api/gateway/appletv/pair/finish", {200, R"({"success":true})"});
  open(nullptr, gateway.address().toStdString());
  openDialog();
  QTest::mouseClick(inDialog("appletv-find"), Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([this] { return dialog->findChild<QWidget*>("appletv-add-AA:1"); }, 30'000));
  auto* poll = new QTimer(dialog.get());
  poll->setInterval(10);
  QObject::connect(poll, &QTimer::timeout, [poll] {
    auto* pin = QApplication::activeModalWidget();
    if (pin == nullptr || pin->objectName() != "appletv-pin-dialog") return;
    // Stopped before typing, so that another tick during the key events cannot answer the same
    // dialog twice. The timer belongs to the dialog and goes with it.
    poll->stop();
    QTest::keyClicks(pin->findChild<QLineEdit*>("appletv-pin"), "1234");
    QTest::keyClick(pin->findChild<QLineEdit*>("appletv-pin"), Qt::Key_Return);
  });
  poll->start();
  QTest::mouseClick(inDialog("appletv-pair-remote-AA:1"), Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([this] { return !dialog->runner().busy(); }, 30'000));
  QTest::mouseClick(inDialog("appletv-add-AA:1"), Qt::LeftButton);
  QTest::mouseClick(inDialog("appletv-save"), Qt::LeftButton);
  // Saves at once instead of waiting for the autosave, so the file can be read on the next line.
  state.autosaveNow();
  EXPECT_EQ(
      saved()["devices"].dump(),
      R"([{"id":"appletv-1","name":"Living Room","key":"living_room","deviceId":"AA:1","enabled":true}])");
  // Four requests: the find, the start, the finish, and the discovery that follows a finished
  // pairing. Adding and saving send nothing to the gateway.
  EXPECT_EQ(gateway.requests().size(), 4u);
}

TEST(AppleTvFormInThePane, TheServerTreesAppleTvNodeShowsTheForm) {
  orbisane::testing::TempHome home;
  // Declared before the pane, which holds a reference to it, so it is destroyed after the pane.
  // The temporary home comes first and outlives both.
  document::EditorShellPageState state{false};
  views::inspector::PropertiesPane pane{state, [](const forms::ReportedHelp&) {}};
  state.openProjectMap(orbisane::testing::richProjectMap(), home.path() / "villa.json");
  pane.showSelection({"server-interface:appletv", std::nullopt, std::nullopt});
  ASSERT_NE(pane.currentForm(), nullptr);
  EXPECT_EQ(pane.currentFormKey(), "appletv-properties");
  EXPECT_NE(pane.currentForm()->findChild<QPushButton*>("appletv-properties-open"), nullptr);
  // The pane must show the real form, not the placeholder form whose title label is looked up
  // here.
  EXPECT_EQ(pane.currentForm()->findChild<QLabel*>("placeholder-form-title"), nullptr);
}

}  // namespace

}  // namespace apple_tv_properties_form_test
