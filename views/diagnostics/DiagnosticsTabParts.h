#pragma once

#include <functional>
#include <optional>

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

#include "orbisane_app_export.h"
#include "views/diagnostics/DiagnosticsInputs.h"

class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

// The pieces the diagnostics tabs share: the head of each tab, the reading tabs' frame and text lines.
namespace orbisane::views::diagnostics {

// The head row of a tab, laid in the header widget: the tab's accent icon and its title (stretched
// as asked); the tab adds the rest of the row.
QHBoxLayout* tabHeadRow(QWidget* header, const QString& iconName, QLabel* title, int titleStretch = 0);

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
// "Refresh", or "Reading..." and disabled while a read runs.
void showLoading(QPushButton* refresh, bool loading);

// A tab that reads the gateway, in its frame: it reads the gateway's address and token from its
// inputs at each read, and its refresh button calls refresh.
class ORBISANE_APP_EXPORT ReadingTab : public QWidget {
  Q_OBJECT
 protected:
  ReadingTab(const ReadingTabTexts& texts, DiagnosticsInputsSource inputs, std::function<void()> refresh,
             QWidget* parent);

  // The card's body under the error line, for the rest of the tab.
  QVBoxLayout* body() const { return frame_.body; }
  QPushButton* refreshButton() const { return frame_.refresh; }
  DiagnosticsInputs inputs() const { return inputs_(); }
  // The refresh button as the read stands and the error line with the error, hidden without one.
  void showReading(bool loading, const std::optional<QString>& error);

 private:
  DiagnosticsInputsSource inputs_;
  ReadingTabFrame frame_;
};

}  // namespace orbisane::views::diagnostics
