#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

// The pieces the Modbus and CAN tabs share: their header, refresh button and text lines.
namespace orbisane::views::diagnostics {

// A line of text that shows what it is given as plain text, never as markup (gateway replies go
// through here), wrapped, in the colour and weight.
QLabel* textLine(const QString& text, const QColor& colour, QFont::Weight weight = QFont::Normal,
                 QWidget* parent = nullptr);
void setTextColour(QLabel* label, const QColor& colour);

// The frame of a tab that reads the gateway: a card holding the header (accent icon, title, refresh
// button), the grey text under it and the red error line, hidden until there is an error. The tab
// adds the rest to the card's body.
struct ReadingTabTexts {
  const char* icon;
  const char* title;
  const char* intro;
  const char* refreshKey;
  const char* errorKey;
};
struct ReadingTabFrame {
  QVBoxLayout* body;
  QPushButton* refresh;
  QLabel* errorLine;
};
ReadingTabFrame buildReadingTab(QWidget& tab, const ReadingTabTexts& texts);
// "Refresh", or "Reading..." and disabled while a read runs.
void showLoading(QPushButton* refresh, bool loading);

}  // namespace orbisane::views::diagnostics
