/*
 * Turns stored object properties and a panel's settings into the numbers the canvas draws and
 * edits with: stage scale and colour, fonts, transforms, frames in design pixels and resized
 * geometry. The functions keep no state between calls apart from constants built on first use, so
 * their order does not matter. Only the frame of a text action button needs font metrics, taken on
 * an off-screen device; resizing and handle placement are plain arithmetic.
 */
#include "views/canvas/CanvasRules.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPaintDevice>

#include <algorithm>
#include <cmath>

#include "core/SmartObject.h"
#include "models/ObjectTypeDescriptor.h"
#include "models/ObjectTypeProperties.h"
#include "theme/QtColor.h"
#include "utils/ColorText.h"
#include "utils/Text.h"

namespace orbisane::views::canvas {

namespace {

constexpr double kMinimumStageScale = 0.2;
constexpr double kDegreesToRadians = 0.017453292519943295;
constexpr double kTextFrameAllowance = 12;

void removeAll(std::string& text, std::string_view part) {
  // Searches from the start after an erase, so a match formed by joining the two sides goes too.
  // The part must not be empty: an empty one is found without end.
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part)) text.erase(at, part.size());
}

}  // namespace

// A device of the usual 96 dots per inch for measuring text that is not drawn yet.
const QPaintDevice& measuringDevice() {
  static const QImage device(1, 1, QImage::Format_ARGB32_Premultiplied);
  return device;
}

double stageScale(double availableWidth, int designWidth) {
  const double room = std::max(0.0, availableWidth - 2 * kStageMargin);
  if (room <= 0 || designWidth <= 0) return 1;
  // 992 pixels leave 960 after the margins, and 960 / 1920 gives 0.5. 300 pixels leave 268, and
  // 268 / 1920 = 0.14 is raised to 0.2, so the stage is then wider than its room.
  return std::max(kMinimumStageScale, room / designWidth);
}

QColor stageColor(std::string_view theme, const std::optional<std::string>& canvasColor) {
  if (theme == "white") return Qt::white;
  if (theme == "custom") {
    if (const std::optional<Color> custom = parseHexColor(canvasColor)) return theme::qColorOf(*custom);
  }
  // An unknown theme name ends here too, not just a custom colour that does not parse.
  return QColor::fromRgba(kDarkStageColor);
}

std::optional<std::string> textProperty(const SmartObject& object, std::string_view key) {
  return propertyText(*object.properties, key);
}

std::optional<double> numberProperty(const SmartObject& object, std::string_view key) {
  return propertyNumber(*object.properties, key);
}

std::optional<bool> flagProperty(const SmartObject& object, std::string_view key) {
  return propertyFlag(*object.properties, key);
}

ResolvedFont resolveFontFamily(const std::optional<std::string>& fontName) {
  std::string name = fontName.value_or(std::string(CommonProperties::fontFamily.fallback()));
  // The weight is read before the suffixes are cut: "Arial Bold" gives 700 and then the family
  // "Arial".
  const int weight = text::endsWith(name, "Bold") ? 700 : 400;
  removeAll(name, " Regular");
  removeAll(name, " Bold");
  return {QString::fromStdString(text::trim(name)), weight};
}

ResolvedFont resolveFontFamily(const SmartObject& object) {
  return resolveFontFamily(textProperty(object, "fontFamily"));
}

// At 96 dots per inch 16 pixels become 16 * 72 / 96 = 12 points. The lower limits keep the point
// size above zero, as Qt requires, and the divisor away from zero.
QFont fontInPixels(const ResolvedFont& resolved, double pixels, const QPaintDevice& device) {
  QFont font;  // the application's font when no family is named
  if (!resolved.family.isEmpty()) font.setFamilies({resolved.family});
  font.setWeight(static_cast<QFont::Weight>(resolved.weight));
  // Points are converted to pixels by the device's resolution; this keeps fractional pixel sizes.
  font.setPointSizeF(std::max(0.01, pixels * 72.0 / std::max(1, device.logicalDpiY())));
  return font;
}

double rotationRadians(const SmartObject& object) {
  return CommonProperties::rotation.read(object) * kDegreesToRadians;
}

double mirrorScaleX(const SmartObject& object) {
  const std::optional<std::string> mirror = textProperty(object, "mirror");
  return mirror == "Horizontal" || mirror == "Both" ? -1 : 1;
}

double mirrorScaleY(const SmartObject& object) {
  const std::optional<std::string> mirror = textProperty(object, "mirror");
  return mirror == "Vertical" || mirror == "Both" ? -1 : 1;
}

