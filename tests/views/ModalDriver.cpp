/*
 * Polls with a 20 ms single-shot timer, because a modal exec() blocks its caller but still runs
 * timers. Each round either finds the named dialog visible, drives it and clicks its closing
 * button, or arms the next round.
 */
#include "views/ModalDriver.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <string>

#include "support/DueActions.h"

namespace orbisane::testing {

void clickIn(QWidget& dialog, const QString& name) {
  QWidget* target = dialog.findChild<QWidget*>(name);
  ASSERT_NE(target, nullptr) << name.toStdString();
  QTest::mouseClick(target, Qt::LeftButton);
}

namespace {

void driveWhenShown(int due, const char* dialogName, const std::function<void(QWidget&)>& drive,
                    const char* close) {
  QTimer::singleShot(20, [due, dialogName, drive, close] {
    if (!isDue(due)) return;  // its test has ended
    QWidget* shown = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
      // A dialog built but still hidden does not count, so the polling goes on until it is shown.
      if (window->objectName() == dialogName && window->isVisible()) shown = window;
    }
    if (shown == nullptr) {
      driveWhenShown(due, dialogName, drive, close);
      return;
    }
    // Marked before the drive, as the dialog has opened by now.
    markRan(due);
    drive(*shown);
    clickIn(*shown, close);
  });
}

}  // namespace

void driveModal(const char* dialogName, const std::function<void(QWidget&)>& drive, const char* close) {
  driveWhenShown(dueAction(std::string("driving the dialog ") + dialogName), dialogName, drive, close);
}

}  // namespace orbisane::testing
