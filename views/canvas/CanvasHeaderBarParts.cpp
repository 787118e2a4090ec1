/*
 * Paints and measures the three widgets of the header bar (panel drop-down, page tab and clock)
 * and styles the menu that the drop-down opens. The widgets are given a palette and draw
 * themselves from the constants at the top; the size hints add up the same constants that the
 * painting uses, so a change of spacing must reach both. A left-button release inside a widget
 * runs its stored callback, with the drop-down first waiting for a choice from its menu. Glyphs
 * that can be prepared ahead are described once, and both the icon requests and the painting read
 * that description.
 */
#include "views/canvas/CanvasHeaderBarParts.h"

#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

#include "theme/Fonts.h"
#include "theme/Icons.h"
#include "theme/Palette.h"
#include "views/clipart/ClipartImageAsset.h"
#include "views/controls/PlainTextLabel.h"

namespace orbisane::views {

namespace {

constexpr int kPadding = 12;
constexpr int kTileSize = 34;
constexpr int kTileRadius = 6;
constexpr int kGap = 10;
constexpr int kNamePixels = 14;
constexpr int kMenuPicture = 20;
constexpr int kMenuPictureGap = 8;
constexpr int kMenuLeftPadding = 12;
constexpr int kMenuRightPadding = 16;
constexpr int kMenuVerticalPadding = 4;
constexpr double kMenuRadius = 4;

constexpr int kTabPadding = 16;
constexpr int kTabTextPixels = 13;
constexpr int kPopupGlyph = 13;
constexpr int kPopupGap = 5;
constexpr int kCloseGap = 6;
constexpr int kCloseGlyph = 14;
constexpr int kUnderline = 2;
constexpr QRgb kActiveUnderline = 0xFF39D9E8;

constexpr int kPhoneGap = 10;
constexpr int kClockPixels = 13;

// Sets the size in pixels rather than points, in keeping with the layout constants, which are
// pixels too. The weight is the plain number of QFont::Weight: 400 is normal, 600 semi-bold and
// 700 bold.
QFont pixelFont(int pixels, int weight) {
  return theme::pixelSized(QFont(), pixels, static_cast<QFont::Weight>(weight));
}

constexpr const char* kNoPanelName = "Select panel";

// A glyph of the bar: drawn from the icon cache, so that those of the first frame are drawn ahead.
struct HeaderGlyph {
  const char* name;
  int size;
};
constexpr HeaderGlyph kPanelGlyph{"dashboard", 18};      // on the accent tile of a panel without a picture
constexpr HeaderGlyph kChevronGlyph{"expand_more", 20};  // the drop-down's chevron
constexpr HeaderGlyph kPhoneGlyph{"call", 20};           // before the clock

// The name's font: semi-bold for a panel, regular for the prompt. The drop-down is measured for the
// semi-bold name.
QFont nameFont(bool panel) { return pixelFont(kNamePixels, panel ? 600 : 400); }

constexpr int kNameFlags = Qt::AlignVCenter | Qt::AlignLeft;

// The room for the name between the tile and the chevron. At a width of 240 it starts at 12 + 34 +
// 10 = 56, the chevron at 240 - 12 - 20 = 208, and the box is 208 - 10 - 56 = 142 wide. A widget
// too narrow for any name gets a width of 0 instead of a negative one.
QRect nameBox(int width) {
  const int left = kPadding + kTileSize + kGap;
  const int chevronLeft = width - kPadding - kChevronGlyph.size;
  return {left, 0, std::max(0, chevronLeft - kGap - left), CanvasHeaderBar::kHeight};
}

constexpr int kClockFlags = Qt::AlignVCenter | Qt::AlignLeft;

QFont clockFont() { return pixelFont(kClockPixels, 400); }

// The text starts at 12 + 4 + 20 + 10 = 46, after the glyph, and the box runs to the widget's
// right edge. The text is left-aligned, so the right padding counted in sizeHint simply stays
// empty.
QRect clockTextBox(int width) {
  const int left = kPadding + 4 + kPhoneGlyph.size + kPhoneGap;
  return {left, 0, width - left, CanvasHeaderBar::kHeight};
}

// A clipart picture as a small square pixmap for a menu row.
QPixmap picturePixmap(const QString& path, int size) {
  // Twice the pixels at a device pixel ratio of 2: a size of 20 gives 40 by 40 pixels, while the
  // painter below still works in coordinates from 0 to 20.
  QPixmap pixmap(size * 2, size * 2);
  pixmap.setDevicePixelRatio(2);
  // A new pixmap has undefined contents, so it must be cleared before a picture that may not cover
  // it is painted.
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  ClipartImageAsset::paint(painter, QRectF(0, 0, size, size), path);
  return pixmap;
}

// Carries the same name, size, colour and pixel ratio that drawGlyph passes to iconPixmap. When a
// colour changes in a paint method, the matching iconRequests has to change with it, or another
// icon is prepared than the one drawn.
theme::IconRequest glyphRequest(const HeaderGlyph& glyph, const QColor& color, qreal devicePixelRatio) {
  return {glyph.name, glyph.size, color, devicePixelRatio};
}

void drawGlyph(QPainter& painter, const QWidget& widget, const HeaderGlyph& glyph, const QPointF& topLeft,
               const QColor& color) {
  painter.drawPixmap(topLeft, theme::iconPixmap(glyph.name, glyph.size, color, widget.devicePixelRatioF()));
}

// One pixel wide. The drop-down draws it at its right edge and the clock at its left edge, so the
// lines fall on the sides that face the tab strip.
void paintDivider(QPainter& painter, int x, int height, const QColor& color) {
  painter.fillRect(QRect(x, 0, 1, height), color);
}

// The panel menu in the header's colours, on a 4-pixel rounded outline: rows 48 high, each with the
// panel's picture 20 pixels square and 8 pixels of space when it has one, then its name. A panel
// without a picture starts its name at the row's left padding.
class PanelMenuStyle : public QProxyStyle {
 public:
  explicit PanelMenuStyle(const HeaderPalette& palette) : palette_(palette) {}

  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    switch (metric) {
      case PM_SmallIconSize: return kMenuPicture;
      // Leaves room for the one-pixel outline drawn for PE_FrameMenu.
      case PM_MenuPanelWidth: return 1;
      case PM_MenuVMargin: return kMenuVerticalPadding;
      case PM_MenuHMargin: return 0;
      default: return QProxyStyle::pixelMetric(metric, option, widget);
    }
  }

  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                         const QWidget* widget) const override {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (type != CT_MenuItem || item == nullptr)
      return QProxyStyle::sizeFromContents(type, option, size, widget);
    // The proposed size is ignored and the row is measured from the name as it is shown, without
    // the doubled "&". A name 100 pixels wide gives 12 + 100 + 16 = 128, or 156 with the 28 pixels
    // for a picture.
    const int text = QFontMetrics(item->font).horizontalAdvance(shownName(*item));
    return {kMenuLeftPadding + pictureRoom(*item) + text + kMenuRightPadding, PanelDropdown::kRowHeight};
  }

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    if (element == PE_PanelMenu) {
      painter->fillRect(option->rect, palette_.bg);
    } else if (element == PE_FrameMenu) {
      painter->save();
      painter->setRenderHint(QPainter::Antialiasing);
      painter->setPen(palette_.border);
      painter->setBrush(Qt::NoBrush);
      // The half-pixel inset puts the one-pixel pen on pixel centres, which keeps the straight
      // edges sharp under antialiasing.
      painter->drawRoundedRect(QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5), kMenuRadius, kMenuRadius);
      painter->restore();
    } else {
      QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
  }

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    // Tested before the item type, since the empty area is filled with the header colour whatever
    // option comes with it.
    if (element == CE_MenuEmptyArea) {
      painter->fillRect(option->rect, palette_.bg);
      return;
    }
    if (element != CE_MenuItem || item == nullptr)
      return QProxyStyle::drawControl(element, option, painter, widget);
    const QRect row = item->rect;
    painter->fillRect(row, item->state & State_Selected ? palette_.fg38() : palette_.bg);
    int left = row.left() + kMenuLeftPadding;
    if (!item->icon.isNull()) {
      // QRect::center rounds down, hence the + 1: in a row 48 high starting at 0 the centre is 23,
      // the picture's top 23 - 10 + 1 = 14, and 14 pixels remain below it.
      const QRect picture(left, row.center().y() - kMenuPicture / 2 + 1, kMenuPicture, kMenuPicture);
      item->icon.paint(painter, picture);
      left += pictureRoom(*item);
    }
    painter->setFont(item->font);
    painter->setPen(palette_.fg);
    const QRect text(left, row.top(), std::max(0, row.right() - kMenuRightPadding - left), row.height());
    painter->drawText(text, Qt::AlignVCenter | Qt::AlignLeft,
                      QFontMetrics(item->font).elidedText(shownName(*item), Qt::ElideRight, text.width()));
  }

 private:
  // Used for both measuring and drawing, so that the width reserved for the picture is the
  // distance the name moves.
  static int pictureRoom(const QStyleOptionMenuItem& item) {
    return item.icon.isNull() ? 0 : kMenuPicture + kMenuPictureGap;
  }
  // A row's text carries each "&" of the name doubled, so that the menu reads no letter of it as a
  // shortcut; the row shows the name itself.
  static QString shownName(const QStyleOptionMenuItem& item) {
    return QString(item.text).replace(QStringLiteral("&&"), QStringLiteral("&"));
  }

  HeaderPalette palette_;
};

