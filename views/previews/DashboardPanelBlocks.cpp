/*
 * Builds dashboard panels from blocks that measure and paint themselves. A column or a wrap asks
 * each child for its width within a maximum, then for its height at that width, and paints it into
 * a rectangle of that size; equal rows hand out the width themselves. These blocks store no
 * measurements, so painting repeats them on the painter's device and has to follow the same rules
 * as heightAt. paintPanel starts the process: it clips, fills the background, limits the scroll
 * offset and gives the content a rectangle that may be taller than the box. describe walks the
 * same tree but yields lines of text.
 */
#include "views/previews/DashboardPanelBlocks.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "views/canvas/CanvasRules.h"
#include "views/previews/PreviewPaint.h"

namespace orbisane::views::previews {

namespace {

constexpr int kNormal = 400;
constexpr int kSemiBold = 600;
constexpr int kBold = 700;
// The height offered when measuring wrapped text, large enough that only the width limits the
// layout.
constexpr double kUnbounded = 1e6;

// Control bar
constexpr double kBarRadius = 6;
constexpr double kBarPaddingX = 14;
constexpr double kBarPaddingY = 10;
constexpr double kBarItemSpacing = 14;
constexpr double kBarLineSpacing = 10;
constexpr double kBarTextSize = 13;
constexpr double kButtonHeight = 32;
constexpr double kButtonPaddingX = 14;
constexpr double kButtonRadius = 4;
// Gauge
constexpr double kGaugeRadius = 6;
constexpr double kGaugePaddingX = 12;
constexpr double kGaugePaddingY = 20;
constexpr double kGaugeTextSize = 13;
// Readout
constexpr double kReadoutRadius = 4;
constexpr double kReadoutPaddingX = 12;
constexpr double kReadoutPaddingY = 8;
constexpr double kReadoutTitleSize = 13;
constexpr double kReadoutValueSize = 12;
constexpr double kReadoutTitleToValue = 2;
// Bar placeholder
constexpr double kChartHeight = 60;
constexpr double kChartRadius = 4;
constexpr double kChartPaddingX = 10;
constexpr double kChartPaddingY = 8;
constexpr double kChartBarHeight = 10;
constexpr double kChartBarMargin = 2;
constexpr double kChartBarRadius = 2;
// The placeholder's colours are fixed here and do not follow the panel's theme.
constexpr QRgb kChartFill = 0xFF13233A;
constexpr QRgb kChartBorder = 0xFF1C3552;
// Texts and arrangements
constexpr double kHeadingSize = 14;
constexpr double kCaptionSize = 12;
constexpr double kTitleSize = 20;
constexpr double kSubtitleSize = 13;
constexpr QRgb kSubtitleColor = 0xFF5F8BAB;
constexpr double kTitleToSubtitle = 10;
constexpr double kGaugeRowSpacing = 10;
constexpr double kWrapSpacing = 8;
constexpr double kSplitSpacing = 10;

// Measuring and painting both get their fonts here, with the device passed along, so that a text
// is drawn in the font it was measured in.
QFont fontOf(double pixels, int weight, const QPaintDevice& device) {
  return canvas::fontInPixels({QString(), weight}, pixels, device);
}

double advanceOf(const QString& text, const QFont& font, const QPaintDevice& device) {
  // Rounded up so that a box of this width is never a fraction narrower than the text: an advance
  // of 40.2 gives 41.
  return std::ceil(QFontMetricsF(font, &device).horizontalAdvance(text));
}

double lineHeightOf(const QFont& font, const QPaintDevice& device) {
  return QFontMetricsF(font, &device).height();
}

// The height of a text wrapped at words to the width (at least one line).
double wrappedHeight(const QString& text, const QFont& font, double width, const QPaintDevice& device,
                     int align) {
  const QFontMetricsF metrics(font, &device);
  // A width of zero or less is measured as 1, since callers subtract padding and may have nothing
  // left.
  const QRectF bounds = metrics.boundingRect(QRectF(0, 0, std::max(1.0, width), kUnbounded),
                                             align | Qt::AlignTop | Qt::TextWordWrap, text);
  // An empty text has no bounds of its own but still takes up one line.
  return std::max(bounds.height(), metrics.height());
}

void drawWrapped(QPainter& painter, const QRectF& rect, const QString& text, const QFont& font,
                 const QColor& color, int align) {
  // The font and pen are put back afterwards, so one block's text settings do not reach the next
  // block.
  painter.save();
  painter.setFont(font);
  painter.setPen(color);
  // These are the flags wrappedHeight measures with; if they differed, the lines could break
  // elsewhere and outgrow the measured height.
  painter.drawText(rect, align | Qt::AlignTop | Qt::TextWordWrap, text);
  painter.restore();
}

QColor rgba(QRgb value) { return QColor::fromRgba(value); }

void indentInto(QStringList& lines, const QString& opening, const PanelBlocks& children) {
  lines << opening + " {";
  for (const PanelBlockPtr& child : children) {
    // Each child writes into its own list so that every line it adds, nested ones included, moves
    // in by two spaces. A block two levels down ends up four spaces in.
    QStringList inner;
    child->describe(inner);
    for (const QString& line : inner) lines << "  " + line;
  }
  lines << "}";
}

// ---- Pieces --------------------------------------------------------------------------------------

class PanelGap : public PanelBlock {
 public:
  explicit PanelGap(double height) : height_(height) {}
  // A gap claims no width, so it does not widen the column that holds it; only its height counts.
  double widthIn(double, const QPaintDevice&) const override { return 0; }
  double heightAt(double, const QPaintDevice&) const override { return height_; }
  void paint(QPainter&, const QRectF&) const override {}
  void describe(QStringList& lines) const override { lines << QStringLiteral("gap %1").arg(height_); }

