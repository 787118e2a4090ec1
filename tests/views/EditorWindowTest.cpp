#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include <QPushButton>
#include <QToolButton>

#include <fstream>
#include <functional>

#include "ModalWatcher.h"
#include "ProjectManagerTestSupport.h"
#include "app/EditorShellPage.h"
#include "app/QuintrellApp.h"
#include "services/ProjectFileService.h"
#include "support/TempHome.h"
#include "support/WaitUntil.h"
#include "views/controls/MessageBar.h"
#include "views/controls/QuestionDialog.h"
#include "views/inspector/RightPanel.h"
#include "views/inspector/ServerTree.h"
#include "views/inspector/TreePane.h"
#include "views/inspector/TreeRowList.h"
#include "views/previews/WebBrowserObjectBox.h"

namespace editor_window_test {

using namespace orbisane;
using orbisane::app::EditorShellPage;
using orbisane::testing::ModalWatcher;
namespace fs = std::filesystem;

namespace {

Json projectMap(const std::string& name) {
  return Json{{"name", name},
              {"panels", Json::array({Json{{"id", "panel-1"}, {"name", "Hall"}}})},
              {"pages", Json::array({Json{{"id", "page-1"}, {"panelId", "panel-1"}}})}};
}

QString visibleMessage(QWidget& window) {
  auto* bar = window.findChild<QLabel*>("message-bar");
  return bar && bar->isVisible() ? bar->text() : QString();
}

QWidget* currentScreen(EditorShellPage& page) {
  return page.findChild<QStackedWidget*>("editor-body")->currentWidget();
}

}  // namespace

TEST(EditorWindow, StartingWithAFileOpensIt) {
  orbisane::testing::TempHome home;
  const fs::path file = ProjectFileService::save(projectMap("Villa"), "Villa");
  app::QuintrellApp window(file);
  EXPECT_EQ(window.windowTitle(), "Orbisane Configurator");
  window.show();
  ORBISANE_WAIT_UNTIL(window.editor()->state().project.has_value());
  EXPECT_EQ(window.editor()->state().project->name(), "Villa");
  EXPECT_EQ(window.editor()->state().activePageId, "page-1");
}

TEST(EditorWindow, StartingWithoutAFileOffersTheProjectManagerOverTheDrawnEditor) {
  orbisane::testing::TempHome home;
  // Counts the frames of the window (its top bar is in every one) and notes how many there were when
  // the project manager came up.
  struct FrameWatch : QObject {
    int frames = 0;
    int framesBeforeManager = -1;
    bool eventFilter(QObject* watched, QEvent* event) override {
      if (event->type() == QEvent::Paint && watched->objectName() == "configurator-top-bar") ++frames;
      if (event->type() == QEvent::Show && watched->objectName() == "project-manager-dialog" &&
          framesBeforeManager < 0) {
        framesBeforeManager = frames;
      }
      return false;
    }
  } watch;
  qApp->installEventFilter(&watch);
  ModalWatcher watcher;
  watcher.closeNextModal();
  EditorShellPage page(std::nullopt, std::make_unique<document::EditorShellPageState>(true));
  page.resize(1280, 656);
  page.show();
  ORBISANE_WAIT_UNTIL_EQ(watcher.seen, QString("project-manager-dialog"));
  qApp->removeEventFilter(&watch);
  EXPECT_FALSE(page.state().project);
  EXPECT_GE(watch.framesBeforeManager, 1);  // the empty editor was on screen first
}

// The inspector's content is in the first frame, or, held back from it, made right after it: either
// way it is there, shown, before the project manager comes up; its column is there from the start.
TEST(EditorWindow, AnInspectorHeldBackFromTheFirstFrameIsThereBeforeTheProjectManager) {
  struct Case {
    EditorShellPage::FirstFrame firstFrame;
    bool inspectorBeforeShown;
  };
  for (const Case& c : {Case{EditorShellPage::FirstFrame::whole, true},
                        Case{EditorShellPage::FirstFrame::inspectorAfter, false}}) {
    orbisane::testing::TempHome home;
    ModalWatcher watcher;
    QWidget* inspectorUnderManager = nullptr;
    EditorShellPage page(std::nullopt, std::make_unique<document::EditorShellPageState>(true), nullptr,
                         c.firstFrame);
    watcher.inspect = [&](QWidget&) { inspectorUnderManager = page.findChild<QWidget*>("right-panel"); };
    watcher.closeNextModal();
    EXPECT_NE(page.findChild<QWidget*>("right-panel-box"), nullptr);
    EXPECT_EQ(page.findChild<QWidget*>("right-panel") != nullptr, c.inspectorBeforeShown);
    page.resize(1280, 656);
    page.show();
    ORBISANE_WAIT_UNTIL_EQ(watcher.seen, QString("project-manager-dialog"));
    ASSERT_NE(inspectorUnderManager, nullptr);
    EXPECT_TRUE(inspectorUnderManager->isVisible());
  }
}

// A start-up file opens with the inspector made after the first frame: made once, and shown.
TEST(EditorWindow, AStartupFileOpensIntoTheInspectorMadeAfterTheFirstFrame) {
  orbisane::testing::TempHome home;
  const fs::path file = ProjectFileService::save(projectMap("Villa"), "Villa");
  EditorShellPage page(file, std::make_unique<document::EditorShellPageState>(true), nullptr,
                       EditorShellPage::FirstFrame::inspectorAfter);
  page.resize(1280, 656);
  page.show();
  ORBISANE_WAIT_UNTIL(page.state().project.has_value());
  QWidget* inspector = page.findChild<QWidget*>("right-panel");
  ASSERT_NE(inspector, nullptr);
  EXPECT_TRUE(inspector->isVisible());
  EXPECT_EQ(page.findChildren<QWidget*>("right-panel").size(), 1);
}

TEST(EditorWindow, WithAutosaveOffAnEditShowsThePendingSaveUntilSaved) {
  orbisane::testing::TempHome home;
  const fs::path file = ProjectFileService::save(projectMap("Villa"), "Villa");
  EditorShellPage page(file, std::make_unique<document::EditorShellPageState>(false));
  page.show();
  ORBISANE_WAIT_UNTIL(page.state().project.has_value());
  const auto before = fs::last_write_time(file);
  EXPECT_EQ(page.findChild<QWidget*>("toolbar-save-pending"), nullptr);

  page.state().updateDefaultHvacSystemType("heating-only");  // an edit that only marks with autosave off
  QWidget* pending = page.findChild<QWidget*>("toolbar-save-pending");
  ASSERT_NE(pending, nullptr);
  EXPECT_EQ(fs::last_write_time(file), before);

  QTest::mouseClick(page.findChild<QWidget*>("toolbar-action-Save"), Qt::LeftButton);
  EXPECT_EQ(page.findChild<QWidget*>("toolbar-save-pending"), nullptr);
  EXPECT_EQ(ProjectFileService::load(file)["defaultHvacSystemType"], "heating-only");
  EXPECT_EQ(visibleMessage(page), "Saved Villa.");
}

// An edit waiting for its autosave when the project manager opens is written first: a rename of the
// open project takes the edit to the new file (and no late write brings the old file back), and the
// project opened again opens with the edit.
TEST(EditorWindow, TheProjectManagerTakesTheOpenProjectWithItsEditWaitingForAutosave) {
  struct Case {
    const char* what;
    std::function<void(QDialog&)> drive;
    std::string openName;  // of the project open afterwards
  };
  const auto clickCard = [](QDialog& manager, QMouseEvent::Type type) {
    QWidget* card = manager.findChild<QWidget*>("project-card-Villa");
    ASSERT_NE(card, nullptr);
    if (type == QEvent::MouseButtonDblClick) {
      QTest::mouseDClick(card, Qt::LeftButton, {}, QPoint(20, 20));
    } else {
      QTest::mouseClick(card, Qt::LeftButton, {}, QPoint(20, 20));
    }
  };
  const std::vector<Case> cases = {
      {"renamed",
       [&](QDialog& manager) {
         clickCard(manager, QEvent::MouseButtonPress);
         orbisane::testing::answerPrompt("Villa Nova");
         for (auto* button : manager.findChildren<QAbstractButton*>()) {
           if (button->text() == "Rename") QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(10, 10));
         }
         manager.reject();
       },
       "Villa Nova"},
      {"opened again", [&](QDialog& manager) { clickCard(manager, QEvent::MouseButtonDblClick); }, "Villa"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    orbisane::testing::TempHome home;
    const fs::path file = ProjectFileService::save(projectMap("Villa"), "Villa");
    auto state = std::make_unique<document::EditorShellPageState>(true);
    state->autosaveDelayMs = 3'600'000;  // still pending when the manager opens
    EditorShellPage page(file, std::move(state));
    page.show();
    ORBISANE_WAIT_UNTIL(page.state().project.has_value());
    page.state().updatePage("page-1", {{"name", std::string("Edited")}});
    ASSERT_TRUE(page.state().autosaveTimer);

    orbisane::testing::onNextDialog("project-manager-dialog", c.drive);
    page.openProjectManager();
    ASSERT_TRUE(page.state().project.has_value());
    EXPECT_EQ(page.state().project->name(), c.openName);
    EXPECT_EQ(page.state().pages[0].name(), "Edited");
    EXPECT_EQ(ProjectFileService::load(page.state().project->file())["pages"][0]["name"], "Edited");
    std::vector<fs::path> projectFiles;
    for (const auto& entry : fs::directory_iterator(home.projectsFolder())) {
      if (entry.path().extension() == ".orbix") projectFiles.push_back(entry.path());
    }
    EXPECT_EQ(projectFiles, std::vector<fs::path>{page.state().project->file()});
  }
}

TEST(EditorWindow, SplitterDragsTheInspectorWidth) {
  orbisane::testing::TempHome home;
  ModalWatcher watcher;
  watcher.closeNextModal();
  EditorShellPage page(std::nullopt, std::make_unique<document::EditorShellPageState>(true));
  page.resize(1280, 656);
  page.show();
  ORBISANE_WAIT_UNTIL_EQ(watcher.seen, QString("project-manager-dialog"));
  QWidget* box = page.findChild<QWidget*>("right-panel-box");
  QWidget* splitter = page.findChild<QWidget*>("vertical-splitter");
  EXPECT_EQ(box->width(), 550);
  QTest::mousePress(splitter, Qt::LeftButton, {}, QPoint(3, 100));
  QTest::mouseMove(splitter, QPoint(-47, 100));
  QTest::mouseRelease(splitter, Qt::LeftButton, {}, QPoint(-47, 100));
  EXPECT_EQ(page.state().rightPanelWidth, 600);
  EXPECT_EQ(box->width(), 600);
}

TEST(EditorWindow, ScreensReplaceTheEditingArea) {
  orbisane::testing::TempHome home;
  const fs::path file = ProjectFileService::save(projectMap("Villa"), "Villa");
  EditorShellPage page(std::nullopt, std::make_unique<document::EditorShellPageState>(true));
  page.resize(1280, 656);
  page.show();
  ModalWatcher watcher;
  watcher.closeNextModal();
  ORBISANE_WAIT_UNTIL_EQ(watcher.seen, QString("project-manager-dialog"));

  watcher.seen.clear();
  watcher.closeNextModal();
  page.handleToolbarAction("Panel Studio");  // no project yet
  ORBISANE_WAIT_UNTIL_EQ(watcher.seen, QString("project-manager-dialog"));
  EXPECT_EQ(watcher.message, "Create or open a project first.");  // on the manager, readable
  EXPECT_EQ(watcher.seen, "project-manager-dialog");
  EXPECT_EQ(currentScreen(page)->objectName(), "editing-area");

  page.state().handleProjectOpened({"Villa", "", "", {}, file});
  page.handleToolbarAction("Diagnostics");
  EXPECT_EQ(currentScreen(page)->objectName(), "diagnostics-screen");
  page.handleToolbarAction("Panel Studio");
  EXPECT_EQ(currentScreen(page)->objectName(), "panel-studio-screen");
  QTest::mouseClick(page.findChild<QWidget*>("panel-studio-screen-close"), Qt::LeftButton);
  EXPECT_EQ(currentScreen(page)->objectName(), "diagnostics-screen");
  QTest::mouseClick(page.findChild<QWidget*>("diagnostics-screen-close"), Qt::LeftButton);
  EXPECT_EQ(currentScreen(page)->objectName(), "editing-area");
  EXPECT_NE(page.findChild<QWidget*>("configurator-top-bar"), nullptr);
}

TEST(EditorWindow, ClosingWithUnsavedChangesAndAutosaveOffAsksFirst) {
  orbisane::testing::TempHome home;
  const fs::path file = ProjectFileService::save(projectMap("Villa"), "Villa");
  app::QuintrellApp window(file);
  window.show();
  ORBISANE_WAIT_UNTIL(window.editor()->state().project.has_value());
  document::EditorShellPageState& state = window.editor()->state();
  state.autosaveOn = false;
  state.updateDefaultHvacSystemType("heating-only");
  ASSERT_TRUE(state.isDirty);

  // The question looks like the tool's other dialogs: a title with the close glyph, the question and
  // the three answers.
  ModalWatcher watcher;
  QStringList buttons;
  bool hasCloseGlyph = false;
  watcher.inspect = [&](QWidget& modal) {
    EXPECT_NE(qobject_cast<views::QuestionDialog*>(&modal), nullptr);
    for (const auto* button : modal.findChildren<QPushButton*>()) buttons << button->text();
    const auto* close = modal.findChild<QToolButton*>("dialog-close-button");
    hasCloseGlyph = close != nullptr && close->text().isEmpty() && close->iconSize().width() >= 20;
    EXPECT_EQ(modal.findChild<QLabel*>("question-text")->text(), "Save the changes to Villa before closing?");
  };
  watcher.closeNextModal();  // answers "Cancel": the window stays
  EXPECT_FALSE(window.close());
  EXPECT_EQ(watcher.seen, "unsaved-changes-question");
  EXPECT_EQ(buttons, (QStringList{"Cancel", "Discard", "Save"}));
  EXPECT_TRUE(hasCloseGlyph);
  EXPECT_TRUE(window.isVisible());

  state.autosaveOn = true;  // with autosave on nothing is asked
  EXPECT_TRUE(window.close());
}

// The window of a saved project, shown with the project open and autosave on.
std::unique_ptr<app::QuintrellApp> windowWithAutosaveOn(const fs::path& file) {
  auto window = std::make_unique<app::QuintrellApp>(file);
  window->show();
  EXPECT_TRUE(QTest::qWaitFor([&] { return window->editor()->state().project.has_value(); }));
  window->editor()->state().autosaveOn = true;
  return window;
}

// With autosave on the window writes the unsaved changes as it closes; a change that cannot be
// written is asked about instead of being dropped when the window goes, and "Discard" drops it.
TEST(EditorWindow, ClosingWithAutosaveOnAsksOnlyWhenTheChangesCannotBeWritten) {
  orbisane::testing::TempHome home;
  const fs::path file = ProjectFileService::save(projectMap("Villa"), "Villa");
  const fs::path blocker = ProjectFileService::temporaryFileFor(file);
  const auto hvacType = [&] { return ProjectFileService::load(file)["defaultHvacSystemType"]; };

  auto window = windowWithAutosaveOn(file);
  fs::create_directory(blocker);  // no write can happen
  window->editor()->state().updateDefaultHvacSystemType("heating-only");
  ASSERT_TRUE(window->editor()->state().isDirty);
  ModalWatcher watcher;
  watcher.closeNextModal();  // answers "Cancel": the window stays
  EXPECT_FALSE(window->close());
  EXPECT_EQ(watcher.seen, "unsaved-changes-question");
  EXPECT_TRUE(window->isVisible());
  fs::remove(blocker);
  EXPECT_TRUE(window->close());  // written, nothing to ask
  EXPECT_FALSE(window->editor()->state().isDirty);
  EXPECT_EQ(hvacType(), "heating-only");
  window.reset();

  // "Discard" drops the change for good: it is not written as the editor goes either.
  window = windowWithAutosaveOn(file);
  fs::create_directory(blocker);
  window->editor()->state().updateDefaultHvacSystemType("cooling-only");
  std::function<void()> answerDiscard = [&answerDiscard] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) return QTimer::singleShot(50, answerDiscard);
    for (auto* button : modal->findChildren<QPushButton*>())
      if (button->text() == "Discard") button->click();
  };
  QTimer::singleShot(50, answerDiscard);
  EXPECT_TRUE(window->close());
  fs::remove(blocker);
  window.reset();
  EXPECT_EQ(hvacType(), "heating-only");
}

