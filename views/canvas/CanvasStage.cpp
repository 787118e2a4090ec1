/*
 * Draws a page of objects on a scaled stage and turns mouse, key and wheel input into calls of the
 * shell's operations. Layout makes one frame per object in page order; painting, hit testing, the
 * named handles and the live widgets read those frames. The scale must be set before the frames
 * are laid out, and the frames before handles and live widgets are synced. Objects are not edited
 * here: an operation is called, and its result arrives through setInputs or setSelection.
 * Comparing frames and two keys, one for the previews' look and one for the stage, decides what is
 * repainted and which kept images survive.
 */
#include "views/canvas/CanvasStage.h"

#include <QDateTime>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <set>

#include "models/EngineBlockHolders.h"
#include "theme/Palette.h"
#include "theme/PanelFontScope.h"
#include "views/canvas/CanvasFrameHandle.h"
#include "views/canvas/ObjectPreview.h"
#include "views/canvas/StageShadow.h"

namespace orbisane::views::canvas {

namespace {

// Also the inset of a selected frame's preview box, so that the border does not cover the preview.
constexpr double kBorderWidth = 2;
constexpr double kShadowOffset = 6;
constexpr double kShadowBlur = 16;
constexpr QRgb kGridColor = 0x291890FF;  // 0x1890FF at 16 %
constexpr double kDragSlop = 3;          // screen pixels before a press becomes a drag
constexpr double kHandleBorder = 1.5;
constexpr double kHandleRadius = 2;
constexpr int kArrowStep = 1;
constexpr int kShiftArrowStep = 16;

// Qt's raster engine splits a fill that blends (a semi-transparent colour, an image drawn over the
// stage) across its thread pool when it covers more than 95 rows, and waits for the pool: the first
// such fill starts the pool's threads inside the window's first paint, which on a busy machine costs
// more than the fill itself. The stage's fills, border lines and images are drawn in strips of fewer
// device rows, on this thread; the pixels are the same.
constexpr int kStripDeviceRows = 64;

// Calls draw for one strip after another from top to bottom. At a pixel ratio of 1 an area 150
// high gives strips of 64, 64 and 22; an empty area gives none.
template <typename Draw>
void inStrips(const QRectF& area, qreal pixelRatio, const Draw& draw) {
  // Logical rows per strip: 64 at ratio 1, 32 at ratio 2, and 42 at ratio 1.5, which is 63 device
  // rows. Rounding down keeps the strip within the limit.
  const double rows = std::max(1.0, std::floor(kStripDeviceRows / pixelRatio));
  for (double top = area.top(); top < area.bottom(); top += rows) {
    draw(QRectF(area.left(), top, area.width(), std::min(rows, area.bottom() - top)));
  }
}

// Draws the image's part that starts at source (in the image's own logical coordinates) onto the
// target, unscaled. On a display scaled by a fraction two strips meet inside a device row: drawn
// without antialiasing, each row is drawn by one of them, where two antialiased edges would blend the
// row twice and leave a line across the picture.
void drawImageInStrips(QPainter& painter, const QRectF& target, const QImage& image, const QPointF& source) {
  const qreal ratio = image.devicePixelRatio();
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  inStrips(target, ratio, [&](const QRectF& strip) {
    // The target is in logical coordinates but the source rectangle is in image pixels, hence the
    // factor. Both advance by the same offset, so the strips join up.
    painter.drawImage(strip, image,
                      QRectF((source + (strip.topLeft() - target.topLeft())) * ratio, strip.size() * ratio));
  });
  painter.restore();
}

// Stands in for null engines. It is static because contexts and look keys are built from the
// returned reference after this call.
const EngineBlockHolders& defaultEngines() {
  static const EngineBlockHolders engines;
  return engines;
}

// Calls an operation of the shell when it is there. The shell composes the canvas again inside the
// call, replacing the operations themselves, so the call runs on a copy.
template <typename Function, typename... Args>
bool call(const Function& operation, Args&&... args) {
  // The result tells whether the operation exists, not whether it changed something. Key handling
  // uses it to decide if the key was consumed.
  if (!operation) return false;
  const Function copy = operation;
  copy(std::forward<Args>(args)...);
  return true;
}

// Mirrored, then rotated, both about the frame's centre.
QTransform contentTransform(const SmartObject& object, const QPointF& centre) {
  QTransform transform;
  // QTransform puts a new step before the earlier ones, so a point passes these lines from last to
  // first. With centre (50, 50), a quarter turn and no mirror, (60, 50) becomes (10, 0), then (0,
  // 10), then (50, 60).
  transform.translate(centre.x(), centre.y());
  transform.rotateRadians(rotationRadians(object));
  transform.scale(mirrorScaleX(object), mirrorScaleY(object));
  transform.translate(-centre.x(), -centre.y());
  return transform;
}

}  // namespace

// What layout derives from an object and the selection, in pixels of this widget. It is replaced
// as a whole by frameFor rather than edited, so its rectangles, transform and flags belong
// together.
struct CanvasStage::Frame {
  SmartObjectPtr object;
  const ObjectPreview* preview = nullptr;
  QRectF rect;  // the frame and its hit area, untransformed
  QRectF box;   // the preview's box, inside the selection border
  QTransform transform;
  bool primary = false;
  // Not set together with primary: an object that is both counts as primary.
  bool multi = false;
  bool handles = false;
  QRectF previewBounds;  // what the preview draws, before the transform
  QRectF bounds;         // everything the frame draws
};

// A left press in progress. It starts as Pending on a frame or handle and becomes Drag or Resize
// once the pointer passes the slop; a press on the bare stage is StagePress until release.
struct CanvasStage::Gesture {
  enum class Kind { Pending, Drag, Resize, StagePress };
  Kind kind = Kind::Pending;
  std::string objectId;
  std::string handle;  // the resize handle pressed, if any
  // The press in widget pixels. Drag and resize distances are measured from here, not from the
  // previous move.
  QPointF start;
  // The object's stored position when the drag began, in design pixels.
  QPointF originPosition;
  // The object's stored geometry when the resize began, before its own scale is applied.
  FrameGeometry origin;
};

CanvasStage::CanvasStage(QWidget* parent) : QWidget(parent) {
  setObjectName("canvas-stage");
  setFocusPolicy(Qt::StrongFocus);
  // Without tracking, Qt sends moves only while a button is down, and the pointer would not change
  // over a resize handle.
  setMouseTracking(true);
  // Qt then leaves the background alone, so paintStage has to fill the exposed area completely,
  // margins included.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // One shot per repaint: the timer repaints the moving previews, and paintEvent starts it again.
  // When nothing moves any more the region is empty, no paint follows and the chain ends.
  animationTimer_.setSingleShot(true);
  connect(&animationTimer_, &QTimer::timeout, this, [this] {
    QRegion moving;
    for (const Frame& frame : frames_) {
      const PreviewContext context = contextFor(*frame.object);
      if (frame.preview->repaintIntervalMs(context) > 0) moving += frame.bounds.toAlignedRect();
    }
    update(moving);
  });
  // Gives the widget a size from the default design before inputs arrive.
  resizeToContent();
}

// Defined here because Frame and Gesture are complete types only in this source.
CanvasStage::~CanvasStage() = default;

DesignSize CanvasStage::designSize() const { return inputs_.designSize.value_or(kDefaultDesignSize); }

// Where the scaled design lies in the widget: centred across, but not closer to the left edge than
// the margin. In a widget 1000 wide, 1920 x 1080 at scale 0.5 is 960 x 540 and starts at (20, 16).
// The left edge is rounded so that borders and the grid image fall on whole pixels.
QRectF CanvasStage::stageBox() const {
  const DesignSize size = designSize();
  const QSizeF box(size.width * scale_, size.height * scale_);
  const double left = std::max<double>(kStageMargin, (width() - box.width()) / 2);
  return {QPointF(std::round(left), kStageMargin), box};
}

CanvasFrameHandle* CanvasStage::frameHandle(const std::string& objectId) const {
  const auto handle = frameHandles_.find(objectId);
  return handle == frameHandles_.end() ? nullptr : handle->second;
}

// Undoes the stage's offset and scale: with the box at (20, 16) and scale 0.5, widget point (260,
// 116) is design point (480, 200). A point beside the stage is not refused and may give negative
// or too large coordinates; a hidden canvas gives none.
std::optional<QPointF> CanvasStage::designPointForGlobal(QPointF global) const {
  const QRectF box = stageBox();
  if (!isVisible() || box.width() <= 0 || box.height() <= 0) return std::nullopt;
  const DesignSize size = designSize();
  const QPointF local = mapFromGlobal(global) - box.topLeft();
  return QPointF(local.x() / (box.width() / size.width), local.y() / (box.height() / size.height));
}

// Goes through global coordinates to share the visibility check, so a hidden canvas has no centre
// either.
std::optional<QPointF> CanvasStage::designCentre() const {
  return designPointForGlobal(mapToGlobal(stageBox().center()));
}

std::optional<QRectF> CanvasStage::frameRect(const std::string& objectId) const {
  const Frame* frame = frameById(objectId);
  return frame ? std::optional(frame->rect) : std::nullopt;
}

// Gathers what a preview reads apart from its box. The font colour is the one last stored, so
// layOutFrames, setSelection and paintEvent refresh it before they ask for contexts. An object
// without a scroll entry is at offset 0.
PreviewContext CanvasStage::contextFor(const SmartObject& object, qint64 timeMs) const {
  const auto scrolled = scrollOffsets_.find(object.id);
  return {object,
          scale_,
          inputs_.runTest,
          inputs_.engines ? *inputs_.engines : defaultEngines(),
          inputs_.gatewayAddress,
          fontColor_,
          timeMs,
          scrolled == scrollOffsets_.end() ? 0.0 : scrolled->second};
}

// ---- Inputs --------------------------------------------------------------------------------------

CanvasStage::LookKey CanvasStage::currentLook() const {
  // The look holds what the previews depend on besides their own object. When it differs from
  // look_, the kept images are out of date.
  const EngineBlockHolders& engines = inputs_.engines ? *inputs_.engines : defaultEngines();
  LookKey look{inputs_.runTest, inputs_.gatewayAddress, {}, engines.defaultHvacSystemType, std::nullopt,
               scale_,          devicePixelRatioF()};
  look.engines.reserve(40);
  const auto keep = [&look](std::string_view, const auto& record) {
    using Record = std::decay_t<decltype(record)>;
    // A copy of the record is kept, not its address: the shell may change a record in place, and
    // comparing addresses would miss that. The comparison casts both sides to this record type, so
    // an entry may be compared only with the one at the same position in another look.
    look.engines.push_back({std::make_shared<const Record>(record), [](const void* a, const void* b) {
                              return *static_cast<const Record*>(a) == *static_cast<const Record*>(b);
                            }});
  };
  keep("knxEngine", engines.knxEngine);
  EngineBlockHolders::forEachEngineBlock(engines, keep);
  // Read afresh instead of taken from fontColor_, so that a change since the last layout shows as
  // a different look.
  const std::optional<QColor> font = theme::PanelFontScope::of(const_cast<CanvasStage*>(this));
  if (font) look.fontColor = font->rgba();
  return look;
}

CanvasStage::StageKey CanvasStage::currentStage() const {
  // What the stage itself is painted from. A change here repaints the whole widget but leaves the
  // kept preview images alone, as they do not contain the stage.
  return {inputs_.designSize, inputs_.theme, inputs_.canvasColor, inputs_.showGrid};
}

// Takes a whole new state. The order matters: the scale comes first, then frames, then what is
// synced to them, and last the comparison with the old frames that yields the region to repaint.
void CanvasStage::setInputs(CanvasInputs inputs) {
  // The old frames are set aside because layout empties frames_, and damageBetween needs both
  // lists.
  std::vector<Frame> before = std::move(frames_);
  inputs_ = std::move(inputs);
  resizeToContent();
  layOutFrames();
  syncFrameHandles();
  syncLiveWidgets();
  LookKey look = currentLook();
  const bool sameLook = look == look_;
  if (!sameLook) {
    look_ = std::move(look);
    cache_.clear();
  }
  // Runs after layout, since it judges the images by the new frames.
  dropUnusedCache();
  StageKey stage = currentStage();
  const bool sameStage = stage == stageKey_;
  stageKey_ = std::move(stage);
  // Frames are compared one by one only under an unchanged look and stage; sameDrawing knows
  // nothing of font, engine or scale changes.
  const QRegion damage = sameLook && sameStage ? damageBetween(before, frames_) : QRegion(rect());
  // Collects over several changes until the next paint empties it.
  pendingDamage_ += damage;
  update(damage);
  scheduleAnimation();
}

// Only the frames that join or leave the selection (and those scrolled) are laid out again and
// repainted: every other frame is what a layout of the whole page gives, since nothing it is made from
// changed. When the font or the look changed since the last layout, the whole page is laid out as new
// inputs are.
void CanvasStage::setSelection(std::optional<std::string> selectedObjectId,
                               std::vector<std::string> multiSelectedObjectIds) {
  const std::optional<QColor> font = theme::PanelFontScope::of(this);
  // framesFont_ is the font of the last layout. It is checked apart from the look, because
  // paintEvent may have renewed look_ since then without laying out the frames again.
  if (font != framesFont_ || !(currentLook() == look_)) {
    CanvasInputs next = inputs_;
    next.selectedObjectId = std::move(selectedObjectId);
    next.multiSelectedObjectIds = std::move(multiSelectedObjectIds);
    setInputs(std::move(next));
    return;
  }
  // Old and new selection together: frames leaving it lose their border and inset, frames joining
  // gain them. From {A, B} to {B, C} the three are laid out again, but B is repainted only if its
  // own state changed.
  std::set<std::string> touched(inputs_.multiSelectedObjectIds.begin(), inputs_.multiSelectedObjectIds.end());
  touched.insert(multiSelectedObjectIds.begin(), multiSelectedObjectIds.end());
  for (const std::optional<std::string>* id : {&inputs_.selectedObjectId, &selectedObjectId}) {
    if (*id) touched.insert(**id);
  }
  for (const auto& [id, offset] : scrollOffsets_) touched.insert(id);  // scrolled since they were laid out
  fontColor_ = font;
  // Stored before the loop, because frameFor reads the selection from inputs_.
  inputs_.selectedObjectId = std::move(selectedObjectId);
  inputs_.multiSelectedObjectIds = std::move(multiSelectedObjectIds);
  const QPointF origin = stageBox().topLeft();
  QRegion damage;
  for (Frame& frame : frames_) {
    if (!touched.count(frame.object->id)) continue;
    Frame now = frameFor(frame.object, origin);
    if (!sameDrawing(frame, now)) {
      damage += frame.bounds.toAlignedRect();
      damage += now.bounds.toAlignedRect();
    }
    // Replaced in place, so the positions in frameIndex_ stay right.
    frame = std::move(now);
  }
  syncFrameHandles();
  syncLiveWidgets();
  pendingDamage_ += damage;
  update(damage);
  scheduleAnimation();
}

// Compares the object by pointer, so an edited object has to arrive as a new one to be repainted.
// The boxes and bounds need no comparison: under the same look they follow from these members, and
// scrolling requests its own repaint.
bool CanvasStage::sameDrawing(const Frame& before, const Frame& after) {
  return before.object == after.object && before.primary == after.primary && before.multi == after.multi &&
         before.handles == after.handles && before.rect == after.rect;
}

void CanvasStage::dropUnusedCache() {
  // An image stays while the frame under its id still shows the same object. A removed object
  // loses its image, and so does one replaced by a new version.
  cache_.keepOnly([this](const std::string& objectId, const SmartObjectPtr& object) {
    const Frame* frame = frameById(objectId);
    return frame != nullptr && frame->object == object;
  });
}

// The available width sets the scale; the viewport width merely keeps the widget from being
// narrower than the view, so that the stage can be centred. A new scale changes the look, which
// the next paint notices and answers by clearing the kept images.
void CanvasStage::setAvailableSize(int width, int viewportWidth) {
  if (width == availableWidth_ && viewportWidth == viewportWidth_) return;
  availableWidth_ = width;
  viewportWidth_ = viewportWidth;
  resizeToContent();
  layOutFrames();
  syncFrameHandles();
  syncLiveWidgets();
  update();
}

void CanvasStage::resizeToContent() {
  const DesignSize size = designSize();
  scale_ = stageScale(availableWidth_, size.width);
  // With 992 pixels available, a 1920 x 1080 design gets scale 0.5 and a content size of 960 + 32
  // = 992 by 540 + 32 = 572. Rounding up keeps a fraction of a pixel from being cut off.
  const int contentWidth = static_cast<int>(std::ceil(size.width * scale_)) + 2 * kStageMargin;
  const int contentHeight = static_cast<int>(std::ceil(size.height * scale_)) + 2 * kStageMargin;
  resize(std::max(contentWidth, viewportWidth_), contentHeight);
}

void CanvasStage::layOutFrames() {
  fontColor_ = theme::PanelFontScope::of(this);
  // Kept separately because fontColor_ is also refreshed by painting, and setSelection must know
  // which font the frames were laid out with.
  framesFont_ = fontColor_;
  frames_.clear();
  frameIndex_.clear();
  frames_.reserve(inputs_.page.objects.size());
  const QPointF origin = stageBox().topLeft();
  for (const SmartObjectPtr& object : inputs_.page.objects) {
    // Positions refer to frames_ and are rebuilt with it. Should an id occur twice, the later
    // object is the one found by id.
    frameIndex_[object->id] = frames_.size();
    frames_.push_back(frameFor(object, origin));
  }
  // Offsets of objects that left the page are forgotten. This needs the finished index.
  std::erase_if(scrollOffsets_, [this](const auto& entry) { return frameById(entry.first) == nullptr; });
}

CanvasStage::Frame CanvasStage::frameFor(const SmartObjectPtr& object, const QPointF& origin) const {
  Frame frame;
  frame.object = object;
  frame.preview = &previewFor(object->type);
  const QRectF design = designFrameOf(*object);
  // Design pixels to widget pixels: with the stage at (20, 16) and scale 0.5, a design frame at
  // (100, 40) of 200 x 80 becomes (70, 36) of 100 x 40. Selected, its preview box is (72, 38) of
  // 96 x 36.
  frame.rect = QRectF(origin.x() + design.x() * scale_, origin.y() + design.y() * scale_,
                      design.width() * scale_, design.height() * scale_);
  frame.primary = inputs_.selectedObjectId == object->id;
  const auto& multi = inputs_.multiSelectedObjectIds;
  frame.multi = !frame.primary && std::find(multi.begin(), multi.end(), object->id) != multi.end();
  // Without the shell's updateGeometry there are no handles at all, so they are neither painted
  // nor hit.
  frame.handles = frame.primary && inputs_.operations.updateGeometry && hasResizeHandles(object->type);
  const double inset = frame.primary || frame.multi ? kBorderWidth : 0;
  frame.box = frame.rect.adjusted(inset, inset, -inset, -inset);
  frame.transform = contentTransform(*object, frame.rect.center());
  const PreviewContext context = contextFor(*object);
  frame.previewBounds = frame.preview->paintedBounds(frame.box, context);
  // The preview turns with the transform but the border and handles do not, so both areas are
  // united. The extra 2 pixels take in strokes that reach outside, such as the 0.75 pixel of a
  // handle's outline.
  frame.bounds = frame.transform.mapRect(frame.previewBounds).united(frame.rect).adjusted(-2, -2, 2, 2);
  return frame;
}

QRegion CanvasStage::damageBetween(const std::vector<Frame>& before, const std::vector<Frame>& after) const {
  const auto idsOf = [](const std::vector<Frame>& frames) {
    std::vector<std::string> ids;
    ids.reserve(frames.size());
    for (const Frame& frame : frames) ids.push_back(frame.object->id);
    return ids;
  };
  // Objects added, removed or put in another order: the drawing order changed, repaint it all.
  if (before.size() != after.size() || idsOf(before) != idsOf(after)) return QRegion(rect());
  QRegion damage;
  // The ids agree position by position here, so equal indexes mean the same object before and
  // after.
  for (std::size_t i = 0; i < after.size(); ++i) {
    const Frame& old = before[i];
    const Frame& now = after[i];
    if (sameDrawing(old, now)) continue;
    // The old area has to be cleared and the new one drawn; for a moved frame they differ.
    damage += old.bounds.toAlignedRect();
    damage += now.bounds.toAlignedRect();
  }
  return damage;
}

// Every frame has a handle named after its object, through which the window finds the frame and
// scrolls it into view.
void CanvasStage::syncFrameHandles() {
  // Handles of objects that left the page are deleted first; the remaining ones are kept and
  // moved, so an object holds the same handle from one layout to the next.
  for (auto it = frameHandles_.begin(); it != frameHandles_.end();) {
    if (frameIndex_.count(it->first)) {
      ++it;
    } else {
      delete it->second;
      it = frameHandles_.erase(it);
    }
  }
  for (const Frame& frame : frames_) {
    // A reference into the map: a new id starts as null and is filled below.
    CanvasFrameHandle*& handle = frameHandles_[frame.object->id];
    if (handle == nullptr) {
      handle = new CanvasFrameHandle(this);
      handle->setObjectName(QString::fromStdString(frame.object->id));
    }
    handle->setFrameRect(frame.rect.toAlignedRect());
  }
  syncResizeHandles();
  syncPartHandles();
}

// The keyed parts of the previews (a status dot, for instance) as named handles with their boxes on
// this widget, after the frame's transform.
void CanvasStage::syncPartHandles() {
  // Handles are reused by position and renamed, not matched by key. If the parts drop from three
  // to two, the first two are renamed and the third is deleted.
  std::size_t used = 0;
  for (const Frame& frame : frames_) {
    for (const KeyedPart& part : frame.preview->keyedParts(frame.box, contextFor(*frame.object))) {
      if (used == partHandles_.size()) partHandles_.push_back(new CanvasFrameHandle(this));
      CanvasFrameHandle* handle = partHandles_[used++];
      handle->setObjectName(part.key);
      handle->setFrameRect(frame.transform.mapRect(part.box).toAlignedRect());
    }
  }
  while (partHandles_.size() > used) {
    delete partHandles_.back();
    partHandles_.pop_back();
  }
}

// The resize handles of the primary selection, as named handles ("resize-handle-" + object id + "-"
// + handle name) with their squares on this widget.
void CanvasStage::syncResizeHandles() {
  const Frame* frame = inputs_.selectedObjectId ? frameById(*inputs_.selectedObjectId) : nullptr;
  if (frame == nullptr || !frame->handles) {
    for (CanvasFrameHandle* handle : resizeHandleObjects_) delete handle;
    resizeHandleObjects_.clear();
    return;
  }
  const auto& places = resizeHandles();
  // The handles are made once and then renamed and moved when the selection goes to another
  // object; they are deleted when no frame shows handles.
  if (resizeHandleObjects_.empty()) {
    for (std::size_t i = 0; i < places.size(); ++i)
      resizeHandleObjects_.push_back(new CanvasFrameHandle(this));
  }
  for (std::size_t i = 0; i < places.size(); ++i) {
    resizeHandleObjects_[i]->setObjectName(
        QString::fromStdString("resize-handle-" + frame->object->id + "-" + places[i].name));
    // Taken from the untransformed frame, as in painting and hit testing, so the handles stay
    // upright on a rotated object.
    resizeHandleObjects_[i]->setFrameRect(handleRect(frame->rect, places[i]).toAlignedRect());
  }
}

// Keeps one real widget for an object whose preview offers one. Stale widgets go first, then
// missing ones are created, and all are placed, masked and updated from the current frames.
void CanvasStage::syncLiveWidgets() {
  for (auto it = liveWidgets_.begin(); it != liveWidgets_.end();) {
    const Frame* frame = frameById(it->first);
    // A widget is kept only if it still exists and was made for the same object type; the type was
    // noted on it as a property at creation.
    const bool keep =
        frame != nullptr && it->second &&
        it->second->property("objectType").toString() == QString::fromStdString(frame->object->type);
    if (keep) {
      ++it;
    } else {
      delete it->second.data();
      it = liveWidgets_.erase(it);
    }
  }
  for (std::size_t index = 0; index < frames_.size(); ++index) {
    const Frame& frame = frames_[index];
    const PreviewContext context = contextFor(*frame.object);
    QPointer<QWidget>& live = liveWidgets_[frame.object->id];
    if (!live) {
      // A preview without a live widget returns null, and its empty map entry is removed again.
      live = frame.preview->createLiveWidget(context, this);
      if (!live) {
        liveWidgets_.erase(frame.object->id);
        continue;
      }
      live->setProperty("objectType", QString::fromStdString(frame.object->type));
      // Presses pass through to the stage, so selecting and dragging work over a live widget too.
      live->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    if (frame.preview->placeLiveWidget(live, frame.box, frame.transform)) {
      maskCoveredPart(*live, index);
    } else {
      live->hide();  // the painted preview stands for it
    }
    // Updated even while hidden, so that it is current when it can be shown again.
    frame.preview->updateLiveWidget(live, context);
  }
}

// A live widget lies over the painted stage, so objects drawn after its own (higher in the page's
// order) would vanish under it: the parts they cover are cut out of the widget, and so are the resize
// handles of its own frame.
void CanvasStage::maskCoveredPart(QWidget& live, std::size_t frameIndex) const {
  QRegion covered;
  // Later frames are drawn in front. Their full bounds count, including what a preview draws
  // outside its frame.
  for (std::size_t above = frameIndex + 1; above < frames_.size(); ++above) {
    covered += frames_[above].bounds.toAlignedRect();
  }
  if (const Frame& frame = frames_[frameIndex]; frame.handles) {
    // The outline is centred on the handle's edge, so half of its width lies outside the square.
    const double pen = kHandleBorder / 2;
    for (const ResizeHandle& handle : resizeHandles())
      covered += handleRect(frame.rect, handle).adjusted(-pen, -pen, pen, pen).toAlignedRect();
  }
  // From stage coordinates to the widget's own, in which a mask is given.
  covered.translate(-live.pos());
  covered &= live.rect();
  const QRegion shown = QRegion(live.rect()) - covered;
  // An empty mask would show the whole widget: a widget covered whole is hidden instead.
  live.setVisible(!shown.isEmpty());
  // A mask from an earlier layout must go when nothing covers the widget any more.
  if (covered.isEmpty()) {
    live.clearMask();
  } else if (!shown.isEmpty()) {
    live.setMask(shown);
  }
}

void CanvasStage::scheduleAnimation() {
  int next = 0;
  const qint64 now = QDateTime::currentMSecsSinceEpoch();
  for (const Frame& frame : frames_) {
    const PreviewContext context = contextFor(*frame.object, now);
    const int interval = frame.preview->repaintIntervalMs(context);
    // The shortest interval wins: previews asking for 1000 and 250 ms give 250. Zero stands for no
    // repaint and is skipped.
    if (interval > 0) next = next == 0 ? interval : std::min(next, interval);
  }
  if (next > 0) {
    // Starting a running timer begins its interval again, so there is at most one pending repaint.
    animationTimer_.start(next);
  } else {
    animationTimer_.stop();
  }
}

// ---- Painting -----------------------------------------------------------------------------------

void CanvasStage::paintEvent(QPaintEvent* event) {
  pendingDamage_ = QRegion();
  fontColor_ = theme::PanelFontScope::of(this);
  if (LookKey look = currentLook(); !(look == look_)) {
    // The font scope or the screen changed under the same inputs: every preview is drawn anew.
    look_ = std::move(look);
    cache_.clear();
  }
  QPainter painter(this);
  const QRect exposed = event->rect();
  paintStage(painter, exposed);
  painter.save();
  // From here on drawing is confined to the stage, so an object that reaches over the edge is cut
  // off. The margins and the shadow are painted before this.
  painter.setClipRect(stageBox(), Qt::IntersectClip);
  if (inputs_.showGrid) paintGrid(painter, exposed);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  // The exact region, not its bounding rectangle: when two distant frames change, those lying
  // between them are not drawn.
  const QRegion& region = event->region();
  for (const Frame& frame : frames_) {
    if (region.intersects(frame.bounds.toAlignedRect())) paintFrame(painter, frame);
  }
  painter.restore();
  // A timer that is already running is left alone. Restarting it here would let frequent paints
  // from other causes push the next animation step further and further back.
  if (animationTimer_.isActive() == false) scheduleAnimation();
}

void CanvasStage::paintStage(QPainter& painter, const QRect& exposed) const {
  const QRectF box = stageBox();
  // Only the part outside the stage is filled with the surrounding colour. Nothing clears the
  // background beforehand, so this cannot be left out.
  for (const QRect& margin : (QRegion(exposed) - QRegion(box.toAlignedRect()))) {
    inStrips(margin, devicePixelRatioF(),
             [&](const QRectF& strip) { painter.fillRect(strip, QColor::fromRgba(kAreaColor)); });
  }
  // The shadow is needed only when some exposed pixel lies outside the box.
  if (!box.toAlignedRect().contains(exposed)) {
    paintBoxShadow(painter, box, QColor(0, 0, 0, 138), kShadowOffset, kShadowBlur);
  }
  const QColor color = stageColor(inputs_.theme, inputs_.canvasColor);
  inStrips(box.intersected(exposed), devicePixelRatioF(),
           [&](const QRectF& strip) { painter.fillRect(strip, color); });
  const QColor border(255, 255, 255, 61);
  painter.fillRect(QRectF(box.left(), box.top(), box.width(), 1), border);
  painter.fillRect(QRectF(box.left(), box.bottom() - 1, box.width(), 1), border);
  // The sides start one pixel below the top line and end one above the bottom line. The border is
  // semi-transparent, and a corner covered twice would be lighter.
  for (const double x : {box.left(), box.right() - 1}) {
    inStrips(QRectF(x, box.top() + 1, 1, box.height() - 2), devicePixelRatioF(),
             [&](const QRectF& strip) { painter.fillRect(strip, border); });
  }
}

void CanvasStage::paintGrid(QPainter& painter, const QRect& exposed) const {
  const QRectF box = stageBox();
  const QRectF visible = box.intersected(exposed);
  const QImage& grid = gridImage();
  if (visible.isEmpty() || grid.isNull()) return;
  // The box starts on a whole pixel, so the image lands on exactly the pixels the lines would.
  drawImageInStrips(painter, visible, grid, visible.topLeft() - box.topLeft());
}

const QImage& CanvasStage::gridImage() const {
  const QSizeF size = stageBox().size();
  const GridKey key{size, kGridStep * scale_, devicePixelRatioF()};
  // The lines are drawn again only after a change of stage size, step or pixel ratio; otherwise
  // painting copies from the kept image.
  if (key == gridKey_ && !gridImage_.isNull()) return gridImage_;
  gridKey_ = key;
  gridImage_ = QImage();
  const QSize pixels(static_cast<int>(std::ceil(size.width() * key.pixelRatio)),
                     static_cast<int>(std::ceil(size.height() * key.pixelRatio)));
  // Also guards the loops below: with a step of 0 they would not end.
  if (key.step <= 0 || pixels.isEmpty()) return gridImage_;
  gridImage_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
  // Lets the painter work in logical pixels, as the stage does.
  gridImage_.setDevicePixelRatio(key.pixelRatio);
  gridImage_.fill(Qt::transparent);
  QPainter painter(&gridImage_);
  QPen hairline(QColor::fromRgba(kGridColor), 1);
  // A cosmetic pen stays one device pixel wide whatever the pixel ratio.
  hairline.setCosmetic(true);
  painter.setPen(hairline);
  for (int i = 0;; ++i) {
    // Multiplied rather than added up, so rounding errors do not grow across the stage. At scale
    // 0.5 the lines are 16 * 0.5 = 8 pixels apart.
    const double x = i * key.step;
    if (x > size.width()) break;
    painter.drawLine(QLineF(x, 0, x, size.height()));
  }
  for (int i = 0;; ++i) {
    const double y = i * key.step;
    if (y > size.height()) break;
    painter.drawLine(QLineF(0, y, size.width(), y));
  }
  return gridImage_;
}

// Draws the preview, from its kept image where possible, then the selection border, then the
// handles on top. Border and handles do not follow the object's rotation or mirroring.
void CanvasStage::paintFrame(QPainter& painter, const Frame& frame) const {
  const PreviewContext context = contextFor(*frame.object, QDateTime::currentMSecsSinceEpoch());
  const bool changing = frame.preview->repaintIntervalMs(context) > 0;
  if (const QImage* image = cachedPreview(frame, context, changing)) {
    // The image covers keptArea, so it goes back to that area's corner; its logical size undoes
    // the pixel ratio.
    const QRectF target(keptArea(frame).topLeft(), image->deviceIndependentSize());
    drawImageInStrips(painter, target, *image, QPointF());
    // The image holds just the still layer here, and the moving layer is painted fresh over it.
    if (changing) paintPreview(painter, frame, context, true);
  } else {
    paintPreview(painter, frame, context);
  }
  if (frame.primary || frame.multi) {
    QColor border = theme::accentColor();
    if (frame.multi) border.setAlphaF(0.5);
    painter.setPen(QPen(border, kBorderWidth));
    painter.setBrush(Qt::NoBrush);
    // Moved in by half the pen, because a pen is centred on its path. The border then fills
    // exactly the 2 pixels that the preview box leaves free.
    painter.drawRect(
        frame.rect.adjusted(kBorderWidth / 2, kBorderWidth / 2, -kBorderWidth / 2, -kBorderWidth / 2));
  }
  if (!frame.handles) return;
  painter.setPen(QPen(Qt::white, kHandleBorder));
  painter.setBrush(theme::accentColor());
  for (const ResizeHandle& handle : resizeHandles()) {
    painter.drawRoundedRect(handleRect(frame.rect, handle), kHandleRadius, kHandleRadius);
  }
}

void CanvasStage::paintPreview(QPainter& painter, const Frame& frame, const PreviewContext& context,
                               bool changingLayerOnly) const {
  painter.save();
  // Combined with the painter's current transform instead of replacing it.
  painter.setTransform(frame.transform, true);
  if (changingLayerOnly) {
    frame.preview->paintChangingLayer(painter, frame.box, context);
  } else {
    frame.preview->paint(painter, frame.box, context);
  }
  painter.restore();
}

const QImage* CanvasStage::cachedPreview(const Frame& frame, const PreviewContext& context,
                                         bool changing) const {
  // Of a preview that changes over time only the still layer is kept, when it has one.
  if (changing && !frame.preview->hasStillLayer()) return nullptr;
  // A difference in one of these makes the image stale. Font, engine records and gateway address
  // are missing from the key because a change of look clears the whole cache.
  const PreviewImageCache::Key key{frame.object,         frame.preview,   frame.box,
                                   keptArea(frame),      frame.transform, devicePixelRatioF(),
                                   context.scrollOffset, changing};
  // Drawn through the same transform as on the stage, so that a kept image is exactly what a direct
  // paint would give.
  return cache_.imageFor(frame.object->id, key, [&](QPainter& painter) {
    painter.setTransform(frame.transform, true);
    if (changing) {
      frame.preview->paintStillLayer(painter, frame.box, context);
    } else {
      frame.preview->paint(painter, frame.box, context);
    }
  });
}

QRect CanvasStage::keptArea(const Frame& frame) const {
  // The part outside the stage would be clipped in painting, so no image memory is spent on it.
  return frame.bounds.toAlignedRect() & stageBox().toAlignedRect();
}

// ---- Hit testing --------------------------------------------------------------------------------

const CanvasStage::Frame* CanvasStage::frameAt(const QPointF& point) const {
  // An object reaching over the edge cannot be hit there, as it is not visible there either.
  if (!stageBox().contains(point)) return nullptr;
  // From the last drawn to the first, so the frontmost object takes the hit. The test uses the
  // untransformed rectangle, also for a rotated object.
  for (auto it = frames_.rbegin(); it != frames_.rend(); ++it) {
    if (it->rect.contains(point)) return &*it;
  }
  return nullptr;
}

// The pointer leads into frames_ and is valid only until the next layout. An operation of the
// shell can cause one, so take what you need from the frame before calling it.
const CanvasStage::Frame* CanvasStage::frameById(const std::string& objectId) const {
  const auto found = frameIndex_.find(objectId);
  return found == frameIndex_.end() ? nullptr : &frames_[found->second];
}

std::optional<std::string> CanvasStage::handleAt(const QPointF& point) const {
  if (!inputs_.selectedObjectId) return std::nullopt;
  const Frame* frame = frameById(*inputs_.selectedObjectId);
  // A handle under another object is not offered; the press goes to the object in front.
  if (frame == nullptr || !frame->handles || coveredAbove(*frame, point)) return std::nullopt;
  // Handles overlap on a small frame: the one drawn last lies on top and takes the press.
  const auto& handles = resizeHandles();
  for (auto it = handles.rbegin(); it != handles.rend(); ++it) {
    if (handleRect(frame->rect, *it).contains(point)) return std::string(it->name);
  }
  return std::nullopt;
}

// Whether a frame drawn after this one (in front of it, handles included) lies over the point.
bool CanvasStage::coveredAbove(const Frame& frame, const QPointF& point) const {
  if (!stageBox().contains(point)) return false;  // nothing is drawn beside the stage
  const std::size_t index = frameIndex_.at(frame.object->id);
  return std::any_of(frames_.begin() + static_cast<std::ptrdiff_t>(index) + 1, frames_.end(),
                     [&point](const Frame& above) { return above.rect.contains(point); });
}

// ---- Pointer ------------------------------------------------------------------------------------

void CanvasStage::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    event->ignore();  // the context menu around the canvas takes the other buttons
    return;
  }
  beginGesture(event->position());
}

