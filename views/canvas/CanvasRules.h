#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

#include "core/CanvasScaler.h"
#include "orbisane_app_export.h"

class QPaintDevice;

namespace orbisane {
struct SmartObject;
}

// The rules of the canvas stage and its object frames that previews and screens share: the stage
// scale and colour, the font-name rule, the frame's transform, the widened hit box of text action
// buttons and the resize rule with its per-type minimum sizes.
namespace orbisane::views::canvas {

inline constexpr int kStageMargin = 16;
inline constexpr double kGridStep = 16;
inline constexpr QRgb kAreaColor = 0xFF1E1E20;
inline constexpr QRgb kDarkStageColor = 0xFF2B2B2E;

// The design size the canvas uses when it is given none.
inline constexpr DesignSize kDefaultDesignSize{1920, 1080};

// The stage scale for the width the canvas has: (W - 32) / design width, at least 0.2; 1 when
// nothing is left after the margins.
ORBISANE_APP_EXPORT double stageScale(double availableWidth, int designWidth);

// The stage colour of a panel's theme: white, the custom canvas colour (dark grey when it does not
// read) or dark grey.
ORBISANE_APP_EXPORT QColor stageColor(std::string_view theme, const std::optional<std::string>& canvasColor);

// Lenient readers of an object's properties for drawing (models/ObjectProperty.h): a missing key, null
// or a value of another kind gives none. A number stored as a text that reads as a number counts as
// that number. Properties with a declared default are read through their declaration instead.
ORBISANE_APP_EXPORT std::optional<std::string> textProperty(const SmartObject& object, std::string_view key);
ORBISANE_APP_EXPORT std::optional<double> numberProperty(const SmartObject& object, std::string_view key);
ORBISANE_APP_EXPORT std::optional<bool> flagProperty(const SmartObject& object, std::string_view key);

// A font name of a property ("Arial Bold", "Georgia Regular") as a family and a weight.
struct ResolvedFont {
  QString family;
  int weight = 400;
  bool operator==(const ResolvedFont&) const = default;
};
ORBISANE_APP_EXPORT ResolvedFont resolveFontFamily(const std::optional<std::string>& fontName);
// The object's own font: its "fontFamily" property ("Arial Regular" when it has none).
ORBISANE_APP_EXPORT ResolvedFont resolveFontFamily(const SmartObject& object);
// The font at a size in pixels of the device it is drawn on; fractional sizes are kept.
ORBISANE_APP_EXPORT QFont fontInPixels(const ResolvedFont& resolved, double pixels,
                                       const QPaintDevice& device);
// A device of the usual 96 dots per inch for measuring text that is not drawn yet.
ORBISANE_APP_EXPORT const QPaintDevice& measuringDevice();

// The transform of a frame's content: its "rotation" in radians and its "mirror" as scale factors.
ORBISANE_APP_EXPORT double rotationRadians(const SmartObject& object);
ORBISANE_APP_EXPORT double mirrorScaleX(const SmartObject& object);
ORBISANE_APP_EXPORT double mirrorScaleY(const SmartObject& object);

// Left edge and width of an object's frame in design pixels: the object's box, except that a text
// action button too narrow for its text gets a frame as wide as the text plus 12, centred on the box.
struct HitBox {
  double left = 0;
  double width = 0;
  bool operator==(const HitBox&) const = default;
};
ORBISANE_APP_EXPORT HitBox actionButtonHitBox(const SmartObject& object);

// The frame of an object in design pixels: the hit box across, the scaled height down.
ORBISANE_APP_EXPORT QRectF designFrameOf(const SmartObject& object);

// Whether the type is sized on the canvas (its descriptor's resize rule); all others are sized from
// their form.
ORBISANE_APP_EXPORT bool hasResizeHandles(std::string_view type);

// The smallest stored size a resize may give an object of the type (40 x 40 for a type without a
// descriptor).
struct MinimumSize {
  double width = 40;
  double height = 40;
};
ORBISANE_APP_EXPORT MinimumSize minimumResizeSize(std::string_view type);

// The stored geometry that a resize reports.
struct FrameGeometry {
  double x = 0;
  double y = 0;
  double objectWidth = 0;
  double objectHeight = 0;
  bool operator==(const FrameGeometry&) const = default;
};

// The geometry after dragging a handle ("nw", "n", ... "se") by (dx, dy) design pixels from the
// origin, kept at the type's minimum with the opposite edge fixed.
ORBISANE_APP_EXPORT FrameGeometry resizedGeometry(const FrameGeometry& origin, std::string_view handle,
                                                  double dx, double dy, std::string_view type);

// The eight resize handles: name, place on the frame (0, 0.5 or 1 of its width and height) and the
// pointer shape over it.
struct ResizeHandle {
  const char* name;
  double across;
  double down;
  Qt::CursorShape cursor;
};
inline constexpr int kHandleSize = 10;
ORBISANE_APP_EXPORT const std::array<ResizeHandle, 8>& resizeHandles();
// The square of a handle on a frame in screen pixels, inside the frame's bounds.
ORBISANE_APP_EXPORT QRectF handleRect(const QRectF& frame, const ResizeHandle& handle);

}  // namespace orbisane::views::canvas
