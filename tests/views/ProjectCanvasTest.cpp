#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

#include "support/SettleEvents.h"
#include "support/WaitUntil.h"
#include "theme/Palette.h"
#include "views/CanvasWindowFixture.h"
#include "views/SingleObjectStage.h"
#include "views/canvas/CanvasFrameHandle.h"
#include "views/canvas/ObjectPreview.h"
#include "views/canvas/PreviewImageCache.h"
#include "views/canvas/ProjectCanvas.h"
#include "views/previews/CameraObjectBox.h"
#include "views/previews/PreviewBlur.h"

namespace project_canvas_test {

using namespace orbisane;
using orbisane::testing::CanvasWindowTest;
using namespace orbisane::views::canvas;

namespace {

// A preview for a type of its own that records how the canvas drew it and gives every frame a live
// child widget. It fills its box blue and the top-left quarter in a colour that shows what it drew
// from: yellow when the watering manager is on, else the panel font colour, else the object's
// "probeColor" (red when absent). With "animate" set it changes every 20 ms.
class ProbePreview : public ObjectPreview {
 public:
  mutable std::vector<QRectF> boxes;
  mutable std::vector<QTransform> transforms;
  mutable std::vector<double> scales;
  mutable int paints = 0;

  void paint(QPainter& painter, const QRectF& box, const PreviewContext& context) const override {
    ++paints;
    boxes.push_back(box);
    transforms.push_back(painter.worldTransform());
    scales.push_back(context.scale);
    painter.fillRect(box, QColor(0, 0, 255));
    painter.fillRect(QRectF(box.topLeft(), box.size() / 2), quarterColor(context));
  }
  int repaintIntervalMs(const PreviewContext& context) const override {
    return flagProperty(context.object, "animate").value_or(false) ? 20 : 0;
  }
  QWidget* createLiveWidget(const PreviewContext& context, QWidget* parent) const override {
    auto* live = new QWidget(parent);
    live->setObjectName(QString::fromStdString("live-" + context.object.id));
    return live;
  }