void CanvasStage::beginGesture(const QPointF& point) {
  // A press replaces whatever gesture was left over.
  gesture_.reset();
  auto gesture = std::make_unique<Gesture>();
  gesture->start = point;
  // Handles are tried before frames because they lie inside their frame, which would otherwise
  // take the press.
  if (const std::optional<std::string> handle = handleAt(point)) {
    gesture->objectId = *inputs_.selectedObjectId;
    gesture->handle = *handle;
  } else if (const Frame* frame = frameAt(point)) {
    gesture->objectId = frame->object->id;
  } else if (stageBox().contains(point)) {
    gesture->kind = Gesture::Kind::StagePress;
  } else {
    // Beside the stage no gesture begins, and the release is then ignored too.
    return;
  }
  gesture_ = std::move(gesture);
}

void CanvasStage::mouseMoveEvent(QMouseEvent* event) {
  const QPointF point = event->position();
  if (!gesture_) {
    updateCursor(point);
    return;
  }
  // Distances are added, so 2 across and 1 down reach the slop of 3. Below it the press still
  // counts as a tap.
  if (gesture_->kind == Gesture::Kind::Pending && (point - gesture_->start).manhattanLength() >= kDragSlop) {
    // If the matching operation is absent, the gesture stays Pending and its release still selects
    // the object.
    if (!gesture_->handle.empty() && inputs_.operations.updateGeometry) {
      startResize(gesture_->objectId, gesture_->handle);
    } else if (gesture_->handle.empty() && inputs_.operations.move) {
      startDrag(gesture_->objectId);
    }
  }
  // Starting a drag or resize drops the gesture when its object has disappeared since the press.
  if (!gesture_) return;
  if (gesture_->kind == Gesture::Kind::Drag) updateDrag(point);
  if (gesture_ && gesture_->kind == Gesture::Kind::Resize) updateResize(point);
}