 private:
  double height_;
};

// A text that wraps at words within its width and is otherwise as wide as it is.
class PanelText : public PanelBlock {
 public:
  PanelText(QString kind, QString text, double size, int weight, QColor color)
      : kind_(std::move(kind)), text_(std::move(text)), size_(size), weight_(weight), color_(color) {}
  double widthIn(double maxWidth, const QPaintDevice& device) const override {
    // As wide as the text, up to the limit. A column relies on this to hand a short text a narrow
    // rectangle.
    return std::min(maxWidth, advanceOf(text_, fontOf(size_, weight_, device), device));
  }
  double heightAt(double width, const QPaintDevice& device) const override {
    const QFont font = fontOf(size_, weight_, device);
    // paint makes the same test, so the height reserved and the way the text is drawn agree.
    // Without it, a text at exactly its own width could be measured as two lines.
    if (fitsOnOneLine(font, width, device)) return lineHeightOf(font, device);
    return wrappedHeight(text_, font, width, device, Qt::AlignLeft);
  }
  void paint(QPainter& painter, const QRectF& rect) const override {
    const QPaintDevice& device = *painter.device();
    const QFont font = fontOf(size_, weight_, device);
    if (fitsOnOneLine(font, rect.width(), device)) {
      // The extra unit of width is slack, so that a text which just fits is not shortened by
      // rounding.
      drawElidedLine(painter, QRectF(rect.topLeft(), QSizeF(rect.width() + 1, lineHeightOf(font, device))),
                     text_, font, color_, Qt::AlignLeft);
    } else {
      drawWrapped(painter, rect, text_, font, color_, Qt::AlignLeft);
    }
  }
  void describe(QStringList& lines) const override { lines << kind_ + ": " + text_; }