// The close glyph of a page tab; tapping it asks to remove the page and does not select the tab.
class TabCloseGlyph : public QWidget {
 public:
  TabCloseGlyph(const QString& name, const QColor& color, std::function<void()> onTap, QWidget* parent)
      : QWidget(parent), color_(color), onTap_(std::move(onTap)) {
    setObjectName("page-tab-remove-" + name);
    setFixedSize(kCloseGlyph, kCloseGlyph);
    setCursor(Qt::PointingHandCursor);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.drawPixmap(rect(), theme::iconPixmap("close", kCloseGlyph, color_, devicePixelRatioF()));
  }
  // Not calling the base class leaves the event accepted, so the release does not pass on to the
  // page tab underneath, which would select the page.
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onTap_) {
      // The callback may end in the tabs being rebuilt and this widget going away. The local copy
      // keeps the closure, and the page captured in it, alive until the call returns; no member is
      // used after it.
      const auto onTap = onTap_;
      onTap();
    }
  }

 private:
  QColor color_;
  std::function<void()> onTap_;
};

}  // namespace

// ---- Panel drop-down ----------------------------------------------------------------------------

PanelDropdown::PanelDropdown(std::function<void(const std::string&)> onSelect, QWidget* parent)
    : QWidget(parent), onSelect_(std::move(onSelect)) {
  setObjectName("canvas-header-panel-dropdown");
  setMaximumWidth(kMaxWidth);
  setCursor(Qt::PointingHandCursor);
}

