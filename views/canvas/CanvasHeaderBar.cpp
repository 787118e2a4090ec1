/*
 * Lays out a fixed-height strip holding a panel drop-down, a tab strip and a clock, and derives
 * its colours from a theme name and an optional header colour. New state enters through setInputs,
 * which compares it with the stored inputs and hands the changes on to the child widgets. Choices
 * travel the other way: a child calls back into the bar, which calls the handler held in inputs_.
 * The clock text follows a timer that runs between the show and hide events.
 */
#include "views/canvas/CanvasHeaderBar.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "theme/PanelFontScope.h"
#include "utils/ColorText.h"
#include "views/canvas/CanvasHeaderBarParts.h"
#include "views/controls/DestructiveQuestion.h"
#include "views/controls/ScrollingTabStrip.h"

namespace orbisane::views {

namespace {

constexpr QRgb kDarkText = 0xFF1E1E22;
constexpr double kBorderLightnessStep = 0.08;
constexpr int kClockPeriodMs = 1000;

struct Hsl {
  double hue = 0;  // degrees
  double saturation = 0;
  double lightness = 0;
};

// HSL in full precision from the 8-bit channels (a lightness of exactly 0.2 must read as 0.2).
Hsl hslOf(const QColor& color) {
  const double r = color.red() / 255.0, g = color.green() / 255.0, b = color.blue() / 255.0;
  const double max = std::max({r, g, b}), min = std::min({r, g, b});
  const double d = max - min;
  Hsl hsl{0, 0, (max + min) / 2};
  // A grey has no hue or saturation. Returning here also avoids dividing by zero below, since d is
  // 0 and, for black and white, so is the divisor of the saturation.
  if (d == 0) return hsl;
  hsl.saturation = d / (1 - std::fabs(2 * hsl.lightness - 1));
  if (max == r) {
    // Adding 6 before taking the remainder keeps the hue positive when blue exceeds green: for
    // #FF0080 the quotient is about -0.50, which becomes 5.50 and so about 330 degrees instead of
    // -30.
    hsl.hue = 60 * std::fmod((g - b) / d + 6, 6.0);
  } else if (max == g) {
    hsl.hue = 60 * ((b - r) / d + 2);
  } else {
    hsl.hue = 60 * ((r - g) / d + 4);
  }
  return hsl;
}

// The inverse of hslOf: c is the spread between the largest and smallest channel, x the height of
// the middle one above the smallest, and m the lift that brings them to the wanted lightness. The
// initial r, g and b serve hues from 300 degrees up, which no branch below covers.
QColor colorOf(const Hsl& hsl) {
  const double c = (1 - std::fabs(2 * hsl.lightness - 1)) * hsl.saturation;
  const double x = c * (1 - std::fabs(std::fmod(hsl.hue / 60, 2) - 1));
  const double m = hsl.lightness - c / 2;
  double r = c, g = 0, b = x;
  if (hsl.hue < 60) {
    r = c, g = x, b = 0;
  } else if (hsl.hue < 120) {
    r = x, g = c, b = 0;
  } else if (hsl.hue < 180) {
    r = 0, g = c, b = x;
  } else if (hsl.hue < 240) {
    r = 0, g = x, b = c;
  } else if (hsl.hue < 300) {
    r = x, g = 0, b = c;
  }
  const auto channel = [m](double v) {
    return static_cast<int>(std::lround(std::clamp(v + m, 0.0, 1.0) * 255));
  };
  return QColor(channel(r), channel(g), channel(b));
}

// The header colour with its HSL lightness moved away from the extremes: darker, unless it is very
// dark already.
QColor borderOf(const QColor& header) {
  Hsl hsl = hslOf(header);
  // The comparison is strict, so #333333 with its lightness of 0.2 is lightened to #474747, while
  // #808080 is darkened to #6C6C6C.
  const double moved =
      hsl.lightness > 0.2 ? hsl.lightness - kBorderLightnessStep : hsl.lightness + kBorderLightnessStep;
  hsl.lightness = std::clamp(moved, 0.0, 1.0);
  return colorOf(hsl);
}

}  // namespace

HeaderPalette headerPaletteFor(std::string_view theme, const std::optional<std::string>& headerColor) {
  if (theme == "white") {
    return {QColor::fromRgba(0xFFE9E9EE), QColor::fromRgba(0xFFCFCFD8), QColor::fromRgba(kDarkText)};
  }
  if (theme == "custom") {
    if (const std::optional<Color> parsed = parseHexColor(headerColor)) {
      const QColor header = QColor::fromRgba(parsed->argb());
      const QColor text =
          theme::relativeLuminance(header) > 0.5 ? QColor::fromRgba(kDarkText) : QColor(Qt::white);
      return {header, borderOf(header), text};
    }
  }
  return {QColor::fromRgba(0xFF303030), QColor::fromRgba(0xFF242424), Qt::white};
}

QString formattedTime(const QTime& time) {
  // Hours 0 and 12 both leave a remainder of 0 and show as 12: 00:05 becomes "12:05 AM" and 13:07
  // becomes "1:07 PM".
  const int hour = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
  return QStringLiteral("%1:%2 %3")
      .arg(hour)
      .arg(time.minute(), 2, 10, QLatin1Char('0'))
      .arg(time.hour() < 12 ? "AM" : "PM");
}

bool confirmRemovePage(const PageSpec& page, QWidget* parent) {
  return confirmDestructive(
      {"page-removal-confirmation", "Delete " + QString::fromStdString(page.name()) + "?",
       "This will delete the page and all objects inside it.", "Delete", "page-removal-cancel",
       "page-removal-delete"},
      parent);
}

CanvasHeaderBar::CanvasHeaderBar(QWidget* parent) : QWidget(parent), now_(QDateTime::currentDateTime()) {
  setObjectName("canvas-header-bar");
  setFixedHeight(kHeight);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  dropdown_ = new PanelDropdown([this](const std::string& id) { selectPanel(id); });
  layout->addWidget(dropdown_);
  tabStrip_ = new ScrollingTabStrip;
  layout->addWidget(tabStrip_, 1);
  clock_ = new HeaderClock;
  layout->addWidget(clock_);
  clockTimer_.setInterval(kClockPeriodMs);
  connect(&clockTimer_, &QTimer::timeout, this, [this] { tick(); });
  // Has to come after the children exist, because it fills them. builtOnce_ is still false here,
  // which forces the first fill although the inputs equal the defaults.
  setInputs({});
}

QList<theme::IconRequest> CanvasHeaderBar::iconRequests(qreal devicePixelRatio) {
  const HeaderPalette palette = headerPaletteFor(CanvasHeaderBarInputs().theme, std::nullopt);
  return ScrollingTabStrip::arrowIconRequests(palette.fg70()) +
         PanelDropdown::iconRequests(palette, devicePixelRatio) +
         HeaderClock::iconRequests(palette, devicePixelRatio);
}

void CanvasHeaderBar::setInputs(CanvasHeaderBarInputs inputs) {
  const HeaderPalette palette = headerPaletteFor(inputs.theme, inputs.headerColor);
  // These comparisons must run before inputs_ is overwritten. Handlers are not compared but stored
  // on every call; the children reach them through the bar's methods, so a tab that was not
  // rebuilt still uses the newest one.
  const bool paletteChanged = !(palette == palette_) || !builtOnce_;
  const bool panelsChanged =
      paletteChanged || inputs.panels != inputs_.panels || inputs.activePanelId != inputs_.activePanelId;
  const bool tabsChanged =
      paletteChanged || inputs.pages != inputs_.pages || inputs.activePageId != inputs_.activePageId;
  inputs_ = std::move(inputs);
  palette_ = palette;
  builtOnce_ = true;
  if (panelsChanged) dropdown_->setInputs(inputs_.panels, inputs_.activePanelId, palette_);
  if (tabsChanged) rebuildTabs();
  if (paletteChanged) {
    clock_->setColors(palette_);
    clock_->setTime(formattedTime(now_.time()));
    update();
  }
}

void CanvasHeaderBar::rebuildTabs() {
  QList<QWidget*> tabs;
  int selected = -1;
  for (const PageSpec& page : inputs_.pages) {
    const bool active = page.id() == inputs_.activePageId;
    // Stays -1 when no page matches the active id; among duplicates the first match wins.
    if (active && selected < 0) selected = static_cast<int>(tabs.size());
    // The closures copy the id and the page, because inputs_.pages is replaced by the next
    // setInputs.
    tabs << new PageTab(
        page, active, palette_, [this, id = page.id()] { selectPage(id); },
        [this, page] { removePage(page); });
  }
  tabStrip_->setTabs(tabs, selected, palette_.bg, palette_.fg70());
}

void CanvasHeaderBar::selectPanel(const std::string& panelId) {
  // Calls a copy, because the handler may lead back to setInputs, which would replace the stored
  // function while it is still running.
  if (const auto onSelect = inputs_.onSelectPanel) onSelect(panelId);
}

void CanvasHeaderBar::selectPage(const std::string& pageId) {
  if (const auto onSelect = inputs_.onSelectPage) onSelect(pageId);
}

void CanvasHeaderBar::removePage(const PageSpec& page) {
  if (!confirmRemovePage(page, window())) return;
  // Read after the question is answered, so the handler is the one in force at that moment.
  if (const auto onRemove = inputs_.onRemovePage) onRemove(page.id());
}

void CanvasHeaderBar::tick() {
  if (!isVisible()) return;
  now_ = QDateTime::currentDateTime();
  clock_->setTime(formattedTime(now_.time()));
}

void CanvasHeaderBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette_.bg);
}

void CanvasHeaderBar::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Brings the time up to date at once, since now_ stands still while the bar is hidden.
  tick();
  clockTimer_.start();
}

void CanvasHeaderBar::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  clockTimer_.stop();
}

}  // namespace orbisane::views
