#pragma once

#include <functional>
#include <string>

#include <QFrame>

#include "models/LutronDevice.h"
#include "orbisane_app_export.h"

class QLabel;

namespace orbisane::forms {
class FormView;
}

namespace orbisane::views::lutron {

// The bordered card of one device in the Devices tab ("lutron-device-<id>"): the kind's icon, then the
// row table of the device (name, kind, Integration ID, button numbers of a keypad, value-id prefix,
// enabled switch, remove), wrapping where the width ends. The fields keep what is typed while the
// device they show is replaced by each edit.
class ORBISANE_APP_EXPORT LutronDeviceCard : public QFrame {
  Q_OBJECT
 public:
  struct Callbacks {
    std::function<void(const LutronDevice& next)> changed;  // one field edited
    std::function<void(const std::string& id)> remove;
  };

  LutronDeviceCard(const LutronDevice& device, Callbacks callbacks, QWidget* parent = nullptr);

  // The device as the dialog now holds it: the base of the next edit.
  void showDevice(const LutronDevice& device);

 private:
  void showIcon(const LutronDevice& device);

  std::string id_;
  Callbacks callbacks_;
  QLabel* icon_ = nullptr;
  forms::FormView* form_ = nullptr;
  std::function<void(const LutronDevice&)> show_;
};

}  // namespace orbisane::views::lutron
