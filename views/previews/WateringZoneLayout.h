#pragma once

#include <vector>

#include <QRectF>

#include "orbisane_app_export.h"

namespace orbisane::views::previews {

// Zones are laid out in columns: as many as the height asks for at 59 pixels per zone (times s), at
// most as many as fit 188 pixels wide with 8-pixel gaps, each column holding the same number of zones
// (the last one fewer).
struct WateringZoneColumns {
  int columnCount = 0;
  int zonesPerColumn = 0;
  bool operator==(const WateringZoneColumns&) const = default;
};
ORBISANE_APP_EXPORT WateringZoneColumns wateringZoneColumns(int zoneCount, double width, double height,
                                                            double scale);

// Where the zone columns lie in the zone area: the cards at their natural size with the area's top
// left at (0, 0), and the factor (at most 1) by which the whole row is shrunk to fit the area.
struct WateringZoneCards {
  WateringZoneColumns columns;
  std::vector<QRectF> cards;  // one per column, in column order
  double fit = 1;
};
// rowHeight is the height of one zone row; the rows of a card are parted by 1-pixel lines.
ORBISANE_APP_EXPORT WateringZoneCards wateringZoneCards(int zoneCount, const QSizeF& area, double scale,
                                                        double rowHeight);

}  // namespace orbisane::views::previews