void CanvasStage::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !gesture_) {
    event->ignore();
    return;
  }
  // Taken out of the member first: the operations called below run shell code, which then finds no
  // gesture in progress, while the object id passed on stays alive.
  const std::unique_ptr<Gesture> gesture = std::move(gesture_);
  switch (gesture->kind) {
    // A press on a handle without dragging ends here as well and taps the selected object.
    case Gesture::Kind::Pending: tapFrame(gesture->objectId, event->modifiers() & Qt::ShiftModifier); break;
    case Gesture::Kind::StagePress: tapStage(); break;
    case Gesture::Kind::Resize: endResize(); break;
    case Gesture::Kind::Drag: break;  // the drag ends; nothing is remembered
  }
  updateCursor(event->position());
}

void CanvasStage::tapFrame(const std::string& objectId, bool shift) {
  setFocus(Qt::MouseFocusReason);
  const Frame* frame = frameById(objectId);
  if (frame == nullptr) return;
  // Read before the operations, which may lay out the page again and leave the frame pointer
  // dangling.
  const bool isSwitch = frame->object->type == "switch";
  // A copy, because the first call may already replace inputs_ and the second operation is still
  // needed.
  const CanvasOperations operations = inputs_.operations;
  // Shift toggles the object in the multiple selection; if the shell offers no toggle, it is
  // selected like a plain tap.
  if (!(shift && call(operations.toggleMultiSelection, objectId))) {
    call(operations.select, std::optional<std::string>(objectId));
  }
  if (inputs_.runTest && isSwitch) call(operations.simulateSwitchTap, objectId);
}

