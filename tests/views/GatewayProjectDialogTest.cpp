/*
 * Drives the dialog that downloads a project from a gateway, then saves it to a file or opens it.
 * Most tests build the dialog from a Harness, whose callbacks record what the dialog asks for and
 * whose promise lets the test settle a download by hand with succeed() or fail(). The harness has
 * to be declared before the dialog, because the callbacks point back into it. Clicks act at once,
 * while the outcome of a download needs the event loop, so tests wait for the matching box to
 * show. The tests with a FakeGateway replace the fetch callback with the real service.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QPromise>
#include <QPushButton>
#include <QTest>

#include "WidgetLookup.h"
#include "services/GatewayExceptions.h"
#include "services/GatewayProjectSourceService.h"
#include "services/ProjectFileService.h"
#include "support/FakeGateway.h"
#include "support/MalformedGatewayAddresses.h"
#include "support/WaitUntil.h"
#include "views/export/GatewayProjectDialog.h"
#include "views/export/NoticeBox.h"

namespace gateway_project_dialog_test {

using namespace orbisane;
using namespace orbisane::views;
using orbisane::testing::childNamed;
using orbisane::testing::FakeGateway;
using orbisane::testing::typeOver;

namespace {

// The replies registered under this path are found only if it equals the path that
// GatewayProjectSourceService asks for.
constexpr const char* kSourcePath = "/api/project/source";

// Builds a project whose raw text agrees with its name. The name goes into the JSON unescaped, so
// it must not hold a quote or a backslash. The text around the name is 76 bytes long, which the
// sizes expected below build on: "Villa" gives 76 + 5 = 81 B.
GatewayProject projectNamed(const std::string& name, std::optional<QDateTime> savedAt = std::nullopt) {
  GatewayProject project;
  project.nameText = name;
  project.rawText = QByteArray::fromStdString(
      R"({"schema":"orbisane-configurator-glimmet","version":1,"project":{"name":")" + name + "\"}}");
  project.savedAt = savedAt;
  return project;
}

// The dialog's inputs with a fetch whose outcome the test decides, and records of every call.
struct Harness {
  std::vector<std::pair<QUrl, QString>> fetches;
  std::vector<QString> remembered;
  std::vector<Json> opened;
  std::vector<std::pair<std::string, std::string>> saved;
  // Belongs to the latest fetch only: each fetch puts a new promise here. It is null until the
  // first one, so succeed() and fail() need a download to have been started.
  std::shared_ptr<QPromise<GatewayProject>> pending;
  // Called through the member each time, so a test can put in a function that throws, even after
  // inputs() was called.
  std::function<void(const Json&)> open = [this](const Json& project) { opened.push_back(project); };
  // What the save callback returns; nullopt plays a user who cancels the file dialog.
  std::optional<std::filesystem::path> saveAnswer = std::filesystem::path("/tmp/villa.orbix");

  // The callbacks keep a pointer to this harness, so it must neither move nor end before the
  // dialog does. The default token has spaces around it so that the tests can see them trimmed.
  GatewayProjectDialogInputs inputs(const QString& address = "192.168.1.15",
                                    const QString& token = " s3cret ") {
    GatewayProjectDialogInputs in;
    in.initialAddress = address;
    in.initialToken = token;
    in.open = [this](const Json& project) { open(project); };
    in.remember = [this](const QString& address) { remembered.push_back(address); };
    in.fetch = [this](const QUrl& base, const QString& deployToken) {
      fetches.emplace_back(base, deployToken);
      pending = std::make_shared<QPromise<GatewayProject>>();
      // The promise is started but left unfinished, which keeps the dialog busy until the test
      // settles it.
      pending->start();
      return pending->future();
    };
    in.saveText = [this](std::string_view text, const std::string& name) {
      // Recorded before the answer is given, so a cancelled save counts in this list too.
      saved.emplace_back(text, name);
      return saveAnswer;
    };
    return in;
  }

  void succeed(const GatewayProject& project) {
    pending->addResult(project);
    // Adding the result is not enough: the future has to finish before the dialog's continuation
    // can run.
    pending->finish();
  }
  void fail(const std::string& message) {
    // The error travels inside the future, the way a fetch that fails later reports it, and is not
    // thrown from the fetch call itself.
    pending->setException(std::make_exception_ptr(GatewayDeployException(message)));
    pending->finish();
  }
};

// Gives the text only while the box is visible, so an empty result means that the user sees no
// message, even if the hidden box still holds an old one.
QString boxText(GatewayProjectDialog& dialog, const QString& key) {
  auto* box = childNamed<NoticeBox>(dialog, key);
  return box && box->isVisible() ? box->text() : QString();
}

bool shown(GatewayProjectDialog& dialog, const QString& key) {
  // isVisible() also needs every parent to be visible, so this is false for everything in a dialog
  // that has not been shown.
  return childNamed<QWidget>(dialog, key)->isVisible();
}

void click(GatewayProjectDialog& dialog, const QString& key) {
  QTest::mouseClick(childNamed<QPushButton>(dialog, key), Qt::LeftButton);
}

// Shows the dialog and downloads the project through the harness; true once the dialog offers it.
bool showDownloaded(GatewayProjectDialog& dialog, Harness& harness, const GatewayProject& project) {
  dialog.show();
  click(dialog, "gateway-project-download");
  // The click has already called the fetch callback by now, so the promise to settle exists.
  harness.succeed(project);
  return QTest::qWaitFor([&] { return shown(dialog, "gateway-project-found"); });
}

}  // namespace

TEST(GatewayProjectDialog, OpensWithTheNormalisedAddressAndTheTrimmedToken) {
  struct Case {
    QString address;
    QString shown;
  };
  for (const Case& c : {Case{"192.168.1.15", "192.168.1.15:3127"}, Case{"  10.0.0.7:8080 ", "10.0.0.7:8080"},
                        Case{"http://gw.local/x", "gw.local:3127"}, Case{"   ", ""}, Case{"", ""}}) {
    Harness harness;
    GatewayProjectDialog dialog(harness.inputs(c.address));
    EXPECT_EQ(childNamed<QLineEdit>(dialog, "gateway-project-address")->text(), c.shown);
    EXPECT_EQ(childNamed<QLineEdit>(dialog, "gateway-project-token")->text(), "s3cret");
  }
  Harness harness;
  GatewayProjectDialog dialog(harness.inputs());
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), "Get project from gateway");
  EXPECT_EQ(dialog.width(), 440);
  EXPECT_EQ(childNamed<QLineEdit>(dialog, "gateway-project-address")->placeholderText(), "192.168.1.10");
  EXPECT_TRUE(shown(dialog, "gateway-project-download"));
  EXPECT_FALSE(shown(dialog, "gateway-project-save"));
  EXPECT_FALSE(shown(dialog, "gateway-project-open"));
  EXPECT_FALSE(shown(dialog, "gateway-project-progress"));
  EXPECT_TRUE(harness.fetches.empty());  // showing the dialog fetches nothing
}

TEST(GatewayProjectDialog, ABlankAddressAsksForOneAndSendsNothing) {
  Harness harness;
  GatewayProjectDialog dialog(harness.inputs(""));
  dialog.show();
  // Spaces alone count as blank, although the field is not empty.
  typeOver(dialog, "gateway-project-address", "   ");
  click(dialog, "gateway-project-download");
  EXPECT_EQ(boxText(dialog, "gateway-project-error"), "Enter the gateway address, for example 192.168.1.10.");
  EXPECT_TRUE(harness.fetches.empty());
  EXPECT_TRUE(childNamed<QLineEdit>(dialog, "gateway-project-address")->isEnabled());
}

TEST(GatewayProjectDialog, TheTokenIsHiddenUntilShown) {
  Harness harness;
  GatewayProjectDialog dialog(harness.inputs());
  auto* token = childNamed<QLineEdit>(dialog, "gateway-project-token");
  auto* eye = dialog.findChild<QAction*>("gateway-project-token-visibility");
  ASSERT_NE(eye, nullptr);
  EXPECT_EQ(token->echoMode(), QLineEdit::Password);
  // The tooltip names what the next click will do, not the present state: "Show" while the token
  // is hidden.
  EXPECT_EQ(eye->toolTip(), "Show");
  eye->trigger();
  EXPECT_EQ(token->echoMode(), QLineEdit::Normal);
  EXPECT_EQ(eye->toolTip(), "Hide");
  eye->trigger();
  EXPECT_EQ(token->echoMode(), QLineEdit::Password);
}

TEST(GatewayProjectDialog, ADownloadIsBusyThenOffersSaveAndOpen) {
  Harness harness;
  GatewayProjectDialog dialog(harness.inputs());
  dialog.show();
  typeOver(dialog, "gateway-project-address", "  10.0.0.9 ");
  click(dialog, "gateway-project-download");

  ASSERT_EQ(harness.fetches.size(), 1u);
  EXPECT_EQ(harness.fetches[0].first, QUrl("http://10.0.0.9:3127"));
  EXPECT_EQ(harness.fetches[0].second, "s3cret");
  EXPECT_TRUE(shown(dialog, "gateway-project-progress"));
  EXPECT_FALSE(childNamed<QLineEdit>(dialog, "gateway-project-address")->isEnabled());
  EXPECT_FALSE(childNamed<QLineEdit>(dialog, "gateway-project-token")->isEnabled());
  EXPECT_FALSE(childNamed<QPushButton>(dialog, "gateway-project-download")->isEnabled());
  // Close is disabled too, so while a download runs the dialog is left by other means, such as
  // reject() in a later test.
  EXPECT_FALSE(childNamed<QPushButton>(dialog, "gateway-project-close")->isEnabled());
  // Enter while busy starts nothing more.
  QTest::keyClick(childNamed<QLineEdit>(dialog, "gateway-project-address"), Qt::Key_Return);
  EXPECT_EQ(harness.fetches.size(), 1u);

  harness.succeed(projectNamed("Villa"));
  ORBISANE_WAIT_UNTIL(shown(dialog, "gateway-project-found"));
  EXPECT_EQ(boxText(dialog, "gateway-project-found"), "Villa - 81 B");
  // Only the spaces around the address are gone; the port 3127 that was added for the fetch is not
  // remembered.
  EXPECT_EQ(harness.remembered, std::vector<QString>{"10.0.0.9"});  // as typed, not normalised
  EXPECT_FALSE(shown(dialog, "gateway-project-progress"));
  EXPECT_FALSE(shown(dialog, "gateway-project-download"));
  EXPECT_TRUE(shown(dialog, "gateway-project-save"));
  EXPECT_TRUE(shown(dialog, "gateway-project-open"));
  EXPECT_TRUE(childNamed<QPushButton>(dialog, "gateway-project-close")->isEnabled());
  EXPECT_TRUE(childNamed<QLineEdit>(dialog, "gateway-project-address")->isEnabled());
}

TEST(GatewayProjectDialog, AFailedDownloadShowsItsMessageAndRemembersNothing) {
  Harness harness;
  GatewayProjectDialog dialog(harness.inputs());
  dialog.show();
  QTest::keyClick(childNamed<QLineEdit>(dialog, "gateway-project-token"), Qt::Key_Return);  // Enter downloads
  ASSERT_EQ(harness.fetches.size(), 1u);
  harness.fail("The gateway answered 404.");
  ORBISANE_WAIT_UNTIL_EQ(boxText(dialog, "gateway-project-error"), QString("The gateway answered 404."));
  EXPECT_TRUE(harness.remembered.empty());
  EXPECT_TRUE(shown(dialog, "gateway-project-download"));
  EXPECT_FALSE(shown(dialog, "gateway-project-open"));

  // The next download clears the error.
  click(dialog, "gateway-project-download");
  // Checked before the new reply is settled: the error goes when the download starts, not when it
  // succeeds.
  EXPECT_EQ(boxText(dialog, "gateway-project-error"), "");
  // Settles the second download, since the click above replaced the failed promise.
  harness.succeed(projectNamed("Villa"));
  ORBISANE_WAIT_UNTIL(shown(dialog, "gateway-project-found"));
}

TEST(GatewayProjectDialog, SaveToFileWritesTheTextAsSentAndSaysWhere) {
  Harness harness;
  GatewayProjectDialog dialog(harness.inputs());
  // The spaces in the name tell the two uses apart: the text must keep them, the suggested file
  // name must not.
  const GatewayProject project = projectNamed("  Villa ");
  ASSERT_TRUE(showDownloaded(dialog, harness, project));

  // Cancelled first: nothing is shown.
  const std::optional<std::filesystem::path> answer = harness.saveAnswer;
  harness.saveAnswer = std::nullopt;
  click(dialog, "gateway-project-save");
  EXPECT_EQ(boxText(dialog, "gateway-project-notice"), "");
  EXPECT_EQ(boxText(dialog, "gateway-project-error"), "");

  harness.saveAnswer = answer;
  click(dialog, "gateway-project-save");
  // The cancelled attempt is entry 0 and the real one entry 1.
  ASSERT_EQ(harness.saved.size(), 2u);
  EXPECT_EQ(harness.saved[1], std::make_pair(std::string(project.text()), std::string("Villa")));
  EXPECT_EQ(boxText(dialog, "gateway-project-notice"), "Saved to /tmp/villa.orbix");
  EXPECT_TRUE(shown(dialog, "gateway-project-found"));  // saving changes nothing else
  EXPECT_TRUE(dialog.isVisible());
}

TEST(GatewayProjectDialog, AFailedSaveShowsItsPrefixAndASuccessfulOneClearsIt) {
  Harness harness;
  GatewayProjectDialogInputs inputs = harness.inputs();
  // Captured by reference, so that changing it later alters what the same dialog's next save does.
  bool failing = true;
  // Takes the place of the harness's save, so harness.saved stays empty in this test.
  inputs.saveText = [&](std::string_view, const std::string&) -> std::optional<std::filesystem::path> {
    if (failing) throw std::runtime_error("Disk full.");
    return std::filesystem::path("/tmp/x.orbix");
  };
  GatewayProjectDialog dialog(std::move(inputs));
  ASSERT_TRUE(showDownloaded(dialog, harness, projectNamed("Villa")));
  click(dialog, "gateway-project-save");
  EXPECT_EQ(boxText(dialog, "gateway-project-error"), "Could not save the file: Disk full.");
  failing = false;
  click(dialog, "gateway-project-save");
  // One dialog does both saves, so the error of the first has to make way for the notice of the
  // second.
  EXPECT_EQ(boxText(dialog, "gateway-project-error"), "");
  EXPECT_EQ(boxText(dialog, "gateway-project-notice"), "Saved to /tmp/x.orbix");
}

TEST(GatewayProjectDialog, OpenHandsOverTheProjectBlockAndCloses) {
  Harness harness;
  GatewayProjectDialog dialog(harness.inputs());
  ASSERT_TRUE(showDownloaded(dialog, harness, projectNamed("Villa")));
  click(dialog, "gateway-project-open");
  // Only the inner "project" object is handed over, without the schema and version around it in
  // the file text.
  EXPECT_EQ(harness.opened, (std::vector<Json>{Json{{"name", "Villa"}}}));
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST(GatewayProjectDialog, AFailedOpenKeepsTheDownloadAndShowsWhy) {
  Harness harness;
  // The exception leaves the callback inside the dialog's click handling, so the dialog has to
  // catch it and turn it into a message.
  harness.open = [](const Json&) { throw std::runtime_error("\"Villa\" has no saved file."); };
  GatewayProjectDialog dialog(harness.inputs());
  ASSERT_TRUE(showDownloaded(dialog, harness, projectNamed("Villa")));
  click(dialog, "gateway-project-open");
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(boxText(dialog, "gateway-project-error"),
            "Could not open the project: \"Villa\" has no saved file.");
  EXPECT_TRUE(shown(dialog, "gateway-project-found"));
  // Both buttons work again, so the user can retry or leave without downloading a second time.
  EXPECT_TRUE(childNamed<QPushButton>(dialog, "gateway-project-open")->isEnabled());
  EXPECT_TRUE(childNamed<QPushButton>(dialog, "gateway-project-close")->isEnabled());
}

TEST(GatewayProjectDialog, AReplyAfterTheDialogClosedIsDropped) {
  Harness harness;
  GatewayProjectDialog dialog(harness.inputs());
  dialog.show();
  click(dialog, "gateway-project-download");
  // Closes the dialog while the fetch is still pending; the dialog object itself lives on, so its
  // widgets can be examined below.
  dialog.reject();
  harness.succeed(projectNamed("Villa"));
  // Lets the event loop run, so that a reply that was not dropped would have its effect before the
  // checks.
  QTest::qWait(0);
  QCoreApplication::processEvents();
  EXPECT_TRUE(harness.remembered.empty());
  // isVisible() would be false anyway in a closed dialog. isVisibleTo() tells whether the box
  // would show if the dialog were shown again.
  EXPECT_FALSE(childNamed<QWidget>(dialog, "gateway-project-found")->isVisibleTo(&dialog));
}

TEST(GatewayProjectDialog, DescribesTheDownload) {
  // The 59 seconds are there to show that the time is cut to the minute and not rounded: 07:05,
  // not 07:06.
  const QDateTime localMorning(QDate(2026, 3, 4), QTime(7, 5, 59));
  struct Case {
    GatewayProject project;
    QString text;
  };
  GatewayProject accents = projectNamed("Küche");
  // Replaces the text but not nameText, so the name in the description must come from nameText and
  // not from reading the text again.
  accents.rawText = QByteArray(2000, 'x') + "\xC3\xA9";  // 2001 characters, 2002 bytes
  GatewayProject numberName = projectNamed("x");
  numberName.nameText.reset();  // a "name" that is not a text
  // The second case has the year 12, which is written without leading zeros. An empty name and an
  // absent one both read "Unnamed project", with 76 and 77 bytes of text.
  const std::vector<Case> cases = {
      {projectNamed("Villa", localMorning), "Villa, deployed 2026-03-04 07:05 - 81 B"},
      {projectNamed("Villa", QDateTime(QDate(12, 11, 10), QTime(23, 9))),
       "Villa, deployed 12-11-10 23:09 - 81 B"},
      {projectNamed(""), "Unnamed project - 76 B"},
      {accents, "Küche - 2.0 KB"},
      {numberName, "Unnamed project - 77 B"},
  };
  for (const Case& c : cases) EXPECT_EQ(GatewayProjectDialog::describe(c.project), c.text);
}

// Over a real gateway: the download of the project file it serves.
TEST(GatewayProjectDialog, DownloadsFromARealGateway) {
  FakeGateway gateway;
  gateway.on("GET", "/health", {204, ""});
  const std::string text = ProjectFileService::encode(Json{{"name", "Villa"}});
  gateway.on("GET", kSourcePath, {200, text});
  Harness harness;
  GatewayProjectDialogInputs inputs = harness.inputs(gateway.address(), "tok");
  // Only the fetch is real here; the harness still records what is remembered, saved and opened.
  inputs.fetch = [](const QUrl& base, const QString& token) {
    return GatewayProjectSourceService::fetch(base, token);
  };
  GatewayProjectDialog dialog(std::move(inputs));
  dialog.show();
  click(dialog, "gateway-project-download");
  ORBISANE_WAIT_UNTIL(shown(dialog, "gateway-project-found"));
  // Only the start is compared, because the date and the size after it depend on what encode()
  // wrote.
  EXPECT_TRUE(boxText(dialog, "gateway-project-found").startsWith("Villa, deployed "));
  // Request 0 is the health check, so the token is looked for on request 1, the one for the
  // project.
  EXPECT_EQ(gateway.requests().at(1).headers.at("x-orbisane-deploy-token"), "tok");
  click(dialog, "gateway-project-save");
  // The saved text must equal the served one byte for byte, not be a new encoding of the parsed
  // project.
  EXPECT_EQ(harness.saved.at(0).first, text);
}

// A malformed address is refused with a message that names it, and the gateway sees no request.
TEST(GatewayProjectDialog, AMalformedAddressIsRefusedAndNothingIsSent) {
  FakeGateway gateway;
  gateway.on("GET", "/health", {204, ""});
  gateway.on("GET", kSourcePath, {200, ProjectFileService::encode(Json{{"name", "Villa"}})});
  const std::vector<std::pair<QString, QString>> cases =
      orbisane::testing::malformedGatewayAddresses(gateway.port());
  for (const auto& [address, message] : cases) {
    SCOPED_TRACE(address.toStdString());
    Harness harness;
    // The dialog starts with an address that works, so a refusal can only come from the one typed
    // over it.
    GatewayProjectDialogInputs inputs = harness.inputs(gateway.address(), "tok");
    int fetched = 0;
    inputs.fetch = [&fetched](const QUrl& base, const QString& token) {
      ++fetched;
      return GatewayProjectSourceService::fetch(base, token);
    };
    GatewayProjectDialog dialog(std::move(inputs));
    dialog.show();
    typeOver(dialog, "gateway-project-address", address);
    click(dialog, "gateway-project-download");
    EXPECT_EQ(boxText(dialog, "gateway-project-error"), message);
    // The refusal comes before the fetch callback is called, so the service never gets the
    // malformed address.
    EXPECT_EQ(fetched, 0);
    EXPECT_TRUE(childNamed<QPushButton>(dialog, "gateway-project-download")->isEnabled());
    EXPECT_TRUE(harness.remembered.empty());
  }
  // One gateway serves all the cases, so this single check at the end covers each of them.
  EXPECT_TRUE(gateway.requests().empty());
}

namespace {

// Whether the whole of the widget lies inside every widget that holds it, up to its window: no
// scroll area's viewport and no dialog edge cuts any of it off.
bool wholeInView(const QWidget& widget) {
  const QWidget* window = widget.window();
  const QRect whole(widget.mapTo(window, QPoint()), widget.size());
  // Starts as the whole widget and is cut down by each holder in turn, all in window coordinates.
  // A box from y = 200 to 260 in a window 240 high keeps only 200 to 240, so it differs from the
  // whole and the answer is false.
  QRect seen = whole;
  for (const QWidget* holder = widget.parentWidget(); holder; holder = holder->parentWidget()) {
    seen &= QRect(holder == window ? QPoint() : holder->mapTo(window, QPoint()), holder->size());
    // A window can have a parent of its own, which lies outside these coordinates, so the walk has
    // to end here.
    if (holder == window) break;
  }
  // A widget without any area does not count as in view.
  return widget.isVisible() && !whole.isEmpty() && seen == whole;
}

}  // namespace

// However short the dialog is, the outcome of a download against a real gateway shows in view: the
// project found, or the gateway's refusal.
TEST(GatewayProjectDialog, TheResultOfADownloadIsInView) {
  struct Case {
    const char* name;
    FakeGateway::Reply source;
    const char* box;
  };
  const std::string text = ProjectFileService::encode(Json{{"name", "Villa"}});
  const Case cases[] = {
      {"found", {200, text}, "gateway-project-found"},
      {"refused", {401, "{}"}, "gateway-project-error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new gateway for each case, so that the reply of one cannot answer the other.
    FakeGateway gateway;
    gateway.on("GET", "/health", {204, ""});
    gateway.on("GET", kSourcePath, c.source);
    Harness harness;
    GatewayProjectDialogInputs inputs = harness.inputs(gateway.address(), "tok");
    inputs.fetch = [](const QUrl& base, const QString& token) {
      return GatewayProjectSourceService::fetch(base, token);
    };
    GatewayProjectDialog dialog(std::move(inputs));
    // Set before the dialog is shown and kept low, so that the box may fall outside the view
    // unless the dialog brings it in.
    dialog.resize(dialog.width(), 240);
    dialog.show();
    click(dialog, "gateway-project-download");
    ORBISANE_WAIT_UNTIL(shown(dialog, c.box));
    auto* box = childNamed<NoticeBox>(dialog, c.box);
    ASSERT_NE(box, nullptr);
    // Waits instead of checking once, since the box can be visible before its final position is
    // reached.
    ORBISANE_WAIT_UNTIL(wholeInView(*box));
  }
}

}  // namespace gateway_project_dialog_test
