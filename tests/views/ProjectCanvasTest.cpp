#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

#include "app/CanvasStageKey.h"
#include "views/CanvasWindowFixture.h"
#include "views/canvas/ObjectPreview.h"
#include "views/canvas/ProjectCanvas.h"

using namespace orbisane;
using orbisane::testing::CanvasWindowTest;
using namespace orbisane::views::canvas;

namespace {

// A preview for a type of its own that records how the canvas drew it and gives every frame a live
// child widget.
class ProbePreview : public ObjectPreview {
 public:
  mutable std::vector<QRectF> boxes;
  mutable std::vector<QTransform> transforms;
  mutable std::vector<double> scales;

  void paint(QPainter& painter, const QRectF& box, const PreviewContext& context) const override {
    boxes.push_back(box);
    transforms.push_back(painter.worldTransform());
    scales.push_back(context.scale);
  }
  QWidget* createLiveWidget(const PreviewContext& context, QWidget* parent) const override {
    auto* live = new QWidget(parent);
    live->setObjectName(QString::fromStdString("live-" + context.object.id));
    return live;
  }
};

std::shared_ptr<ProbePreview> probe() {
  static const auto preview = [] {
    auto made = std::make_shared<ProbePreview>();
    registerObjectPreview({"canvas-test-probe"}, made);
    return made;
  }();
  return preview;
}

void addProbe(app::EditorShellPageState& state, const std::string& id, Json properties) {
  SmartObject object;
  object.id = id;
  object.pageId = "page-1";
  object.type = "canvas-test-probe";
  object.x = 600;
  object.y = 400;
  object.objectWidth = 100;
  object.objectHeight = 50;
  object.properties = std::make_shared<const Json>(std::move(properties));
  state.objects.push_back(std::make_shared<const SmartObject>(std::move(object)));
  state.changed();
}

}  // namespace

TEST_F(CanvasWindowTest, StageIsScaledToTheCanvasWidthAndFoundThroughTheStageKey) {
  auto* canvas = page->findChild<ProjectCanvas*>("project-canvas");
  for (const int width : {1400, 1700, 1000}) {
    page->resize(width, 900);
    QCoreApplication::processEvents();
    // The canvas column keeps a scroll bar's width beside the stage.
    EXPECT_DOUBLE_EQ(stage()->scale(), stageScale(canvas->width() - 10, 1280)) << width;
    const std::optional<QRectF> box = app::canvasStageKey().globalBox();
    ASSERT_TRUE(box);
    EXPECT_NEAR(box->width(), 1280 * stage()->scale(), 1e-9);
    EXPECT_NEAR(box->height(), 800 * stage()->scale(), 1e-9);
    EXPECT_EQ(box->topLeft(), QPointF(stage()->mapToGlobal(stage()->stageBox().topLeft())));
  }
}

TEST_F(CanvasWindowTest, TapsSelectToggleAndClear) {
  click(centreOf("switch-1"));
  EXPECT_EQ(state().selectedObjectId, "switch-1");
  EXPECT_TRUE(stage()->hasFocus());
  click(centreOf("shape-1"), Qt::ShiftModifier);
  EXPECT_EQ(state().selectedObjectId, "shape-1");
  EXPECT_EQ(state().multiSelectedObjectIds, std::vector<std::string>{"switch-1"});
  click(centreOf("switch-1"));  // a plain tap: that object alone
  EXPECT_EQ(state().selectedObjectId, "switch-1");
  EXPECT_TRUE(state().multiSelectedObjectIds.empty());
  click(at(1000, 100));  // the stage outside every frame
  EXPECT_FALSE(state().selectedObjectId);
}

TEST_F(CanvasWindowTest, InRunTestATapOnASwitchSelectsItAndFlipsItsImage) {
  state().runTest = true;
  page->compose();
  click(centreOf("switch-1"));
  EXPECT_EQ(state().selectedObjectId, "switch-1");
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
  EXPECT_FALSE(state().selectedObjectId);  // a drag is not a tap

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
  click(centreOf("switch-1"));
  const QRectF switchFrame = *stage()->frameRect("switch-1");
  // A switch has no handles: pressing its corner drags it.
  drag(switchFrame.topLeft().toPoint() + QPoint(2, 2), {switchFrame.topLeft().toPoint() + QPoint(40, 40)});
  EXPECT_EQ(object("switch-1").objectWidth, 64);

  click(centreOf("shape-1"));
  const double s = stage()->scale();
  const QRectF frame = *stage()->frameRect("shape-1");
  const QPoint east = handleRect(frame, resizeHandles()[7]).center().toPoint();
  drag(east, {east + QPoint(5, 0), east + QPointF(32 * s, 0).toPoint()});
  EXPECT_NEAR(object("shape-1").objectWidth, 160, 1.0 / s);
  EXPECT_EQ(object("shape-1").x, 400);

  const QPoint west = handleRect(*stage()->frameRect("shape-1"), resizeHandles()[6]).center().toPoint();
  drag(west, {west + QPoint(5, 0), west + QPoint(2000, 0)});
  EXPECT_EQ(object("shape-1").objectWidth, 16);
  EXPECT_NEAR(object("shape-1").x + 16, 400 + 160, 1.0 / s);  // the right edge stays
  EXPECT_EQ(object("shape-1").y, 300);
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
  EXPECT_EQ(state().selectedObjectId, "text-1");
  auto* canvas = page->findChild<ProjectCanvas*>("project-canvas");
  QTRY_VERIFY(canvas->verticalScrollBar()->value() > 0);
  QTest::qWait(300);
  const QRect frame = stage()->frameRect("text-1")->toAlignedRect();
  const QRect visible(QPoint(0, canvas->verticalScrollBar()->value()), canvas->viewport()->size());
  EXPECT_TRUE(visible.contains(frame.center()));
  ASSERT_TRUE(state().objectKeys.count("text-1"));
  EXPECT_NE(state().objectKeys.at("text-1")->frame, nullptr);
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
  // A point mirror, then a quarter turn about the centre: the top-left corner goes to where a
  // quarter turn back would take it.
  const QPointF c = frame.center();
  const QPointF topLeft = preview->transforms.back().map(frame.topLeft());
  const QPointF d = frame.topLeft() - c;
  EXPECT_NEAR(topLeft.x(), c.x() + d.y(), 1e-6);
  EXPECT_NEAR(topLeft.y(), c.y() - d.x(), 1e-6);

  // Selected, it lies inside the 2-pixel border; its hit area is the untransformed frame.
  click(frame.topLeft().toPoint() + QPoint(1, 1));
  EXPECT_EQ(state().selectedObjectId, "probe-1");
  stage()->repaint();
  EXPECT_EQ(preview->boxes.back(), frame.adjusted(2, 2, -2, -2));

  QWidget* live = stage()->findChild<QWidget*>("live-probe-1");
  ASSERT_NE(live, nullptr);
  EXPECT_EQ(live->geometry(), frame.adjusted(2, 2, -2, -2).toAlignedRect());
  EXPECT_TRUE(live->testAttribute(Qt::WA_TransparentForMouseEvents));
  state().removeSelectedObject();
  QCoreApplication::processEvents();
  EXPECT_EQ(stage()->findChild<QWidget*>("live-probe-1"), nullptr);

  // Types without a preview of their own get the placeholder.
  EXPECT_EQ(&previewFor("no-such-type"), &placeholderPreview());
  EXPECT_EQ(&previewFor("canvas-test-probe"), preview.get());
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
