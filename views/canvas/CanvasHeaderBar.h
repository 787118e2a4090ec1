#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QColor>
#include <QDateTime>
#include <QTimer>
#include <QWidget>

#include "models/PageSpec.h"
#include "models/PanelSpec.h"
#include "orbisane_app_export.h"

namespace orbisane::theme {
struct IconRequest;
}  // namespace orbisane::theme

namespace orbisane::views {

class ScrollingTabStrip;
class PanelDropdown;
class HeaderClock;

// The three colours of the header bar, from the active panel's display theme.
struct HeaderPalette {
  QColor bg;      // the bar, the panel menu and the tab strip
  QColor border;  // divider lines and the panel menu's outline
  QColor fg;      // text and icons

  QColor fg38() const { return withAlpha(0.38); }
  QColor fg54() const { return withAlpha(0.54); }
  QColor fg60() const { return withAlpha(0.6); }
  QColor fg70() const { return withAlpha(0.7); }

  bool operator==(const HeaderPalette& other) const {
    return bg == other.bg && border == other.border && fg == other.fg;
  }

 private:
  QColor withAlpha(double alpha) const {
    QColor color = fg;
    color.setAlphaF(alpha);
    return color;
  }
};

// "white" gives the light task bar; "custom" with a readable header colour that colour with a
// slightly darker (or, when very dark, lighter) border and text that contrasts with it; anything
// else the dark task bar.
ORBISANE_APP_EXPORT HeaderPalette headerPaletteFor(std::string_view theme,
                                                   const std::optional<std::string>& headerColor);

// The clock text: "9:07 AM", "12:00 PM".
ORBISANE_APP_EXPORT QString formattedTime(const QTime& time);

// Asks whether to delete the page with all its objects; true only when the user says "Delete".
ORBISANE_APP_EXPORT bool confirmRemovePage(const PageSpec& page, QWidget* parent);

struct CanvasHeaderBarInputs {
  std::vector<PanelSpec> panels;
  std::optional<std::string> activePanelId;
  std::function<void(const std::string& panelId)> onSelectPanel;
  std::vector<PageSpec> pages;  // of the active panel, by index
  std::optional<std::string> activePageId;
  std::function<void(const std::string& pageId)> onSelectPage;
  std::function<void(const std::string& pageId)> onRemovePage;  // asked for confirmation first
  std::string theme = "dark";
  std::optional<std::string> headerColor;
};

// The strip above the canvas that imitates the wall display's task bar: the panel drop-down, the
// tabs of the panel's pages and popups, a telephone glyph and a running 12-hour clock, in the colours
// of the panel's theme. It holds no project data: every choice goes back through the operations.
class ORBISANE_APP_EXPORT CanvasHeaderBar : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kHeight = 62;

  explicit CanvasHeaderBar(QWidget* parent = nullptr);

  // The icons of the bar before a project is open (no panel, the dark task bar), as it draws them.
  static QList<theme::IconRequest> iconRequests(qreal devicePixelRatio);

  // New inputs; the parts that did not change are left as they are.
  void setInputs(CanvasHeaderBarInputs inputs);

  const HeaderPalette& palette() const { return palette_; }
  const QDateTime& now() const { return now_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void rebuildTabs();
  void selectPanel(const std::string& panelId);
  void selectPage(const std::string& pageId);
  void removePage(const PageSpec& page);
  void tick();

  CanvasHeaderBarInputs inputs_;
  HeaderPalette palette_;
  PanelDropdown* dropdown_ = nullptr;
  ScrollingTabStrip* tabStrip_ = nullptr;
  HeaderClock* clock_ = nullptr;
  QTimer clockTimer_;
  QDateTime now_;
  bool builtOnce_ = false;
};

}  // namespace orbisane::views
