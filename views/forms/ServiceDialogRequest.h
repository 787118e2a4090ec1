#pragma once

#include <functional>

#include "services/GatewayLink.h"

class QWidget;

namespace orbisane::forms {

// What the dialog of a service whose devices are edited in a dialog (Apple TV, Hue, IR) is opened with:
// the settings as the project holds them, the gateway as edited, the window to sit over and the callback
// that takes every record the dialog hands back.
template <class Settings>
struct ServiceDialogRequest {
  Settings settings;
  GatewayLink gateway;
  QWidget* parent = nullptr;
  std::function<void(const Settings&)> onChanged;
};

}  // namespace orbisane::forms
