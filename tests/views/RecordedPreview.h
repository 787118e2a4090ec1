#pragma once

// Renders an object preview on a paint device that records what was drawn instead of rasterising
// it: every text run with its font, colour and place, and every filled or stroked shape with its
// colours and bounds. Icons of the icon font are text runs named by their ligature.

#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QTextItem>

#include <memory>
#include <string>
#include <vector>

#include "core/SmartObject.h"
#include "models/EngineBlockHolders.h"
#include "views/canvas/ObjectPreview.h"

namespace orbisane::testing {

struct RecordedText {
  QString text;
  QString family;
  double pixels = 0;  // the size on the device, the painter's scale included
  int weight = 400;
  QColor color;
  QPointF origin;  // baseline start on the device
};

struct RecordedShape {
  QRectF bounds;  // on the device
  QColor fill;    // invalid when not filled with one colour
  QColor stroke;  // invalid when not stroked
  double strokeWidth = 0;
};

class RecordingEngine : public QPaintEngine {
 public:
  RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

  std::vector<RecordedText> texts;
  std::vector<RecordedShape> shapes;

  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  Type type() const override { return QPaintEngine::User; }
  void updateState(const QPaintEngineState& state) override {
    if (state.state() & DirtyPen) pen_ = state.pen();
    if (state.state() & DirtyBrush) brush_ = state.brush();
    if (state.state() & DirtyTransform) transform_ = state.transform();
  }
  void drawPixmap(const QRectF& r, const QPixmap&, const QRectF&) override {
    addShape(transform_.mapRect(r));
  }
  void drawImage(const QRectF& r, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {
    addShape(transform_.mapRect(r));
  }
  void drawPath(const QPainterPath& path) override { addShape(transform_.map(path).boundingRect()); }
  void drawPolygon(const QPointF* points, int count, PolygonDrawMode) override {
    QPolygonF polygon;
    for (int i = 0; i < count; ++i) polygon << points[i];
    addShape(transform_.map(polygon).boundingRect());
  }
  void drawTextItem(const QPointF& p, const QTextItem& item) override {
    const QFont font = item.font();
    const double scale = std::sqrt(std::abs(transform_.determinant()));
    const double size = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 96.0 / 72.0;
    texts.push_back({item.text(), font.families().value(0, font.family()), size * scale, font.weight(),
                     eightBit(pen_.color()), transform_.map(p)});
  }

 private:
  // Colours as 8-bit channels: QColor compares its 16-bit channels, which a set opacity fills finer.
  static QColor eightBit(const QColor& color) { return QColor::fromRgba(color.rgba()); }

  void addShape(const QRectF& bounds) {
    RecordedShape shape;
    shape.bounds = bounds;
    if (brush_.style() == Qt::SolidPattern) shape.fill = eightBit(brush_.color());
    if (pen_.style() != Qt::NoPen) {
      shape.stroke = eightBit(pen_.color());
      shape.strokeWidth = pen_.widthF();
    }
    shapes.push_back(shape);
  }

  QPen pen_;
  QBrush brush_;
  QTransform transform_;
};

class RecordingDevice : public QPaintDevice {
 public:
  explicit RecordingDevice(QSize size) : size_(size) {}
  QPaintEngine* paintEngine() const override { return &engine_; }
  RecordingEngine& engine() const { return engine_; }

 protected:
  int metric(PaintDeviceMetric metric) const override {
    switch (metric) {
      case PdmWidth: return size_.width();
      case PdmHeight: return size_.height();
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY: return 96;
      case PdmDepth: return 32;
      case PdmDevicePixelRatio: return 1;
      case PdmDevicePixelRatioScaled: return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
      default: return QPaintDevice::metric(metric);
    }
  }

 private:
  QSize size_;
  mutable RecordingEngine engine_;
};

// An object of the type with the properties, its fixed fields given.
inline SmartObject objectOf(const std::string& type, Json properties, const std::string& label = {},
                            double scale = 1) {
  SmartObject object;
  object.id = "object-1";
  object.type = type;
  object.label = label;
  object.scale = scale;
  object.properties = std::make_shared<const Json>(std::move(properties));
  return object;
}

// What one preview draws for the object in the box.
struct PreviewRun {
  SmartObject object;
  EngineBlockHolders engines;
  double scale = 1;
  std::optional<QColor> panelFontColor;
  QString gatewayAddress;
  QSize canvas{400, 300};

  views::canvas::PreviewContext context() const {
    return {object, scale, false, engines, gatewayAddress, panelFontColor, 0};
  }

  std::vector<RecordedText> texts(const QRectF& box, std::vector<RecordedShape>* shapes = nullptr) const {
    RecordingDevice device(canvas);
    {
      QPainter painter(&device);
      views::canvas::previewFor(object.type).paint(painter, box, context());
    }
    if (shapes) *shapes = device.engine().shapes;
    return device.engine().texts;
  }

  QImage image(const QRectF& box) const {
    QImage image(canvas, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    views::canvas::previewFor(object.type).paint(painter, box, context());
    return image;
  }
};

inline const RecordedText* findText(const std::vector<RecordedText>& texts, const QString& text) {
  for (const RecordedText& t : texts) {
    if (t.text == text) return &t;
  }
  return nullptr;
}
// The pointer would outlive a temporary list of texts: keep the list in a variable first.
const RecordedText* findText(std::vector<RecordedText>&& texts, const QString& text) = delete;

inline QStringList textsOf(const std::vector<RecordedText>& texts) {
  QStringList list;
  for (const RecordedText& t : texts) list << t.text;
  return list;
}

// True when the two colours differ by at most the tolerance in every channel (alpha included).
inline bool near(QColor a, QColor b, int tolerance = 6) {
  return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
         std::abs(a.blue() - b.blue()) <= tolerance && std::abs(a.alpha() - b.alpha()) <= tolerance;
}

}  // namespace orbisane::testing