  static QColor quarterColor(const PreviewContext& context) {
    if (context.engines.wateringManager.enabled()) return Qt::yellow;
    if (context.panelFontColor) return *context.panelFontColor;
    return QColor::fromRgb(
        static_cast<QRgb>(numberProperty(context.object, "probeColor").value_or(0xFF0000)));
  }
};

std::shared_ptr<ProbePreview> probe() {
  static const auto preview = [] {
    auto made = std::make_shared<ProbePreview>();
    registerObjectPreview({"canvas-test-probe"}, [made] { return made; });
    return made;
  }();
  return preview;
}

SmartObjectPtr probeObject(const std::string& id, Json properties, double width = 100) {
  SmartObject object;
  object.id = id;
  object.pageId = "page-1";
  object.type = "canvas-test-probe";
  object.x = 600;
  object.y = 400;
  object.objectWidth = width;
  object.objectHeight = 50;
  object.properties = std::make_shared<const Json>(std::move(properties));
  return std::make_shared<const SmartObject>(std::move(object));
}

void addProbe(document::EditorShellPageState& state, const std::string& id, Json properties) {
  state.objects.push_back(probeObject(id, std::move(properties)));
  state.changed();
}

// Puts a new value of the probe in place of the old one, as every edit does.
void replaceProbe(document::EditorShellPageState& state, const std::string& id, Json properties,
                  double width = 100) {
  for (std::size_t i = 0; i < state.objects.size(); ++i) {
    if (state.objects[i]->id == id) state.objects.replace(i, probeObject(id, std::move(properties), width));
  }
  state.changed();
}

// Puts an object of the type with the box (design pixels) in front of the others on "page-1".
void placeInFront(document::EditorShellPageState& state, const std::string& id, const std::string& type,
                  const QRectF& box) {
  SmartObject object;
  object.id = id;
  object.pageId = "page-1";
  object.type = type;
  object.x = box.x();
  object.y = box.y();
  object.objectWidth = box.width();
  object.objectHeight = box.height();
  state.objects.push_back(std::make_shared<const SmartObject>(std::move(object)));
  state.changed();
}

// A paint for the cache of drawn previews that fills the area red and counts its calls.
std::function<void(QPainter&)> countedFill(int& paints, const QRectF& area) {
  return [&paints, area](QPainter& painter) {
    ++paints;
    painter.fillRect(area, Qt::red);
  };
}

QRgb pixelOf(QWidget* widget, const QPointF& point) {
  return widget->grab().toImage().pixelColor(point.toPoint()).rgba();
}

}  // namespace

TEST(ObjectPreviewRegistry, APreviewIsMadeWhenOneOfItsTypesIsFirstDrawnAndOnceForAllItsTypes) {
  int made = 0;
  registerObjectPreview({"registry-test-a", "registry-test-b"}, [&made] {
    ++made;
    return std::make_shared<ProbePreview>();
  });
  EXPECT_EQ(made, 0);
  const ObjectPreview& first = previewFor("registry-test-a");
  EXPECT_EQ(made, 1);
  EXPECT_EQ(&previewFor("registry-test-b"), &first);
  EXPECT_EQ(&previewFor("registry-test-a"), &first);
  EXPECT_EQ(made, 1);
  EXPECT_EQ(&previewFor("registry-test-none"), &placeholderPreview());
}

TEST_F(CanvasWindowTest, StageIsScaledToTheCanvasWidthAndMapsScreenPointsToDesignPixels) {
  auto* canvas = page->findChild<ProjectCanvas*>("project-canvas");
  for (const int width : {1400, 1700, 1000}) {
    page->resize(width, 900);
    QCoreApplication::processEvents();
    // The canvas column keeps a scroll bar's width beside the stage.
    const double scale = stage()->scale();
    EXPECT_DOUBLE_EQ(scale, stageScale(canvas->width() - 10, 1280)) << width;
    const QRectF box = stage()->stageBox();
    EXPECT_NEAR(box.width(), 1280 * scale, 1e-9);
    EXPECT_NEAR(box.height(), 800 * scale, 1e-9);
    const QPointF origin = stage()->mapToGlobal(box.topLeft());
    const auto design = [&](QPointF global) { return stage()->designPointForGlobal(global).value(); };
    EXPECT_NEAR(design(origin).x(), 0, 1e-9);
    EXPECT_NEAR(design(origin).y(), 0, 1e-9);
    EXPECT_NEAR(design(origin + QPointF(640 * scale, 400 * scale)).x(), 640, 1e-9);
    EXPECT_NEAR(design(origin + QPointF(-100 * scale, 1000 * scale)).y(), 1000, 1e-9);  // beside the box
    EXPECT_NEAR(stage()->designCentre()->x(), 640, 1e-9);
    EXPECT_NEAR(stage()->designCentre()->y(), 400, 1e-9);
  }
  stage()->hide();
  EXPECT_FALSE(stage()->designPointForGlobal(QPointF(300, 300)));
  EXPECT_FALSE(stage()->designCentre());
}

TEST_F(CanvasWindowTest, TapsSelectToggleAndClear) {
  click(centreOf("switch-1"));
  EXPECT_EQ(state().selection.primary, "switch-1");
  EXPECT_TRUE(stage()->hasFocus());
  click(centreOf("shape-1"), Qt::ShiftModifier);
  EXPECT_EQ(state().selection.primary, "shape-1");
  EXPECT_EQ(state().selection.further, std::vector<std::string>{"switch-1"});
  click(centreOf("switch-1"));  // a plain tap: that object alone
  EXPECT_EQ(state().selection.primary, "switch-1");
  EXPECT_TRUE(state().selection.further.empty());
  click(at(1000, 100));  // the stage outside every frame
  EXPECT_FALSE(state().selection.primary);
}

TEST_F(CanvasWindowTest, InRunTestATapOnASwitchSelectsItAndFlipsItsImage) {
  state().runTest = true;
  page->compose();
  click(centreOf("switch-1"));
  EXPECT_EQ(state().selection.primary, "switch-1");
  ASSERT_NE(object("switch-1").property("imageDisplay"), nullptr);
  EXPECT_EQ(*object("switch-1").property("imageDisplay"), "On image");
  click(centreOf("shape-1"));  // not a switch: only selected
  EXPECT_EQ(object("shape-1").property("imageDisplay"), nullptr);
}

TEST_F(CanvasWindowTest, ArrowKeysNudgeByOneOrSixteenAndIgnoreAutoRepeat) {
  click(centreOf("switch-1"));
  const struct {
    int key;
    Qt::KeyboardModifiers modifiers;
    bool autoRepeat;
    QPointF position;
  } steps[] = {
      {Qt::Key_Left, {}, false, {159, 160}},
      {Qt::Key_Left, {}, true, {159, 160}},  // held down: once only
      {Qt::Key_Right, Qt::ShiftModifier, false, {175, 160}},
      {Qt::Key_Down, {}, false, {175, 161}},
      {Qt::Key_Up, Qt::ShiftModifier, false, {175, 145}},
      {Qt::Key_Up, Qt::ShiftModifier, true, {175, 145}},
  };
  for (const auto& step : steps) {
    const bool taken = press(step.key, step.modifiers, step.autoRepeat);
    EXPECT_EQ(taken, !step.autoRepeat);
    EXPECT_EQ(positionOf("switch-1"), step.position) << step.key;
  }
  EXPECT_EQ(state().undoStack.size(), 4u);  // one snapshot per nudge
}

TEST_F(CanvasWindowTest, ShortcutsCallTheirOperationsAndDeleteIsAlwaysConsumed) {
  EXPECT_TRUE(press(Qt::Key_Delete));  // nothing selected: still consumed
  click(centreOf("switch-1"));
  const std::size_t before = state().objects.size();
  EXPECT_TRUE(press(Qt::Key_D, Qt::ControlModifier));
  EXPECT_EQ(state().objects.size(), before + 1);
  EXPECT_FALSE(press(Qt::Key_Delete, Qt::ControlModifier));  // Ctrl+Delete does nothing
  EXPECT_EQ(state().objects.size(), before + 1);
  EXPECT_FALSE(press(Qt::Key_Q, Qt::ControlModifier));
  EXPECT_FALSE(press(Qt::Key_A));
  EXPECT_TRUE(press(Qt::Key_Backspace));
  EXPECT_EQ(state().objects.size(), before);
  click(centreOf("shape-1"));
  EXPECT_TRUE(press(Qt::Key_C, Qt::MetaModifier));
  EXPECT_TRUE(press(Qt::Key_V, Qt::ControlModifier));
  EXPECT_EQ(state().objects.size(), before + 1);
  EXPECT_TRUE(press(Qt::Key_X, Qt::ControlModifier));
  EXPECT_EQ(state().objects.size(), before);
}

TEST_F(CanvasWindowTest, DraggingMovesThroughTheShellWhichSnapsAndClamps) {
  const double s = stage()->scale();
  const QPoint start = centreOf("switch-1");
  // 37 and 5 design pixels: snapped to the 16-pixel grid.
  drag(start, {start + QPoint(5, 0), start + QPointF(37 * s, 5 * s).toPoint()});
  EXPECT_EQ(positionOf("switch-1"), QPointF(192, 160));
  EXPECT_EQ(state().undoStack.size(), 1u);  // one snapshot for the whole drag
  EXPECT_FALSE(state().selection.primary);  // a drag is not a tap

  const QPoint from = centreOf("switch-1");
  drag(from, {from + QPoint(5, 5), from + QPoint(4000, 4000)});
  EXPECT_EQ(positionOf("switch-1"), QPointF(1280 - 64, 800 - 64));

  state().snapToGrid = false;
  const QPoint free = centreOf("switch-1");
  drag(free, {free - QPoint(5, 0), free - QPointF(101 * s, 0).toPoint()});
  EXPECT_NEAR(object("switch-1").x, 1216 - 101, 1.0 / s);
}

TEST_F(CanvasWindowTest, DraggingOneOfASelectedGroupMovesTheGroup) {
  click(centreOf("switch-1"));
  click(centreOf("shape-1"), Qt::ShiftModifier);
  const double s = stage()->scale();
  const QPoint start = centreOf("switch-1");
  drag(start, {start + QPoint(0, 5), start + QPointF(0, 48 * s).toPoint()});
  EXPECT_EQ(positionOf("switch-1"), QPointF(160, 208));
  EXPECT_EQ(positionOf("shape-1"), QPointF(400, 348));
}

TEST_F(CanvasWindowTest, ResizeHandlesResizeWithTheTypesMinimum) {
  const auto handle = [this](const std::string& name) {
    return stage()->findChild<CanvasFrameHandle*>(QString::fromStdString("resize-handle-" + name));
  };
  click(centreOf("switch-1"));
  EXPECT_EQ(handle("switch-1-se"), nullptr);
  const QRectF switchFrame = *stage()->frameRect("switch-1");
  // A switch has no handles: pressing its corner drags it.
  drag(switchFrame.topLeft().toPoint() + QPoint(2, 2), {switchFrame.topLeft().toPoint() + QPoint(40, 40)});
  EXPECT_EQ(object("switch-1").objectWidth, 64);

  click(centreOf("shape-1"));
  for (const ResizeHandle& place : resizeHandles()) {
    const CanvasFrameHandle* named = handle(std::string("shape-1-") + place.name);
    ASSERT_NE(named, nullptr) << place.name;
    EXPECT_EQ(named->frameRect(), handleRect(*stage()->frameRect("shape-1"), place).toAlignedRect());
  }
  const double s = stage()->scale();
  const QPoint east = handle("shape-1-e")->frameRect().center();
  drag(east, {east + QPoint(5, 0), east + QPointF(32 * s, 0).toPoint()});
  EXPECT_NEAR(object("shape-1").objectWidth, 160, 1.0 / s);
  EXPECT_EQ(object("shape-1").x, 400);
  EXPECT_EQ(state().undoStack.size(), 2u);  // the switch's drag, then one snapshot for the resize

  const QPoint west = handle("shape-1-w")->frameRect().center();
  drag(west, {west + QPoint(5, 0), west + QPoint(2000, 0)});
  EXPECT_EQ(object("shape-1").objectWidth, 16);
  EXPECT_NEAR(object("shape-1").x + 16, 400 + 160, 1.0 / s);  // the right edge stays
  EXPECT_EQ(object("shape-1").y, 300);

  click(at(1000, 700));  // nothing selected: no handles
  EXPECT_EQ(handle("shape-1-e"), nullptr);
  // Every frame is found by its object's id.
  ASSERT_NE(stage()->findChild<CanvasFrameHandle*>("shape-1"), nullptr);
  EXPECT_EQ(stage()->findChild<CanvasFrameHandle*>("shape-1")->frameRect(),
            stage()->frameRect("shape-1")->toAlignedRect());
}

// On a frame too thin for its handles they overlap; a press goes to the handle drawn on top, as it
// goes to the frame drawn on top: the end of a line is its "e" or "w" handle, and dragging it
// changes the length alone.
TEST_F(CanvasWindowTest, APressOnOverlappingHandlesTakesTheOneDrawnOnTop) {
  placeInFront(state(), "line-1", "line", {600, 500, 320, 6});
  click(centreOf("line-1"));
  ASSERT_EQ(state().selection.primary, "line-1");

  const double s = stage()->scale();
  const auto handleCentre = [this](const char* name) {
    const auto* handle = stage()->findChild<CanvasFrameHandle*>(QString("resize-handle-line-1-") + name);
    return handle->frameRect().center();
  };
  const QPoint east = handleCentre("e");
  drag(east, {east + QPoint(5, 0), east + QPointF(32 * s, -10 * s).toPoint()});
  EXPECT_NEAR(object("line-1").objectWidth, 352, 1.0 / s);
  EXPECT_EQ(object("line-1").objectHeight, 6);
  EXPECT_EQ(positionOf("line-1"), QPointF(600, 500));

  const QPoint west = handleCentre("w");
  drag(west, {west + QPoint(-5, 0), west + QPointF(-32 * s, -10 * s).toPoint()});
  EXPECT_NEAR(object("line-1").objectWidth, 384, 2.0 / s);
  EXPECT_EQ(object("line-1").objectHeight, 6);
  EXPECT_NEAR(object("line-1").x, 568, 1.0 / s);
  EXPECT_EQ(object("line-1").y, 500);
}

// A handle of the selected object that an object drawn in front of it covers is hidden: a press there
// goes to the object in front.
TEST_F(CanvasWindowTest, AHandleUnderAnObjectInFrontTakesNoPress) {
  click(centreOf("shape-1"));
  const auto* east = stage()->findChild<CanvasFrameHandle*>("resize-handle-shape-1-e");
  ASSERT_NE(east, nullptr);
  const QPoint handle = east->frameRect().center();
  // The shape spans x 400 .. 528: a switch over its right edge hides the "e" handle.
  placeInFront(state(), "switch-2", "switch", {500, 300, 64, 64});
  ASSERT_EQ(stage()->findChild<CanvasFrameHandle*>("resize-handle-shape-1-e")->frameRect().center(), handle);

  click(handle);
  EXPECT_EQ(state().selection.primary, "switch-2");
  click(centreOf("shape-1"));
  const double s = stage()->scale();
  drag(handle, {handle + QPoint(5, 0), handle + QPointF(64 * s, 0).toPoint()});
  EXPECT_EQ(object("shape-1").objectWidth, 128);
  EXPECT_EQ(positionOf("switch-2"), QPointF(560, 304));  // dragged and snapped

  // Where nothing covers it, the handle still resizes.
  const QPoint west = stage()->findChild<CanvasFrameHandle*>("resize-handle-shape-1-w")->frameRect().center();
  drag(west, {west - QPoint(5, 0), west - QPointF(32 * s, 0).toPoint()});
  EXPECT_NEAR(object("shape-1").objectWidth, 160, 1.0 / s);
}

// The live widget of a selected camera lies over its frame: the squares of its resize handles are cut
// out of it, so that the handles show.
TEST_F(CanvasWindowTest, TheHandlesOfASelectedObjectShowOverItsLiveWidget) {
  placeInFront(state(), "camera-1", "camera", {600, 400, 320, 200});
  const auto* live = stage()->findChild<views::previews::CameraObjectBox*>();
  ASSERT_NE(live, nullptr);
  click(centreOf("camera-1"));
  ASSERT_EQ(state().selection.primary, "camera-1");
  for (const ResizeHandle& place : resizeHandles()) {
    const auto* handle =
        stage()->findChild<CanvasFrameHandle*>(QString("resize-handle-camera-1-") + place.name);
    ASSERT_NE(handle, nullptr) << place.name;
    const QPoint centre = handle->frameRect().center();
    EXPECT_FALSE(live->mask().contains(centre - live->pos())) << place.name;
    EXPECT_EQ(pixelOf(stage(), centre), theme::accentColor().rgba()) << place.name;
  }
  EXPECT_TRUE(live->isVisible());
  EXPECT_TRUE(live->mask().contains(live->rect().center()));

  click(at(100, 700));  // no selection, no handles: the whole widget shows
  EXPECT_TRUE(live->mask().isEmpty());
}

TEST_F(CanvasWindowTest, ComposingKeepsTheScrollPosition) {
  page->resize(1700, 500);
  QCoreApplication::processEvents();
  auto* canvas = page->findChild<ProjectCanvas*>("project-canvas");
  QScrollBar* bar = canvas->verticalScrollBar();
  ASSERT_GT(bar->maximum(), 100);
  bar->setValue(100);
  state().selectObject("shape-1");
  state().moveObject("shape-1", 416, 300);
  EXPECT_EQ(bar->value(), 100);
}

TEST_F(CanvasWindowTest, AMoveRepaintsOnlyWhatMoved) {
  stage()->repaint();
  const QRectF shapeBefore = *stage()->frameRect("shape-1");
  state().moveObject("shape-1", 416, 320);
  const QRegion damage = stage()->pendingDamage();
  EXPECT_TRUE(damage.contains(shapeBefore.toAlignedRect()));
  EXPECT_TRUE(damage.contains(stage()->frameRect("shape-1")->toAlignedRect()));
  EXPECT_FALSE(damage.intersects(stage()->frameRect("switch-1")->toAlignedRect()));
  EXPECT_LT(damage.boundingRect().width(), stage()->width() / 2);
}

TEST_F(CanvasWindowTest, GoingToAnObjectShowsItsPageAndScrollsItIntoView) {
  page->resize(1700, 500);
  QCoreApplication::processEvents();
  page->goToObject("text-1");
  EXPECT_EQ(state().activePageId, "page-2");
  EXPECT_EQ(state().selection.primary, "text-1");
  auto* canvas = page->findChild<ProjectCanvas*>("project-canvas");
  const auto frameCentreShown = [&] {
    const QRect frame = stage()->frameRect("text-1")->toAlignedRect();
    const QRect visible(QPoint(0, canvas->verticalScrollBar()->value()), canvas->viewport()->size());
    return visible.contains(frame.center());
  };
  ORBISANE_WAIT_UNTIL(frameCentreShown());  // at the end of the scroll animation
  ASSERT_NE(stage()->frameHandle("text-1"), nullptr);
  EXPECT_EQ(stage()->frameHandle("text-1")->frameRect(), stage()->frameRect("text-1")->toAlignedRect());
  EXPECT_EQ(stage()->frameHandle("no-such-object"), nullptr);
}

TEST_F(CanvasWindowTest, ObjectsAboveALiveWidgetAreCutOutOfIt) {
  probe();
  addProbe(state(), "probe-low", {});
  stage()->repaint();
  QWidget* live = stage()->findChild<QWidget*>("live-probe-low");
  ASSERT_NE(live, nullptr);
  EXPECT_TRUE(live->mask().isEmpty());

  // A later object over the right half of the live one hides that half of the widget.
  SmartObject above = *probeObject("probe-high", {});
  above.x = 650;
  state().objects.push_back(std::make_shared<const SmartObject>(std::move(above)));
  state().changed();
  QCoreApplication::processEvents();
  const QRect highFrame = stage()->frameRect("probe-high")->toAlignedRect().translated(-live->pos());
  ASSERT_FALSE(live->mask().isEmpty());
  EXPECT_FALSE(live->mask().contains(highFrame.center()));
  EXPECT_TRUE(live->mask().contains(QPoint(2, live->height() / 2)));

  // Covered whole, it is hidden (an empty mask would show all of it).
  state().objects.replace(state().objects.size() - 1, probeObject("probe-high", {}, 400));
  state().changed();
  QCoreApplication::processEvents();
  EXPECT_FALSE(live->isVisible());

  // Moved away, it covers nothing any more.
  state().objects.eraseIf([](const SmartObject& object) { return object.id == "probe-high"; });
  state().changed();
  QCoreApplication::processEvents();
  EXPECT_TRUE(live->isVisible());
  EXPECT_TRUE(live->mask().isEmpty());
}

TEST_F(CanvasWindowTest, PreviewsAreChosenByTypeDrawnTransformedAndMayHaveLiveWidgets) {
  const std::shared_ptr<ProbePreview> preview = probe();
  preview->boxes.clear();
  preview->transforms.clear();
  addProbe(state(), "probe-1", {{"rotation", 90}, {"mirror", "Both"}});
  stage()->repaint();
  ASSERT_FALSE(preview->boxes.empty());
  const QRectF frame = *stage()->frameRect("probe-1");
  EXPECT_EQ(preview->boxes.back(), frame);
  EXPECT_DOUBLE_EQ(preview->scales.back(), stage()->scale());
  // A point mirror, then a quarter turn about the centre: seen from the centre, the top-left corner
  // goes where a quarter turn back would take it.
  const QPointF c = frame.center();
  const QPointF d = frame.topLeft() - c;
  const QTransform& turned = preview->transforms.back();
  const QPointF corner = turned.map(frame.topLeft()) - turned.map(c);
  EXPECT_NEAR(corner.x(), d.y(), 1e-6);
  EXPECT_NEAR(corner.y(), -d.x(), 1e-6);
  // And so it shows on the stage: the red top-left quarter lies left of the centre and below it,
  // reaching past the frame's own height (the 100 x 50 box stands upright now). Offsets in design
  // pixels.
  const struct {
    QPointF offset;
    QRgb color;
  } pixels[] = {{{-12, 12}, 0xFFFF0000},
                {{-12, 40}, 0xFFFF0000},
                {{12, 12}, 0xFF0000FF},
                {{12, -12}, 0xFF0000FF},
                {{-12, -12}, 0xFF0000FF}};
  const QImage shown = stage()->grab().toImage();
  for (const auto& pixel : pixels) {
    EXPECT_EQ(shown.pixelColor((c + pixel.offset * stage()->scale()).toPoint()).rgba(), pixel.color)
        << pixel.offset.x() << "," << pixel.offset.y();
  }

  // Selected, it lies inside the 2-pixel border; its hit area is the untransformed frame.
  click(frame.topLeft().toPoint() + QPoint(1, 1));
  EXPECT_EQ(state().selection.primary, "probe-1");
  stage()->repaint();
  EXPECT_EQ(preview->boxes.back(), frame.adjusted(2, 2, -2, -2));

  // A live widget does not turn: on the turned frame only the painted preview shows, and the widget
  // waits hidden; on the upright frame it lies over the box.
  QWidget* live = stage()->findChild<QWidget*>("live-probe-1");
  ASSERT_NE(live, nullptr);
  EXPECT_FALSE(live->isVisible());
  replaceProbe(state(), "probe-1", Json::object());
  QCoreApplication::processEvents();
  EXPECT_EQ(stage()->findChild<QWidget*>("live-probe-1"), live);
  EXPECT_TRUE(live->isVisible());
  EXPECT_EQ(live->geometry(), frame.adjusted(2, 2, -2, -2).toAlignedRect());
  EXPECT_TRUE(live->testAttribute(Qt::WA_TransparentForMouseEvents));
  // The live widget stays with its frame through a drag and lets the drag through.
  const double s = stage()->scale();
  const QPoint grip = frame.center().toPoint();
  drag(grip, {grip + QPoint(5, 0), grip + QPointF(72 * s, 0).toPoint()});
  EXPECT_EQ(positionOf("probe-1"), QPointF(672, 400));  // snapped to the grid
  EXPECT_EQ(stage()->findChild<QWidget*>("live-probe-1"), live);
  EXPECT_EQ(live->geometry(), stage()->frameRect("probe-1")->adjusted(2, 2, -2, -2).toAlignedRect());
  state().removeSelectedObject();
  QCoreApplication::processEvents();
  EXPECT_EQ(stage()->findChild<QWidget*>("live-probe-1"), nullptr);

  // Types without a preview of their own get the placeholder.
  EXPECT_EQ(&previewFor("no-such-type"), &placeholderPreview());
  EXPECT_EQ(&previewFor("canvas-test-probe"), preview.get());
}

TEST_F(CanvasWindowTest, AKeptPreviewIsDrawnAgainWhenAnythingItDrawsFromChanges) {
  const std::shared_ptr<ProbePreview> preview = probe();
  addProbe(state(), "probe-1", {{"probeColor", 0xFF0000}});
  const auto quarter = [this] {
    const QRectF frame = *stage()->frameRect("probe-1");
    return pixelOf(stage(), frame.topLeft() + QPointF(6, 6));
  };
  EXPECT_EQ(quarter(), 0xFFFF0000u);
  const int drawn = preview->paints;
  stage()->repaint();  // nothing changed: the kept image is shown
  EXPECT_EQ(quarter(), 0xFFFF0000u);
  EXPECT_EQ(preview->paints, drawn);

  replaceProbe(state(), "probe-1", {{"probeColor", 0x00FF00}});  // a new value of the object
  EXPECT_EQ(quarter(), 0xFF00FF00u);

  replaceProbe(state(), "probe-1", {{"probeColor", 0x00FF00}}, 300);  // a wider one
  const QRectF wide = *stage()->frameRect("probe-1");
  EXPECT_EQ(pixelOf(stage(), QPointF(wide.right() - 6, wide.top() + 6)), 0xFF0000FFu);
  EXPECT_EQ(pixelOf(stage(), QPointF(wide.center().x() - 6, wide.top() + 6)), 0xFF00FF00u);

  state().updatePanelTheme("panel-1", "white");  // the panel font colour of the white theme
  EXPECT_EQ(quarter(), 0xFF1E1E22u);

  // an engine record the previews draw from
  state().updateEngine(&EngineBlockHolders::wateringManager, change(&WateringManagerSettings::enabled, true));
  page->compose();
  EXPECT_EQ(quarter(), 0xFFFFFF00u);
}

TEST_F(CanvasWindowTest, AnimatedPreviewsAreRedrawnOnTimeAndStillOnesAreNot) {
  const std::shared_ptr<ProbePreview> preview = probe();
  addProbe(state(), "still", {});
  stage()->repaint();
  const int still = preview->paints;
  EXPECT_FALSE(stage()->animating());  // no redraw is due
  orbisane::testing::settleEvents();
  EXPECT_EQ(preview->paints, still);

  addProbe(state(), "moving", {{"animate", true}});
  stage()->repaint();
  EXPECT_TRUE(stage()->animating());
  const int before = preview->paints;
  ORBISANE_WAIT_UNTIL(preview->paints >= before + 3);  // with no change of the inputs
}

TEST(PreviewImageCache, KeepsImagesWhileTheirKeyHoldsAndStaysWithinItsBudget) {
  PreviewImageCache cache;
  int paints = 0;
  const auto paint = countedFill(paints, QRectF(10, 10, 20, 20));
  const SmartObjectPtr object = probeObject("a", {});
  PreviewImageCache::Key key{object, &placeholderPreview(), QRectF(10, 10, 20, 20), QRect(8, 8, 24, 24), {},
                             1};
  const QImage* image = cache.imageFor("a", key, paint);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->size(), QSize(24, 24));
  EXPECT_EQ(image->pixelColor(2, 2).rgba(), 0xFFFF0000u);  // stage (10, 10) is image (2, 2)
  EXPECT_EQ(image->pixelColor(1, 1).rgba(), 0u);
  cache.imageFor("a", key, paint);
  EXPECT_EQ(paints, 1);

