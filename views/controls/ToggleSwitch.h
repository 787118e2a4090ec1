#pragma once

#include <QAbstractButton>

#include "orbisane_app_export.h"

namespace orbisane::views {

// An on/off switch: a rounded track with a round thumb, the track in the accent colour when on.
class ORBISANE_APP_EXPORT ToggleSwitch : public QAbstractButton {
  Q_OBJECT
 public:
  explicit ToggleSwitch(QWidget* parent = nullptr);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace orbisane::views