// When the user's session ends, the system ends the program right after the toolkit's last signal,
// aboutToQuit: the window is neither closed nor torn down. A pending autosave is written then, once,
// and the window's going afterwards writes nothing more.
TEST(EditorWindowSessionEnd, APendingAutosaveIsWrittenOnceWhenTheSessionEnds) {
  orbisane::testing::TempHome home;
  const fs::path file = ProjectFileService::save(projectMap("Villa"), "Villa");
  auto window = windowWithAutosaveOn(file);
  document::EditorShellPageState& state = window->editor()->state();
  state.gatewayFormEdited(state.project->gateway().with(&GatewaySeed::systemName, std::string("Villa GW")));
  ASSERT_TRUE(state.autosaveTimer && state.autosaveTimer->isActive());

  int writes = 0;
  ProjectFileService::setWriteFaultForTesting([&](const fs::path& written) {
    if (written == ProjectFileService::temporaryFileFor(file)) ++writes;
  });
  QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit");
  EXPECT_EQ(writes, 1);
  EXPECT_FALSE(state.isDirty);
  EXPECT_EQ(ProjectFileService::load(file)["gateway"]["systemName"], "Villa GW");
  window.reset();
  ProjectFileService::setWriteFaultForTesting({});
  EXPECT_EQ(writes, 1);
}

