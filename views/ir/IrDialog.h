#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <QDialog>

#include "models/IrSettings.h"
#include "orbisane_app_export.h"
#include "views/ir/IrPropertiesForm.h"

class QLabel;
class QTabBar;

namespace orbisane::views {
class BusyCircle;
class GatewayCallRunner;
}  // namespace orbisane::views

namespace orbisane::views::ir {

class IrBlastersTab;
class IrDevicesTab;

// The editor of the whole IR setup: the Blasters tab (the MQTT broker, the blasters with their test
// and the restoring of codes) and the Devices tab (the devices with their buttons, learning, sending
// and the remote page). It works on its own copy of the settings and hands the whole record back after
// every change, so Cancel, Save Changes and the close icon only close it. One gateway call (or one
// learning) runs at a time; closing the dialog aborts its calls, except a learning, which the gateway
// lets run out while its answer is dropped. Texts from the gateway show as plain text.
class ORBISANE_APP_EXPORT IrDialog : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kWidth = 980;
  static constexpr int kHeight = 720;

  explicit IrDialog(IrDialogRequest request, QWidget* parent = nullptr);
  ~IrDialog() override;

  const IrSettings& settings() const { return settings_; }
  bool busy() const;
  const std::optional<std::string>& learningButtonId() const { return learningButtonId_; }
  QString message() const;
  bool messageIsError() const;
  // The host of the gateway's own MQTT broker, as the setup values show it.
  const std::string& gatewayHost() const { return gatewayHost_; }
  void showDevicesTab(bool devices);

  // ---- The change path: each makes the copy the working copy and hands it on -------------------
  void apply(const IrSettings& next);
  void updateBlaster(std::string_view blasterId, const std::function<IrBlaster(const IrBlaster&)>& change);
  void updateDevice(std::string_view deviceId, const std::function<IrDevice(const IrDevice&)>& change);
  void updateButton(std::string_view deviceId, std::string_view buttonId,
                    const std::function<IrButton(const IrButton&)>& change);
  const IrBlaster* blasterOf(const IrDevice& device) const;
  void setMessage(const std::string& text, bool isError = false);

  // ---- What the buttons of the tabs do -----------------------------------------------------------
  void testBlaster(const std::string& blasterId);
  void restoreCodes(const std::string& blasterId);
  void addButton(const std::string& deviceId, const std::string& function);
  void learn(const std::string& deviceId, const std::string& buttonId);
  void cancelLearn(const std::string& deviceId);
  void sendCode(const std::string& deviceId, const std::string& buttonId);
  void createRemote(const std::string& deviceId);

 signals:
  // The working copy, the busy flag or the message changed: the parts that follow them update.
  void refreshed();

 private:
  QWidget* buildMessageLine();
  void statusChanged();
  // False once the button being learned has left the working copy (removed, or its device removed).
  bool learningTargetShown() const;

  IrDialogRequest request_;
  IrSettings settings_;
  std::string gatewayHost_;
  std::optional<std::string> learningButtonId_;
  std::string learningDeviceId_;
  // The button being learned was removed: its code lands nowhere, also not on a button added
  // meanwhile that took its id.
  bool learningTargetRemoved_ = false;
  GatewayCallRunner* runner_ = nullptr;
  QTabBar* tabs_ = nullptr;
  IrBlastersTab* blastersTab_ = nullptr;
  IrDevicesTab* devicesTab_ = nullptr;
  QWidget* messageLine_ = nullptr;
  BusyCircle* progress_ = nullptr;
  QLabel* message_ = nullptr;
};

}  // namespace orbisane::views::ir