void PanelDropdown::setInputs(const std::vector<PanelSpec>& panels,
                              const std::optional<std::string>& activePanelId, const HeaderPalette& palette) {
  panels_ = panels;
  activePanelId_ = activePanelId;
  palette_ = palette;
  // Without panels there is nothing to choose, and a disabled widget gets no mouse events, so an
  // empty menu is not opened.
  setEnabled(!panels_.empty());
  // The width follows the active panel's name, so the layout has to ask for the size hint again.
  updateGeometry();
  update();
}

// The pointer leads into panels_ and is good only until the next setInputs, so it must not be
// kept. Null means that no panel is active or that the active id is not in the list.
const PanelSpec* PanelDropdown::activePanel() const {
  for (const PanelSpec& panel : panels_) {
    if (panel.id() == activePanelId_) return &panel;
  }
  return nullptr;
}

// Keeps the layout from squeezing the drop-down below its name; when space is short, the tab strip
// beside it has to give way.
QSize PanelDropdown::minimumSizeHint() const { return sizeHint(); }

QString PanelDropdown::shownName() const {
  const PanelSpec* panel = activePanel();
  return panel ? QString::fromStdString(panel->name()) : QString(kNoPanelName);
}

QList<theme::IconRequest> PanelDropdown::iconRequests(const HeaderPalette& palette, qreal devicePixelRatio) {
  return {glyphRequest(kPanelGlyph, Qt::white, devicePixelRatio),
          glyphRequest(kChevronGlyph, palette.fg54(), devicePixelRatio)};
}

QSize PanelDropdown::sizeHint() const {
  // Measured on the widget's own screen, with a little room so the whole name shows without an
  // ellipsis (the drawn advance may round up by a pixel or two).
  const int text = QFontMetrics(nameFont(true), this).horizontalAdvance(shownName()) + 4;
  // The fixed parts come to 98. A name 100 wide is counted as 104 and gives 202, for which nameBox
  // returns exactly 104 again. Beyond kMaxWidth the width is cut and paintEvent shortens the name
  // with an ellipsis.
  const int width = kPadding + kTileSize + kGap + text + kGap + kChevronGlyph.size + kPadding;
  return {std::min(kMaxWidth, width), CanvasHeaderBar::kHeight};
}

