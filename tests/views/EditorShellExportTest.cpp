// The editor's Export action, the export dialog's choices and the gateway project dialog as the
// editor opens them: from the top bar and from the project manager.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/EditorShellPage.h"
#include "services/AppSettingsService.h"
#include "services/ProjectFileService.h"
#include "support/DueActions.h"
#include "support/FakeGateway.h"
#include "support/FileBytes.h"
#include "support/TempHome.h"
#include "support/WaitUntil.h"
#include "views/export/ChoiceTile.h"
#include "views/export/NoticeBox.h"

namespace editor_shell_export_test {

using namespace orbisane;
using orbisane::app::EditorShellPage;
using orbisane::testing::dueAction;
using orbisane::testing::FakeGateway;
using orbisane::testing::isDue;
using orbisane::testing::markRan;
using orbisane::testing::readBytes;
namespace fs = std::filesystem;

namespace {

// With the number of tries below, this gives a dialog about ten seconds to show: 1000 times 10 ms.
constexpr int kPollMs = 10;
constexpr int kPollTries = 1000;

// The smallest project these tests need: one panel, and one page tied to it by panelId.
Json projectMap(const std::string& name) {
  return Json{{"name", name},
              {"panels", Json::array({Json{{"id", "panel-1"}, {"name", "Hall"}}})},
              {"pages", Json::array({Json{{"id", "page-1"}, {"panelId", "panel-1"}}})}};
}

// Each call arms one timer, which either acts or arms the next with one try fewer. The timers also
// fire inside a modal dialog's own event loop, so the action runs while the call that opened the
// dialog is still blocked.
void pollForModal(int due, const QString& name, std::function<void(QDialog&)> act, int triesLeft) {
  QTimer::singleShot(kPollMs, [due, name, act, triesLeft] {
    if (!isDue(due)) return;  // its test has ended
    auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    // Another modal dialog may be on top, such as the export dialog before the gateway one, so a
    // wrong name means try again and not failure.
    if (modal != nullptr && modal->objectName() == name && modal->isVisible()) {
      // Marked before acting, because the action may open a further dialog and not return until
      // that one closes.
      markRan(due);
      act(*modal);
    } else if (triesLeft > 1) {
      pollForModal(due, name, act, triesLeft - 1);
    }
  });
}

// Runs the action on the modal dialog of that name once it shows; the test fails when it ends before
// the dialog showed (support/DueActions.h).
void whenModalShows(const QString& name, std::function<void(QDialog&)> act) {
  // Must be called before the step that opens the dialog, since that step may not return until the
  // dialog is closed.
  pollForModal(dueAction("the action on the dialog " + name.toStdString()), name, std::move(act), kPollTries);
}

void clickTile(QDialog& dialog, const QString& key) {
  QTest::mouseClick(dialog.findChild<views::ChoiceTile*>(key), Qt::LeftButton);
}

// A hidden bar counts as no message, so an old text left in it is not reported.
QString visibleMessage(EditorShellPage& page) {
  auto* bar = page.findChild<QLabel*>("message-bar");
  return bar && bar->isVisible() ? bar->text() : QString();
}

// An editor shown with the project of that name open (none: no project).
class ShellExport : public ::testing::Test {
 protected:
  void start(const std::optional<std::string>& projectName) {
    std::optional<fs::path> file;
    if (projectName) file = ProjectFileService::save(projectMap(*projectName), *projectName);
    page = std::make_unique<EditorShellPage>(file, std::make_unique<document::EditorShellPageState>(false));
    // Stands in for the save dialog: it notes each request and answers with the destination as it
    // is at that moment, so a test can set it after start(). While none is set, the answer is
    // empty.
    page->setExportPathChooser([this](const ExportSaveRequest& request) {
      requests.push_back(request);
      return destination;
    });
    page->resize(1280, 720);
    page->show();
    if (file) {
      // The project is not yet open when the constructor returns, and the tests read it straight
      // after start().
      ORBISANE_WAIT_UNTIL(page->state().project.has_value());
    } else {
      // The project manager comes up by itself first.
      bool managerClosed = false;
      whenModalShows("project-manager-dialog", [&managerClosed](QDialog& manager) {
        manager.reject();
        managerClosed = true;
      });
      ORBISANE_WAIT_UNTIL(managerClosed);
      // The flag is set while the manager's dialog may still be unwinding. Waiting until no modal
      // is left keeps it from overlapping the dialog a test opens next.
      ORBISANE_WAIT_UNTIL(QApplication::activeModalWidget() == nullptr);
    }
  }

