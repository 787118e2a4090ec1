/*
 * Draws static text, analog values and system text as a single unwrapped line. The shared base
 * class measures and places the line, and each subclass supplies the text through textOf and its
 * font size property through the constructor. Painting and bounds go through the same measuring
 * and placing steps, so the reported area follows what is drawn.
 */
#include "views/previews/ValueTextObjectBoxes.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

#include "core/SmartObject.h"
#include "models/ObjectTypeProperties.h"
#include "utils/Numbers.h"
#include "views/canvas/CanvasRules.h"
#include "views/previews/PreviewPaint.h"

namespace orbisane::views::previews {

namespace {

using canvas::PreviewContext;
using Analog = AnalogValueProperties;

// Taken from the property's declared range, so the formatter and the stored property share one
// limit.
constexpr int kMaxDecimalDigits = static_cast<int>(Analog::decimalDigits.range()->max);

// The search resumes after the inserted text, so a replacement that contains the placeholder is
// not expanded again. The placeholder must not be empty, since an empty one matches everywhere.
void replaceAll(std::string& text, std::string_view placeholder, std::string_view replacement) {
  for (auto at = text.find(placeholder); at != std::string::npos;
       at = text.find(placeholder, at + replacement.size())) {
    text.replace(at, placeholder.size(), replacement);
  }
}

}  // namespace

std::string analogValueText(double value, int decimalDigits, bool sign, const std::string& unit) {
  // The sign is written separately from the magnitude: -3.14159 with 2 decimals and unit "V" reads
  // "-3.14 V" with `sign` on and "3.14 V" with it off. Negative zero is not below zero, so it gets
  // no "-".
  std::string text = sign && value < 0 ? "-" : "";
  text += fixedPointText(std::fabs(value), std::clamp(decimalDigits, 0, kMaxDecimalDigits));
  if (!unit.empty()) text += " " + unit;
  return text;
}

std::string analogValueText(const SmartObject& object) {
  // Clamped by the read before the cast, so that any stored number is a safe integer.
  const int decimals = static_cast<int>(std::trunc(Analog::decimalDigits.read(object)));
  return analogValueText(Analog::displayValue.read(object), decimals, Analog::sign.read(object),
                         Analog::unitOfMeasure.read(object));
}

std::string systemTextOf(const std::string& extraText, const std::string& label) {
  std::string text = extraText.empty() ? std::string(SystemTextProperties::extraText.initial()) : extraText;
  // The value goes first, so a "{value}" inside the label stays as written. "{label}: {value}"
  // with the label "Pump" gives "Pump: --".
  replaceAll(text, "{value}", "--");
  replaceAll(text, "{label}", label);
  return text;
}

namespace {

TextLine lineOf(const OneLineTextObjectBox& preview, const NumberProperty& fontSize,
                const PreviewContext& context, const QPaintDevice& device) {
  const SmartObject& object = context.object;
  // Both scales multiply the size: 20 at an object scale of 1.5 and a stage scale of 2 gives 60.
  const double size = fontSize.read(object) * object.scale * context.scale;
  return measuredLine(preview.textOf(object), canvas::resolveFontFamily(object), size,
                      context.objectTextColor(), device);
}

}  // namespace

void OneLineTextObjectBox::paint(QPainter& painter, const QRectF& box, const PreviewContext& context) const {
  const TextLine line = lineOf(*this, *fontSize_, context, *painter.device());
  drawLine(painter, line, placedLineRect(line, box, valueTextAlignment(context.object)));
}

QRectF OneLineTextObjectBox::paintedBounds(const QRectF& box, const PreviewContext& context) const {
  const TextLine line = lineOf(*this, *fontSize_, context, measuringDevice());
  // The line is neither wrapped nor shrunk, so a long text can reach outside the frame and the
  // bounds must include it.
  return box.united(placedLineRect(line, box, valueTextAlignment(context.object)));
}

// The base keeps only a pointer to the size property, which therefore has to outlive the preview.
StaticTextObjectBox::StaticTextObjectBox() : OneLineTextObjectBox(StaticTextProperties::fontSize) {}
AnalogValueObjectBox::AnalogValueObjectBox() : OneLineTextObjectBox(AnalogValueProperties::fontSize) {}
SystemTextObjectBox::SystemTextObjectBox() : OneLineTextObjectBox(SystemTextProperties::fontSize) {}

QString StaticTextObjectBox::textOf(const SmartObject& object) const {
  return QString::fromStdString(object.label);
}

QString AnalogValueObjectBox::textOf(const SmartObject& object) const {
  return QString::fromStdString(analogValueText(object));
}

QString SystemTextObjectBox::textOf(const SmartObject& object) const {
  return QString::fromStdString(systemTextOf(SystemTextProperties::extraText.read(object), object.label));
}

namespace {

// Runs at static initialization; each factory call creates a new preview object.
const bool registered = [] {
  canvas::registerObjectPreview({"static-text"}, [] { return std::make_shared<StaticTextObjectBox>(); });
  canvas::registerObjectPreview({"analog-value"}, [] { return std::make_shared<AnalogValueObjectBox>(); });
  return canvas::registerObjectPreview({"system-text"},
                                       [] { return std::make_shared<SystemTextObjectBox>(); });
}();

}  // namespace

}  // namespace orbisane::views::previews
