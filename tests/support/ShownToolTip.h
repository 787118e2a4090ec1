#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QPoint>
#include <QString>
#include <QTest>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QToolTip>
#include <QWidget>

namespace orbisane::testing {

// Asks the widget for its tooltip at that point, as hovering does, and gives what the tooltip shows
// on the screen: Qt renders a text that might be markup as rich text. Empty where no tooltip shows.
inline QString toolTipAsShown(QWidget* widget, QPoint at) {
  QHelpEvent help(QEvent::ToolTip, at, widget->mapToGlobal(at));
  QApplication::sendEvent(widget, &help);
  if (!QTest::qWaitFor([] { return QToolTip::isVisible(); })) return {};
  const QString tip = QToolTip::text();
  QToolTip::hideText();
  EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); })) << "the tooltip stays up";
  return Qt::mightBeRichText(tip) ? QTextDocumentFragment::fromHtml(tip).toPlainText() : tip;
}

}  // namespace orbisane::testing
