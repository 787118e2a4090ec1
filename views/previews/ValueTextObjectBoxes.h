#pragma once

#include <string>

#include <QString>

#include "orbisane_app_export.h"
#include "views/canvas/ObjectPreview.h"

namespace orbisane {
struct SmartObject;
template <class T>
class ObjectProperty;
}  // namespace orbisane

namespace orbisane::views::previews {

// The analog value's text: the magnitude with exactly `decimalDigits` decimals (clamped to 0 .. 10),
// a leading "-" only when `sign` is on and the value is below zero, then a space and the unit when
// there is one. -0 reads as 0.
ORBISANE_APP_EXPORT std::string analogValueText(double value, int decimalDigits, bool sign,
                                                const std::string& unit);
ORBISANE_APP_EXPORT std::string analogValueText(const SmartObject& object);

// The system text's sample: the template (`extraText`, "Value: {value}" when empty) with every
// "{value}" replaced by "--", then every "{label}" by the label.
ORBISANE_APP_EXPORT std::string systemTextOf(const std::string& extraText, const std::string& label);

// A text drawn on one line at its natural width, placed by `valueTextAlignment` and vertically
// centred, at `fontSize` times the object's scale and the stage scale, in the panel colour rule.
class ORBISANE_APP_EXPORT OneLineTextObjectBox : public canvas::ObjectPreview {
 public:
  // The declared `fontSize` of the type (a constant of the program).
  explicit OneLineTextObjectBox(const ObjectProperty<double>& fontSize) : fontSize_(&fontSize) {}

  void paint(QPainter& painter, const QRectF& box, const canvas::PreviewContext& context) const override;
  QRectF paintedBounds(const QRectF& box, const canvas::PreviewContext& context) const override;

  // The text shown for the object.
  virtual QString textOf(const SmartObject& object) const = 0;

 private:
  const ObjectProperty<double>* fontSize_;
};

class ORBISANE_APP_EXPORT StaticTextObjectBox : public OneLineTextObjectBox {
 public:
  StaticTextObjectBox();
  QString textOf(const SmartObject& object) const override;
};

class ORBISANE_APP_EXPORT AnalogValueObjectBox : public OneLineTextObjectBox {
 public:
  AnalogValueObjectBox();
  QString textOf(const SmartObject& object) const override;
};

class ORBISANE_APP_EXPORT SystemTextObjectBox : public OneLineTextObjectBox {
 public:
  SystemTextObjectBox();
  QString textOf(const SmartObject& object) const override;
};

}  // namespace orbisane::views::previews
