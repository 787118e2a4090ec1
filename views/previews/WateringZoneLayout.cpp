/*
 * Works out how many columns the zones need and where their cards lie, without painting anything.
 * The column count comes from an estimated row height, whereas the cards use the measured one, so
 * they can turn out taller than the area; the fit factor makes up for that.
 */
#include "views/previews/WateringZoneLayout.h"

#include <algorithm>
#include <cmath>

namespace orbisane::views::previews {

namespace {

constexpr double kColumnGap = 8;
constexpr double kColumnPitch = 188;
constexpr double kZoneRowEstimate = 59;
constexpr double kDividerWidth = 1;

int ceilDivide(int a, int b) { return (a + b - 1) / b; }

}  // namespace

WateringZoneColumns wateringZoneColumns(int zoneCount, double width, double height, double scale) {
  if (zoneCount <= 0) return {};
  const double s = scale > 0 ? scale : 1;
  // Adding one gap to the width makes up for the last column, which has none after it: at scale 1,
  // a width of 368 fits (368 + 8) / 188 = 2 columns.
  const int fitting = static_cast<int>(std::floor((width + kColumnGap * s) / (kColumnPitch * s)));
  const double row = kZoneRowEstimate * s;
  // Dividing by at least one row's height avoids a zero or negative divisor.
  const int wanted = static_cast<int>(std::ceil(zoneCount * row / std::max(height, row)));
  const int count = std::clamp(wanted, 1, std::max(fitting, 1));
  const int perColumn = ceilDivide(zoneCount, count);
  // Counted again from the rounded rows, so that no column stays empty: 4 zones in 3 columns make
  // 2 per column, which fills 2 columns.
  return {ceilDivide(zoneCount, perColumn), perColumn};
}

WateringZoneCards wateringZoneCards(int zoneCount, const QSizeF& area, double scale, double rowHeight) {
  WateringZoneCards layout;
  layout.columns = wateringZoneColumns(zoneCount, area.width(), area.height(), scale);
  const int columns = layout.columns.columnCount;
  if (columns == 0) return layout;
  const double gap = kColumnGap * scale;
  const double cardWidth = std::max(0.0, (area.width() - gap * (columns - 1)) / columns);
  double tallest = 0;
  for (int i = 0; i < columns; ++i) {
    const int rows = std::min(layout.columns.zonesPerColumn, zoneCount - i * layout.columns.zonesPerColumn);
    const double height = rows * rowHeight + (rows - 1) * kDividerWidth;
    layout.cards.emplace_back(i * (cardWidth + gap), 0, cardWidth, height);
    tallest = std::max(tallest, height);
  }
  // Only the height can need shrinking, as the card widths are divided from the area's width.
  if (tallest > area.height() && tallest > 0) layout.fit = std::max(0.0, area.height()) / tallest;
  return layout;
}

}  // namespace orbisane::views::previews
