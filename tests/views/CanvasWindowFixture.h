#pragma once

// An editor window on a small project for the tests of the canvas, its header bar and its display
// toolbar: one "balanced" panel (1280 x 800, dark) with the pages "Lights" and "Blinds", a switch and
// a shape on "Lights", a static text on "Blinds", and a second, empty panel.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>

#include "app/EditorShellPage.h"
#include "services/ProjectFileService.h"
#include "support/DueActions.h"
#include "support/TempHome.h"
#include "support/WaitUntil.h"
#include "views/canvas/CanvasStage.h"

namespace orbisane::testing {

inline Json canvasProjectMap() {
  const auto object = [](const char* id, const char* page, const char* type, double x, double y, double w,
                         double h) {
    return Json{{"id", id}, {"pageId", page},   {"type", type},      {"label", id}, {"x", x},
                {"y", y},   {"objectWidth", w}, {"objectHeight", h}, {"scale", 1.0}};
  };
  return Json{
      {"name", "Villa"},
      {"panels",
       Json::array({Json{{"id", "panel-1"}, {"name", "Hall"}, {"resolutionProfile", "balanced"}},
                    Json{{"id", "panel-2"}, {"name", "Kitchen"}, {"resolutionProfile", "wide-16-9"}}})},
      {"pages",
       Json::array({Json{{"id", "page-1"}, {"panelId", "panel-1"}, {"name", "Lights"}, {"index", 0}},
                    Json{{"id", "page-2"}, {"panelId", "panel-1"}, {"name", "Blinds"}, {"index", 1}}})},
      {"objects", Json::array({object("switch-1", "page-1", "switch", 160, 160, 64, 64),
                               object("shape-1", "page-1", "shape", 400, 300, 128, 64),
                               object("text-1", "page-2", "static-text", 640, 700, 200, 40)})},
  };
}

class CanvasWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    file = ProjectFileService::save(canvasProjectMap(), "Villa");
    page =
        std::make_unique<app::EditorShellPage>(file, std::make_unique<document::EditorShellPageState>(true));
    page->resize(1400, 900);
    page->show();
    ORBISANE_WAIT_UNTIL(state().project.has_value());
    ORBISANE_WAIT_UNTIL(stage()->isVisible());
    QCoreApplication::processEvents();
  }

  document::EditorShellPageState& state() { return page->state(); }
  views::canvas::CanvasStage* stage() { return page->findChild<views::canvas::CanvasStage*>("canvas-stage"); }

  // A design point of the page as a point of the stage widget.
  QPoint at(double x, double y) {
    const QRectF box = stage()->stageBox();
    return (box.topLeft() + QPointF(x, y) * stage()->scale()).toPoint();
  }
  QPoint centreOf(const std::string& id) { return stage()->frameRect(id).value().center().toPoint(); }

  const SmartObject& object(const std::string& id) {
    for (const SmartObjectPtr& o : state().objects) {
      if (o->id == id) return *o;
    }
    throw std::runtime_error("no object " + id);
  }
  QPointF positionOf(const std::string& id) { return {object(id).x, object(id).y}; }

  void click(const QPoint& point, Qt::KeyboardModifiers modifiers = {}) {
    QTest::mouseClick(stage(), Qt::LeftButton, modifiers, point);
  }
  // Presses at one point, moves through the others and releases at the last.
  void drag(const QPoint& from, std::initializer_list<QPoint> through) {
    QTest::mousePress(stage(), Qt::LeftButton, {}, from);
    QPoint last = from;
    for (const QPoint& point : through) {
      QTest::mouseMove(stage(), point);
      last = point;
    }
    QTest::mouseRelease(stage(), Qt::LeftButton, {}, last);
  }
  // Sends one key press (as auto-repeat when asked); true when the canvas took it.
  bool press(int key, Qt::KeyboardModifiers modifiers = {}, bool autoRepeat = false) {
    QKeyEvent event(QEvent::KeyPress, key, modifiers, QString(), autoRepeat);
    QApplication::sendEvent(stage(), &event);
    return event.isAccepted();
  }

  // Runs the action on the next modal dialog that opens and remembers its name; the test fails when
  // it ends before one opened (support/DueActions.h).
  void onNextModal(std::function<void(QDialog&)> action) {
    onModalOpening(dueAction("the action on the next modal dialog"), std::move(action));
  }
  void onModalOpening(int due, std::function<void(QDialog&)> action) {
    QTimer::singleShot(30, [this, due, action] {
      if (!isDue(due)) return;  // its test has ended
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) {
        onModalOpening(due, action);
        return;
      }
      markRan(due);
      modalSeen = dialog->objectName();
      action(*dialog);
    });
  }

  TempHome home;
  std::filesystem::path file;
  std::unique_ptr<app::EditorShellPage> page;
  QString modalSeen;
};

}  // namespace orbisane::testing
