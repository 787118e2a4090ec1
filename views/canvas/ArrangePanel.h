#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QString>
#include <QWidget>

#include "orbisane_app_export.h"

namespace orbisane::views {

// One button of the arrange panel: the row it sits in (0 to 2), its tooltip, its icon and the action
// key it sends to the editor.
struct ArrangeButtonSpec {
  int row;
  QString tooltip;
  QString icon;
  std::string key;
};

// The fourteen buttons, row by row and left to right.
ORBISANE_APP_EXPORT const std::vector<ArrangeButtonSpec>& arrangeButtons();

// The small floating panel of layer, align, distribute and centre actions. It holds no state: each
// button sends its action key, and the cross asks the editor to hide the panel. Every button is always
// enabled; the panel stays open after an action.
class ORBISANE_APP_EXPORT ArrangePanel : public QWidget {
  Q_OBJECT
 public:
  // Where the editor window places the panel: this far from the top and right edges of the canvas area.
  static constexpr int kCanvasInset = 12;

  ArrangePanel(std::function<void(const std::string& key)> onAction, std::function<void()> onClose,
               QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QWidget* titleRow();
  QWidget* buttonRow(int row);

  std::function<void(const std::string&)> onAction_;
  std::function<void()> onClose_;
};

// The canvas area of the editor window: the canvas filling it and, while shown, the arrange panel
// floating over its top-right corner, 12 pixels from the top and from the right edge.
class ORBISANE_APP_EXPORT ArrangePanelStack : public QWidget {
  Q_OBJECT
 public:
  ArrangePanelStack(QWidget* canvas, std::function<void(const std::string& key)> onAction,
                    std::function<void()> onClose, QWidget* parent = nullptr);

  void setPanelShown(bool shown);
  // The panel; nullptr until it is first shown.
  ArrangePanel* panel() const { return panel_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void placePanel();

  std::function<void(const std::string&)> onAction_;
  std::function<void()> onClose_;
  ArrangePanel* panel_ = nullptr;
};

}  // namespace orbisane::views
