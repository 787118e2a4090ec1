/*
 * Draws a logic sheet and reports mouse, key and drop input to its owner, with positions in canvas
 * units. showSheet takes the sheet and the dialog state and keeps the scene, marks, selection,
 * zoom and grid step that painting reads later. Input handlers change none of these; they only
 * call the reports that are set. toCanvas and toWidget are the two directions of one mapping, a
 * plain scaling by the zoom.
 */
#include "views/logic/LogicCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "views/logic/LogicBlockDrag.h"
#include "views/logic/LogicCanvasColours.h"
#include "views/logic/LogicCanvasScene.h"
#include "views/logic/LogicNodeBoxPainter.h"

namespace orbisane::views::logic {

namespace {

constexpr double kBlockCentreX = 88;
constexpr double kBlockCentreY = 39;
constexpr const char* kNodeKeyPrefix = "logic-studio-node-";
constexpr double kMinGridPixels = 6;  // grid lines closer than this on the screen are thinned out

// The step between the grid's lines: the grid size, or a multiple of it once the zoom brings its lines
// closer than a few pixels; 0 without a grid.
double gridStepOf(const LogicSheet& sheet) {
  // A size below 1 counts as no grid, which also keeps paintGrid from dividing by zero.
  return sheet.gridEnabled() && sheet.gridSize() >= 1 ? sheet.gridSize() : 0;
}

// Draws only multiples of the spacing, so lines stay in place when just a part is repainted. With
// step 10 at zoom 0.25 lines would be 2.5 pixels apart; 6 / 2.5 rounds up to 3, so one is drawn
// every 30 units, 7.5 pixels apart.
void paintGrid(QPainter& painter, const QRectF& visible, double step, double zoom) {
  if (step <= 0) return;
  const double every = step * std::max(1.0, std::ceil(kMinGridPixels / (step * zoom)));
  QPen pen(logicGridLine());
  // A cosmetic pen keeps its width in pixels although the painter is scaled.
  pen.setCosmetic(true);
  painter.setPen(pen);
  for (double x = std::ceil(visible.left() / every) * every; x <= visible.right(); x += every)
    painter.drawLine(QPointF(x, visible.top()), QPointF(x, visible.bottom()));
  for (double y = std::ceil(visible.top() / every) * every; y <= visible.bottom(); y += every)
    painter.drawLine(QPointF(visible.left(), y), QPointF(visible.right(), y));
}

QRectF boxOf(const LogicSceneNode& node) {
  return QRectF(node.node->x(), node.node->y(), LogicGeometry::kNodeWidth, node.layout.height);
}

bool sameGraph(const LogicSheet& a, const LogicSheet& b) {
  return a.nodes() == b.nodes() && a.connections() == b.connections();
}

}  // namespace

LogicCanvas::LogicCanvas(Reports reports, QWidget* parent)
    : QWidget(parent), reports_(std::move(reports)), scene_(std::make_unique<LogicCanvasScene>()) {
  setObjectName("logic-studio-canvas");
  // Qt then leaves out the background, so each paint must cover all of its area; paintCanvas
  // starts with a white fill for that.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Without tracking, moves arrive only while a button is held and hovered would not be reported.
  setMouseTracking(true);
  setAcceptDrops(true);
  setFocusPolicy(Qt::ClickFocus);  // a click gives it the keys that remove the selection
}

LogicCanvas::~LogicCanvas() = default;

void LogicCanvas::showSheet(const LogicSheet& sheet, const LogicStudioDialogState& state,
                            std::optional<LogicSize> viewport) {
  // The scene is rebuilt only for another sheet id or changed nodes or connections. After other
  // edits it keeps the earlier copy of the sheet, which is why the grid step is stored apart from
  // it.
  const bool newGraph = !sameGraph(scene_->sheet(), sheet) || scene_->sheet().id() != sheet.id();
  if (newGraph) scene_ = std::make_unique<LogicCanvasScene>(sheet);
  const LogicWireMarks marks{state.selectedConnectionId, state.wireSourceNodeId, state.wirePointer,
                             state.wireDropTarget};
  // Repainted whenever what it shows changed; an edit of another field (the name) leaves it as drawn.
  const double gridStep = gridStepOf(sheet);
  // Must be worked out before the members below are overwritten, or every comparison would find
  // them equal.
  const bool changed = newGraph || marks != marks_ || selectedNodeId_ != state.selectedNodeId ||
                       zoom_ != state.zoom || gridStep_ != gridStep;
  gridStep_ = gridStep;
  marks_ = marks;
  selectedNodeId_ = state.selectedNodeId;
  zoom_ = state.zoom;
  size_ = logicCanvasSizeFor(scene_->blocksReach(), viewport, zoom_);
  // The size is in canvas units and is rounded up in pixels so that no edge is cut: 801 units at
  // zoom 0.5 make 401 pixels.
  const QSize pixels(static_cast<int>(std::ceil(size_.width * zoom_)),
                     static_cast<int>(std::ceil(size_.height * zoom_)));
  if (pixels != size()) setFixedSize(pixels);
  if (changed) update();
}

LogicPoint LogicCanvas::toCanvas(const QPointF& widgetPoint) const {
  return {widgetPoint.x() / zoom_, widgetPoint.y() / zoom_};
}

QPointF LogicCanvas::toWidget(LogicPoint point) const { return QPointF(point.x * zoom_, point.y * zoom_); }

QString LogicCanvas::nodeKey(const std::string& id) { return kNodeKeyPrefix + QString::fromStdString(id); }

std::optional<QRectF> LogicCanvas::nodeBox(const std::string& id) const {
  const LogicSceneNode* node = scene_->node(id);
  return node ? std::optional<QRectF>(boxOf(*node)) : std::nullopt;
}

std::optional<QRectF> LogicCanvas::nodeBoxByKey(const QString& key) const {
  if (!key.startsWith(kNodeKeyPrefix)) return std::nullopt;
  return nodeBox(key.mid(static_cast<qsizetype>(std::strlen(kNodeKeyPrefix))).toStdString());
}

// Expects a painter already scaled to canvas units, and the visible area in the same units. Wires
// are painted before the blocks, so blocks cover them.
void LogicCanvas::paintCanvas(QPainter& painter, const QRectF& visible) const {
  painter.fillRect(visible, Qt::white);
  paintGrid(painter, visible, gridStep_, zoom_);
  LogicConnectionsPainter(*scene_, marks_).paint(painter, visible);
  for (const LogicSceneNode& node : scene_->nodes()) {
    if (!boxOf(node).intersects(visible)) continue;
    LogicNodeBoxPainter::paint(painter, node, selectedNodeId_ == node.node->id());
  }
}

void LogicCanvas::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  // Only what the viewport shows, as a canvas larger than its viewport asks for all of its rectangle;
  // all that is asked for while the canvas is not on the screen (rendered into an image).
  const QRect shown = visibleRegion().boundingRect();
  const QRectF exposed = shown.isEmpty() ? event->rect() : event->rect() & shown;
  painter.save();
  painter.scale(zoom_, zoom_);
  const QRectF visible(exposed.x() / zoom_, exposed.y() / zoom_, exposed.width() / zoom_,
                       exposed.height() / zoom_);
  // Set after scaling, so the clip is in canvas units like the area painted.
  painter.setClipRect(visible);
  paintCanvas(painter, visible);
  painter.restore();
  painter.setPen(logicCanvasBorder());
  painter.setBrush(Qt::NoBrush);
  // Drawn after the restore, in widget pixels, so zoom does not thicken it; one pixel less keeps
  // the right and bottom lines inside the widget.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void LogicCanvas::mousePressEvent(QMouseEvent* event) {
  setFocus(Qt::MouseFocusReason);
  if (reports_.pressed) reports_.pressed(toCanvas(event->position()));
  event->accept();
}

