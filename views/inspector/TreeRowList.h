#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include <QAbstractScrollArea>
#include <QPointer>

#include "orbisane_app_export.h"
#include "views/inspector/ProjectTreeRows.h"
#include "views/inspector/TreeRow.h"

class QPropertyAnimation;
class QTimer;

namespace orbisane::views::inspector {

// The scrolling list of an inspector tree: 24-pixel rows drawn from TreeRow values, 4 pixels of
// margin above and below. Only the rows in view are painted, so a tree of any size is laid out at
// once and every row can be scrolled to. It keeps the tree's collapsed nodes and its highlight: a tap
// on a row's expander toggles the node's children (the tree then builds its rows again); a tap
// elsewhere on the row highlights it at once and hands it on, and so do Up and Down for the row above or
// below the highlighted one.
class ORBISANE_APP_EXPORT TreeRowList : public QAbstractScrollArea {
  Q_OBJECT
 public:
  static constexpr int kRowHeight = 24;
  static constexpr int kMargin = 4;
  static constexpr int kInset = 8;  // the rows keep this far from the list's left edge
  static constexpr int kIndent = 20;
  static constexpr int kExpander = 11;
  static constexpr int kIconSize = 15;
  static constexpr int kGap = 6;
  static constexpr int kScrollMs = 200;
  static constexpr int kTooltipDelayMs = 600;

  // How a row is indented: by its depth (project tree), or by guide columns and a connector
  // (gateway tree).
  enum class Indent { ByDepth, ByGuides };

  struct Style {
    Indent indent = Indent::ByDepth;
    double highlightOpacity = 0.3;
  };

  TreeRowList(Style style, TreeTap onTap, std::function<void()> onCollapsedChanged,
              QWidget* parent = nullptr);

  void setRows(TreeRows rows);
  // The text of the node's row, when it is shown; the other rows stay as they are.
  void setRowText(const std::string& nodeId, std::string text);
  const TreeRows& rows() const { return rows_; }
  void setHighlight(std::optional<std::string> nodeId);
  const std::optional<std::string>& highlight() const { return highlight_; }
  CollapsedSet& collapsed() { return collapsed_; }

  // The row of a node id, -1 when none is shown. Found through an index made with the rows.
  int rowOf(const std::string& nodeId) const;
  // A row's box and its expander's box, in viewport coordinates.
  QRect rowRect(int row) const;
  QRect expanderRect(int row) const;
  // Whether the row's text is too long for its room and drawn cut with "...": only then does the
  // row show its whole text as a tooltip.
  bool textIsCut(int row) const;
  // The expander box of the key made of the prefix and a node id; empty when no shown row has one.
  QRect expanderRectOfKey(const std::string& key, const std::string& prefix) const;
  // Scrolls so that the row sits in the middle of the view, animated.
  void scrollToCentre(int row);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  // Up and Down select the row above or below the highlighted one, as a tap on it does.
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool viewportEvent(QEvent* event) override;

 private:
  int rowAt(int y) const;
  // Repaints the row of the node, when it is shown and in view.
  void updateRowOf(const std::optional<std::string>& nodeId);
  int leadingWidth(const TreeRow& row) const;
  int textLeft(const TreeRow& row) const;  // where the text begins, after the expander and icon
  int textRoom(const TreeRow& row, const QRect& box) const;
  static QString badgeOf(const TreeRow& row);
  static int badgeWidthOf(const QString& badge);
  void updateScrollRange();
  void paintRow(QPainter& painter, const TreeRow& row, const QRect& box) const;
  void paintGuides(QPainter& painter, const TreeRow& row, const QRect& box) const;
  void paintExpander(QPainter& painter, const TreeRow& row, const QRect& box) const;
  void tap(int row);
  void toggle(int row);
  // Scrolls the least that brings the whole row into view.
  void scrollIntoView(int row);
  // The full text of a row shows after the pointer rested on it for a while.
  void pointerMoved(const QPoint& at);
  void showRowTooltip();

  Style style_;
  TreeTap onTap_;
  std::function<void()> onCollapsedChanged_;
  TreeRows rows_;
  std::unordered_map<std::string_view, int> rowOfNode_;  // keys view the rows' node ids
  CollapsedSet collapsed_;
  std::optional<std::string> highlight_;
  QPointer<QPropertyAnimation> scrolling_;
  QTimer* tooltipTimer_ = nullptr;
  QPoint pointer_;
  int pointerRow_ = -1;
};

}  // namespace orbisane::views::inspector