  PreviewImageCache::Key moved = key;
  moved.box.translate(0.5, 0);
  cache.imageFor("a", moved, paint);
  PreviewImageCache::Key newValue = moved;
  newValue.object = probeObject("a", {});  // equal content, but a new value: drawn again
  cache.imageFor("a", newValue, paint);
  PreviewImageCache::Key sharper = newValue;
  sharper.pixelRatio = 2;
  EXPECT_EQ(cache.imageFor("a", sharper, paint)->size(), QSize(48, 48));
  EXPECT_EQ(paints, 4);
  EXPECT_EQ(cache.size(), 1u);
  EXPECT_EQ(cache.totalBytes(), 48 * 48 * 4);

  // Too large for one frame: not kept, the caller draws it directly.
  PreviewImageCache::Key huge = key;
  huge.bounds = QRect(0, 0, 2000, 1000);
  EXPECT_EQ(cache.imageFor("huge", huge, paint), nullptr);
  // Many frames: the total stays within the budget.
  for (int i = 0; i < 200; ++i) {
    PreviewImageCache::Key big = key;
    big.bounds = QRect(0, 0, 1000, 1000);
    cache.imageFor("big-" + std::to_string(i), big, paint);
  }
  EXPECT_LE(cache.totalBytes(), PreviewImageCache::kMaxTotalBytes);
  EXPECT_GT(cache.totalBytes(), PreviewImageCache::kMaxTotalBytes / 2);

