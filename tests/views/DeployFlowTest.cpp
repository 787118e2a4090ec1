/*
 * Drives the editor page through its Deploy action, from the toolbar to the reply of a fake
 * gateway or a refused connection. Most tests write a small project to a temporary home, open it
 * in an editor page and call the toolbar action; the deploy dialog then either appears at once or
 * follows the KNX check dialog. Tests that really deploy press the dialog's button, wait for
 * success or error, and then compare the dialog's state, the requests the gateway recorded and
 * sometimes the project file. Waiting goes through Qt's event loop, because the page and the
 * deploy make progress only while events are handled.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "DeployTestSupport.h"
#include "ModalWatcher.h"
#include "WidgetLookup.h"
#include "app/EditorShellPage.h"
#include "services/GatewayProjectSourceService.h"
#include "services/GatewayTokenHelp.h"
#include "services/ProjectFileService.h"
#include "support/FakeGateway.h"
#include "support/FileBytes.h"
#include "support/TempHome.h"
#include "views/deploy/DeployDialog.h"
#include "views/knx/KnxCheckDialog.h"

namespace deploy_flow_test {

using namespace orbisane;
using orbisane::app::EditorShellPage;
using orbisane::testing::childNamed;
using orbisane::testing::FakeGateway;
using orbisane::testing::kDeployWaitMs;
using orbisane::testing::ModalWatcher;
using orbisane::testing::pressDeploy;
using orbisane::testing::scriptHealthyGateway;
using orbisane::views::DeployDialog;
using orbisane::views::DeployState;
namespace fs = std::filesystem;

namespace {

// The smallest project these tests need: one page tied to one panel by panelId, with the caller's
// gateway map moved in unchanged. Keys such as objects are absent until a test adds them.
Json projectWithGateway(Json gateway) {
  return Json{{"name", "Villa"},
              {"gateway", std::move(gateway)},
              {"panels", Json::array({Json{{"id", "panel-1"}, {"name", "Hall"}}})},
              {"pages", Json::array({Json{{"id", "page-1"}, {"panelId", "panel-1"}}})}};
}

// The editor with the project of that map open, autosave on.
struct OpenEditor {
  // Declared before the page, so it is destroyed after it: members go in reverse order, and the
  // page is gone before its home is.
  orbisane::testing::TempHome home;
  fs::path file;
  std::unique_ptr<EditorShellPage> page;

  // The project is written to disk first and the page opens that file, so a test can later compare
  // what is in the editor with what is in the file.
  explicit OpenEditor(const Json& projectMap) {
    file = ProjectFileService::save(projectMap, "Villa");
    page = std::make_unique<EditorShellPage>(file, std::make_unique<document::EditorShellPageState>(true));
    page->resize(1280, 656);
    page->show();
    // An EXPECT, since gtest's fatal ASSERT macros return from the function and can't be used in a
    // constructor. If the project fails to load in time, the failure is recorded but the test body
    // still runs.
    EXPECT_TRUE(QTest::qWaitFor([&] { return state().project.has_value(); }, kDeployWaitMs));
  }
  document::EditorShellPageState& state() { return page->state(); }

  // Deploy in the top bar, and the dialog it opens.
  DeployDialog* pressDeployAction() {
    // There is no wait between the action and the lookup, so this suits only projects without open
    // KNX findings, where the dialog exists by the time the call returns. Callers still have to
    // check the result for null.
    page->handleToolbarAction("Deploy");
    auto* dialog = page->findChild<DeployDialog*>();
    EXPECT_NE(dialog, nullptr);
    if (dialog != nullptr) EXPECT_TRUE(dialog->isVisible());
    return dialog;
  }

  // A text snapshot of the project together with the live gateway settings, for before-and-after
  // comparison. Both values are dereferenced unchecked, so a project must be open.
  std::string projectText() {
    return state().buildProjectJson(*state().project, *state().liveGatewaySettings()).dump();
  }
};

// True for either outcome, so callers must still check which one it was; false means that the time
// ran out.
bool waitForOutcome(DeployDialog& dialog) {
  return QTest::qWaitFor(
      [&] {
        const DeployState state = dialog.state().state;
        return state == DeployState::success || state == DeployState::error;
      },
      kDeployWaitMs);
}

std::string unreachableText(const QString& base) {
  return ("Could not reach " + base + ". Check the gateway IP, Wi-Fi/network, and runtime service.")
      .toStdString();
}

// A project whose switch uses an address the imported ETS list does not know.
Json projectWithUnknownAddress() {
  // The tests using this project stop before pressing the dialog's deploy button, so nothing has
  // to listen at this address.
  Json map = projectWithGateway(Json{{"localIp", "127.0.0.1:1"}});
  // The list holds only 1/1/1 while the switch below uses 4/4/4, which gives exactly one finding.
  map["knxGroupAddresses"] = Json::array({Json{{"address", "1/1/1"}, {"name", "Hall"}, {"dpt", "1.001"}}});
  map["objects"] = Json::array({Json{{"id", "porch"},
                                     {"pageId", "page-1"},
                                     {"type", "switch"},
                                     {"label", "Porch"},
                                     {"groupAddress", "4/4/4"}}});
  return map;
}

// Looks at visibility and not just existence, because a closed dialog can still be a child of the
// editor. Null means that no check dialog is on screen.
views::knx::KnxCheckDialog* shownCheckDialog(QWidget& editor) {
  for (auto* dialog : editor.findChildren<views::knx::KnxCheckDialog*>("knx-check-dialog")) {
    if (dialog->isVisible()) return dialog;
  }
  return nullptr;
}

QString knxSummaryOf(DeployDialog& dialog) {
  return childNamed<QLabel>(dialog, "deploy-dialog-knx-summary")->text();
}

}  // namespace

TEST(DeployFlow, WithoutImportedAddressesTheDialogSaysTheKnxCheckDidNotRun) {
  OpenEditor editor(projectWithGateway(Json{{"localIp", "127.0.0.1:1"}}));
  DeployDialog* dialog = editor.pressDeployAction();
  ASSERT_NE(dialog, nullptr);
  // With no address list there is nothing to check against, so the deploy dialog opens directly
  // and carries the notice itself.
  EXPECT_EQ(shownCheckDialog(*editor.page), nullptr);
  EXPECT_TRUE(knxSummaryOf(*dialog).startsWith("KNX check not run"));
  EXPECT_NE(dialog->findChild<QWidget*>("deploy-dialog-knx-info"), nullptr);
}

// The findings come before the deploy dialog. A skip is saved with the project even when the user then
// goes back to fix; the next Deploy finds nothing left and counts the skip.
TEST(DeployFlow, TheKnxCheckComesFirstAndASkipIsSavedEvenWhenTheUserGoesBackToFix) {
  OpenEditor editor(projectWithUnknownAddress());
  // The action is called directly because pressDeployAction would fail here: it expects the deploy
  // dialog at once, and the check dialog comes first.
  editor.page->handleToolbarAction("Deploy");
  ASSERT_TRUE(QTest::qWaitFor([&] { return shownCheckDialog(*editor.page) != nullptr; }, kDeployWaitMs));
  // The button's name is a fixed prefix plus the finding's key: object id, field, address and
  // reason. The same key without the prefix is what the project file must hold below.
  const QString skip = "knx-check-skip-porch|Group Address|4/4/4|notInFile";
  childNamed<QPushButton>(*shownCheckDialog(*editor.page), skip)->click();
  // Looked up afresh after the skip: the check dialog has to be still open, even though its only
  // finding has just been skipped.
  childNamed<QPushButton>(*shownCheckDialog(*editor.page), "knx-check-fix")->click();
  ASSERT_TRUE(QTest::qWaitFor([&] { return shownCheckDialog(*editor.page) == nullptr; }, kDeployWaitMs));
  EXPECT_EQ(editor.page->findChild<DeployDialog*>(), nullptr);
  // Read back from disk, not from the editor's state, so this proves that the skip was really
  // saved.
  EXPECT_EQ(ProjectFileService::load(editor.file)["knxCheckSkipped"],
            Json::array({"porch|Group Address|4/4/4|notInFile"}));

  // The only finding is now skipped, so the check dialog no longer stands in between and the
  // direct helper works.
  DeployDialog* dialog = editor.pressDeployAction();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(knxSummaryOf(*dialog).contains("(1 skipped)")) << knxSummaryOf(*dialog).toStdString();
}

// Deploy anyway goes on to the dialog, whose summary speaks of the findings as left as they are.
TEST(DeployFlow, DeployAnywayOpensTheDialogWithTheFindingsLeftAsTheyAre) {
  OpenEditor editor(projectWithUnknownAddress());
  editor.page->handleToolbarAction("Deploy");
  ASSERT_TRUE(QTest::qWaitFor([&] { return shownCheckDialog(*editor.page) != nullptr; }, kDeployWaitMs));
  childNamed<QPushButton>(*shownCheckDialog(*editor.page), "knx-check-deploy-anyway")->click();
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return editor.page->findChild<DeployDialog*>() != nullptr; }, kDeployWaitMs));
  DeployDialog* dialog = editor.page->findChild<DeployDialog*>();
  EXPECT_EQ(knxSummaryOf(*dialog), "KNX check: 1 problem left as they are.");
  EXPECT_NE(dialog->findChild<QWidget*>("deploy-dialog-knx-info"), nullptr);
}

TEST(DeployFlow, WithoutAProjectItAsksForOneAndOpensTheProjectManager) {
  orbisane::testing::TempHome home;
  EditorShellPage page(std::nullopt, std::make_unique<document::EditorShellPageState>(true));
  page.resize(1280, 656);
  ModalWatcher watcher;
  // Set before the page is shown, because the project manager comes up by itself at start-up when
  // there is no project.
  watcher.closeNextModal();
  page.show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return watcher.seen == "project-manager-dialog"; },
                              kDeployWaitMs));  // start-up

  // Without this the wait below would pass at once on the name left over from start-up. The
  // watcher is also set again, as each call covers one modal dialog.
  watcher.seen.clear();
  watcher.closeNextModal();
  page.handleToolbarAction("Deploy");
  ASSERT_TRUE(QTest::qWaitFor([&] { return watcher.seen == "project-manager-dialog"; }, kDeployWaitMs));
  EXPECT_EQ(watcher.message, "Create or open a project first.");
  EXPECT_EQ(page.findChild<DeployDialog*>(), nullptr);
}

// The dialog is handed the address in its shown form and deploys to the base made from it: an https
// address stays https.
TEST(DeployFlow, TheDialogDeploysToTheShownFormOfTheGatewayAddress) {
  FakeGateway gateway;
  scriptHealthyGateway(gateway);
  const int closed = orbisane::testing::closedLocalPort();
  const struct {
    QString localIp;
    QString shown;
    DeployState outcome;
    std::string error;
  } cases[] = {
      {QStringLiteral("http://127.0.0.1:%1/admin").arg(gateway.port()), gateway.address(),
       DeployState::success, ""},
      {QStringLiteral("  127.0.0.1:%1 ").arg(gateway.port()), gateway.address(), DeployState::success, ""},
      {QStringLiteral("HTTPS://127.0.0.1:%1/admin?x=1").arg(closed),
       QStringLiteral("https://127.0.0.1:%1").arg(closed), DeployState::error,
       unreachableText(QStringLiteral("https://127.0.0.1:%1").arg(closed))},
  };
  for (const auto& c : cases) {
    OpenEditor editor(projectWithGateway({{"localIp", c.localIp.toStdString()}}));
    DeployDialog* dialog = editor.pressDeployAction();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->address(), c.shown) << c.localIp.toStdString();
    // One gateway serves all the cases and its request list keeps growing, so each case counts
    // only what it added.
    const std::size_t before = gateway.requests().size();
    pressDeploy(*dialog);
    ASSERT_TRUE(waitForOutcome(*dialog));
    EXPECT_EQ(dialog->state().state, c.outcome) << c.localIp.toStdString();
    EXPECT_EQ(dialog->state().errorText.value_or("").toStdString(), c.error);
    // A successful deploy makes two requests, the health check and the project post. The https
    // case goes to the closed port, so the fake gateway sees none.
    EXPECT_EQ(gateway.requests().size() - before, c.outcome == DeployState::success ? 2u : 0u);
  }
}

// The payload is the project as it stands when Deploy is pressed, gateway settings included, and its
// project copy is built with the same settings.
TEST(DeployFlow, DeployBuildsThePayloadFromTheProjectAtThatMoment) {
  FakeGateway gateway;
  scriptHealthyGateway(gateway);
  OpenEditor editor(projectWithGateway(
      {{"systemName", "Old"}, {"localIp", gateway.address().toStdString()}, {"deployToken", "tok"}}));
  DeployDialog* dialog = editor.pressDeployAction();
  ASSERT_NE(dialog, nullptr);

  // Edited after the dialog has opened: a payload built at opening time would still say "Old".
  GatewaySeed renamed = *editor.state().liveGatewaySettings();
  renamed = renamed.with(&GatewaySeed::systemName, "Hall gateway");
  editor.state().gatewayFormEdited(renamed);  // as the gateway form does, with the dialog open
  pressDeploy(*dialog);
  ASSERT_TRUE(waitForOutcome(*dialog));
  ASSERT_EQ(dialog->state().state, DeployState::success)
      << dialog->state().errorText.value_or("").toStdString();

  const auto requests = gateway.requests();
  // The health check is request 0 and the project post is request 1, which the checks below read.
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[1].headers.at("x-orbisane-deploy-token"), "tok");
  const Json payload = Json::parse(requests[1].body);
  EXPECT_EQ(payload["project"]["currentProject"]["name"], "Villa");
  EXPECT_EQ(payload["project"]["serverGateway"]["systemName"], "Hall gateway");
  // The embedded project copy must be the last key. This relies on Json keeping insertion order;
  // sorted by name, it would come before "project".
  EXPECT_EQ(std::prev(payload.end()).key(), "configuratorSource");
  const Json copy = ProjectFileService::parse(
      GatewayProjectSourceService::decodeFromDeploy(payload["configuratorSource"].get<std::string>()));
  EXPECT_EQ(copy["name"], "Villa");
  EXPECT_EQ(copy["gateway"]["systemName"], "Hall gateway");
  EXPECT_EQ(copy["gateway"].value("deployToken", ""), "");  // the token stays with the project
  EXPECT_EQ(dialog->state().byteCount, static_cast<qint64>(requests[1].body.size()));
}

// A deploy that fails, before or after the payload is built, leaves the project as it was: in the
// editor and in its file.
TEST(DeployFlow, AFailedDeployChangesNothingInTheProject) {
  FakeGateway gateway;
  scriptHealthyGateway(gateway);
  const int closed = orbisane::testing::closedLocalPort();
  const struct {
    Json gateway;
    std::vector<QString> stages;
    std::string error;
  } cases[] = {
      // Users are checked before the payload is built: the user's error shows, nothing goes out.
      {{{"localIp", gateway.address().toStdString()},
        {"users", Json::array({Json{{"id", "user-1"}, {"username", "ann"}, {"password", ""}}})}},
       {"Preparing project"},
       "The user \"ann\" has no password. Give every user a password in the gateway's users before "
       "deploying."},
      {{{"localIp", "127.0.0.1:" + std::to_string(closed)},
        {"users", Json::array({Json{{"id", "user-1"}, {"username", "ann"}, {"password", "s3cret"}}})}},
       {"Preparing project", "Finding gateway"},
       unreachableText(QStringLiteral("http://127.0.0.1:%1").arg(closed))},
  };
  for (const auto& c : cases) {
    OpenEditor editor(projectWithGateway(c.gateway));
    // Taken before the dialog opens, so a change made by opening it would be caught as well as one
    // made by the deploy.
    const std::string project = editor.projectText();
    const std::string fileBytes = orbisane::testing::readBytes(editor.file);
    const bool dirty = editor.state().isDirty;
    DeployDialog* dialog = editor.pressDeployAction();
    ASSERT_NE(dialog, nullptr);
    pressDeploy(*dialog);
    ASSERT_TRUE(waitForOutcome(*dialog));
    EXPECT_EQ(dialog->state().state, DeployState::error);
    EXPECT_EQ(childNamed<QLabel>(*dialog, "deploy-dialog-error-text")->text().toStdString(), c.error);
    std::vector<QString> stages;
    // The finished stages show how far the deploy got: the user without a password stops it after
    // the first, the closed port after the second.
    for (const auto& stage : dialog->state().finishedStages) stages.push_back(stage.label);
    EXPECT_EQ(stages, c.stages);
    EXPECT_EQ(editor.projectText(), project);
    EXPECT_EQ(editor.state().isDirty, dirty);
    EXPECT_EQ(orbisane::testing::readBytes(editor.file), fileBytes);
  }
  // The first case points at this gateway, so an empty list proves that its user check stopped the
  // deploy before even the health request.
  EXPECT_TRUE(gateway.requests().empty());
}

// A gateway that refuses the deploy token: the dialog keeps the gateway's own message and says what
// to fix and where; a project without a token (as one opened from the gateway is) is told it has
// none.
TEST(DeployFlow, ARefusedTokenSaysWhatToFixAndWhere) {
  using namespace orbisane::token_help;
  const struct {
    const char* token;
    FakeGateway::Reply reply;
    std::string error;
  } cases[] = {
      {"tok",
       {401, R"({"success":false,"error":"Unauthorized"})"},
       std::string("The gateway refused the project (HTTP 401): \"Unauthorized\"\n") + kWrongToken},
      {"",
       {401, R"({"success":false,"error":"Unauthorized"})"},
       std::string("The gateway refused the project (HTTP 401): \"Unauthorized\"\n") + kNoToken},
      {"tok", {403, "{}"}, std::string("Gateway returned 403.\n") + kWrongToken},
      {"tok",
       {401, ""},
       std::string("Gateway did not return a deploy response. Restart the gateway runtime and try again.\n") +
           kWrongToken},
  };
  // The first line of the expected text follows the reply: an error in the body is quoted with its
  // status, "{}" leaves just the status, and an empty body counts as no deploy response. The
  // second line follows the project's token: kNoToken when it is empty, otherwise kWrongToken.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    FakeGateway gateway;
    // The health check succeeds, so the failure can come only from the reply to the post.
    gateway.on("GET", "/health", {200, R"({"ok":true})"});
    gateway.on("POST", "/api/project", c.reply);
    OpenEditor editor(projectWithGateway(
        Json{{"localIp", gateway.address().toStdString()}, {"deployToken", std::string(c.token)}}));
    DeployDialog* dialog = editor.pressDeployAction();
    ASSERT_NE(dialog, nullptr);
    pressDeploy(*dialog);
    ASSERT_TRUE(waitForOutcome(*dialog));
    EXPECT_EQ(dialog->state().state, DeployState::error);
    auto* shownError = childNamed<QLabel>(*dialog, "deploy-dialog-error-text");
    ASSERT_NE(shownError, nullptr);
    EXPECT_TRUE(shownError->isVisible());
    EXPECT_EQ(shownError->text().toStdString(), c.error);
  }
}

}  // namespace deploy_flow_test