// The window of a saved project whose AC manager has no units, shown with the project open.
std::unique_ptr<app::QuintrellApp> acManagerWindow() {
  Json project = projectMap("Villa");
  project["acManager"] = Json{{"units", Json::array()}};
  auto window = std::make_unique<app::QuintrellApp>(ProjectFileService::save(project, "Villa"));
  window->show();
  EXPECT_TRUE(QTest::qWaitFor([&] { return window->editor()->state().project.has_value(); }));
  return window;
}

// Taps the node's row in the gateway tree.
void tapServerRow(app::QuintrellApp& window, const std::string& nodeId) {
  auto* column = window.findChild<views::inspector::RightPanel*>("right-panel");
  column->treePane()->setCurrentIndex(views::inspector::TreePane::kServerTab);
  views::inspector::TreeRowList* list = column->treePane()->serverTree()->list();
  const QRect box = list->rowRect(list->rowOf(nodeId));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(box.right() - 10, box.center().y()));
}

// The AC manager's count of indoor units, typed into its focused field and not yet entered: the count
// applies when the typing ends (Enter or leaving the field).
void typeAcUnitCount(app::QuintrellApp& window, const QString& count) {
  window.activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
  tapServerRow(window, "internal-service:ac-manager");
  EXPECT_TRUE(QTest::qWaitFor([&] { return window.findChild<QTabBar*>("ac-manager-properties-tabs"); }));
  window.findChild<QTabBar*>("ac-manager-properties-tabs")->setCurrentIndex(1);
  auto* field = window.findChild<QLineEdit*>("ac-manager-properties-unit-count");
  field->setFocus();
  field->selectAll();
  QTest::keyClicks(field, count);
  EXPECT_EQ(QApplication::focusWidget(), field);
  EXPECT_FALSE(window.editor()->state().isDirty);  // not applied yet
}

