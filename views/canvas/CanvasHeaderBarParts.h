#pragma once

// The pieces of the canvas header bar: the panel drop-down, one page tab and the clock box.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QWidget>

#include "models/PageSpec.h"
#include "models/PanelSpec.h"
#include "theme/Icons.h"
#include "views/canvas/CanvasHeaderBar.h"

class QMenu;

namespace orbisane::views {

// Shows the active panel (its picture or a dashboard glyph on an accent tile, and its name) and, when
// tapped, a menu of every panel.
class PanelDropdown : public QWidget {
 public:
  static constexpr int kMaxWidth = 240;
  static constexpr int kMenuMinWidth = 220;
  static constexpr int kRowHeight = 48;

  PanelDropdown(std::function<void(const std::string&)> onSelect, QWidget* parent = nullptr);
  // The glyphs of a drop-down without a panel, in the palette, as it draws them.
  static QList<theme::IconRequest> iconRequests(const HeaderPalette& palette, qreal devicePixelRatio);
  void setInputs(const std::vector<PanelSpec>& panels, const std::optional<std::string>& activePanelId,
                 const HeaderPalette& palette);
  // The panel shown: the first whose id is the active one, or none.
  const PanelSpec* activePanel() const;
  QSize sizeHint() const override;
  // The whole name while the bar has room (at most kMaxWidth).
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QMenu* buildMenu();
  QString shownName() const;

  std::function<void(const std::string&)> onSelect_;
  std::vector<PanelSpec> panels_;
  std::optional<std::string> activePanelId_;
  HeaderPalette palette_;
};

// One page or popup in the tab strip: an optional popup glyph, the name and a close glyph, underlined
// when it is the active page.
class PageTab : public QWidget {
 public:
  PageTab(const PageSpec& page, bool active, const HeaderPalette& palette, std::function<void()> onSelect,
          std::function<void()> onRemove, QWidget* parent = nullptr);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QFont nameFont() const;

  PageSpec page_;
  bool active_;
  HeaderPalette palette_;
  std::function<void()> onSelect_;
  QWidget* closeGlyph_ = nullptr;
};

// The telephone glyph and the clock text, behind a divider.
class ORBISANE_APP_EXPORT HeaderClock : public QWidget {
 public:
  explicit HeaderClock(QWidget* parent = nullptr);
  // The telephone glyph in the palette, as the box draws it.
  static QList<theme::IconRequest> iconRequests(const HeaderPalette& palette, qreal devicePixelRatio);
  void setTime(const QString& text);
  void setColors(const HeaderPalette& palette);
  const QString& text() const { return text_; }
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString text_;
  HeaderPalette palette_;
};

}  // namespace orbisane::views
