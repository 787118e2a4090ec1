/*
 * Draws the preview of a gate object as a row, a round badge or a picture with texts below.
 * gateViewOf first reduces the object and the controller's gate to a GateView, and lookOf gathers
 * text size, colours and font. GatePreview::paint then passes both to the painter of the chosen
 * style, or writes a prompt when no gate is found. The state and countdown texts are fixed
 * samples, not readings of a gate. paintedBounds builds the same view and look on a measuring
 * device, so a change to text that leaves the box has to reach both paths.
 */
#include "views/previews/GatePreview.h"

#include <QPainter>

#include <algorithm>

#include "core/SmartObject.h"
#include "models/EngineBlockHolders.h"
#include "models/ObjectTypeProperties.h"
#include "theme/Icons.h"
#include "utils/JsonRead.h"
#include "views/canvas/CanvasRules.h"
#include "views/previews/PreviewPaint.h"
#include "views/previews/RoundBadge.h"
#include "views/previews/TextColumn.h"

namespace orbisane::views::previews {

namespace {

using canvas::ResolvedFont;
using canvas::textProperty;
using Gate = GateProperties;

constexpr QRgb kAccent = 0xFFF39C12;
constexpr double kTintOpacity = 0.22;
constexpr const char* kDoorIcon = "door_front";
const QString kState = QStringLiteral("Open");
const QString kCountdown = QStringLiteral("Closes in 4:59");
// The round badge uses this shorter text; the row and the picture caption use the longer one.
const QString kShortCountdown = QStringLiteral("4:59");

// Full style.
constexpr double kCircleShare = 0.6;     // of the frame's height
// A frame 100 high gives a circle of 60 and a door icon of 33.
constexpr double kDoorShare = 0.55;      // of the circle
constexpr double kColumnGap = 0.7;       // of the text size
constexpr double kButtonGap = 0.4;       // of the text size
constexpr double kButtonSize = 2.2;      // of the text size
constexpr double kButtonIconSize = 1.2;  // of the text size
// Round style.
constexpr double kRoundMargin = 0.12;  // of the badge
constexpr double kRoundGlow = 0.1;     // of the badge
// Image style.
constexpr double kImageInset = 2;
// Added on both sides of the frame, so a caption wider than its picture is not shrunk to the
// picture's width.
constexpr double kCaptionOverhang = 600;
constexpr double kFallbackDoorSize = 48;
constexpr double kFallbackDoorInset = 8;

// What every style needs to draw its texts.
struct GateLook {
  // The font size times the object's own scale and the stage scale: size 14 at scales 2 and 0.5 is
  // 14.
  double b = 0;       // the text size
  QColor color;       // the object's text colour
  ResolvedFont font;  // the object's font
  QColor accent = QColor::fromRgba(kAccent);
};

GateLook lookOf(const canvas::PreviewContext& context) {
  const SmartObject& object = context.object;
  return {Gate::fontSize.read(object) * object.scale * context.scale, context.objectTextColor(),
          canvas::resolveFontFamily(object)};
}

// Keeps the family and replaces the weight in a new value, so the look's own font stays as it was
// for the other lines.
ResolvedFont weighted(const ResolvedFont& font, int weight) { return {font.family, weight}; }

// Takes the width of the square as the diameter, so the rectangle passed in must have equal sides.
void paintGateCircle(QPainter& painter, const QRectF& square, double border, double doorSize,
                     const QColor& accent) {
  paintDisc(painter, square.center(), square.width(), withOpacity(accent, kTintOpacity), accent, border);
  const QPointF c = square.center();
  theme::paintIcon(painter, kDoorIcon, QRectF(c.x() - doorSize / 2, c.y() - doorSize / 2, doorSize, doorSize),
                   accent);
}

void paintNoGate(QPainter& painter, const QRectF& box, const GateLook& look) {
  if (look.b <= 0) return;
  // The line is placed without eliding, so paintedBounds has to measure the same text at the same
  // size.
  const TextLine line = measuredLine(QStringLiteral("Choose a gate"), look.font, look.b,
                                     withOpacity(look.color, 0.7), *painter.device());
  drawLine(painter, line, placedLineRect(line, box, Qt::AlignHCenter));
}

// ---- Full ----

void paintButton(QPainter& painter, const QRectF& circle, const QString& icon, const GateLook& look) {
  paintDisc(painter, circle.center(), circle.width(), withOpacity(look.color, 0.12),
            withOpacity(look.color, 0.4), 1);
  const double size = kButtonIconSize * look.b;
  const QPointF c = circle.center();
  theme::paintIcon(painter, icon, QRectF(c.x() - size / 2, c.y() - size / 2, size, size), look.color);
}

void paintFull(QPainter& painter, const QRectF& box, const GateView& view, const GateLook& look) {
  // The button count comes from the icon list, which gives one circle per icon.
  const GateFullLayout layout = gateFullLayout(box, look.b, static_cast<int>(view.buttonIcons.size()));
  paintGateCircle(painter, layout.circle, 2, kDoorShare * layout.circle.width(), look.accent);

  const QPaintDevice& device = *painter.device();
  // The lines are collected before any is drawn, because centring the block needs their total
  // height.
  std::vector<TextLine> lines;
  if (view.showLabel)
    lines.push_back(
        measuredLine(view.label, look.font, 0.85 * look.b, withOpacity(look.color, 0.75), device));
  if (view.showState)
    lines.push_back(measuredLine(kState, weighted(look.font, 700), 1.2 * look.b, look.accent, device));
  if (view.showCountdown)
    lines.push_back(measuredLine(kCountdown, look.font, 0.85 * look.b, look.color, device));
  double height = 0;
  for (const TextLine& line : lines) height += line.height;
  // Lines of 10, 14 and 10 add up to 34; in a column centred at 50 the first starts at 33. A
  // hidden line adds no height, so the rest stay centred.
  double top = layout.column.center().y() - height / 2;
  for (const TextLine& line : lines) {
    // Only the line's own height is used here; its measured width may exceed the column, and the
    // text is then elided.
    drawElidedLine(painter, QRectF(layout.column.left(), top, layout.column.width(), line.height), line.text,
                   line.font, line.color, Qt::AlignLeft);
    top += line.height;
  }
  for (std::size_t i = 0; i < layout.buttons.size(); ++i)
    paintButton(painter, layout.buttons[i], view.buttonIcons[i], look);
}

// ---- Round ----

void paintRound(QPainter& painter, const QRectF& box, const GateView& view, const GateLook& look) {
  const QRectF badge = centredSquare(box);
  const double a = badge.width();
  if (a <= 0) return;
  // The glow comes first so that the disc and its border are painted over it.
  paintDiscShadow(painter, badge.center(), a, withOpacity(look.accent, 0.35), QPointF(), kRoundGlow * a);
  paintDisc(painter, badge.center(), a, withOpacity(look.accent, kTintOpacity), look.accent, 3);

  const QPaintDevice& device = *painter.device();
  TextColumn column;
  if (view.showLabel)
    column.add(measuredLine(view.label, look.font, 0.75 * look.b, withOpacity(look.color, 0.8), device));
  if (view.showState)
    column.add(measuredLine(kState, weighted(look.font, 800), 1.3 * look.b, look.accent, device));
  if (view.showCountdown)
    column.add(measuredLine(kShortCountdown, look.font, 0.85 * look.b, look.color, device));
  const double margin = kRoundMargin * a;
  // A badge of 100 has a margin of 12 on each side, which leaves the texts a square of 76.
  column.paintFitted(painter, badge.adjusted(margin, margin, -margin, -margin));
}

// ---- Image ----

QString gatePicture(const SmartObject& object) {
  // The "on" picture wins; the "off" picture is used only when the first path is empty.
  for (const TextProperty& picture : {Gate::onImageAssetPath, Gate::offImageAssetPath}) {
    const std::string path = picture.read(object);
    if (!path.empty()) return QString::fromStdString(path);
  }
  return {};
}

// Shared by paintImage and paintedBounds, which is why the device is a parameter. The column is
// empty when the text size is not positive or all three texts are switched off.
TextColumn captionColumn(const GateView& view, const GateLook& look, const QPaintDevice& device) {
  TextColumn column;
  if (look.b <= 0) return column;
  if (view.showLabel)
    column.add(measuredLine(view.label, look.font, 0.85 * look.b, withOpacity(look.color, 0.8), device));
  if (view.showState)
    column.add(measuredLine(kState, weighted(look.font, 700), 1.15 * look.b, look.accent, device));
  if (view.showCountdown) column.add(measuredLine(kCountdown, look.font, 0.85 * look.b, look.color, device));
  return column;
}

// The band under the frame that the caption is shrunk to fit.
QRectF captionBand(const QRectF& box, const TextColumn& column) {
  // The band is as high as the column itself, so only the width can force a shrink. A box 100 wide
  // gives a band 1300 wide, centred under it.
  return {box.left() - kCaptionOverhang, box.bottom(), box.width() + 2 * kCaptionOverhang, column.height()};
}

void paintFallbackPicture(QPainter& painter, const QRectF& box, const QColor& accent) {
  const QRectF circle = centredSquare(box);
  if (circle.width() <= 0) return;
  const double padded = kFallbackDoorSize + 2 * kFallbackDoorInset;
  // The door and its insets need 48 + 2 * 8 = 64. A circle of 32 halves the door to 24; from 64
  // upwards it stays at 48.
  const double fit = std::min(1.0, circle.width() / padded);
  paintGateCircle(painter, circle, 3, kFallbackDoorSize * fit, accent);
}

void paintImage(QPainter& painter, const QRectF& box, const SmartObject& object, const GateView& view,
                const GateLook& look) {
  const QString picture = gatePicture(object);
  // The fallback depends only on the path being empty; a path that is set goes to paintClipart as
  // it is.
  if (picture.isEmpty()) {
    paintFallbackPicture(painter, box, look.accent);
  } else {
    paintClipart(painter, box.adjusted(kImageInset, kImageInset, -kImageInset, -kImageInset), picture,
                 ImageFit::Contain);
  }
  const TextColumn caption = captionColumn(view, look, *painter.device());
  if (caption.empty()) return;
  caption.paintFitted(painter, captionBand(box, caption), true);
}

}  // namespace

GateStyle gateStyleOf(const SmartObject& object) {
  // The comparison is exact, so a differently capitalised style also ends up as Full.
  const std::string style = Gate::style.read(object);
  if (style == "image") return GateStyle::Image;
  if (style == "round") return GateStyle::Round;
  return GateStyle::Full;
}

// The order of the icons is their order from left to right in the row.
QStringList gateButtonIcons(std::string_view pulseMode) {
  if (pulseMode == "open-close") return {QStringLiteral("arrow_upward"), QStringLiteral("arrow_downward")};
  if (pulseMode == "open-stop-close") {
    return {QStringLiteral("arrow_upward"), QStringLiteral("stop"), QStringLiteral("arrow_downward")};
  }
  return {QStringLiteral("swap_vert")};
}

GateView gateViewOf(const SmartObject& object, const GateControllerSettings& gates) {
  const Json* id = object.property(Gate::gateId.key());  // a number counts as its text
  // A missing property and a null one both become an empty id.
  const std::string gateId = id == nullptr || id->is_null() ? std::string() : textOfValue(*id);
  const GateConfig* gate = gates.gateById(gateId);
  GateView view;
  view.style = gateStyleOf(object);
  // Only the style is set at this point and the show flags keep their defaults, so callers must
  // test hasGate before using the rest.
  if (gate == nullptr) return view;
  view.hasGate = true;
  view.label = QString::fromStdString(object.label.empty() ? gate->displayName() : object.label);
  view.showLabel = Gate::showLabel.read(object);
  view.showState = Gate::showState.read(object);
  // Both are needed: the object's switch and a gate that closes by itself.
  view.showCountdown = Gate::showCountdown.read(object) && gate->autoCloseEnabled();
  // The other styles leave the list empty, as only paintFull draws buttons.
  if (view.style == GateStyle::Full && Gate::showButtons.read(object)) {
    view.buttonIcons = gateButtonIcons(gate->pulseMode());
  }
  return view;
}

// Example: a box of 300 x 100 at the origin, text size 10 and two buttons. The circle is 60 wide,
// the column starts at 67 and ends at 248, and the buttons of 22 stand at 252 and 278, so the last
// one ends at the frame's right edge.
GateFullLayout gateFullLayout(const QRectF& box, double textSize, int buttonCount) {
  GateFullLayout layout;
  const double d = kCircleShare * box.height();
  layout.circle = QRectF(box.left(), box.center().y() - d / 2, d, d);
  const double button = kButtonSize * textSize;
  const double buttonsWidth = buttonCount * (kButtonGap * textSize + button);
  const double left = layout.circle.right() + kColumnGap * textSize;
  // The column takes what the circle and buttons leave; the limit of 0 keeps its width from
  // turning negative in a narrow frame.
  layout.column = QRectF(left, box.top(), std::max(0.0, box.right() - buttonsWidth - left), box.height());
  double x = layout.column.right();
  for (int i = 0; i < buttonCount; ++i) {
    x += kButtonGap * textSize;
    layout.buttons.emplace_back(x, box.center().y() - button / 2, button, button);
    x += button;
  }
  return layout;
}

void GatePreview::paint(QPainter& painter, const QRectF& box, const canvas::PreviewContext& context) const {
  const GateView view = gateViewOf(context.object, context.engines.gateController);
  const GateLook look = lookOf(context);
  // Comes before the switch because the prompt is the same in each style and the view holds no
  // label yet.
  if (!view.hasGate) {
    paintNoGate(painter, box, look);
    return;
  }
  switch (view.style) {
    case GateStyle::Full: paintFull(painter, box, view, look); break;
    case GateStyle::Round: paintRound(painter, box, view, look); break;
    case GateStyle::Image: paintImage(painter, box, context.object, view, look); break;
  }
}

// Has to cover what paint draws outside the box, so it follows the same branches.
QRectF GatePreview::paintedBounds(const QRectF& box, const canvas::PreviewContext& context) const {
  const GateView view = gateViewOf(context.object, context.engines.gateController);
  const GateLook look = lookOf(context);
  if (!view.hasGate) {
    // "Choose a gate" is not wrapped and may run past a narrow frame.
    const TextLine line =
        measuredLine(QStringLiteral("Choose a gate"), look.font, look.b, look.color, measuringDevice());
    return box.united(placedLineRect(line, box, Qt::AlignHCenter)).adjusted(-2, -2, 2, 2);
  }
  // Only the image style hangs text outside the frame.
  if (view.style != GateStyle::Image) return box;
  const TextColumn caption = captionColumn(view, look, measuringDevice());
  if (caption.empty()) return box;
  const QRectF band = captionBand(box, caption);
  // The same shrink worked out by hand: a caption of 2600 in a band of 1300 gives 0.5, one of 200
  // stays at 1. The lower limit of 1 on the width avoids a division by zero.
  const double fit = std::min(1.0, band.width() / std::max(1.0, caption.width()));
  const QRectF drawn(band.center().x() - caption.width() * fit / 2, band.top(), caption.width() * fit,
                     caption.height() * fit);
  // A little room for glyphs that reach past their advance.
  return box.united(drawn.adjusted(-4, 0, 4, 4));
}

namespace {
// The constant exists for its initialiser, which registers the factory during static
// initialisation; the factory makes a new preview on each call.
const bool registered =
    canvas::registerObjectPreview({"gate"}, [] { return std::make_shared<GatePreview>(); });
}

}  // namespace orbisane::views::previews