void CanvasStage::tapStage() {
  setFocus(Qt::MouseFocusReason);
  call(inputs_.operations.select, std::optional<std::string>());
}

void CanvasStage::startDrag(const std::string& objectId) {
  const Frame* frame = frameById(objectId);
  if (frame == nullptr) {
    gesture_.reset();
    return;
  }
  gesture_->kind = Gesture::Kind::Drag;
  gesture_->originPosition = QPointF(frame->object->x, frame->object->y);
  // Pushed once, before the first move, so one snapshot stands for the whole drag. The origin is
  // stored beforehand because this call may replace the frames.
  call(inputs_.operations.pushUndoSnapshot);
}

void CanvasStage::updateDrag(const QPointF& point) {
  // Screen distance to design distance. At scale 0.5 a pointer moved from (100, 100) to (130, 90)
  // shifts an object from (200, 50) to (260, 30). Starting from the origin each time keeps
  // snapping from adding up over the moves.
  const CanvasScaler factors{scale_, scale_};
  const QPointF moved =
      gesture_->originPosition + QPointF((point.x() - gesture_->start.x()) / factors.scaleX,
                                         (point.y() - gesture_->start.y()) / factors.scaleY);
  call(inputs_.operations.move, gesture_->objectId, moved.x(), moved.y(), true);
}