 private:
  // A text given at least its own width stays on one line (wrapping measures a little wider).
  bool fitsOnOneLine(const QFont& font, double width, const QPaintDevice& device) const {
    return width >= advanceOf(text_, font, device);
  }
  QString kind_;
  QString text_;
  double size_;
  int weight_;
  QColor color_;
};

// A title followed by a subtitle on one line. It does not override widthIn, so it takes the full
// width it is offered. Neither text wraps; both are elided when space runs out.
class PanelTitleRow : public PanelBlock {
 public:
  PanelTitleRow(QString title, QString subtitle) : title_(std::move(title)), subtitle_(std::move(subtitle)) {}
  double heightAt(double, const QPaintDevice& device) const override {
    return std::max(lineHeightOf(titleFont(device), device), lineHeightOf(subtitleFont(device), device));
  }
  void paint(QPainter& painter, const QRectF& rect) const override {
    const QPaintDevice& device = *painter.device();
    const QFont title = titleFont(device), subtitle = subtitleFont(device);
    // The subtitle claims its width first and the title gets what is left. In a width of 200 with
    // a subtitle of 80, the title has 200 - 10 - 80 = 110, so a title of 150 is cut to 110 and the
    // subtitle starts at 120. A title of 50 leaves the subtitle starting at 60.
    const double subtitleWidth = std::min(rect.width(), advanceOf(subtitle_, subtitle, device));
    const double room = std::max(0.0, rect.width() - kTitleToSubtitle - subtitleWidth);
    const double titleWidth = std::min(room, advanceOf(title_, title, device));
    const double titleHeight = lineHeightOf(title, device), subtitleHeight = lineHeightOf(subtitle, device);
    // Both rectangles end at the row's bottom edge, so the smaller subtitle sits low beside the
    // title instead of at the top.
    drawElidedLine(painter, QRectF(rect.left(), rect.bottom() - titleHeight, titleWidth, titleHeight), title_,
                   title, Qt::white, Qt::AlignLeft);
    const double subtitleLeft = rect.left() + titleWidth + kTitleToSubtitle;
    // In a very narrow row the gap still counts: with a width of 60 and a subtitle of 80, the
    // title gets 0 and the subtitle starts at 10 with 50 left.
    drawElidedLine(painter,
                   QRectF(subtitleLeft, rect.bottom() - subtitleHeight,
                          std::max(0.0, rect.right() - subtitleLeft), subtitleHeight),
                   subtitle_, subtitle, rgba(kSubtitleColor), Qt::AlignLeft);
  }
  void describe(QStringList& lines) const override { lines << "title: " + title_ + " | " + subtitle_; }

 private:
  static QFont titleFont(const QPaintDevice& device) { return fontOf(kTitleSize, kBold, device); }
  static QFont subtitleFont(const QPaintDevice& device) { return fontOf(kSubtitleSize, kNormal, device); }
  QString title_;
  QString subtitle_;
};

// ---- Arrangements --------------------------------------------------------------------------------

class PanelColumn : public PanelBlock {
 public:
  explicit PanelColumn(PanelBlocks children) : children_(std::move(children)) {}
  double widthIn(double maxWidth, const QPaintDevice& device) const override {
    double width = 0;
    // The column is as wide as its widest child, and 0 wide without children.
    for (const PanelBlockPtr& child : children_) width = std::max(width, child->widthIn(maxWidth, device));
    return width;
  }
  double heightAt(double width, const QPaintDevice& device) const override {
    double height = 0;
    // Each child is measured at its own width and not at the column's, exactly as paint does.
    // Otherwise the total would not match where the pieces end up.
    for (const PanelBlockPtr& child : children_)
      height += child->heightAt(child->widthIn(width, device), device);
    return height;
  }
  void paint(QPainter& painter, const QRectF& rect) const override {
    const QPaintDevice& device = *painter.device();
    double top = rect.top();
    for (const PanelBlockPtr& child : children_) {
      const double width = child->widthIn(rect.width(), device);
      const double height = child->heightAt(width, device);
      // Pieces wholly below what is shown are not drawn.
      if (top < painter.clipBoundingRect().bottom() || !painter.hasClipping()) {
        // Only the lower edge is tested, so pieces scrolled off the top are still painted and left
        // to the clip.
        child->paint(painter, QRectF(rect.left(), top, width, height));
      }
      top += height;
    }
  }
  void describe(QStringList& lines) const override {
    // A column adds no line or indent of its own; its children appear at the level of whatever
    // holds it.
    for (const PanelBlockPtr& child : children_) child->describe(lines);
  }

