#include "views/ModalDriver.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace orbisane::testing {

void clickIn(QWidget& dialog, const QString& name) {
  QWidget* target = dialog.findChild<QWidget*>(name);
  ASSERT_NE(target, nullptr) << name.toStdString();
  QTest::mouseClick(target, Qt::LeftButton);
}

void driveModal(const char* dialogName, const std::function<void(QWidget&)>& drive, const char* close) {
  QTimer::singleShot(20, [dialogName, drive, close] {
    QWidget* shown = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (window->objectName() == dialogName && window->isVisible()) shown = window;
    }
    if (shown == nullptr) {
      driveModal(dialogName, drive, close);
      return;
    }
    drive(*shown);
    clickIn(*shown, close);
  });
}

}  // namespace orbisane::testing