void PanelDropdown::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF tile(kPadding, (height() - kTileSize) / 2.0, kTileSize, kTileSize);
  QPainterPath tileShape;
  tileShape.addRoundedRect(tile, kTileRadius, kTileRadius);
  painter.fillPath(tileShape, theme::accentColor());
  const PanelSpec* panel = activePanel();
  if (panel && panel->pictureAssetPath()) {
    // The clip to the rounded tile must be undone after the picture, or the name and the chevron
    // would be cut away as well.
    painter.save();
    painter.setClipPath(tileShape);
    ClipartImageAsset::paint(painter, tile, QString::fromStdString(*panel->pictureAssetPath()));
    painter.restore();
  } else {
    const QPointF glyph = tile.center() - QPointF(kPanelGlyph.size / 2.0, kPanelGlyph.size / 2.0);
    drawGlyph(painter, *this, kPanelGlyph, glyph, Qt::white);
  }
  // nameBox assumes the bar's fixed height; the adjustment stretches or shrinks the box to the
  // real height, so that the name stays centred like the tile.
  const QRect textBox = nameBox(width()).adjusted(0, 0, 0, height() - CanvasHeaderBar::kHeight);
  const QFont font = nameFont(panel != nullptr);
  painter.setFont(font);
  painter.setPen(panel ? palette_.fg : palette_.fg54());
  painter.drawText(textBox, kNameFlags,
                   QFontMetrics(font).elidedText(shownName(), Qt::ElideRight, textBox.width()));
  const int chevronLeft = width() - kPadding - kChevronGlyph.size;
  drawGlyph(painter, *this, kChevronGlyph, QPointF(chevronLeft, (height() - kChevronGlyph.size) / 2.0),
            palette_.fg54());
  paintDivider(painter, width() - 1, height(), palette_.border);
}

void PanelDropdown::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint())) return;
  QMenu* menu = buildMenu();
  // exec runs its own event loop and returns when the menu closes, with null if nothing was
  // chosen.
  QAction* chosen = menu->exec(mapToGlobal(QPoint(0, height())));
  // The action belongs to the menu, so its id is copied out before the menu is given up for
  // deletion.
  const std::string panelId = chosen ? chosen->data().toString().toStdString() : std::string();
  menu->deleteLater();
  if (chosen && onSelect_) {
    const auto onSelect = onSelect_;
    onSelect(panelId);
  }
}

QMenu* PanelDropdown::buildMenu() {
  auto* menu = new QMenu(this);
  menu->setObjectName("canvas-header-panel-menu");
  auto* style = new PanelMenuStyle(palette_);
  // setStyle does not take ownership; as a child of the menu the style is deleted together with
  // it.
  style->setParent(menu);
  menu->setStyle(style);
  // The menu is at least as wide as the drop-down it hangs from.
  menu->setMinimumWidth(std::max(kMenuMinWidth, width()));
  const PanelSpec* active = activePanel();
  for (const PanelSpec& panel : panels_) {
    // The text is stored with each "&" doubled, and PanelMenuStyle undoes that when it measures
    // and draws the row. The id travels in the action's data, so panels with equal names remain
    // distinct.
    QAction* action = menu->addAction(buttonTextAsIs(QString::fromStdString(panel.name())));
    action->setData(QString::fromStdString(panel.id()));
    action->setFont(pixelFont(kNamePixels, active && active->id() == panel.id() ? 700 : 400));
    if (panel.pictureAssetPath()) {
      action->setIcon(QIcon(picturePixmap(QString::fromStdString(*panel.pictureAssetPath()), kMenuPicture)));
    }
  }
  return menu;
}

// ---- Page tab -----------------------------------------------------------------------------------

PageTab::PageTab(const PageSpec& page, bool active, const HeaderPalette& palette,
                 std::function<void()> onSelect, std::function<void()> onRemove, QWidget* parent)
    : QWidget(parent), page_(page), active_(active), palette_(palette), onSelect_(std::move(onSelect)) {
  const QString name = QString::fromStdString(page.name());
  setObjectName("page-tab-" + name);
  setAccessibleName(name);
  setCursor(Qt::PointingHandCursor);
  setFixedHeight(CanvasHeaderBar::kHeight);
  // sizeHint reads page_ and active_, which the initialiser list has already set. The width is not
  // measured again, so a changed name or active state needs a new tab.
  setFixedWidth(sizeHint().width());
  closeGlyph_ = new TabCloseGlyph(name, palette.fg38(), std::move(onRemove), this);
}