void CanvasStage::startResize(const std::string& objectId, const std::string& handle) {
  const Frame* frame = frameById(objectId);
  if (frame == nullptr) {
    gesture_.reset();
    return;
  }
  const SmartObject& object = *frame->object;
  gesture_->kind = Gesture::Kind::Resize;
  gesture_->origin = {object.x, object.y, object.objectWidth, object.objectHeight};
  call(inputs_.operations.pushUndoSnapshot);
}

void CanvasStage::updateResize(const QPointF& point) {
  // Looked up on every move, as the object may have been removed or replaced in between.
  const Frame* frame = frameById(gesture_->objectId);
  if (frame == nullptr) return;
  const CanvasScaler factors{scale_, scale_};
  const double dx = (point.x() - gesture_->start.x()) / factors.scaleX;
  const double dy = (point.y() - gesture_->start.y()) / factors.scaleY;
  // Computed from the geometry at the press, so dragging back past the minimum size restores the
  // original exactly.
  const FrameGeometry geometry =
      resizedGeometry(gesture_->origin, gesture_->handle, dx, dy, frame->object->type);
  call(inputs_.operations.updateGeometry, gesture_->objectId, geometry);
}

void CanvasStage::endResize() {}  // the start and the origin go with the gesture

void CanvasStage::updateCursor(const QPointF& point) {
  if (const std::optional<std::string> handle = handleAt(point)) {
    for (const ResizeHandle& candidate : resizeHandles()) {
      if (*handle == candidate.name) setCursor(candidate.cursor);
    }
    return;
  }
  unsetCursor();
}

