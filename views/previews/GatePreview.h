#pragma once

#include <string_view>
#include <vector>

#include <QRectF>
#include <QString>
#include <QStringList>

#include "orbisane_app_export.h"
#include "views/canvas/ObjectPreview.h"

namespace orbisane {
class GateControllerSettings;
}

namespace orbisane::views::previews {

enum class GateStyle { Full, Round, Image };

// What a gate object shows of the gate it names, whatever its style draws.
struct GateView {
  bool hasGate = false;  // false: the gate id names no gate of the controller
  GateStyle style = GateStyle::Full;
  QString label;  // the object's label, else the gate's display name
  bool showLabel = true;
  bool showState = true;
  bool showCountdown = false;  // only for a gate that closes by itself
  QStringList buttonIcons;     // only in the full style
  bool operator==(const GateView&) const = default;
};

// "image", "round", or the full style for anything else.
ORBISANE_APP_EXPORT GateStyle gateStyleOf(const SmartObject& object);
// The gate's control buttons by its pulse mode: up and down, up, stop and down, or one swap icon.
ORBISANE_APP_EXPORT QStringList gateButtonIcons(std::string_view pulseMode);
ORBISANE_APP_EXPORT GateView gateViewOf(const SmartObject& object, const GateControllerSettings& gates);

// The full style's row in the frame: the gate circle, the text column and the button circles.
struct GateFullLayout {
  QRectF circle;
  QRectF column;
  std::vector<QRectF> buttons;
};
ORBISANE_APP_EXPORT GateFullLayout gateFullLayout(const QRectF& box, double textSize, int buttonCount);

// The gate of the gate controller: a row with state, countdown and buttons, a round badge, or a
// picture with its texts hung below.
class ORBISANE_APP_EXPORT GatePreview : public canvas::ObjectPreview {
 public:
  void paint(QPainter& painter, const QRectF& box, const canvas::PreviewContext& context) const override;
  QRectF paintedBounds(const QRectF& box, const canvas::PreviewContext& context) const override;
};

}  // namespace orbisane::views::previews
