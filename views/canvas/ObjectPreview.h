#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QColor>
#include <QRectF>
#include <QString>

#include "orbisane_app_export.h"

class QPainter;
class QTransform;
class QWidget;

namespace orbisane {
struct SmartObject;
struct EngineBlockHolders;
}  // namespace orbisane

namespace orbisane::views::canvas {

// What a preview is given to draw one object: the object, the stage scale s (screen pixels per
// design pixel), the canvas's run-test flag, the engine settings records some previews draw from,
// the gateway address, the panel font colour of the scope around the canvas and the time of the
// frame (previews that change over time, a clock or a blinking state, derive their phase from it).
struct PreviewContext {
  const SmartObject& object;
  double scale = 1;
  bool runTest = false;
  const EngineBlockHolders& engines;
  const QString& gatewayAddress;
  std::optional<QColor> panelFontColor;
  qint64 timeMs = 0;
  // How far the user scrolled the preview's content up, in screen pixels (previews that scroll).
  double scrollOffset = 0;

  // The colour of the object's text: its "textColor" by the panel rule (see theme::panelTextColor).
  QColor objectTextColor() const;
};

// A part of a preview that is found by its key, as a frame is: its box in the preview's
// coordinates (before the frame's transform).
struct KeyedPart {
  QString key;
  QRectF box;
};

// The preview of one object type on the canvas. The canvas draws every frame itself, with one
// painter, so that a page of hundreds of objects repaints fast; a preview only paints.
//
// The painter is already mirrored and rotated about the frame's centre, and the box is the frame in
// screen pixels (inside its selection border). A preview may draw beyond its box (a caption hung
// under it); it then says how far through paintedBounds, so that the canvas repaints that area too.
// Only the stage's edge cuts what a preview draws.
class ORBISANE_APP_EXPORT ObjectPreview {
 public:
  virtual ~ObjectPreview() = default;

  virtual void paint(QPainter& painter, const QRectF& box, const PreviewContext& context) const = 0;

  // Everything the preview draws, in the same coordinates as the box (before the frame's transform).
  virtual QRectF paintedBounds(const QRectF& box, const PreviewContext& context) const { return box; }

  // For previews that change over time: milliseconds until the next change (0: a still preview).
  // The canvas then repaints only that object's frame on time.
  virtual int repaintIntervalMs(const PreviewContext& context) const { return 0; }

  // A preview that changes over time may draw in two layers, which together draw what paint draws: a
  // still one that does not change over time (a clock's face), which the canvas draws once and keeps
  // as an image, and a changing one drawn over it at every repaint (the hands).
  virtual bool hasStillLayer() const { return false; }
  virtual void paintStillLayer(QPainter& painter, const QRectF& box, const PreviewContext& context) const {}
  virtual void paintChangingLayer(QPainter& painter, const QRectF& box, const PreviewContext& context) const {
    paint(painter, box, context);
  }

  // The hint shown while the pointer rests at a point of the box (empty: none).
  virtual QString toolTipAt(const QPointF& point, const QRectF& box, const PreviewContext& context) const {
    return {};
  }

  // Parts of the preview that are found by a key, as frames are (a status dot, for instance).
  virtual std::vector<KeyedPart> keyedParts(const QRectF& box, const PreviewContext& context) const {
    return {};
  }

  // For previews whose content can be taller than the box: how far it can scroll up, in screen
  // pixels (0: it fits). The mouse wheel over the frame then scrolls it; it still takes no taps.
  virtual double scrollExtent(const QRectF& box, const PreviewContext& context) const { return 0; }

  // Live child widgets (a camera stream, a web page): a preview that needs one makes it here. The
  // canvas owns it, lays it over the frame through placeLiveWidget, hands it every later context
  // through updateLiveWidget and deletes it when the object leaves the page or changes type. It lets
  // the pointer through, so the frame still selects, drags and resizes.
  virtual QWidget* createLiveWidget(const PreviewContext& context, QWidget* parent) const { return nullptr; }
  virtual void updateLiveWidget(QWidget* widget, const PreviewContext& context) const {}
  // Lays the live widget over the frame, whose box (on the canvas) is mirrored and rotated by the
  // transform about its centre. Yields false when the widget is to stay hidden: the painted preview
  // then stands alone. By default a live widget shows only on an upright, unmirrored frame, so that
  // one picture is visible whatever the frame's transform.
  virtual bool placeLiveWidget(QWidget* widget, const QRectF& box, const QTransform& transform) const;
};

// Whether the frame's transform leaves its content upright and unmirrored.
ORBISANE_APP_EXPORT bool isUpright(const QTransform& transform);

// The previews by object type. Each preview registers itself for its types when the application
// library loads, with what makes it, for example at namespace scope in its own source file:
//
//   const bool registered =
//       registerObjectPreview({"switch", "dimmer-light"}, [] { return std::make_shared<X>(); });
//
// The preview is made when one of its types is first drawn, once for all its types: the start makes
// none. A type without a preview of its own is drawn by the placeholder box.
using ObjectPreviewMaker = std::function<std::shared_ptr<const ObjectPreview>()>;
ORBISANE_APP_EXPORT bool registerObjectPreview(std::initializer_list<std::string_view> types,
                                               ObjectPreviewMaker make);
ORBISANE_APP_EXPORT const ObjectPreview& previewFor(std::string_view type);
// The placeholder box (type and label) for types that have no preview yet.
ORBISANE_APP_EXPORT const ObjectPreview& placeholderPreview();

}  // namespace orbisane::views::canvas