  cache.keepOnly([](const std::string& id, const SmartObjectPtr&) { return id == "a"; });
  EXPECT_EQ(cache.size(), 1u);
  EXPECT_EQ(cache.totalBytes(), 48 * 48 * 4);
  cache.clear();
  EXPECT_EQ(cache.totalBytes(), 0);
}

TEST(PreviewImageCache, KeepsLargeImagesOnlyForTurnedFramesAskedForTwiceWithinHalfTheBudget) {
  PreviewImageCache cache;
  int paints = 0;
  const auto paint = countedFill(paints, QRectF(0, 0, 10, 10));
  QTransform turned;
  turned.rotate(30);
  const auto keyOf = [](const QRect& bounds, const QTransform& transform) {
    return PreviewImageCache::Key{
        probeObject("a", {}), &placeholderPreview(), QRectF(0, 0, 10, 10), bounds, transform, 1};
  };
  // Bytes at the edges of the bounds: 4 bytes a pixel, 1024 x 1024 pixels are the ordinary bound.
  const struct {
    const char* name;
    QRect bounds;
    bool turned;
    bool kept;
  } cases[] = {
      {"ordinary bound, upright", {0, 0, 1024, 1024}, false, true},
      {"one row more, upright", {0, 0, 1024, 1025}, false, false},
      {"one row more, turned", {0, 0, 1024, 1025}, true, true},
      {"turned bound", {0, 0, 2048, 4096}, true, true},
      {"one row more than the turned bound", {0, 0, 2048, 4097}, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    cache.clear();
    paints = 0;
    const PreviewImageCache::Key key = keyOf(c.bounds, c.turned ? turned : QTransform());
    const QImage* first = cache.imageFor("a", key, paint);
    const bool ordinary = first != nullptr;
    const QImage* second = cache.imageFor("a", key, paint);
    const QImage* third = cache.imageFor("a", key, paint);
    EXPECT_EQ(third != nullptr, c.kept);
    EXPECT_EQ(second, third);
    EXPECT_EQ(paints, c.kept ? 1 : 0);
    EXPECT_EQ(cache.totalBytes(), c.kept ? qint64(c.bounds.width()) * c.bounds.height() * 4 : 0);
    EXPECT_EQ(cache.largeBytes() > 0, c.kept && !ordinary);
  }

  // A large frame that changes between asks is never drawn into an image.
  cache.clear();
  paints = 0;
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(cache.imageFor("a", keyOf(QRect(i, 0, 2000, 2000), turned), paint), nullptr);
  }
  EXPECT_EQ(paints, 0);

  // Large images take at most half the budget; ordinary ones still find room beside them.
  cache.clear();
  for (int i = 0; i < 12; ++i) {
    const PreviewImageCache::Key big = keyOf(QRect(0, 0, 2000, 2000), turned);  // 16 MB
    cache.imageFor("big-" + std::to_string(i), big, paint);
    cache.imageFor("big-" + std::to_string(i), big, paint);
  }
  EXPECT_EQ(cache.largeBytes(), 3 * 16000000);
  for (int i = 0; i < 12; ++i) {
    EXPECT_NE(cache.imageFor("small-" + std::to_string(i), keyOf(QRect(0, 0, 1000, 1000), turned), paint),
              nullptr);
  }
  EXPECT_EQ(cache.totalBytes(), 3 * 16000000 + 12 * 4000000);
  EXPECT_LE(cache.totalBytes(), PreviewImageCache::kMaxTotalBytes);
  cache.keepOnly([](const std::string& id, const SmartObjectPtr&) { return id.starts_with("small"); });
  EXPECT_EQ(cache.largeBytes(), 0);
  EXPECT_EQ(cache.totalBytes(), 12 * 4000000);
}