// Closing the window ends the typing in the focused field: the count it applies is written as the
// window closes with autosave on, and asked about with autosave off.
TEST(EditorWindow, ClosingAppliesTheNumberTypedInTheFocusedField) {
  struct Case {
    bool autosaveOn;
    QString asked;
    std::size_t savedUnits;
  };
  for (const Case& c : {Case{true, "", 4}, Case{false, "unsaved-changes-question", 0}}) {
    SCOPED_TRACE(c.autosaveOn ? "autosave on" : "autosave off");
    orbisane::testing::TempHome home;
    const std::unique_ptr<app::QuintrellApp> window = acManagerWindow();
    document::EditorShellPageState& state = window->editor()->state();
    state.autosaveOn = c.autosaveOn;
    typeAcUnitCount(*window, "4");

    ModalWatcher watcher;
    if (!c.asked.isEmpty()) watcher.closeNextModal();  // answers "Cancel": the window stays
    EXPECT_EQ(window->close(), c.asked.isEmpty());
    EXPECT_EQ(watcher.seen, c.asked);
    EXPECT_EQ(state.engines.acManager.units().size(), 4U);
    EXPECT_EQ(ProjectFileService::load(state.project->file())["acManager"]["units"].size(), c.savedUnits);
  }
}

// A tap on another node of the gateway tree ends the typing in the focused field first: the count
// goes to the AC manager it was typed for, before the pane shows the other node's form.
TEST(EditorWindow, TappingAnotherTreeNodeAppliesTheNumberTypedInTheFocusedField) {
  orbisane::testing::TempHome home;
  const std::unique_ptr<app::QuintrellApp> window = acManagerWindow();
  typeAcUnitCount(*window, "4");
  tapServerRow(*window, "knx-engine:knx");
  ORBISANE_WAIT_UNTIL(window->findChild<QWidget*>("knx-properties-list") != nullptr);
  EXPECT_EQ(window->editor()->state().engines.acManager.units().size(), 4U);
  EXPECT_TRUE(window->editor()->state().isDirty);
}

