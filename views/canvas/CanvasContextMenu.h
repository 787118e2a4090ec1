#pragma once

#include <functional>
#include <optional>
#include <string>

#include <QPointF>
#include <QString>
#include <QWidget>

#include "models/CreatePageResult.h"
#include "orbisane_app_export.h"

namespace orbisane::views {

// What the editor hands the canvas context menu: the operations of its rows and the current subject.
// The menu keeps no project data; every choice is one of these calls. Points are global (screen)
// coordinates.
struct CanvasContextMenuInputs {
  std::function<void(const CreatePageResult& result)> createPage;
  std::function<void(const std::string& type, QPointF globalPoint)> addObject;
  // The selected object's label (may be empty), else the active page's name, else the active panel's
  // name; none shows "Canvas".
  std::optional<QString> subjectText;
  std::optional<std::string> selectedObjectId;
  std::function<void()> remove;
  std::function<void()> cut;
  std::function<void()> copy;
  std::function<void()> duplicate;
  std::function<void(QPointF globalPoint)> paste;  // new labels unless the clipboard holds a cut
  std::function<void(QPointF globalPoint)> pasteWithoutSuffix;
  std::function<void()> showArrange;
  std::function<void(const QString& text, int milliseconds)> showMessage;
};

// The open context menu: the main panel of editing actions and, beside it, the add-object flyout
// built from the add-object catalogue. It lives on a layer over the whole window (its parent) and is
// built anew each time it opens.
class ORBISANE_APP_EXPORT CanvasContextMenu : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kMainPanelWidth = 225;
  static constexpr int kFlyoutWidth = 245;
  static constexpr int kWidth = kMainPanelWidth + kFlyoutWidth - 1;  // the borders overlap
  static constexpr int kFlyoutMaxHeight = 360;
  static constexpr int kWindowMargin = 8;
  static constexpr int kRemoveMessageMs = 1000;

  // clickPoint: where the right button was released, in the layer's coordinates; close: takes the
  // menu down (it is called before any choice runs).
  CanvasContextMenu(CanvasContextMenuInputs inputs, QPointF clickPoint, QPointF clickGlobal,
                    std::function<void()> close, QWidget* layer);

  // The menu's height limit in a window of the given height.
  static int maxHeightFor(int windowHeight);

  // Moves the laid-out menu so that it stays 8 pixels inside its layer.
  void clampToScreen();

  // Runs one choice of either column: the label of its row and, for the flyout, the entry's type.
  void handleAction(const QString& label, const std::optional<std::string>& type);

 protected:
  // Clicks inside the menu that hit no row do nothing (and do not reach the layer beneath).
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void buildColumns();
  // Opens the create-page dialog and hands a result to the editor.
  void createPage(bool popup);
  void removeObject();

  CanvasContextMenuInputs inputs_;
  QPointF clickPoint_;
  QPointF clickGlobal_;
  std::function<void()> close_;
};

}  // namespace orbisane::views
