#pragma once

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <QWidget>

namespace orbisane::testing {

// The child of the given type and object name; a test failure when there is none.
template <typename T>
T* childNamed(QWidget& parent, const QString& name) {
  T* widget = parent.findChild<T*>(name);
  EXPECT_NE(widget, nullptr) << name.toStdString();
  return widget;
}

// Replaces the text of the named field as the user does: all of it selected, then typed over (an
// empty text erases it).
inline void typeOver(QWidget& parent, const QString& name, const QString& text) {
  QLineEdit* edit = childNamed<QLineEdit>(parent, name);
  if (edit == nullptr) return;
  edit->selectAll();
  if (text.isEmpty()) {
    QTest::keyClick(edit, Qt::Key_Backspace);
  } else {
    QTest::keyClicks(edit, text);
  }
}

}  // namespace orbisane::testing