TEST_F(CanvasWindowTest, StageColourFollowsTheTheme) {
  const auto pixelAt = [this](double x, double y) {
    return stage()->grab().toImage().pixelColor(at(x, y)).rgba();
  };
  const struct {
    const char* theme;
    std::optional<std::string> canvasColor;
    QRgb color;
  } cases[] = {{"white", std::nullopt, 0xFFFFFFFF},
               {"custom", "#336699", 0xFF336699},
               {"custom", "blue", 0xFF2B2B2E},
               {"dark", "#336699", 0xFF2B2B2E}};
  state().showGrid = false;
  for (const auto& c : cases) {
    state().updatePanelTheme("panel-1", c.theme, c.canvasColor);
    EXPECT_EQ(pixelAt(1000, 600), c.color) << c.theme;
  }
}

TEST_F(CanvasWindowTest, WithoutAnActivePanelTheCanvasIsEmptyAndInert) {
  state().activePanelId.reset();
  state().activePageId.reset();
  page->compose();
  EXPECT_EQ(stage()->designSize(), (DesignSize{1920, 1080}));
  EXPECT_FALSE(stage()->frameRect("switch-1"));
  EXPECT_FALSE(press(Qt::Key_Left));
  click(at(100, 100));
  EXPECT_EQ(page->findChild<QWidget*>("canvas-display-toolbar"), nullptr);
}

