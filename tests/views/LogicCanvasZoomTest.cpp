// The zoom buttons of the Logic canvas: steps in and out with their two-decimal values and limits, the
// reset, and zoom to fit with little and much content, which also scrolls back to the origin.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include "views/LogicCanvasPane.h"
#include "views/logic/LogicCanvas.h"
#include "views/logic/LogicCanvasArea.h"

namespace logic_canvas_zoom_test {

using namespace orbisane;
using orbisane::testing::logicBlockJson;

namespace {

// Presses the zoom buttons in the real dialog and compares the resulting zoom with worked-out
// values. steps() repeats one button and collects the zoom after each press, so that a whole run
// is compared at once, past the limit as well. The fit test computes its expected zoom from the
// block positions and the viewport, after zooming and scrolling away from the origin.
class LogicCanvasZoomTest : public orbisane::testing::LogicCanvasPane {
 public:
  std::vector<double> steps(const char* button, int times) {
    std::vector<double> zooms;
    for (int i = 0; i < times; ++i) {
      zoom(button);
      zooms.push_back(dialog->state().zoom);
    }
    return zooms;
  }
  QString readout() { return dialog->canvasArea()->zoomReadout()->text(); }
};

TEST_F(LogicCanvasZoomTest, StepsInAndOutStopAtTheirLimits) {
  openFunction(Json::array({logicBlockJson("A", "logic", "And", 120, 100, 2, false)}));
  // A step multiplies the zoom by 1.2 and keeps two decimals: 1.44 * 1.2 = 1.728 gives 1.73, and
  // 1.73 * 1.2 = 2.076 is held at 2.
  EXPECT_EQ(steps("in", 5), (std::vector<double>{1.2, 1.44, 1.73, 2.0, 2.0}));
  EXPECT_EQ(readout(), "200%");
  EXPECT_EQ(dialog->canvas()->width(), static_cast<int>(std::ceil(dialog->canvas()->canvasSize().width * 2)));
  zoom("reset");
  EXPECT_EQ(dialog->state().zoom, 1.0);
  // A step out divides the value already rounded: 0.69 / 1.2 gives 0.57, where dividing 1 by 1.2
  // three times unrounded, 0.5787, would give 0.58. The last press finds the limit of 0.1 reached
  // and changes nothing.
  EXPECT_EQ(steps("out", 14), (std::vector<double>{0.83, 0.69, 0.57, 0.48, 0.4, 0.33, 0.28, 0.23, 0.19, 0.16,
                                                   0.13, 0.11, 0.1, 0.1}));
  EXPECT_EQ(readout(), "10%");
  zoom("in");
  EXPECT_EQ(dialog->state().zoom, 0.12);
}

TEST_F(LogicCanvasZoomTest, FitNeverEnlargesAndMeasuresFromTheOrigin) {
  struct Case {
    const char* why;
    Json blocks;
    double startZoom;  // zoom-in clicks before
  };
  const std::vector<Case> cases = {
      {"one block near the origin", Json::array({logicBlockJson("A", "logic", "And", 120, 100, 1, false)}),
       0},
      {"blocks reaching x = 1800",
       Json::array({logicBlockJson("A", "logic", "And", 120, 100, 1, false),
                    logicBlockJson("B", "logic", "Or", 1800, 300, 1, false)}),
       2},
      {"blocks far down and right", Json::array({logicBlockJson("A", "logic", "And", 6000, 4000, 1, false)}),
       4},
      {"no blocks", Json::array(), 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    openFunction(c.blocks);
    zoom("in", static_cast<int>(c.startZoom));
    QScrollArea* viewport = dialog->canvasArea()->viewport();
    // Scrolls to the far corner first; from the origin, the checks for 0 below would prove
    // nothing.
    viewport->horizontalScrollBar()->setValue(viewport->horizontalScrollBar()->maximum());
    viewport->verticalScrollBar()->setValue(viewport->verticalScrollBar()->maximum());
    const QSize area = viewport->viewport()->size();
    double width = 1040;
    double height = 560;
    if (!c.blocks.empty()) {
      width = 0;
      height = 0;
      for (const Json& b : c.blocks) {
        // Measures from 0 to the block's far edge plus 40, so space left of the blocks counts: x =
        // 1800 gives 1800 + 176 + 40 = 2016.
        width = std::max(width, b["x"].get<double>() + 176 + 40);
        height = std::max(height, b["y"].get<double>() + 78 + 40);
      }
    }
    // 32 pixels of the viewport stay free in both directions, and the smaller ratio wins so that
    // width and height both fit. Blocks that need less than the viewport give a ratio above 1,
    // which the clamp brings down to 1.
    const double fit = std::min((area.width() - 32) / width, (area.height() - 32) / height);
    const double expected = std::round(std::clamp(fit, 0.1, 1.0) * 100) / 100;
    zoom("fit");
    EXPECT_EQ(dialog->state().zoom, expected);
    EXPECT_LE(dialog->state().zoom, 1.0);
    EXPECT_EQ(viewport->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(viewport->verticalScrollBar()->value(), 0);
  }
}

}  // namespace

}  // namespace logic_canvas_zoom_test