HitBox actionButtonHitBox(const SmartObject& object) {
  const HitBox box{object.x, object.objectWidth * object.scale};
  using Button = ActionButtonProperties;
  if (object.type != "action-button" && object.type != "generic-command") return box;
  if (Button::displayType.read(object) != "Text") return box;
  std::string text = Button::extraText.read(object);
  if (text.empty()) text = object.label;
  if (text.empty()) return box;
  const double size = Button::fontSize.read(object) * object.scale;
  // Measured at the scaled font size, because the box width it is compared with is scaled too.
  const QFontMetricsF metrics(fontInPixels(resolveFontFamily(object), size, measuringDevice()),
                              &measuringDevice());
  const double needed = metrics.horizontalAdvance(QString::fromStdString(text)) + kTextFrameAllowance;
  if (box.width >= needed) return box;
  // Widened evenly to both sides: a box at 100 that is 80 wide with 120 needed starts at 100 + 40
  // - 60 = 80.
  return {object.x + box.width / 2 - needed / 2, needed};
}

QRectF designFrameOf(const SmartObject& object) {
  const HitBox box = actionButtonHitBox(object);
  return {box.left, object.y, box.width, object.objectHeight * object.scale};
}

bool hasResizeHandles(std::string_view type) {
  const ObjectTypeDescriptor* descriptor = findObjectTypeDescriptor(type);
  return descriptor != nullptr && descriptor->resize.onCanvas;
}

MinimumSize minimumResizeSize(std::string_view type) {
  const ObjectTypeDescriptor* descriptor = findObjectTypeDescriptor(type);
  const ObjectSize minimum = descriptor ? descriptor->resize.minimum : ResizeRule().minimum;
  return {minimum.width, minimum.height};
}

FrameGeometry resizedGeometry(const FrameGeometry& origin, std::string_view handle, double dx, double dy,
                              std::string_view type) {
  const bool east = handle.find('e') != std::string_view::npos;
  const bool west = handle.find('w') != std::string_view::npos;
  const bool south = handle.find('s') != std::string_view::npos;
  const bool north = handle.find('n') != std::string_view::npos;
  FrameGeometry result = origin;
  if (east) {
    result.objectWidth = origin.objectWidth + dx;
  } else if (west) {
    result.objectWidth = origin.objectWidth - dx;
    result.x = origin.x + dx;
  }
  if (south) {
    result.objectHeight = origin.objectHeight + dy;
  } else if (north) {
    result.objectHeight = origin.objectHeight - dy;
    result.y = origin.y + dy;
  }
  // The limit is applied to both axes whichever handle is dragged, so a stored height below the
  // minimum grows even under "e".
  const MinimumSize minimum = minimumResizeSize(type);
  if (result.objectWidth < minimum.width) {
    result.objectWidth = minimum.width;
    // Keeps the right edge. From x 100 and width 200, "w" dragged by 180 gives width 20, raised to
    // 40, and x becomes 100 + 200 - 40 = 260; the edge stays at 300.
    if (west) result.x = origin.x + origin.objectWidth - minimum.width;
  }
  if (result.objectHeight < minimum.height) {
    result.objectHeight = minimum.height;
    if (north) result.y = origin.y + origin.objectHeight - minimum.height;
  }
  return result;
}

const std::array<ResizeHandle, 8>& resizeHandles() {
  // The order is the stacking order: painting goes forwards and hit testing backwards, so on a
  // small frame the edge handles lie over the corners.
  static const std::array<ResizeHandle, 8> handles = {{
      {"nw", 0, 0, Qt::SizeFDiagCursor},
      {"ne", 1, 0, Qt::SizeBDiagCursor},
      {"sw", 0, 1, Qt::SizeBDiagCursor},
      {"se", 1, 1, Qt::SizeFDiagCursor},
      {"n", 0.5, 0, Qt::SizeVerCursor},
      {"s", 0.5, 1, Qt::SizeVerCursor},
      {"w", 0, 0.5, Qt::SizeHorCursor},
      {"e", 1, 0.5, Qt::SizeHorCursor},
  }};
  return handles;
}

QRectF handleRect(const QRectF& frame, const ResizeHandle& handle) {
  // Centred on its place, then pushed inside the frame.
  const double left = frame.left() + handle.across * frame.width() - kHandleSize / 2.0;
  const double top = frame.top() + handle.down * frame.height() - kHandleSize / 2.0;
  // On a frame from 0 to 100 the "e" handle would start at 95 and is pushed to 90. The inner max
  // keeps the upper limit from falling below the lower one, which std::clamp forbids, when the
  // frame is narrower than a handle.
  return {std::clamp(left, frame.left(), std::max(frame.left(), frame.right() - kHandleSize)),
          std::clamp(top, frame.top(), std::max(frame.top(), frame.bottom() - kHandleSize)), kHandleSize,
          kHandleSize};
}

}  // namespace orbisane::views::canvas