TEST(EditorWindow, MessagesThatLeadToTheProjectManagerShowOnIt) {
  orbisane::testing::TempHome home;
  const fs::path broken = home.path() / "broken.orbix";
  std::ofstream(broken) << "not a project";
  const struct {
    std::optional<fs::path> startupFile;
    const char* action;
    QString message;
  } cases[] = {
      {std::nullopt, "Panel Studio", "Create or open a project first."},
      {std::nullopt, "Clip Art", "Create or open a project first."},
      {broken, nullptr, "Could not open broken.orbix: it is not a Orbisane project file."},
  };
  for (const auto& c : cases) {
    ModalWatcher watcher;
    watcher.closeNextModal();
    EditorShellPage page(c.startupFile, std::make_unique<document::EditorShellPageState>(true));
    page.resize(1280, 656);
    page.show();
    ORBISANE_WAIT_UNTIL_EQ(watcher.seen, QString("project-manager-dialog"));  // at start-up
    if (c.action != nullptr) {
      watcher.seen.clear();
      watcher.message.clear();
      watcher.closeNextModal();
      page.handleToolbarAction(c.action);
      ORBISANE_WAIT_UNTIL_EQ(watcher.seen, QString("project-manager-dialog"));
    }
    EXPECT_EQ(watcher.message, c.message) << (c.action ? c.action : "start-up");
    EXPECT_TRUE(visibleMessage(page).isEmpty());  // not left hidden under the manager either
  }
}