  // Declared before the page, and so destroyed after it.
  orbisane::testing::TempHome home;
  std::unique_ptr<EditorShellPage> page;
  std::vector<ExportSaveRequest> requests;
  std::optional<fs::path> destination;
};

}  // namespace

TEST_F(ShellExport, ExportWritesTheProjectAsEditedWhereChosen) {
  start("Villa Nord");
  const fs::path own = page->state().project->file();
  const std::string ownBytes = readBytes(own);
  GatewaySeed gateway = *page->state().liveGatewaySettings();
  // with() returns a changed copy, so the result has to be assigned back.
  gateway = gateway.with(&GatewaySeed::localIp, "10.9.8.7");
  page->state().gatewayFormEdited(gateway);  // not saved: autosave is off
  destination = home.path() / "handover.orbix";

  whenModalShows("export-dialog", [](QDialog& dialog) { clickTile(dialog, "export-project-file"); });
  page->handleToolbarAction("Export");

  // The one request must exist before its fields are read. "Villa Nord" is offered as
  // "villa-nord.orbix".
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].title, "Export project");
  EXPECT_EQ(requests[0].fileName, "villa-nord.orbix");
  // The export holds the unsaved address, yet the project's own file keeps its bytes and the
  // project stays dirty: exporting does not count as saving.
  EXPECT_EQ(ProjectFileService::parse(readBytes(*destination))["gateway"]["localIp"], "10.9.8.7");
  EXPECT_EQ(readBytes(own), ownBytes);
  EXPECT_TRUE(page->state().isDirty);
  EXPECT_EQ(visibleMessage(*page), QString::fromStdString("Exported to " + destination->string()));
}

TEST_F(ShellExport, CancellingTheChoiceDoesNothing) {
  start("Villa");
  whenModalShows("export-dialog", [](QDialog& dialog) {
    QTest::mouseClick(dialog.findChild<QPushButton*>("export-cancel"), Qt::LeftButton);
  });
  page->handleToolbarAction("Export");
  // No request means the cancel came before any path was asked for.
  EXPECT_TRUE(requests.empty());
  EXPECT_EQ(visibleMessage(*page), "");
}

TEST_F(ShellExport, WithoutAProjectTheGatewayChoiceOpensWithTheRememberedAddress) {
  // Stored before the editor starts, so that it is there to be remembered.
  AppSettingsService::saveLastGatewayAddress("10.0.0.5");
  start(std::nullopt);
  QString address;
  whenModalShows("export-dialog", [&address](QDialog& dialog) {
    clickTile(dialog, "export-project-file");  // faded: nothing happens
    // Armed from inside the first action, before the click that opens the second dialog on top of
    // the export dialog.
    whenModalShows("gateway-project-dialog", [&address](QDialog& gatewayDialog) {
      address = gatewayDialog.findChild<QLineEdit*>("gateway-project-address")->text();
      gatewayDialog.reject();
    });
    clickTile(dialog, "export-from-gateway");
  });
  page->handleToolbarAction("Export");
  // The address was stored without a port, and the dialog adds 3127.
  EXPECT_EQ(address, "10.0.0.5:3127");
  EXPECT_TRUE(requests.empty());
}

