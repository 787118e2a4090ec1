#pragma once

#include <QWidget>

#include "orbisane_app_export.h"
#include "views/inspector/InspectorSelection.h"

class QLabel;

namespace orbisane::views::inspector {

// The help panel under the properties: a title in bold small type and, 3 pixels below, the text in
// small type, on a light box with an accent bar along its left edge. Its height follows the text; in a
// pane too low for the whole text, the text scrolls under the title.
class ORBISANE_APP_EXPORT PropertyHelpPanel : public QWidget {
  Q_OBJECT
 public:
  explicit PropertyHelpPanel(QWidget* parent = nullptr);

  void setHelp(const ReportedHelp& help);
  ReportedHelp help() const { return help_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  ReportedHelp help_;
  QLabel* title_ = nullptr;
  QLabel* text_ = nullptr;
  QWidget* textArea_ = nullptr;  // the text, scrolling when the panel is lower than the text
};

}  // namespace orbisane::views::inspector