 private:
  PanelBlocks children_;
};

// Children side by side in equal widths. Their own widthIn is not asked, so each one is stretched
// or squeezed to its share. The kind is used only as the name in the description.
class PanelEqualRow : public PanelBlock {
 public:
  PanelEqualRow(QString kind, PanelBlocks children, double spacing)
      : kind_(std::move(kind)), children_(std::move(children)), spacing_(spacing) {}
  double heightAt(double width, const QPaintDevice& device) const override {
    // Without children the share is 0 and the loop does not run, so an empty row has no height.
    const double each = equalChildWidth(static_cast<int>(children_.size()), width, spacing_);
    double height = 0;
    for (const PanelBlockPtr& child : children_) height = std::max(height, child->heightAt(each, device));
    return height;
  }
  void paint(QPainter& painter, const QRectF& rect) const override {
    const QPaintDevice& device = *painter.device();
    const double each = equalChildWidth(static_cast<int>(children_.size()), rect.width(), spacing_);
    const double rowHeight = heightAt(rect.width(), device);
    double left = rect.left();
    for (const PanelBlockPtr& child : children_) {
      const double height = child->heightAt(each, device);
      // Shorter children are centred vertically: a child of height 32 in a row of 60 starts 14
      // below the row's top.
      child->paint(painter, QRectF(left, rect.top() + (rowHeight - height) / 2, each, height));
      left += each + spacing_;
    }
  }
  void describe(QStringList& lines) const override { indentInto(lines, kind_, children_); }

 private:
  QString kind_;
  PanelBlocks children_;
  double spacing_;
};

class PanelWrap : public PanelBlock {
 public:
  explicit PanelWrap(PanelBlocks children) : children_(std::move(children)) {}
  double heightAt(double width, const QPaintDevice& device) const override {
    double bottom = 0;
    // The height is the lowest bottom edge of all placed children, which works as a height because
    // the layout starts at zero.
    for (const QRectF& rect : layOut(width, device)) bottom = std::max(bottom, rect.bottom());
    return bottom;
  }
  void paint(QPainter& painter, const QRectF& rect) const override {
    // The same layout as in heightAt, recomputed for the final width. Places are matched to
    // children by index, so the order of the sizes must stay the order of the children.
    const std::vector<QRectF> places = layOut(rect.width(), *painter.device());
    for (std::size_t i = 0; i < children_.size(); ++i)
      children_[i]->paint(painter, places[i].translated(rect.topLeft()));
  }
  void describe(QStringList& lines) const override { indentInto(lines, "wrap", children_); }

 private:
  // Returns places relative to the wrap's own top left corner; paint moves them to where the wrap
  // stands.
  std::vector<QRectF> layOut(double width, const QPaintDevice& device) const {
    std::vector<QSizeF> sizes;
    for (const PanelBlockPtr& child : children_) {
      // The width is settled before the height, because a child that wraps its text gets taller as
      // it gets narrower.
      const double childWidth = child->widthIn(width, device);
      sizes.emplace_back(childWidth, child->heightAt(childWidth, device));
    }
    return wrapLayout(sizes, width, kWrapSpacing, kWrapSpacing);
  }
  PanelBlocks children_;
};

// Two halves with a gap between them. The left child fills its half, while the right one takes
// only the width it wants, up to a half. Both pointers are used unchecked, so neither may be null.
class PanelSplitRow : public PanelBlock {
 public:
  PanelSplitRow(PanelBlockPtr left, PanelBlockPtr right) : left_(std::move(left)), right_(std::move(right)) {}
  double heightAt(double width, const QPaintDevice& device) const override {
    // For a width of 410 each half is (410 - 10) / 2 = 200, and the right child starts at 210.
    const double half = equalChildWidth(2, width, kSplitSpacing);
    return std::max(left_->heightAt(half, device), right_->heightAt(right_->widthIn(half, device), device));
  }
  void paint(QPainter& painter, const QRectF& rect) const override {
    const QPaintDevice& device = *painter.device();
    const double half = equalChildWidth(2, rect.width(), kSplitSpacing);
    left_->paint(painter, QRectF(rect.left(), rect.top(), half, left_->heightAt(half, device)));
    const double rightWidth = right_->widthIn(half, device);
    right_->paint(painter, QRectF(rect.left() + half + kSplitSpacing, rect.top(), rightWidth,
                                  right_->heightAt(rightWidth, device)));
  }
  void describe(QStringList& lines) const override { indentInto(lines, "split", {left_, right_}); }