// ---- A selection lays out only the frames that join or leave it ----------------------------------
// After every kind of selection change the stage draws what a stage given the whole inputs anew draws,
// with the same frames and handles, and what changed on the screen lies inside the area it asked to
// repaint.

namespace {

SmartObjectPtr objectAt(const std::string& id, const std::string& type, double x, double y, double width,
                        double height) {
  SmartObject object = orbisane::testing::placedObject(type, width, height);
  object.id = id;
  object.label = "Object " + id;
  object.x = x;
  object.y = y;
  return std::make_shared<const SmartObject>(std::move(object));
}

// Two stages over the same page: one follows each selection through setSelection, the other is
// handed the whole inputs with that selection.
struct TwoStages {
  CanvasStage followed;
  CanvasStage fresh;
  CanvasInputs inputs;

  TwoStages() {
    inputs.designSize = DesignSize{1280, 800};
    inputs.operations.select = [](const std::optional<std::string>&) {};
    inputs.operations.updateGeometry = [](const std::string&, const FrameGeometry&) {};
    inputs.page.objects = {
        objectAt("a", "switch", 100, 100, 180, 180),     objectAt("b", "dimmer-light", 220, 160, 180, 180),
        objectAt("c", "static-text", 600, 120, 300, 80), objectAt("d", "shape", 640, 400, 200, 150),
        objectAt("e", "line", 120, 520, 400, 20),        objectAt("f", "network-status", 700, 600, 360, 32)};
    for (CanvasStage* stage : {&followed, &fresh}) {
      stage->setAvailableSize(1312, 1312);
      stage->setInputs(inputs);
      stage->show();
      EXPECT_TRUE(QTest::qWaitForWindowExposed(stage));
    }
  }
};

// Every named handle of the stage (frames, resize handles, keyed parts) with its place, in order.
std::vector<std::pair<QString, QRect>> handlesOf(const CanvasStage& stage) {
  std::vector<std::pair<QString, QRect>> handles;
  for (const CanvasFrameHandle* handle : stage.findChildren<CanvasFrameHandle*>())
    handles.emplace_back(handle->objectName(), handle->frameRect());
  std::sort(handles.begin(), handles.end(), [](const auto& a, const auto& b) {
    return std::pair(a.first, std::pair(a.second.x(), a.second.y())) <
           std::pair(b.first, std::pair(b.second.x(), b.second.y()));
  });
  return handles;
}

// The pixels that differ between the two images lie inside the region.
bool changesInside(const QImage& before, const QImage& after, const QRegion& region) {
  for (int y = 0; y < after.height(); ++y) {
    for (int x = 0; x < after.width(); ++x) {
      if (before.pixel(x, y) != after.pixel(x, y) && !region.contains(QPoint(x, y))) return false;
    }
  }
  return true;
}

}  // namespace