// ---- Keys ---------------------------------------------------------------------------------------

void CanvasStage::keyPressEvent(QKeyEvent* event) {
  // Auto-repeat is refused, so holding an arrow key nudges once. A key that is not accepted goes
  // on to the parent widget.
  event->setAccepted(!event->isAutoRepeat() && handleShortcut(event));
}

// Returns whether the key was consumed. A missing operation gives false, except for Delete and
// Backspace.
bool CanvasStage::handleShortcut(QKeyEvent* event) {
  const CanvasOperations operations = inputs_.operations;
  const Qt::KeyboardModifiers modifiers = event->modifiers();
  if (modifiers & (Qt::ControlModifier | Qt::MetaModifier)) {
    switch (event->key()) {
      case Qt::Key_X: return call(operations.cut);
      case Qt::Key_C: return call(operations.copy);
      case Qt::Key_V: return call(operations.paste);
      case Qt::Key_D: return call(operations.duplicate);
      // With Control or Meta held, other keys stop here, so Control with an arrow does not nudge.
      default: return false;
    }
  }
  const int step = modifiers & Qt::ShiftModifier ? kShiftArrowStep : kArrowStep;
  switch (event->key()) {
    case Qt::Key_Delete:
    case Qt::Key_Backspace: call(operations.remove); return true;  // consumed with or without a selection
    case Qt::Key_Left: return call(operations.nudge, -step, 0);
    case Qt::Key_Right: return call(operations.nudge, step, 0);
    case Qt::Key_Up: return call(operations.nudge, 0, -step);
    case Qt::Key_Down: return call(operations.nudge, 0, step);
    default: return false;
  }
}

