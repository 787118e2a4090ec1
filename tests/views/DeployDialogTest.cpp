/*
 * Runs the deploy dialog against a local fake gateway and checks what it shows, what it sends and
 * when it may be closed. The tests build their inputs with inputsFor(), press Deploy, let the
 * event loop run until dialog.state() reaches the expected state, and then compare that state with
 * the widgets. A payload is either ready at once or held back by the test, which keeps the dialog
 * in its preparing stage. The gateway's replies have to be scripted before the press, and the
 * requests it recorded are the proof of what was sent.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPromise>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>

#include <memory>

#include "DeployTestSupport.h"
#include "WidgetLookup.h"
#include "services/GatewayDeployService.h"
#include "support/AwaitFuture.h"
#include "support/FakeGateway.h"
#include "support/MalformedGatewayAddresses.h"
#include "views/deploy/DeployDialog.h"

namespace deploy_dialog_test {

using namespace orbisane;
using orbisane::testing::childNamed;
using orbisane::testing::FakeGateway;
using orbisane::testing::kDeployWaitMs;
using orbisane::testing::pressDeploy;
using orbisane::testing::scriptHealthyGateway;
using orbisane::views::DeployDialog;
using orbisane::views::DeployDialogInputs;
using orbisane::views::DeployState;

namespace {

const Json kPayload = {
    {"schema", "raded-ezaz-azazovereviv"}, {"version", 1}, {"project", {{"name", "Villa"}}}};

// A payload that is ready at once.
std::function<QFuture<Json>()> readyPayload() {
  return [] { return QtFuture::makeReadyFuture(kPayload); };
}

// A payload whose preparing the test ends when it chooses.
struct HeldPayload {
  // Shared between the test and the callback, so that the test can finish the promise after the
  // dialog has taken its future. A QPromise can be moved but not copied, while std::function needs
  // a callable that can be copied; capturing the pointer meets that.
  std::shared_ptr<QPromise<Json>> promise = std::make_shared<QPromise<Json>>();
  std::function<QFuture<Json>()> callback() {
    return [promise = promise] {
      // The promise starts only when the dialog asks for the payload. It can be finished once, so
      // one HeldPayload serves a single deploy.
      promise->start();
      return promise->future();
    };
  }
  void deliver() {
    // The result has to be added before finish(), since a finished promise takes no more results.
    promise->addResult(kPayload);
    promise->finish();
  }
  void failWith(const char* message) {
    // Stores the exception in the future, from where the dialog receives it. Its message is the
    // text the error label is expected to show.
    promise->setException(std::make_exception_ptr(std::runtime_error(message)));
    promise->finish();
  }
};

// Fills in what a deploy needs and leaves the KNX fields at their defaults, which means no KNX
// line.
DeployDialogInputs inputsFor(const QString& address, std::function<QFuture<Json>()> payload) {
  DeployDialogInputs inputs;
  inputs.address = address;
  // The blanks around the token are deliberate: the success test expects the header to hold it
  // without them.
  inputs.deployToken = " t0ken ";
  inputs.payload = std::move(payload);
  return inputs;
}

QPushButton* button(DeployDialog& dialog, const char* name) { return childNamed<QPushButton>(dialog, name); }

// Keeps the event loop turning while it waits, which the dialog needs to make progress. It returns
// false when the time is up, so callers must check the result before they read the state.
bool waitForState(DeployDialog& dialog, DeployState state) {
  return QTest::qWaitFor([&] { return dialog.state().state == state; }, kDeployWaitMs);
}

// The stage list as shown: each row's label and, for a finished stage, its time.
std::vector<std::pair<QString, QString>> shownStages(DeployDialog& dialog) {
  std::vector<std::pair<QString, QString>> rows;
  auto* list = childNamed<QWidget>(dialog, "deploy-dialog-stages");
  // Only direct children count as rows, so a widget of the same name deeper down would not be
  // mistaken for a stage.
  for (QWidget* row : list->findChildren<QWidget*>("deploy-dialog-stage", Qt::FindDirectChildrenOnly)) {
    // A running stage has no time label, so its time comes back as an empty string instead of
    // failing the lookup.
    const auto* time = row->findChild<QLabel*>("deploy-dialog-stage-ms");
    rows.emplace_back(row->findChild<QLabel*>("deploy-dialog-stage-label")->text(),
                      time ? time->text() : QString());
  }
  return rows;
}

// The shown stages are the finished ones with their whole milliseconds, in order.
void expectFinishedStages(DeployDialog& dialog, const std::vector<QString>& labels) {
  const auto shown = shownStages(dialog);
  // The sizes are asserted before the loop because it indexes both lists. A failed assertion
  // leaves this helper only, not the test that called it.
  ASSERT_EQ(shown.size(), labels.size());
  ASSERT_EQ(dialog.state().finishedStages.size(), labels.size());
  // Once a deploy has ended, no stage may be left active, even if it ended with an error.
  EXPECT_FALSE(dialog.state().activeStage.has_value());
  for (std::size_t i = 0; i < labels.size(); ++i) {
    EXPECT_EQ(shown[i].first, labels[i]);
    EXPECT_EQ(dialog.state().finishedStages[i].label, labels[i]);
    // Allows digits followed by "ms" and nothing else, so "1.5ms" or "-1ms" would fail. The line
    // below then ties the shown number to the one in the state.
    EXPECT_TRUE(QRegularExpression("^\\d+ms$").match(shown[i].second).hasMatch())
        << shown[i].second.toStdString();
    EXPECT_EQ(shown[i].second, QString::number(dialog.state().finishedStages[i].milliseconds) + "ms");
  }
}

// Tells whether the widget can be seen, so the dialog must be shown first. A hidden widget is
// still found by name and gives false.
bool shown(DeployDialog& dialog, const char* name) { return childNamed<QWidget>(dialog, name)->isVisible(); }

QString textOf(DeployDialog& dialog, const char* name) { return childNamed<QLabel>(dialog, name)->text(); }

}  // namespace

TEST(DeployDialog, IdleAsksAndShowsTheKnxLine) {
  const struct {
    bool passed;
    const char* icon;
  } cases[] = {{true, "deploy-dialog-knx-passed"}, {false, "deploy-dialog-knx-info"}};
  for (const auto& c : cases) {
    DeployDialogInputs inputs = inputsFor("10.0.0.7:3127", readyPayload());
    inputs.knxSummary = "KNX check: 2 problems left as they are (1 skipped).";
    inputs.knxPassed = c.passed;
    DeployDialog dialog(inputs, nullptr);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Deploy to Gateway");
    // The stage list is hidden in this state, so the width is taken from the widget that holds it.
    EXPECT_EQ(childNamed<QWidget>(dialog, "deploy-dialog-stages")->parentWidget()->width(),
              DeployDialog::kContentWidth);
    EXPECT_EQ(textOf(dialog, "deploy-dialog-idle"), "Send this project to the gateway now?");
    EXPECT_TRUE(shown(dialog, "deploy-dialog-idle"));
    EXPECT_TRUE(shown(dialog, "deploy-dialog-knx-check"));
    EXPECT_EQ(textOf(dialog, "deploy-dialog-knx-summary"), inputs.knxSummary);
    EXPECT_NE(dialog.findChild<QLabel*>(c.icon), nullptr) << c.icon;
    // These parts exist from the start and are merely hidden. The KNX line differs: without a
    // summary it is not created at all, which is why the check at the end looks for a null
    // pointer.
    for (const char* hidden : {"deploy-dialog-stages", "deploy-dialog-success", "deploy-dialog-error"})
      EXPECT_FALSE(shown(dialog, hidden)) << hidden;
    EXPECT_EQ(button(dialog, "deploy-dialog-cancel")->text(), "Cancel");
    EXPECT_EQ(button(dialog, "deploy-dialog-deploy")->text(), "Deploy");
  }
  // Without a summary there is no KNX line.
  DeployDialog plain(inputsFor("10.0.0.7:3127", readyPayload()), nullptr);
  EXPECT_EQ(plain.findChild<QWidget*>("deploy-dialog-knx-check"), nullptr);
}

TEST(DeployDialog, AnUnreachableGatewayShowsTheStagesSoFarAndLetsDeployAgain) {
  // Nothing listens on this port, so the connection fails on this machine without touching a
  // network.
  const int port = orbisane::testing::closedLocalPort();
  DeployDialog dialog(inputsFor(QStringLiteral("127.0.0.1:%1").arg(port), readyPayload()), nullptr);
  dialog.show();
  pressDeploy(dialog);
  ASSERT_TRUE(waitForState(dialog, DeployState::error));

  // The stage that failed is listed with its time like a finished one. "Deploying" is missing
  // because the upload does not begin until the gateway has answered.
  expectFinishedStages(dialog, {"Preparing project", "Finding gateway"});
  EXPECT_TRUE(shown(dialog, "deploy-dialog-error"));
  EXPECT_EQ(textOf(dialog, "deploy-dialog-error-text"),
            QStringLiteral("Could not reach http://127.0.0.1:%1. Check the gateway IP, Wi-Fi/network, and "
                           "runtime service.")
                .arg(port));
  EXPECT_FALSE(shown(dialog, "deploy-dialog-success"));
  EXPECT_FALSE(shown(dialog, "deploy-dialog-idle"));
  EXPECT_TRUE(button(dialog, "deploy-dialog-deploy")->isEnabled());
  EXPECT_EQ(button(dialog, "deploy-dialog-deploy")->text(), "Deploy");
  EXPECT_TRUE(button(dialog, "deploy-dialog-cancel")->isEnabled());
  EXPECT_EQ(button(dialog, "deploy-dialog-cancel")->text(), "Cancel");
  EXPECT_TRUE(dialog.isVisible());  // a failure stays on screen

  // Deploy again starts afresh: the error goes while it runs, and comes back the same.
  pressDeploy(dialog);
  ASSERT_TRUE(waitForState(dialog, DeployState::error));
  // Two stages again and not four, so the list was emptied when the second run began.
  expectFinishedStages(dialog, {"Preparing project", "Finding gateway"});
}

TEST(DeployDialog, ASuccessShowsTheSizeSentAndClosesByItself) {
  FakeGateway gateway;
  scriptHealthyGateway(gateway);
  // A short delay, so that the test need not wait long for the dialog to close by itself.
  DeployDialog dialog(inputsFor(gateway.address(), readyPayload()), nullptr, {.closeDelayMs = 50});
  dialog.show();
  pressDeploy(dialog);
  ASSERT_TRUE(waitForState(dialog, DeployState::success));

  const auto requests = gateway.requests();
  // Exactly two requests in this order: the health check comes first, and the project is sent only
  // after it succeeded.
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].path, "/health");
  EXPECT_EQ(requests[1].path, "/api/project");
  EXPECT_EQ(requests[1].headers.at("x-orbisane-deploy-token"), "t0ken");
  // Compares the parsed body, so key order and spacing do not matter, only the content.
  EXPECT_EQ(Json::parse(requests[1].body), kPayload);
  // The size is taken from the bytes the gateway received, which makes it independent of what the
  // dialog counted.
  const auto size = static_cast<qint64>(requests[1].body.size());
  EXPECT_EQ(dialog.state().byteCount, size);
  expectFinishedStages(dialog, {"Preparing project", "Finding gateway", "Deploying"});
  EXPECT_TRUE(shown(dialog, "deploy-dialog-success"));
  EXPECT_EQ(textOf(dialog, "deploy-dialog-success-text"),
            "Deployed successfully - " + GatewayDeployService::formatBytes(size) + ".");
  EXPECT_FALSE(shown(dialog, "deploy-dialog-error"));
  EXPECT_EQ(button(dialog, "deploy-dialog-cancel")->text(), "Close");

  // The wait also keeps the event loop running, without which a delayed close could not happen.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.isVisible(); }, kDeployWaitMs));
  // Closing by itself after a success counts as accepted. Closing by the button, as in the next
  // test, gives Rejected even though the deploy succeeded, so the result code alone does not tell
  // a caller whether the project was sent.
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST(DeployDialog, CloseAfterASuccessClosesAtOnce) {
  FakeGateway gateway;
  scriptHealthyGateway(gateway);
  DeployDialog dialog(inputsFor(gateway.address(), readyPayload()), nullptr);
  dialog.show();
  pressDeploy(dialog);
  ASSERT_TRUE(waitForState(dialog, DeployState::success));
  // With the default delay the dialog is still open at this point, so it is the click below that
  // closes it.
  EXPECT_TRUE(dialog.isVisible());
  QTest::mouseClick(button(dialog, "deploy-dialog-cancel"), Qt::LeftButton);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST(DeployDialog, ClosedWhilePreparingNothingIsUploaded) {
  FakeGateway gateway;
  scriptHealthyGateway(gateway);
  HeldPayload payload;
  DeployDialog dialog(inputsFor(gateway.address(), payload.callback()), nullptr);
  dialog.show();
  pressDeploy(dialog);
  // The stage is active as soon as the press returns and stays so, because the payload is being
  // held back.
  ASSERT_EQ(dialog.state().activeStage, QString("Preparing project"));
  EXPECT_EQ(shownStages(dialog), (std::vector<std::pair<QString, QString>>{{"Preparing project", ""}}));
  EXPECT_EQ(button(dialog, "deploy-dialog-deploy")->text(), "Deploying...");

  // Calls done() directly, as the ways open to a user are refused while a deploy runs.
  dialog.done(QDialog::Rejected);  // the editor goes away, say
  payload.deliver();
  const QFuture<Json> delivered = payload.promise->future();
  // Waits until the payload has really arrived and then handles pending events, so that a
  // continuation in the dialog would have had its chance to start the upload.
  ASSERT_TRUE(QTest::qWaitFor([&] { return delivered.isFinished(); }, kDeployWaitMs));
  QCoreApplication::processEvents();
  // A request of the test's own, after the dialog had every chance to send its own.
  orbisane::testing::await(GatewayDeployService::checkHealth(gateway.baseUri()));
  const auto requests = gateway.requests();
  // One request means the test's own. Had the dialog gone on, its health check would have been
  // recorded as well.
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].path, "/health");
  EXPECT_EQ(dialog.state().state, DeployState::running);  // nothing more was shown either
}

// While a deploy runs nothing dismisses the dialog; before and after one, each of these does.
TEST(DeployDialog, OnlyAnIdleOrFinishedDialogCanBeDismissed) {
  // Each entry pairs a label for the failure message with a function that tries to dismiss the
  // dialog in that way, so the same sequence can be run for all four.
  const std::pair<const char*, std::function<void(DeployDialog&)>> ways[] = {
      {"Escape", [](DeployDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
      {"close glyph",
       [](DeployDialog& d) {
         QTest::mouseClick(childNamed<QToolButton>(d, "dialog-close-button"), Qt::LeftButton);
       }},
      {"click outside",
       [](DeployDialog& d) {
         QWidget* barrier = nullptr;
         // The barrier may appear a little after the dialog, so it is looked up again until it is
         // visible; the condition sets the pointer as it goes. An assertion that fails here ends
         // only this function.
         ASSERT_TRUE(QTest::qWaitFor([&] {
           return (barrier = d.findChild<QWidget*>("outside-click-barrier")) && barrier->isVisible();
         }));
         // A point near the barrier's corner, well away from a dialog in the middle of the large
         // editor window.
         QTest::mouseClick(barrier, Qt::LeftButton, {}, QPoint(5, 5));
       }},
      {"window close", [](DeployDialog& d) { d.close(); }},
  };
  for (const auto& [way, dismiss] : ways) {
    // The first round dismisses a dialog that has not started. The second presses Deploy, checks
    // that the dismissal is refused while it runs, lets the payload fail and then dismisses the
    // dialog in the same way.
    for (const bool failFirst : {false, true}) {
      // Declared before the dialog on purpose. The editor is its parent, and a parent deletes the
      // children it still has; the dialog, being on the stack, must therefore be destroyed first.
      QWidget editor;
      editor.setGeometry(0, 0, 1280, 720);
      editor.show();
      HeldPayload payload;
      // This address is not contacted: the payload is still being prepared when it fails, so
      // "Preparing project" remains the only stage.
      DeployDialog dialog(inputsFor("127.0.0.1:1", payload.callback()), &editor);
      dialog.show();
      if (failFirst) {
        pressDeploy(dialog);
        dismiss(dialog);
        EXPECT_TRUE(dialog.isVisible()) << way << " while running";
        EXPECT_FALSE(button(dialog, "deploy-dialog-cancel")->isEnabled());
        payload.failWith("The user \"ann\" has no password.");
        ASSERT_TRUE(waitForState(dialog, DeployState::error));
        EXPECT_EQ(textOf(dialog, "deploy-dialog-error-text"), "The user \"ann\" has no password.");
        expectFinishedStages(dialog, {"Preparing project"});
      }
      dismiss(dialog);
      EXPECT_FALSE(dialog.isVisible()) << way << (failFirst ? " after a failure" : " when idle");
    }
  }
}

// The gateway's own words are shown as they came, never rendered: no bold, no link, no picture.
TEST(DeployDialog, TheGatewaysErrorIsShownAsPlainText) {
  const std::vector<std::string> errors = {
      "<b>Disk full</b> on the gateway",
      "Update the runtime <a href=\"http://updates.example/\">here</a> first.",
      "<img src=\"x.png\">Project rejected &amp; kept",
      "<h1>Oops</h1><script>alert(1)</script>",
  };
  for (const std::string& error : errors) {
    FakeGateway gateway;
    gateway.on("GET", "/health", {200, R"({"ok":true})"});
    // Built with dump() so that quotes inside the messages are escaped and the body stays valid
    // JSON.
    gateway.on("POST", "/api/project", {500, Json{{"success", false}, {"error", error}}.dump()});
    DeployDialog dialog(inputsFor(gateway.address(), readyPayload()), nullptr);
    dialog.show();
    pressDeploy(dialog);
    ASSERT_TRUE(waitForState(dialog, DeployState::error)) << error;
    const auto* text = childNamed<QLabel>(dialog, "deploy-dialog-error-text");
    // A QLabel left at its automatic format would guess from the content and render text that
    // looks like HTML. The format is therefore checked as well as the text, which has to keep its
    // tags and entities.
    EXPECT_EQ(text->textFormat(), Qt::PlainText) << error;
    EXPECT_EQ(text->text().toStdString(),
              "The gateway failed to take the project (HTTP 500): \"" + error + "\"");
    EXPECT_FALSE(text->openExternalLinks());
    // The success label is not visible in this run, but its format is set independently of the
    // outcome.
    EXPECT_EQ(childNamed<QLabel>(dialog, "deploy-dialog-success-text")->textFormat(), Qt::PlainText);
  }
}

// A failed deploy marks the stage it failed in, the others done; the message says what the gateway did
// before its own words, and the dialog names the gateway it deployed to.
TEST(DeployDialog, AFailedDeployMarksTheStageItFailedInAndSaysWhatTheGatewayDid) {
  const int closed = orbisane::testing::closedLocalPort();
  const QString finding = "Finding gateway";
  const QString deploying = "Deploying";
  // An empty message in a failing case stands for the "could not reach" text, which is put
  // together below because it contains the address. The success case has neither a stage nor a
  // message.
  const struct {
    const char* name;
    FakeGateway::Reply health;
    FakeGateway::Reply upload;
    bool reachable;
    QString failedStage;  // empty: a success
    std::string message;
  } cases[] = {
      {"unreachable", {}, {}, false, finding, ""},
      {"health 503", {503, "{}"}, {}, true, finding, "Gateway health check returned 503."},
      {"500 with the gateway's words",
       {200, "{}"},
       {500, R"({"success":false,"error":"Disk full"})"},
       true,
       deploying,
       "The gateway failed to take the project (HTTP 500): \"Disk full\""},
      {"400 with the gateway's words",
       {200, "{}"},
       {400, R"({"success":false,"error":"Page 3 has no panel"})"},
       true,
       deploying,
       "The gateway refused the project (HTTP 400): \"Page 3 has no panel\""},
      {"200 without success",
       {200, "{}"},
       {200, R"({"success":false,"error":"Busy"})"},
       true,
       deploying,
       "The gateway failed to take the project (HTTP 200): \"Busy\""},
      {"500 without words", {200, "{}"}, {500, "{}"}, true, deploying, "Gateway returned 500."},
      {"success", {200, "{}"}, {200, R"({"success":true})"}, true, "", ""},
  };
  // The replies separate the wordings: 400 reads "refused", 500 reads "failed to take", and so
  // does a 200 whose body says success is false. A 500 without words falls back to the bare status
  // code.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FakeGateway gateway;
    gateway.on("GET", "/health", c.health);
    gateway.on("POST", "/api/project", c.upload);
    const QString address = c.reachable ? gateway.address() : QStringLiteral("127.0.0.1:%1").arg(closed);
    // Ten minutes, so that in the success case the dialog does not close itself while its rows are
    // being read.
    DeployDialog dialog(inputsFor(address, readyPayload()), nullptr, {.closeDelayMs = 600000});
    dialog.show();
    EXPECT_EQ(textOf(dialog, "deploy-dialog-address"), "Gateway: " + address);
    pressDeploy(dialog);
    // Waits for any end, since the table holds both successes and failures; the next line checks
    // which of the two it was.
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.state().state != DeployState::running; }, kDeployWaitMs));
    EXPECT_EQ(dialog.state().state, c.failedStage.isEmpty() ? DeployState::success : DeployState::error);
    // Every stage up to the failed one is listed; only that one is marked failed, in the state and on
    // screen.
    auto* list = childNamed<QWidget>(dialog, "deploy-dialog-stages");
    const auto rows = list->findChildren<QWidget*>("deploy-dialog-stage", Qt::FindDirectChildrenOnly);
    ASSERT_EQ(rows.size(), static_cast<qsizetype>(dialog.state().finishedStages.size()));
    for (qsizetype i = 0; i < rows.size(); ++i) {
      const orbisane::views::StageResult& stage = dialog.state().finishedStages[static_cast<std::size_t>(i)];
      // Only the last row can be the failed one, because a failure ends the deploy and no later
      // stage is begun.
      const bool failed = i == rows.size() - 1 && !c.failedStage.isEmpty();
      EXPECT_EQ(stage.failed, failed) << stage.label.toStdString();
      if (failed) EXPECT_EQ(stage.label, c.failedStage);
      // Together with the next check this makes the two marks exclusive: the right one is there
      // and the other is absent.
      EXPECT_NE(
          rows[i]->findChild<QWidget*>(failed ? "deploy-dialog-stage-failed" : "deploy-dialog-stage-done"),
          nullptr);
      EXPECT_EQ(
          rows[i]->findChild<QWidget*>(failed ? "deploy-dialog-stage-done" : "deploy-dialog-stage-failed"),
          nullptr);
    }
    // The remaining checks are about the error text, which a success does not have.
    if (c.failedStage.isEmpty()) continue;
    const std::string expected = c.message.empty()
                                     ? "Could not reach http://" + address.toStdString() +
                                           ". Check the gateway IP, Wi-Fi/network, and runtime service."
                                     : c.message;
    EXPECT_EQ(textOf(dialog, "deploy-dialog-error-text").toStdString(), expected);
    EXPECT_TRUE(shown(dialog, "deploy-dialog-error"));
  }
}

// A malformed address ends the deploy with a message that names it; nothing is sent anywhere.
TEST(DeployDialog, AMalformedAddressIsRefusedAndNothingIsSent) {
  FakeGateway gateway;
  orbisane::testing::scriptHealthyGateway(gateway);
  // The addresses are made with the port of the running gateway. One that was accepted after a
  // lenient reading could thus reach it and be recorded.
  const std::vector<std::pair<QString, QString>> cases =
      orbisane::testing::malformedGatewayAddresses(gateway.port());
  for (const auto& [address, message] : cases) {
    SCOPED_TRACE(address.toStdString());
    // Counts how often the dialog asks for the payload. It must remain 0: the address is checked
    // first, so no project is prepared for a deploy that cannot start.
    int prepared = 0;
    DeployDialog dialog(inputsFor(address,
                                  [&prepared] {
                                    ++prepared;
                                    return QtFuture::makeReadyFuture(kPayload);
                                  }),
                        nullptr);
    dialog.show();
    pressDeploy(dialog);
    ASSERT_TRUE(waitForState(dialog, DeployState::error));
    EXPECT_EQ(textOf(dialog, "deploy-dialog-error-text"), message);
    EXPECT_EQ(prepared, 0);
    // The refusal falls into the preparing stage, which is listed as ended although the payload
    // was not requested.
    expectFinishedStages(dialog, {"Preparing project"});
    EXPECT_TRUE(button(dialog, "deploy-dialog-deploy")->isEnabled());
  }
  // Checked once after the loop, as the same gateway serves all cases and a request from any of
  // them would still be on record.
  EXPECT_TRUE(gateway.requests().empty());
}

}  // namespace deploy_dialog_test