// The active tab's semi-bold text can be wider, so measuring and painting both have to take the
// font from here.
QFont PageTab::nameFont() const { return pixelFont(kTabTextPixels, active_ ? 600 : 400); }

QSize PageTab::sizeHint() const {
  const int popup = page_.isPopup() ? kPopupGlyph + kPopupGap : 0;
  const int text = QFontMetrics(nameFont()).horizontalAdvance(QString::fromStdString(page_.name()));
  // A name 40 wide gives 16 + 40 + 6 + 14 + 16 = 92; a popup adds 13 + 5 for its glyph, which
  // makes 110.
  return {kTabPadding + popup + text + kCloseGap + kCloseGlyph + kTabPadding, CanvasHeaderBar::kHeight};
}

// Needs closeGlyph_, which the constructor creates after fixing the size. That order works because
// Qt holds back the resize event of a hidden widget until it is shown.
void PageTab::resizeEvent(QResizeEvent*) {
  closeGlyph_->move(width() - kTabPadding - kCloseGlyph, (height() - kCloseGlyph) / 2);
}

void PageTab::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  int x = kTabPadding;
  if (page_.isPopup()) {
    const QRectF glyph(x, (height() - kPopupGlyph) / 2.0, kPopupGlyph, kPopupGlyph);
    theme::paintIcon(painter, "open_in_new", glyph, active_ ? palette_.fg : palette_.fg60());
    x += kPopupGlyph + kPopupGap;
  }
  painter.setFont(nameFont());
  painter.setPen(active_ ? palette_.fg : palette_.fg60());
  // The text ends one gap before the close glyph. In the 92-pixel tab the glyph stands at 62,
  // which leaves 62 - 6 - 16 = 40, the measured width of the name.
  painter.drawText(QRect(x, 0, closeGlyph_->x() - kCloseGap - x, height()), Qt::AlignVCenter | Qt::AlignLeft,
                   QString::fromStdString(page_.name()));
  // On an inactive tab the fill is transparent and leaves the background as it was.
  painter.fillRect(QRect(0, height() - kUnderline, width(), kUnderline),
                   active_ ? QColor::fromRgba(kActiveUnderline) : QColor(Qt::transparent));
}

void PageTab::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()) || !onSelect_)
    return;
  // Copied for the same reason as in TabCloseGlyph: selecting a page may replace the tabs while
  // the callback runs.
  const auto onSelect = onSelect_;
  onSelect();
}

// ---- Clock --------------------------------------------------------------------------------------

HeaderClock::HeaderClock(QWidget* parent) : QWidget(parent) { setObjectName("canvas-header-clock"); }

void HeaderClock::setTime(const QString& text) {
  // The bar calls this on every tick, once a second, but the text changes once a minute; the other
  // calls stop here without a repaint.
  if (text == text_) return;
  text_ = text;
  updateGeometry();
  update();
}

void HeaderClock::setColors(const HeaderPalette& palette) {
  palette_ = palette;
  update();
}

QList<theme::IconRequest> HeaderClock::iconRequests(const HeaderPalette& palette, qreal devicePixelRatio) {
  return {glyphRequest(kPhoneGlyph, palette.fg54(), devicePixelRatio)};
}

QSize HeaderClock::sizeHint() const {
  // Wide enough for the longest time, so that the box does not twitch every minute.
  const int text = QFontMetrics(clockFont()).horizontalAdvance("12:00 PM");
  // The left part, 12 + 4 + 20 + 10 = 46, must match the start of clockTextBox; the last two terms
  // are the right padding.
  return {kPadding + 4 + kPhoneGlyph.size + kPhoneGap + text + kPadding + 4, CanvasHeaderBar::kHeight};
}

void HeaderClock::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  paintDivider(painter, 0, height(), palette_.border);
  const int left = kPadding + 4;
  // At the usual height of 62 the glyph's top is (62 - 20) / 2 = 21. Its colour has to stay the
  // one named in iconRequests.
  drawGlyph(painter, *this, kPhoneGlyph, QPointF(left, (height() - kPhoneGlyph.size) / 2.0), palette_.fg54());
  painter.setFont(clockFont());
  painter.setPen(palette_.fg);
  const QRect textBox = clockTextBox(width()).adjusted(0, 0, 0, height() - CanvasHeaderBar::kHeight);
  painter.drawText(textBox, kClockFlags, text_);
}

}  // namespace orbisane::views