TEST_F(ShellExport, TheProjectManagersFromGatewayOpensTheDialogWithTheProjectsGateway) {
  start("Villa");
  GatewaySeed gateway = *page->state().liveGatewaySettings();
  gateway = gateway.with(&GatewaySeed::localIp, " 192.168.1.15 ");
  gateway = gateway.with(&GatewaySeed::deployToken, "tok-1");
  page->state().gatewayFormEdited(gateway);
  QString address;
  QString token;
  whenModalShows("project-manager-dialog", [&](QDialog& manager) {
    whenModalShows("gateway-project-dialog", [&](QDialog& gatewayDialog) {
      address = gatewayDialog.findChild<QLineEdit*>("gateway-project-address")->text();
      token = gatewayDialog.findChild<QLineEdit*>("gateway-project-token")->text();
      gatewayDialog.reject();
    });
    for (auto* button : manager.findChildren<QAbstractButton*>())
      if (button->text() == "From Gateway") QTest::mouseClick(button, Qt::LeftButton);
  });
  page->openProjectManager();
  // Waits for the address, because the gateway dialog may come up only after openProjectManager()
  // has returned.
  ORBISANE_WAIT_UNTIL_EQ(address, QString("192.168.1.15:3127"));
  EXPECT_EQ(token, "tok-1");
}

// The whole road over a real gateway: the project it was last deployed with is called "Villa", like
// the open project; it opens as a new project beside it and the old file stays as it was.
TEST_F(ShellExport, AProjectFromTheGatewayOpensBesideOneOfTheSameName) {
  start("Villa");
  const fs::path villaFile = page->state().project->file();
  const std::string villaBytes = readBytes(villaFile);

  FakeGateway gateway;
  gateway.on("GET", "/health", {204, ""});
  Json deployed = projectMap("Villa");
  // The owner and the panel name differ from the local "Villa", so the checks below can tell which
  // of the two projects was opened.
  deployed["ownerName"] = "Ada";
  deployed["panels"][0]["name"] = "Deployed hall";
  gateway.on("GET", "/api/project/source", {200, ProjectFileService::encode(deployed)});

  bool found = false;
  whenModalShows("gateway-project-dialog", [&](QDialog& dialog) {
    auto* address = dialog.findChild<QLineEdit*>("gateway-project-address");
    // The spaces check the trimming: the address remembered at the end has none.
    address->setText(" " + gateway.address() + " ");
    QTest::mouseClick(dialog.findChild<QPushButton*>("gateway-project-download"), Qt::LeftButton);
    // qWaitFor keeps handling events, so the download can go on while this action waits.
    found = QTest::qWaitFor(
        [&] { return dialog.findChild<views::NoticeBox*>("gateway-project-found")->isVisible(); }, 10000);
    // Without the reject the dialog would stay open and openGatewayProjectDialog() would not
    // return; this way the test goes on to fail at the check of found.
    if (!found) {
      dialog.reject();
      return;
    }
    QTest::mouseClick(dialog.findChild<QPushButton*>("gateway-project-open"), Qt::LeftButton);
  });
  page->openGatewayProjectDialog();

  ASSERT_TRUE(found);
  document::EditorShellPageState& state = page->state();
  ASSERT_TRUE(state.project);
  // "Villa" is taken, so the name gets the suffix " (from gateway)", and the file name follows it:
  // "villa-from-gateway.orbix".
  EXPECT_EQ(state.project->name(), "Villa (from gateway)");
  EXPECT_EQ(state.project->file(), home.projectsFolder() / "villa-from-gateway.orbix");
  EXPECT_EQ(state.panels.at(0).name(), "Deployed hall");
  EXPECT_EQ(readBytes(villaFile), villaBytes);
  // Two entries prove the download was added and did not replace the old project; the new one is
  // last in the list.
  ASSERT_EQ(state.savedProjects.size(), 2u);
  EXPECT_EQ(state.savedProjects.back().name, "Villa (from gateway)");
  EXPECT_EQ(state.savedProjects.back().ownerName, "Ada");
  EXPECT_EQ(AppSettingsService::loadLastGatewayAddress(), gateway.address().toStdString());
  EXPECT_EQ(visibleMessage(*page), "Opened \"Villa (from gateway)\" from the gateway.");
}

}  // namespace editor_shell_export_test