TEST(CanvasSelection, AfterEverySelectionChangeTheStageDrawsWhatTheWholeInputsDraw) {
  struct Step {
    const char* what;
    std::optional<std::string> primary;
    std::vector<std::string> multi;
  };
  const std::vector<Step> steps = {
      {"select one", "a", {}},
      {"select an overlapping one", "b", {}},
      {"the same again", "b", {}},
      {"add two to the selection", "b", {"a", "c"}},
      {"a group without a primary", std::nullopt, {"c", "d"}},
      {"select one with resize handles", "d", {}},
      {"select the line", "e", {}},
      {"select an id not on the page", "missing", {}},
      {"select one with keyed parts", "f", {"e"}},
      {"clear", std::nullopt, {}},
  };
  TwoStages stages;
  QImage before = stages.followed.grab().toImage();
  for (const Step& step : steps) {
    stages.followed.setSelection(step.primary, step.multi);
    stages.inputs.selectedObjectId = step.primary;
    stages.inputs.multiSelectedObjectIds = step.multi;
    stages.fresh.setInputs(stages.inputs);
    const QRegion damage = stages.followed.pendingDamage();
    EXPECT_EQ(stages.followed.inputs().selectedObjectId, step.primary) << step.what;
    EXPECT_EQ(stages.followed.inputs().multiSelectedObjectIds, step.multi) << step.what;
    for (const SmartObjectPtr& object : stages.inputs.page.objects) {
      EXPECT_EQ(stages.followed.frameRect(object->id), stages.fresh.frameRect(object->id))
          << step.what << ": " << object->id;
    }
    EXPECT_EQ(handlesOf(stages.followed), handlesOf(stages.fresh)) << step.what;
    const QImage after = stages.followed.grab().toImage();
    EXPECT_EQ(after, stages.fresh.grab().toImage()) << step.what;
    EXPECT_TRUE(changesInside(before, after, damage)) << step.what;
    before = after;
  }
}