 private:
  PanelBlockPtr left_;
  PanelBlockPtr right_;
};

}  // namespace

// ---- Themes --------------------------------------------------------------------------------------

const PanelTheme& PanelTheme::navy() {
  // The colours are matched to the theme's fields by position alone, so a field added or moved in
  // PanelTheme means changing this list and the one in beige(). The object is built on the first
  // call and lives until the program ends.
  static const PanelTheme theme{0xFF0F1C2E, 0xFF13233A, 0xFF1C3552, 0xFFBCD8EC, 0xFF2F5478,
                                0xFF13233A, 0xFF13233A, 0xFF1C3552, 0xFF7FB8D9, 0xFF13233A,
                                0xFF1C3552, 0xFFBCD8EC, 0xFF5F8BAB};
  return theme;
}

const PanelTheme& PanelTheme::beige() {
  static const PanelTheme theme{0xFFEEEEEE, 0xFFF3ECE1, 0xFFD3C0A7, 0xFF845D3A, 0xFF845D3A,
                                0xFFFFFFFF, 0xFFFFF8EA, 0xFFE0D5C3, 0xFF8C8C8C, 0xFFFFF8EA,
                                0xFFE0D5C3, 0xFF4A3620, 0xFF8C8C8C};
  return theme;
}

// By default a block fills the width it is offered. Blocks that should be only as wide as their
// content override this.
double PanelBlock::widthIn(double maxWidth, const QPaintDevice&) const { return maxWidth; }

QStringList describePanel(const PanelBlock& block) {
  QStringList lines;
  block.describe(lines);
  return lines;
}

PanelBlockPtr panelGap(double height) { return std::make_shared<PanelGap>(height); }

PanelBlockPtr panelHeading(const QString& text) {
  return std::make_shared<PanelText>("heading", text, kHeadingSize, kBold, Qt::white);
}

PanelBlockPtr panelCaption(const QString& text) {
  // White at an alpha of 179 out of 255, about 70 percent opaque, which sets a caption back from a
  // heading.
  return std::make_shared<PanelText>("caption", text, kCaptionSize, kSemiBold, QColor(255, 255, 255, 179));
}

PanelBlockPtr panelNote(const QString& text, QRgb color, double size) {
  // The top byte of the colour is its opacity, so a value without it, such as 0x00FFFFFF, draws
  // nothing visible.
  return std::make_shared<PanelText>("note", text, size, kNormal, rgba(color));
}

PanelBlockPtr panelTitleRow(const QString& title, const QString& subtitle) {
  return std::make_shared<PanelTitleRow>(title, subtitle);
}

// ---- Control bar ---------------------------------------------------------------------------------

struct PanelControlsBar::Items {
  std::vector<QRectF> rects;  // the title first, then the buttons, inside the padding
  QSizeF content;
};

PanelControlsBar::PanelControlsBar(const PanelTheme& theme, QString title, QStringList buttons)
    : theme_(theme), title_(std::move(title)), buttons_(std::move(buttons)) {}

// Places the title and the buttons as one flow of items in the width inside the padding. The
// rectangles start at zero, and the content size leaves the padding out; callers add it.
PanelControlsBar::Items PanelControlsBar::layOut(double width, const QPaintDevice& device) const {
  const double inner = std::max(0.0, width - 2 * kBarPaddingX);
  const QFont titleFont = fontOf(kBarTextSize, kSemiBold, device);
  const QFont buttonFont = fontOf(kBarTextSize, kNormal, device);
  // A title longer than the bar is held to the inner width and grows in height by wrapping. A
  // button has a fixed height, so its label is elided instead.
  const double titleWidth = std::min(inner, advanceOf(title_, titleFont, device));
  std::vector<QSizeF> sizes{
      {titleWidth, wrappedHeight(title_, titleFont, titleWidth, device, Qt::AlignLeft)}};
  for (const QString& button : buttons_) {
    // A label 40 wide makes a button of 40 + 2 * 14 = 68, unless the bar is narrower than that.
    sizes.emplace_back(std::min(inner, advanceOf(button, buttonFont, device) + 2 * kButtonPaddingX),
                       kButtonHeight);
  }
  Items items{wrapLayout(sizes, inner, kBarItemSpacing, kBarLineSpacing, true), {}};
  for (const QRectF& rect : items.rects) {
    // Grows to the farthest right and bottom edges, which may belong to different items when the
    // bar has several lines.
    items.content = items.content.expandedTo(QSizeF(rect.right(), rect.bottom()));
  }
  return items;
}

double PanelControlsBar::widthIn(double maxWidth, const QPaintDevice& device) const {
  // The bar shrinks to its content. With content 150 wide it becomes 178, and heightAt(178) takes
  // the padding off again and lays out in the same 150, so the widest line still fits.
  return std::min(maxWidth, layOut(maxWidth, device).content.width() + 2 * kBarPaddingX);
}

double PanelControlsBar::heightAt(double width, const QPaintDevice& device) const {
  return layOut(width, device).content.height() + 2 * kBarPaddingY;
}

void PanelControlsBar::paint(QPainter& painter, const QRectF& rect) const {
  const QPaintDevice& device = *painter.device();
  paintRoundedCard(painter, rect, kBarRadius, rgba(theme_.controlBarFill), rgba(theme_.controlBarBorder));
  // Laid out again for the rectangle's width; the card must be painted first, or it would cover
  // the texts.
  const Items items = layOut(rect.width(), device);
  const QPointF origin = rect.topLeft() + QPointF(kBarPaddingX, kBarPaddingY);
  drawWrapped(painter, items.rects[0].translated(origin), title_, fontOf(kBarTextSize, kSemiBold, device),
              rgba(theme_.controlBarText), Qt::AlignLeft);
  const QFont buttonFont = fontOf(kBarTextSize, kNormal, device);
  for (int i = 0; i < buttons_.size(); ++i) {
    // Index 0 belongs to the title, so button i is found at i + 1.
    const QRectF button = items.rects[i + 1].translated(origin);
    paintRoundedCard(painter, button, kButtonRadius, rgba(theme_.buttonFill), rgba(theme_.buttonBorder));
    // Takes off the padding that layOut added to the label's width, leaving the label its own
    // measured width.
    drawElidedLine(painter, button.adjusted(kButtonPaddingX, 0, -kButtonPaddingX, 0), buttons_[i], buttonFont,
                   rgba(theme_.controlBarText), Qt::AlignHCenter);
  }
}

void PanelControlsBar::describe(QStringList& lines) const {
  // With buttons the line reads like "bar: Lights [On, Off]"; without them the brackets are left
  // out.
  lines << "bar: " + title_ + (buttons_.isEmpty() ? QString() : " [" + buttons_.join(", ") + "]");
}

// ---- Gauge ---------------------------------------------------------------------------------------

PanelGauge::PanelGauge(const PanelTheme& theme, QString text) : theme_(theme), text_(std::move(text)) {}

double PanelGauge::heightAt(double width, const QPaintDevice& device) const {
  // The text wraps inside the padding, so a narrower gauge gets taller. At a width of 124 the text
  // has 100, and one line of height 16 gives 16 + 2 * 20 = 56.
  const double inner = std::max(0.0, width - 2 * kGaugePaddingX);
  return wrappedHeight(text_, fontOf(kGaugeTextSize, kNormal, device), inner, device, Qt::AlignHCenter) +
         2 * kGaugePaddingY;
}

void PanelGauge::paint(QPainter& painter, const QRectF& rect) const {
  paintRoundedCard(painter, rect, kGaugeRadius, rgba(theme_.gaugeFill), rgba(theme_.gaugeBorder));
  // The insets are the ones heightAt adds, so the wrapped text gets just the height measured for
  // it.
  drawWrapped(painter, rect.adjusted(kGaugePaddingX, kGaugePaddingY, -kGaugePaddingX, -kGaugePaddingY), text_,
              fontOf(kGaugeTextSize, kNormal, *painter.device()), rgba(theme_.gaugeText), Qt::AlignHCenter);
}

void PanelGauge::describe(QStringList& lines) const {
  // Replaces the line breaks in a copy, leaving text_ as it is, so that a gauge of several lines
  // still takes one line of the description.
  lines << "gauge: " + QString(text_).replace('\n', QStringLiteral(" / "));
}

// ---- Readout -------------------------------------------------------------------------------------

PanelReadoutRow::PanelReadoutRow(const PanelTheme& theme, QString title, QString value)
    : theme_(theme), title_(std::move(title)), value_(std::move(value)) {}

double PanelReadoutRow::widthIn(double maxWidth, const QPaintDevice& device) const {
  // The wider of the two texts decides: a title of 60 over a value of 45 gives 60 + 2 * 12 = 84.
  const double texts = std::max(advanceOf(title_, fontOf(kReadoutTitleSize, kSemiBold, device), device),
                                advanceOf(value_, fontOf(kReadoutValueSize, kNormal, device), device));
  return std::min(maxWidth, texts + 2 * kReadoutPaddingX);
}

// The width plays no part, as both texts stay on one line and are elided. Line heights of 16 and
// 15 give 16 + 2 + 15 + 2 * 8 = 49.
double PanelReadoutRow::heightAt(double, const QPaintDevice& device) const {
  return lineHeightOf(fontOf(kReadoutTitleSize, kSemiBold, device), device) + kReadoutTitleToValue +
         lineHeightOf(fontOf(kReadoutValueSize, kNormal, device), device) + 2 * kReadoutPaddingY;
}

void PanelReadoutRow::paint(QPainter& painter, const QRectF& rect) const {
  const QPaintDevice& device = *painter.device();
  paintRoundedCard(painter, rect, kReadoutRadius, rgba(theme_.readoutFill), rgba(theme_.readoutBorder));
  const QFont titleFont = fontOf(kReadoutTitleSize, kSemiBold, device);
  const QFont valueFont = fontOf(kReadoutValueSize, kNormal, device);
  const double titleHeight = lineHeightOf(titleFont, device);
  const QRectF title(rect.left() + kReadoutPaddingX, rect.top() + kReadoutPaddingY,
                     std::max(0.0, rect.width() - 2 * kReadoutPaddingX), titleHeight);
  drawElidedLine(painter, title, title_, titleFont, rgba(theme_.readoutTitle), Qt::AlignLeft);
  // Stacked in the order heightAt adds up: padding, title, gap, value, padding. A change to one
  // has to be made in the other.
  const QRectF value(title.left(), title.bottom() + kReadoutTitleToValue, title.width(),
                     lineHeightOf(valueFont, device));
  drawElidedLine(painter, value, value_, valueFont, rgba(theme_.readoutValue), Qt::AlignLeft);
}

void PanelReadoutRow::describe(QStringList& lines) const {
  lines << "readout: " + title_ + QStringLiteral(" → ") + value_;
}

// ---- Bar placeholder -----------------------------------------------------------------------------

PanelBarChartPlaceholder::PanelBarChartPlaceholder(int barCount) : barCount_(std::max(0, barCount)) {}

// The height is fixed, whatever the width or the number of bars.
double PanelBarChartPlaceholder::heightAt(double, const QPaintDevice&) const { return kChartHeight; }

std::vector<QRectF> PanelBarChartPlaceholder::barRects(const QRectF& rect, int barCount) {
  std::vector<QRectF> bars;
  // Also keeps the division below from dividing by zero.
  if (barCount <= 0) return bars;
  const QRectF inner = rect.adjusted(kChartPaddingX, kChartPaddingY, -kChartPaddingX, -kChartPaddingY);
  // Each bar stands in an equal slot with a margin on both sides. In a rectangle 220 wide at x =
  // 0, four bars share 200, so slots are 50 and bars 46 wide, the first at 12 and the second at
  // 62.
  const double slot = inner.width() / barCount;
  for (int i = 0; i < barCount; ++i) {
    // All bars have the same height and rest on the inner bottom edge: in a height of 60 they run
    // from 42 to 52. When slots are 4 wide or less, the bar width stays at 0 and does not turn
    // negative.
    bars.emplace_back(inner.left() + i * slot + kChartBarMargin, inner.bottom() - kChartBarHeight,
                      std::max(0.0, slot - 2 * kChartBarMargin), kChartBarHeight);
  }
  return bars;
}

void PanelBarChartPlaceholder::paint(QPainter& painter, const QRectF& rect) const {
  paintRoundedCard(painter, rect, kChartRadius, rgba(kChartFill), rgba(kChartBorder));
  for (const QRectF& bar : barRects(rect, barCount_))
    paintRoundedCard(painter, bar, kChartBarRadius, rgba(kChartBorder));
}

void PanelBarChartPlaceholder::describe(QStringList& lines) const {
  lines << QStringLiteral("bars: %1").arg(barCount_);
}

// ---- Arrangements --------------------------------------------------------------------------------

PanelBlockPtr panelColumn(PanelBlocks children) { return std::make_shared<PanelColumn>(std::move(children)); }

PanelBlockPtr panelEqualRow(PanelBlocks children, double spacing) {
  // A plain row and a gauge row are the same arrangement; only the name in the description and the
  // source of the spacing differ.
  return std::make_shared<PanelEqualRow>("row", std::move(children), spacing);
}

PanelBlockPtr panelGaugeRow(PanelBlocks gauges) {
  return std::make_shared<PanelEqualRow>("gauges", std::move(gauges), kGaugeRowSpacing);
}

PanelBlockPtr panelReadoutWrap(PanelBlocks readouts) {
  return std::make_shared<PanelWrap>(std::move(readouts));
}

PanelBlockPtr panelSplitRow(PanelBlockPtr left, PanelBlockPtr right) {
  return std::make_shared<PanelSplitRow>(std::move(left), std::move(right));
}

// The gaps come off first and the rest is shared: three children in 320 with a spacing of 10 get
// (320 - 20) / 3 = 100 each. When the gaps alone use up the width, the share is 0.
double equalChildWidth(int count, double width, double spacing) {
  if (count <= 0) return 0;
  return std::max(0.0, (width - spacing * (count - 1)) / count);
}

// How far the content can scroll, which is 0 when it fits. Content 150 high with a padding of 12
// in a box 100 high gives 150 + 24 - 100 = 74. Both paddings count, so the space under the last
// piece can be scrolled into view.
double panelScrollExtent(const QRectF& box, double padding, const PanelBlock& content,
                         const QPaintDevice& device) {
  const double width = box.width() - 2 * padding;
  if (width <= 0 || box.height() <= 0) return 0;
  return std::max(0.0, content.heightAt(width, device) + 2 * padding - box.height());
}

void paintPanel(QPainter& painter, const QRectF& box, const PanelTheme& theme, double padding,
                const PanelBlock& content, double scrollOffset) {
  if (box.width() <= 0 || box.height() <= 0) return;
  painter.save();
  // Intersecting keeps any clip the caller has set. PanelColumn also reads this clip to skip
  // pieces below the box.
  painter.setClipRect(box, Qt::IntersectClip);
  painter.fillRect(box, rgba(theme.background));
  const QRectF inner = box.adjusted(padding, padding, -padding, -padding);
  // A box no wider than its padding shows only the background.
  if (inner.width() > 0) {
    const QPaintDevice& device = *painter.device();
    // An offset past either end is held at that end: with an extent of 74, 100 becomes 74 and -5
    // becomes 0. The extent is never negative, so the bounds given to clamp are in order.
    const double scrolled = std::clamp(scrollOffset, 0.0, panelScrollExtent(box, padding, content, device));
    // Scrolling moves the content's top upwards. The rectangle has the content's full height, not
    // the box's, and the clip cuts off what sticks out.
    content.paint(painter, QRectF(QPointF(inner.left(), inner.top() - scrolled),
                                  QSizeF(inner.width(), content.heightAt(inner.width(), device))));
  }
  // Takes the clip away again, so later drawing is not confined to this box.
  painter.restore();
}

}  // namespace orbisane::views::previews
