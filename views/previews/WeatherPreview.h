#pragma once

#include <QString>

#include "orbisane_app_export.h"
#include "views/canvas/ObjectPreview.h"

namespace orbisane::views::previews {

// The sample weather the card imitates, in the object's unit.
struct WeatherSample {
  QString temperature;  // "31°C"
  QString condition;    // "Partly cloudy"
  QString details;      // humidity, wind, high and low
};

// Fahrenheit only when the object's "weatherUnit" is exactly "fahrenheit", else Celsius.
ORBISANE_APP_EXPORT bool weatherInFahrenheit(const SmartObject& object);
// A sample temperature in degrees Celsius as shown: rounded (half away from zero) in the unit, then
// "°" and the unit letter.
ORBISANE_APP_EXPORT QString weatherDegreesText(double celsius, bool fahrenheit);
ORBISANE_APP_EXPORT WeatherSample weatherSample(bool fahrenheit);

// The weather card: a blue gradient card with a cloud, the sample temperature, the sky, the details
// and the object's label, at fixed sizes shrunk to fit the frame.
class ORBISANE_APP_EXPORT WeatherPreview : public canvas::ObjectPreview {
 public:
  void paint(QPainter& painter, const QRectF& box, const canvas::PreviewContext& context) const override;
};

}  // namespace orbisane::views::previews