// ---- A scaled display -----------------------------------------------------------------------------
// The suite runs at scale 1 with the other tests and again at 125 %, 150 % and 200 % in test entries of
// its own (tests/CMakeLists.txt), as integrators on Windows run.

namespace {

// The device pixels of the stage's picture that lie wholly inside the area (in the stage's own
// coordinates).
QRect devicePixelsInside(const QRectF& area, qreal ratio) {
  return QRect(QPoint(static_cast<int>(std::ceil(area.left() * ratio)),
                      static_cast<int>(std::ceil(area.top() * ratio))),
               QPoint(static_cast<int>(std::floor(area.right() * ratio)) - 1,
                      static_cast<int>(std::floor(area.bottom() * ratio)) - 1));
}

int pixelsOtherThan(const QImage& image, const QRect& pixels, QRgb colour) {
  int count = 0;
  for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
    for (int x = pixels.left(); x <= pixels.right(); ++x) count += image.pixel(x, y) == colour ? 0 : 1;
  }
  return count;
}

// A widget that notes what its painter shows, as a preview painted on it would ask.
class ShownAreaProbe : public QWidget {
 public:
  std::optional<QRectF> shown;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    shown = views::previews::shownArea(painter);
  }
};

// An energy-flow line at work (in run-test mode): its dashes in 0x36C5FF (green 197) on an idle line
// in grey (green 62), on the dark stage.
SmartObject movingLine(double x, double y) {
  SmartObject line = orbisane::testing::placedObject("energy-flow-line", 300, 40,
                                                     {{"displayValue", 5},
                                                      {"energyFlowColor", "#36c5ff"},
                                                      {"energyFlowIdleColor", "80,86,94"},
                                                      {"energyFlowThickness", 10},
                                                      {"energyFlowThreshold", 1},
                                                      {"energyFlowShape", "straight"},
                                                      {"energyFlowOrientation", "horizontal"}});
  line.x = x;
  line.y = y;
  return line;
}

}  // namespace

TEST(ScaledDisplay, APainterOnAWidgetShowsTheWholeWidget) {
  ShownAreaProbe probe;
  probe.resize(400, 300);
  probe.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&probe));
  probe.repaint();
  ASSERT_TRUE(probe.shown.has_value());
  EXPECT_EQ(*probe.shown, QRectF(0, 0, 400, 300));
  // An image of twice the pixels (as the canvas keeps its drawn previews) shows its logical size.
  QImage image(800, 600, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(2);
  QPainter painter(&image);
  painter.translate(10, 20);
  EXPECT_EQ(views::previews::shownArea(painter), QRectF(-10, -20, 400, 300));
}

TEST(ScaledDisplay, AKeptPreviewIsDrawnWholeWithoutLinesAcrossIt) {
  // A solid red shape, upright and turned, at an odd place (its strips start inside a device pixel at
  // 150 %); the stage keeps both as drawn images.
  for (const double rotation : {0.0, 30.0}) {
    SmartObject shape = orbisane::testing::placedObject(
        "shape", 300, 400, {{"shapeFillColor", "#ff0000"}, {"rotation", rotation}});
    shape.y = 101;
    orbisane::testing::SingleObjectStage stage(shape);
    const QImage image = stage.image().convertToFormat(QImage::Format_RGB32);
    const QRectF frame = stage.frame();
    const QRectF inside = rotation == 0 ? frame.adjusted(4, 4, -4, -4)
                                        : QRectF(frame.center() - QPointF(100, 100), QSizeF(200, 200));
    EXPECT_EQ(pixelsOtherThan(image, devicePixelsInside(inside, image.devicePixelRatio()), qRgb(255, 0, 0)),
              0)
        << "rotation " << rotation << " at scale " << image.devicePixelRatio();
  }
}

TEST(ScaledDisplay, AMovingLineAnywhereOnThePageShowsItsDashes) {
  // Near the page's top-left corner and near its bottom-right one (1280 x 800).
  for (const QPointF& place : {QPointF(40, 40), QPointF(940, 720)}) {
    orbisane::testing::SingleObjectStage stage(movingLine(place.x(), place.y()));
    stage.inputs.runTest = true;
    stage.show(movingLine(place.x(), place.y()));
    const QImage image = stage.image();
    const QRect line = devicePixelsInside(stage.frame(), image.devicePixelRatio());
    int dashPixels = 0;
    for (int y = line.top(); y <= line.bottom(); ++y) {
      for (int x = line.left(); x <= line.right(); ++x)
        dashPixels += image.pixelColor(x, y).green() > 120 ? 1 : 0;
    }
    EXPECT_GT(dashPixels, line.width() / 4)
        << "line at " << place.x() << ", " << place.y() << " at scale " << image.devicePixelRatio();
  }
}

}  // namespace project_canvas_test
