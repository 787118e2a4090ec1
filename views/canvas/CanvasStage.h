#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "orbisane_app_export.h"
#include "views/canvas/CanvasInputs.h"
#include "views/canvas/PreviewImageCache.h"

class QTransform;

namespace orbisane::views::canvas {

class CanvasFrameHandle;
class ObjectPreview;
struct PreviewContext;

// The painted stage of the canvas: the area around the stage box, the box in the panel's colour with
// its border and shadow, the grid, and one frame per object with its preview, selection border and
// resize handles, all drawn with one painter. It turns taps, drags, handle drags and keys into the
// shell's operations and keeps nothing of the project between changes: only the gesture in progress.
class ORBISANE_APP_EXPORT CanvasStage : public QWidget {
  Q_OBJECT
 public:
  explicit CanvasStage(QWidget* parent = nullptr);
  ~CanvasStage() override;

  // New inputs: only what changed is repainted, the gesture in progress goes on.
  void setInputs(CanvasInputs inputs);
  // The same inputs with another selection.
  void setSelection(std::optional<std::string> selectedObjectId,
                    std::vector<std::string> multiSelectedObjectIds);
  const CanvasInputs& inputs() const { return inputs_; }

  // The width the canvas has (the stage scale follows from it) and the width of its visible area,
  // which the stage fills at least.
  void setAvailableSize(int width, int viewportWidth);

  double scale() const { return scale_; }
  DesignSize designSize() const;
  // The stage box in this widget's coordinates.
  QRectF stageBox() const;
  // The frame of an object in this widget's coordinates (none when it is not on the page).
  std::optional<QRectF> frameRect(const std::string& objectId) const;
  // The named handle of an object's frame, by which the window scrolls the object into view; none
  // when the object is not on the page.
  CanvasFrameHandle* frameHandle(const std::string& objectId) const;
  // A screen point in design pixels of the page; none while the stage is hidden or has no size.
  std::optional<QPointF> designPointForGlobal(QPointF global) const;
  // The centre of the stage box in design pixels; none while the stage is hidden or has no size.
  std::optional<QPointF> designCentre() const;
  // The area that changes of inputs asked to repaint since the last paint.
  const QRegion& pendingDamage() const { return pendingDamage_; }
  // The drawn previews kept for repaints.
  const PreviewImageCache& previewCache() const { return cache_; }
  // Whether a redraw of the animated previews is due: only while the page shows one.
  bool animating() const { return animationTimer_.isActive(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool event(QEvent* event) override;

 private:
  struct Frame;
  struct Gesture;
  // One engine record as the previews last drew from it: a copy of the record (its lists shared
  // with the editing state's, so a copy costs little) and the comparison of two copies of its type.
  struct KeptRecord {
    std::shared_ptr<const void> record;
    bool (*same)(const void*, const void*) = nullptr;
    bool operator==(const KeptRecord& other) const {
      return same == other.same && same(record.get(), other.record.get());
    }
  };
  // What every preview may draw from besides its object and its box: a change draws every preview
  // anew. The engine records are compared field by field, never written out to be compared.
  struct LookKey {
    bool runTest = false;
    QString gatewayAddress;
    std::vector<KeptRecord> engines;
    std::string defaultHvacSystemType;
    std::optional<QRgb> fontColor;
    double scale = 0;
    qreal pixelRatio = 1;
    bool operator==(const LookKey&) const = default;
  };
  // What the stage draws around the previews: a change repaints the whole stage, from kept previews.
  struct StageKey {
    std::optional<DesignSize> designSize;
    std::string theme;
    std::optional<std::string> canvasColor;
    bool showGrid = false;
    bool operator==(const StageKey&) const = default;
  };
  LookKey currentLook() const;
  StageKey currentStage() const;

  PreviewContext contextFor(const SmartObject& object, qint64 timeMs = 0) const;
  void layOutFrames();
  Frame frameFor(const SmartObjectPtr& object, const QPointF& origin) const;
  QRegion damageBetween(const std::vector<Frame>& before, const std::vector<Frame>& after) const;
  // Whether a frame laid out again draws what it drew: the same object, selection and place.
  static bool sameDrawing(const Frame& before, const Frame& after);
  void syncFrameHandles();
  void syncLiveWidgets();
  void maskCoveredPart(QWidget& live, std::size_t frameIndex) const;
  void scheduleAnimation();
  void resizeToContent();

  void paintStage(QPainter& painter, const QRect& exposed) const;
  void paintGrid(QPainter& painter, const QRect& exposed) const;
  // The grid lines of the whole stage box, drawn when the box's size or the scale changes.
  const QImage& gridImage() const;
  void paintFrame(QPainter& painter, const Frame& frame) const;
  // The preview through the frame's transform: all of it, or only its changing layer.
  void paintPreview(QPainter& painter, const Frame& frame, const PreviewContext& context,
                    bool changingLayerOnly = false) const;
  // The frame's preview as drawn on its painted bounds, made on the first paint after a change: for a
  // preview that changes over time its still layer; null when it has none, for frames too large to
  // keep, and for a large turned frame until it is painted a second time unchanged.
  const QImage* cachedPreview(const Frame& frame, const PreviewContext& context, bool changing) const;
  // The part of the frame's painted bounds that a kept image covers: what the stage box shows of it.
  QRect keptArea(const Frame& frame) const;
  void dropUnusedCache();
  void syncResizeHandles();
  void syncPartHandles();

  const Frame* frameAt(const QPointF& point) const;
  const Frame* frameById(const std::string& objectId) const;
  std::optional<std::string> handleAt(const QPointF& point) const;
  bool coveredAbove(const Frame& frame, const QPointF& point) const;
  void beginGesture(const QPointF& point);
  void tapFrame(const std::string& objectId, bool shift);
  void tapStage();
  void startDrag(const std::string& objectId);
  void updateDrag(const QPointF& point);
  void startResize(const std::string& objectId, const std::string& handle);
  void updateResize(const QPointF& point);
  void endResize();
  bool handleShortcut(QKeyEvent* event);
  void updateCursor(const QPointF& point);

  CanvasInputs inputs_;
  int availableWidth_ = 0;
  int viewportWidth_ = 0;
  double scale_ = 1;
  std::optional<QColor> fontColor_;
  std::optional<QColor> framesFont_;  // the font colour the frames were last all laid out with
  std::vector<Frame> frames_;
  std::map<std::string, std::size_t> frameIndex_;
  std::map<std::string, CanvasFrameHandle*> frameHandles_;
  std::map<std::string, QPointer<QWidget>> liveWidgets_;
  std::unique_ptr<Gesture> gesture_;
  QTimer animationTimer_;
  QRegion pendingDamage_;
  LookKey look_;
  StageKey stageKey_;
  mutable PreviewImageCache cache_;
  // The grid image and what it was drawn for: the box's size, the grid step and the pixel ratio.
  struct GridKey {
    QSizeF size;
    double step = 0;
    qreal pixelRatio = 1;
    bool operator==(const GridKey&) const = default;
  };
  mutable QImage gridImage_;
  mutable GridKey gridKey_;
  std::vector<CanvasFrameHandle*> resizeHandleObjects_;
  std::vector<CanvasFrameHandle*> partHandles_;
  // How far the user scrolled each scrolling preview (dashboards), by object id; not part of the
  // project, dropped when the object leaves the page.
  std::map<std::string, double> scrollOffsets_;
  bool shownOnce_ = false;
};

}  // namespace orbisane::views::canvas
