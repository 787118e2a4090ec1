#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

#include "app/EditorShellPage.h"
#include "app/QuintrellApp.h"
#include "services/ProjectFileService.h"
#include "support/TempHome.h"

using namespace orbisane;
using orbisane::app::EditorShellPage;
namespace fs = std::filesystem;

namespace {

Json projectMap(const std::string& name) {
  return Json{{"name", name},
              {"panels", Json::array({Json{{"id", "panel-1"}, {"name", "Hall"}}})},
              {"pages", Json::array({Json{{"id", "page-1"}, {"panelId", "panel-1"}}})}};
}

// Closes whatever modal dialog opens next and remembers its name.
struct ModalWatcher {
  QString seen;
  // True once the dialog has been closed and its modal loop has ended.
  bool closed() const { return !seen.isEmpty() && QApplication::activeModalWidget() == nullptr; }
  void closeNextModal() {
    QTimer::singleShot(50, [this] {
      if (QWidget* modal = QApplication::activeModalWidget()) {
        seen = modal->objectName();
        if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
      } else {
        closeNextModal();
      }
    });
  }
};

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
  ASSERT_TRUE(QTest::qWaitFor([&] { return window.editor()->state().project.has_value(); }, 10'000));
  EXPECT_EQ(window.editor()->state().project->name, "Villa");
  EXPECT_EQ(window.editor()->state().activePageId, "page-1");
}

TEST(EditorWindow, StartingWithoutAFileOffersTheProjectManager) {
  orbisane::testing::TempHome home;
  ModalWatcher watcher;
  watcher.closeNextModal();
  EditorShellPage page(std::nullopt, std::make_unique<app::EditorShellPageState>(true));
  page.resize(1280, 656);
  page.show();
  EXPECT_TRUE(QTest::qWaitFor([&] { return watcher.closed(); }, 10'000));
  EXPECT_EQ(watcher.seen, "project-manager-dialog");
  EXPECT_FALSE(page.state().project);
}

TEST(EditorWindow, WithAutosaveOffAnEditShowsThePendingSaveUntilSaved) {
  orbisane::testing::TempHome home;
  const fs::path file = ProjectFileService::save(projectMap("Villa"), "Villa");
  EditorShellPage page(file, std::make_unique<app::EditorShellPageState>(false));
  page.show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return page.state().project.has_value(); }, 10'000));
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

TEST(EditorWindow, SplitterDragsTheInspectorWidth) {
  orbisane::testing::TempHome home;
  ModalWatcher watcher;
  watcher.closeNextModal();
  EditorShellPage page(std::nullopt, std::make_unique<app::EditorShellPageState>(true));
  page.resize(1280, 656);
  page.show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return watcher.closed(); }, 10'000));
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
  EditorShellPage page(std::nullopt, std::make_unique<app::EditorShellPageState>(true));
  page.resize(1280, 656);
  page.show();
  ModalWatcher watcher;
  watcher.closeNextModal();
  ASSERT_TRUE(QTest::qWaitFor([&] { return watcher.closed(); }, 10'000));

  watcher.seen.clear();
  watcher.closeNextModal();
  page.handleToolbarAction("Panel Studio");  // no project yet
  EXPECT_TRUE(QTest::qWaitFor([&] { return watcher.closed(); }, 10'000));
  EXPECT_EQ(visibleMessage(page), "Create or open a project first.");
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
  ASSERT_TRUE(QTest::qWaitFor([&] { return window.editor()->state().project.has_value(); }, 10'000));
  app::EditorShellPageState& state = window.editor()->state();
  ASSERT_TRUE(state.project);
  state.autosaveOn = false;
  state.updateDefaultHvacSystemType("heating-only");
  ASSERT_TRUE(state.isDirty);

  ModalWatcher watcher;
  watcher.closeNextModal();  // answers "Cancel": the window stays
  EXPECT_FALSE(window.close());
  EXPECT_EQ(watcher.seen, "unsaved-changes-question");
  EXPECT_TRUE(window.isVisible());

  state.autosaveOn = true;  // with autosave on nothing is asked
  EXPECT_TRUE(window.close());
}
