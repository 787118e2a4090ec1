// The canvas of a page with 300 objects, 1280 x 800 on the screen (a "balanced" panel at scale 1):
// a full repaint (with the previews as drawn before, and drawn anew), and one step of a drag (new inputs with
// one object moved, then the repaint of the area that asked for it). The objects are of every type, with
// labels; half are rotated or mirrored and a few are selected, so the measure covers every part of a frame.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "core/SmartObject.h"
#include "views/canvas/CanvasStage.h"

namespace {

using namespace orbisane;
using orbisane::views::canvas::CanvasInputs;
using orbisane::views::canvas::CanvasStage;

constexpr int kObjects = 300;
constexpr int kColumns = 20;
constexpr int kDesignWidth = 1280;
constexpr int kDesignHeight = 800;

const char* const kTypes[] = {"switch",       "dimmer-light",   "rgb-lamp",     "hvac",
                              "ceiling-fan",  "scene",          "static-text",  "picture",
                              "analog-value", "action-button",  "state-action", "shape",
                              "line",         "clock",          "graph",        "weather",
                              "gate",         "network-status", "intercom",     "energy-flow-line"};

SmartObjectPtr objectAt(int index, double x, double y, bool turned = true) {
  SmartObject object;
  object.id = "object-" + std::to_string(index);
  object.pageId = "page-1";
  object.type = kTypes[index % std::size(kTypes)];
  object.label = "Living room " + std::to_string(index);
  object.x = x;
  object.y = y;
  object.objectWidth = 56;
  object.objectHeight = 44;
  Json properties = Json::object();
  if (turned && index % 2 == 1) properties["rotation"] = 15 * (index % 7);
  if (turned && index % 5 == 0) properties["mirror"] = "Horizontal";
  object.properties = std::make_shared<const Json>(std::move(properties));
  return std::make_shared<const SmartObject>(std::move(object));
}

CanvasInputs pageOf300(bool turned = true) {
  CanvasInputs inputs;
  inputs.designSize = DesignSize{kDesignWidth, kDesignHeight};
  inputs.showGrid = true;
  for (int i = 0; i < kObjects; ++i) {
    inputs.page.objects.push_back(
        objectAt(i, 16 + (i % kColumns) * 63.0, 16 + (i / kColumns) * 52.0, turned));
  }
  inputs.selectedObjectId = "object-10";
  inputs.multiSelectedObjectIds = {"object-11", "object-12"};
  inputs.operations.move = [](const std::string&, double, double, bool) {};
  return inputs;
}

// A stage laid out for 1280 x 800 on the screen.
struct Stage {
  CanvasStage stage;
  QImage target;