// ---- Wheel ---------------------------------------------------------------------------------------

// Over a preview whose content is taller than its box, the wheel scrolls that content; anywhere else
// it goes on to the canvas's scrolling area.
void CanvasStage::wheelEvent(QWheelEvent* event) {
  const Frame* frame = frameAt(event->position());
  const double extent = frame ? frame->preview->scrollExtent(frame->box, contextFor(*frame->object)) : 0;
  if (extent <= 0) {
    event->ignore();
    return;
  }
  // Touchpads may report exact pixels; a wheel without them is read by its angle.
  const QPoint delta = event->pixelDelta().isNull() ? event->angleDelta() : event->pixelDelta();
  double& offset = scrollOffsets_[frame->object->id];
  // Turning the wheel up gives a positive delta and lowers the offset: from 30, a delta of 120
  // gives -90, held at 0.
  const double scrolled = std::clamp(offset - delta.y(), 0.0, extent);
  if (scrolled != offset) {
    // The offset is part of the image key, so the repaint draws the preview anew at its new
    // position.
    offset = scrolled;
    update(frame->bounds.toAlignedRect());
  }
  // Accepted even at the end of the content, so the surrounding area does not start to scroll
  // there.
  event->accept();
}

// ---- Lifecycle and hints ------------------------------------------------------------------------

void CanvasStage::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Focus is taken on the first showing only; a later one leaves it where it is.
  if (shownOnce_) return;
  shownOnce_ = true;
  setFocus(Qt::OtherFocusReason);
}

bool CanvasStage::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QWidget::event(event);
  auto* help = static_cast<QHelpEvent*>(event);
  const Frame* frame = frameAt(help->pos());
  QString hint;
  if (frame != nullptr) {
    const PreviewContext context = contextFor(*frame->object);
    // Back through the frame's transform, so that the preview can compare the point with its
    // unrotated, unmirrored box.
    const QPointF local = frame->transform.inverted().map(QPointF(help->pos()));
    hint = frame->preview->toolTipAt(local, frame->box, context);
  }
  if (hint.isEmpty()) {
    QToolTip::hideText();
    event->ignore();
  } else {
    QToolTip::showText(help->globalPos(), hint, this);
  }
  // The event is dealt with here even without a hint; the base class would look for a tool tip of
  // the widget itself.
  return true;
}

}  // namespace orbisane::views::canvas