void LogicCanvas::mouseMoveEvent(QMouseEvent* event) {
  const LogicPoint point = toCanvas(event->position());
  if (event->buttons() == Qt::NoButton) {
    if (reports_.hovered) reports_.hovered(point);
  } else if (reports_.moved) {
    reports_.moved(point);
  }
  event->accept();
}

void LogicCanvas::mouseReleaseEvent(QMouseEvent* event) {
  if (reports_.released) reports_.released(toCanvas(event->position()));
  event->accept();
}

void LogicCanvas::keyPressEvent(QKeyEvent* event) {
  const bool remove = event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace;
  // The keypad flag is ignored so that its Delete key works too. With Shift, Ctrl or another
  // modifier the key goes to the base class, which lets it pass on to the parent.
  if (!remove || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
    QWidget::keyPressEvent(event);
    return;
  }
  if (reports_.deletePressed) reports_.deletePressed();
  event->accept();
}

void LogicCanvas::dragEnterEvent(QDragEnterEvent* event) {
  // Reads the whole payload, not just its format, so malformed data is refused on entry.
  if (LogicBlockDrag::of(*event->mimeData())) event->acceptProposedAction();
}

void LogicCanvas::dragMoveEvent(QDragMoveEvent* event) {
  if (LogicBlockDrag::of(*event->mimeData())) event->acceptProposedAction();
}

void LogicCanvas::dropEvent(QDropEvent* event) {
  const std::optional<LogicBlockDrag> drag = LogicBlockDrag::of(*event->mimeData());
  if (!drag) return;
  event->acceptProposedAction();
  // The chip's top-left corner, through the same mapping as every pointer position.
  const LogicPoint corner = toCanvas(event->position() - drag->grab);
  if (reports_.dropped) {
    reports_.dropped(drag->category, drag->type, {corner.x - kBlockCentreX, corner.y - kBlockCentreY});
  }
}

}  // namespace orbisane::views::logic