  Stage() {
    stage.setAvailableSize(kDesignWidth + 32, kDesignWidth + 32);
    stage.setInputs(pageOf300());
    target = QImage(stage.size(), QImage::Format_ARGB32_Premultiplied);
    stage.render(&target);  // first paint: fonts, caches
  }
};

void BM_CanvasFullRepaint(benchmark::State& state) {
  Stage s;
  for (auto _ : state) {
    s.stage.render(&s.target, {}, {}, QWidget::DrawChildren);
  }
  state.counters["objects"] = kObjects;
  state.counters["width"] = s.stage.stageBox().width();
  state.counters["height"] = s.stage.stageBox().height();
}
BENCHMARK(BM_CanvasFullRepaint)->Unit(benchmark::kMillisecond);

// The same after a change that every preview draws from (here the theme), so that each preview is
// drawn anew rather than taken from the canvas's cache of drawn previews.
void BM_CanvasFullRepaintFresh(benchmark::State& state) {
  Stage s;
  CanvasInputs inputs = pageOf300(state.range(0) == 1);
  bool white = false;
  for (auto _ : state) {
    white = !white;
    inputs.theme = white ? "white" : "dark";
    s.stage.setInputs(inputs);
    s.stage.render(&s.target, {}, {}, QWidget::DrawChildren);
  }
}
// Argument 1: half the objects rotated or mirrored, as in the other measures; 0: all upright.
BENCHMARK(BM_CanvasFullRepaintFresh)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// One step of a drag: the shell hands new inputs in which the dragged object has moved by 3 design
// pixels; the canvas finds what changed and repaints that area only.
void BM_CanvasDragStep(benchmark::State& state) {
  Stage s;
  CanvasInputs inputs = pageOf300();
  const std::size_t dragged = 150;
  const SmartObjectPtr original = inputs.page.objects[dragged];
  double shift = 0;
  double damagedPixels = 0;
  double steps = 0;
  for (auto _ : state) {
    shift = shift >= 300 ? 0 : shift + 3;
    inputs.page.objects[dragged] = objectAt(static_cast<int>(dragged), original->x + shift, original->y);
    s.stage.setInputs(inputs);
    const QRegion damage = s.stage.pendingDamage();
    s.stage.render(&s.target, damage.boundingRect().topLeft(), damage, QWidget::DrawChildren);
    for (const QRect& part : damage) damagedPixels += double(part.width()) * part.height();
    steps += 1;
  }
  // The share of the stage that one step repaints, on average.
  state.counters["repainted_share"] = damagedPixels / steps / (double(s.stage.width()) * s.stage.height());
}
BENCHMARK(BM_CanvasDragStep)->Unit(benchmark::kMillisecond);

// A 1920 x 1080 page at scale 1 with four large objects, 1200 x 900 on the screen (a shape, a picture, a
// graph and a weather tile), each too large for the kept images of ordinary frames. Turned: three
// rotated by 20, 35 and 90 degrees and one mirrored; else all upright.
SmartObjectPtr largeObjectAt(int index, double x, double y, bool turned) {
  const char* const types[] = {"shape", "picture", "graph", "weather"};
  const Json turns[] = {
      {{"rotation", 20}}, {{"rotation", 35}}, {{"rotation", 90}}, {{"mirror", "Horizontal"}}};
  SmartObject object;
  object.id = "large-" + std::to_string(index);
  object.pageId = "page-1";
  object.type = types[index];
  object.label = "Living room " + std::to_string(index);
  object.x = x;
  object.y = y;
  object.objectWidth = 1200;
  object.objectHeight = 900;
  object.properties = std::make_shared<const Json>(turned ? turns[index] : Json::object());
  return std::make_shared<const SmartObject>(std::move(object));
}

CanvasInputs pageOfLargeObjects(bool turned) {
  CanvasInputs inputs;
  inputs.designSize = DesignSize{1920, 1080};
  inputs.showGrid = true;
  for (int i = 0; i < 4; ++i)
    inputs.page.objects.push_back(largeObjectAt(i, 120 + i * 160, 60 + i * 20, turned));
  inputs.operations.move = [](const std::string&, double, double, bool) {};
  return inputs;
}

struct LargeStage {
  CanvasStage stage;
  QImage target;

  explicit LargeStage(bool turned) {
    stage.setAvailableSize(1920 + 32, 1920 + 32);
    stage.setInputs(pageOfLargeObjects(turned));
    target = QImage(stage.size(), QImage::Format_ARGB32_Premultiplied);
    stage.render(&target);  // first paint: fonts, caches
  }
};

// A full repaint of the page. Argument 1: turned; 0: upright.
void BM_CanvasLargeTurnedRepaint(benchmark::State& state) {
  LargeStage s(state.range(0) == 1);
  for (auto _ : state) {
    s.stage.render(&s.target, {}, {}, QWidget::DrawChildren);
  }
  state.counters["kept_mb"] = double(s.stage.previewCache().totalBytes()) / (1024 * 1024);
}
BENCHMARK(BM_CanvasLargeTurnedRepaint)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// One step of a drag of the first large object (the shape): new inputs with it moved by 3 design pixels,
// then the repaint of the area that asked for it. Argument 1: turned; 0: upright.
void BM_CanvasLargeTurnedDragStep(benchmark::State& state) {
  const bool turned = state.range(0) == 1;
  LargeStage s(turned);
  CanvasInputs inputs = pageOfLargeObjects(turned);
  double shift = 0;
  for (auto _ : state) {
    shift = shift >= 300 ? 0 : shift + 3;
    inputs.page.objects[0] = largeObjectAt(0, 120 + shift, 60, turned);
    s.stage.setInputs(inputs);
    const QRegion damage = s.stage.pendingDamage();
    s.stage.render(&s.target, damage.boundingRect().topLeft(), damage, QWidget::DrawChildren);
  }
}
BENCHMARK(BM_CanvasLargeTurnedDragStep)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