TEST(EditorWindow, TheWindowIsReadyForWebViewsFromTheStart) {
  orbisane::testing::TempHome home;
  Json project = projectMap("Villa");
  project["objects"] = Json::array({Json{{"id", "web-1"},
                                         {"pageId", "page-1"},
                                         {"type", "web-browser"},
                                         {"x", 100.0},
                                         {"y", 100.0},
                                         {"objectWidth", 480.0},
                                         {"objectHeight", 320.0},
                                         {"browserUrl", "about:blank"}}});
  const fs::path file = ProjectFileService::save(project, "Villa");
  app::QuintrellApp window(file);
  // Before the window exists: it will be made for the web view's way of drawing.
  EXPECT_NE(window.findChild<QWidget*>("web-view-preparation"), nullptr);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const WId before = window.winId();
  ORBISANE_WAIT_UNTIL(window.findChild<views::previews::WebBrowserObjectBox*>("web-browser-object-box") !=
                      nullptr);
  auto* box = window.findChild<views::previews::WebBrowserObjectBox*>("web-browser-object-box");
  // Once the web view has started (or given up), it is in the window.
  ORBISANE_WAIT_UNTIL(box->isReady() || box->errorText().has_value());
  EXPECT_EQ(window.winId(), before);  // the same native window
}

}  // namespace editor_window_test
