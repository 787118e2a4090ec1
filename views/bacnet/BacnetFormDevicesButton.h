#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QPushButton>

#include "core/Json.h"
#include "models/BacnetSettings.h"
#include "models/GatewaySeed.h"
#include "orbisane_app_export.h"

namespace orbisane::forms {
class FieldEditor;
class LiveFormContext;
}  // namespace orbisane::forms

namespace orbisane::views::bacnet {

// What the devices dialog is opened with: the engine's devices and line as the project holds them,
// the gateway settings as edited, the window to sit over and the callback that takes every new list.
struct BacnetDevicesRequest {
  std::vector<BacnetDevice> devices;
  BacnetMstpSettings mstp;
  std::optional<GatewaySeed> gateway;
  QWidget* parent = nullptr;
  std::function<void(const std::vector<BacnetDevice>&)> onChanged;
};

// The outlined "Devices (…)" button of the BACnet form: its text sums up the engine's devices as the
// project holds them; pressing it opens the devices dialog, whose every new list the form takes as a
// change of its devices field.
class ORBISANE_APP_EXPORT BacnetFormDevicesButton : public QPushButton {
  Q_OBJECT
 public:
  using Opener = std::function<void(const BacnetDevicesRequest&)>;

  BacnetFormDevicesButton(const forms::LiveFormContext& context, forms::FieldEditor& editor);

  // "No devices yet", or "3 devices, 1 not finished": only enabled devices count as not finished.
  static QString summary(const std::vector<BacnetDevice>& devices);
  static Json devicesJson(const std::vector<BacnetDevice>& devices);
  static std::vector<BacnetDevice> devicesOf(const Json& list);

  // How the dialog is opened; the dialog sets it where it is defined, a test may hand its own.
  static Opener& opener();

 private:
  void showSummary();
  void open();

  const forms::LiveFormContext& context_;
  forms::FieldEditor& editor_;
};

}  // namespace orbisane::views::bacnet
