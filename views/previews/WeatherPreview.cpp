/*
 * Paints a weather card with fixed sample values, reading from the object its unit, its label and
 * which lines to show. The texts are gathered into a measured column, which is set beside the icon
 * as one row. That row is laid out at fixed sizes and scaled as a whole when the space inside the
 * card is too small; the card's background is not scaled with it.
 */
#include "views/previews/WeatherPreview.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "core/SmartObject.h"
#include "models/ObjectTypeProperties.h"
#include "theme/Icons.h"
#include "utils/Text.h"
#include "views/canvas/CanvasRules.h"
#include "views/previews/PreviewPaint.h"
#include "views/previews/TextColumn.h"

namespace orbisane::views::previews {

namespace {

// Kept in Celsius and converted only when the text is made, so both units show the same weather.
constexpr double kSampleCelsius = 31;
constexpr double kSampleHighCelsius = 35;
constexpr double kSampleLowCelsius = 26;

constexpr double kCornerRadius = 12;
constexpr double kInset = 8;
constexpr double kIconSize = 40;
constexpr double kIconGap = 8;
constexpr double kTemperatureSize = 26;
constexpr double kConditionSize = 12;
constexpr double kSmallSize = 10;
constexpr QRgb kGradientStart = 0xFF3A7BD5;
constexpr QRgb kGradientEnd = 0xFF6DB3F2;

void paintCard(QPainter& painter, const QRectF& box) {
  QLinearGradient gradient(box.topLeft(), box.bottomRight());
  gradient.setColorAt(0, QColor::fromRgba(kGradientStart));
  gradient.setColorAt(1, QColor::fromRgba(kGradientEnd));
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(gradient);
  painter.drawRoundedRect(box, kCornerRadius, kCornerRadius);
  painter.restore();
}

// Builds the column before anything is placed, because paint() needs its width and height to work
// out the fit. Lines that are switched off are not added and take no room.
TextColumn sampleColumn(const SmartObject& object, const QPaintDevice& device) {
  const bool fahrenheit = weatherInFahrenheit(object);
  const WeatherSample sample = weatherSample(fahrenheit);
  const QColor dimmed = withOpacity(Qt::white, 0.7);
  TextColumn column;
  column.add(measuredLine(sample.temperature, {QString(), 700}, kTemperatureSize, Qt::white, device));
  column.add(measuredLine(sample.condition, {}, kConditionSize, Qt::white, device));
  if (WeatherProperties::showDetails.read(object)) {
    column.add(measuredLine(sample.details, {}, kSmallSize, dimmed, device));
  }
  // Trimmed first, so a label of blanks adds no empty line.
  const std::string label = text::trim(object.label);
  if (WeatherProperties::showLabel.read(object) && !label.empty()) {
    column.add(measuredLine(QString::fromStdString(label), {}, kSmallSize, dimmed, device));
  }
  return column;
}

}  // namespace

bool weatherInFahrenheit(const SmartObject& object) {
  return WeatherProperties::unit.read(object) == "fahrenheit";
}

QString weatherDegreesText(double celsius, bool fahrenheit) {
  // Converted before rounding: 31 becomes 87.8 and shows as 88°F, and 26 becomes 78.8 and shows as
  // 79°F.
  const double value = fahrenheit ? celsius * 9 / 5 + 32 : celsius;
  // std::round rounds halves away from zero.
  return QString::number(static_cast<long long>(std::round(value))) + QStringLiteral("°") +
         (fahrenheit ? "F" : "C");
}

WeatherSample weatherSample(bool fahrenheit) {
  return {weatherDegreesText(kSampleCelsius, fahrenheit), QStringLiteral("Partly cloudy"),
          QStringLiteral("48%  ·  12 km/h  ·  H ") + weatherDegreesText(kSampleHighCelsius, fahrenheit) +
              QStringLiteral("  L ") + weatherDegreesText(kSampleLowCelsius, fahrenheit)};
}

void WeatherPreview::paint(QPainter& painter, const QRectF& box,
                           const canvas::PreviewContext& context) const {
  paintCard(painter, box);
  const QRectF room = box.adjusted(kInset, kInset, -kInset, -kInset);
  // A frame of 16 or less in width or height shows just the gradient.
  if (room.width() <= 0 || room.height() <= 0) return;

  const TextColumn column = sampleColumn(context.object, *painter.device());
  // The icon and its gap alone make this 48, and the row is at least 40 high, so the divisions
  // below have no zero divisor.
  const double rowWidth = kIconSize + kIconGap + column.width();
  const double rowHeight = std::max(kIconSize, column.height());
  // The row keeps its natural size; only a card too small for it shrinks it.
  const double fit = std::min({1.0, room.width() / rowWidth, room.height() / rowHeight});
  painter.save();
  // Centres the row by its shrunken height. The move comes before the scaling, so the offset
  // itself is not scaled; a row 200 wide in a room of 100 is drawn at half size from the room's
  // left edge.
  painter.translate(room.left(), room.center().y() - rowHeight * fit / 2);
  painter.scale(fit, fit);
  theme::paintIcon(painter, QStringLiteral("cloud"),
                   QRectF(0, (rowHeight - kIconSize) / 2, kIconSize, kIconSize), Qt::white);
  column.paint(painter, QPointF(kIconSize + kIconGap, (rowHeight - column.height()) / 2), Qt::AlignLeft);
  painter.restore();
}

namespace {
// Registers the factory as a side effect of static initialisation.
const bool registered =
    canvas::registerObjectPreview({"weather"}, [] { return std::make_shared<WeatherPreview>(); });
}

}  // namespace orbisane::views::previews
