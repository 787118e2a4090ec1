#pragma once

#include "orbisane_app_export.h"

#include <optional>
#include <string>

#include "views/logic/LogicStudioDialogState.h"

namespace orbisane::views::logic {

class LogicCanvasScene;

// What a point of the canvas (in canvas units) lies on, found in the geometry of the scene of the
// selected Logic Function. Ports are found within 14 units of their centre, the nearest winning and
// of two at the same distance the one visited first; wires within 8 units of one of twenty points of
// their curve.
struct LogicHitTests {
  static constexpr double kPortRadius = 14;
  static constexpr double kWireDistance = 8;
  static constexpr double kWireStep = 0.05;

  // The nearest port among every block's inputs, output and gate (when it shows one), in block order.
  ORBISANE_APP_EXPORT static std::optional<LogicPortRef> port(const LogicCanvasScene& scene,
                                                              LogicPoint point);
  // The nearest input or gate port of a block other than the source: where a dragged wire would end.
  ORBISANE_APP_EXPORT static std::optional<LogicPortRef> dropPort(const LogicCanvasScene& scene,
                                                                  LogicPoint point,
                                                                  const std::string& sourceId);
  // The id of the top-most block whose box holds the point (x <= px < x + 176, y <= py < y + height).
  ORBISANE_APP_EXPORT static std::optional<std::string> nodeBody(const LogicCanvasScene& scene,
                                                                 LogicPoint point);
  // The id of the first wire, in wire order, passing near the point.
  ORBISANE_APP_EXPORT static std::optional<std::string> connection(const LogicCanvasScene& scene,
                                                                   LogicPoint point);
};

}  // namespace orbisane::views::logic
