#pragma once

#include <optional>

#include <QColor>
#include <QString>

#include "orbisane_app_export.h"
#include "views/canvas/ObjectPreview.h"

namespace orbisane {
struct SmartObject;
}

namespace orbisane::views::previews {

// The image a device control shows: `offImageAssetPath` when `imageDisplay` is "Off image" (also
// when it is missing), else `onImageAssetPath`. A missing path means no image: the other state's
// image never stands in for it.
ORBISANE_APP_EXPORT std::optional<QString> controlImagePath(const SmartObject& object);

// The body shared by the device controls: the image of the chosen state, or the type's icon in its
// colour, filling the frame, with the label hung under the frame.
class ORBISANE_APP_EXPORT IconOrImageCaptionBox : public canvas::ObjectPreview {
 public:
  IconOrImageCaptionBox(QString iconName, QRgb iconColor)
      : iconName_(std::move(iconName)), iconColor_(iconColor) {}

  void paint(QPainter& painter, const QRectF& box, const canvas::PreviewContext& context) const override;
  QRectF paintedBounds(const QRectF& box, const canvas::PreviewContext& context) const override;

  const QString& iconName() const { return iconName_; }
  QColor iconColor() const { return QColor::fromRgba(iconColor_); }

 private:
  QString iconName_;
  QRgb iconColor_;
};

class SwitchObjectBox : public IconOrImageCaptionBox {
 public:
  SwitchObjectBox() : IconOrImageCaptionBox("bolt", 0xFFFFD740) {}
};

class DimmerLightObjectBox : public IconOrImageCaptionBox {
 public:
  DimmerLightObjectBox() : IconOrImageCaptionBox("lightbulb_outline", 0xFFFFD740) {}
};

class RgbLampObjectBox : public IconOrImageCaptionBox {
 public:
  RgbLampObjectBox() : IconOrImageCaptionBox("lightbulb", 0xFFFF4081) {}
};

class HvacObjectBox : public IconOrImageCaptionBox {
 public:
  HvacObjectBox() : IconOrImageCaptionBox("thermostat", 0xFF40C4FF) {}
};

class CeilingFanObjectBox : public IconOrImageCaptionBox {
 public:
  CeilingFanObjectBox() : IconOrImageCaptionBox("air", 0xFF18FFFF) {}
};

class RollerShutterObjectBox : public IconOrImageCaptionBox {
 public:
  RollerShutterObjectBox() : IconOrImageCaptionBox("blinds", 0xFF607D8B) {}
};

class SceneObjectBox : public IconOrImageCaptionBox {
 public:
  SceneObjectBox() : IconOrImageCaptionBox("movie_filter", 0xFF7C4DFF) {}
};

}  // namespace orbisane::views::previews
