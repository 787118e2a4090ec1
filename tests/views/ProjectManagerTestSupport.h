#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "support/DueActions.h"
#include "support/FileBytes.h"

// Helpers for driving the project manager and the wizard, whose prompts run modal event loops.
namespace orbisane::testing {

// Runs the action on the dialog with that object name as soon as it is shown: the modal loop of the
// dialog that shows it keeps the test's events going. The test fails when it ends before the dialog
// was shown (support/DueActions.h).
inline void onNextDialog(const QString& objectName, std::function<void(QDialog&)> action) {
  auto* timer = new QTimer;
  const int due = dueAction("the action on the dialog " + objectName.toStdString());
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, due, objectName, action = std::move(action)] {
    QDialog* shown = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
      auto* dialog = qobject_cast<QDialog*>(window);
      if (dialog != nullptr && dialog->isVisible() && dialog->objectName() == objectName) {
        shown = dialog;
        break;
      }
    }
    if (shown == nullptr && isDue(due)) return;
    timer->stop();
    timer->deleteLater();
    if (shown == nullptr || !isDue(due)) return;  // not shown while its test ran
    markRan(due);
    action(*shown);
  });
  timer->start();
}

// Types the text into the project manager's prompt and confirms it with Enter.
inline void answerPrompt(const QString& text) {
  onNextDialog("project-manager-name-dialog", [text](QDialog& prompt) {
    auto* field = prompt.findChild<QLineEdit*>("project-manager-name-field");
    ASSERT_NE(field, nullptr);
    field->setText(text);
    QTest::keyClick(field, Qt::Key_Return);
  });
}

template <typename T>
T* child(const QWidget& parent, const QString& name) {
  T* widget = parent.findChild<T*>(name);
  EXPECT_NE(widget, nullptr) << name.toStdString();
  return widget;
}

inline QString shownMessage(const QWidget& dialog, const char* name) {
  const auto* bar = dialog.findChild<QLabel*>(name);
  return bar != nullptr && bar->isVisible() ? bar->text() : QString();
}

inline std::string fileBytes(const std::filesystem::path& file) { return readBytes(file); }

}  // namespace orbisane::testing
