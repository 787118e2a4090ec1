#pragma once

#include <functional>
#include <string>

#include "services/GatewayLink.h"
#include "views/appletv/AppleTvDialogState.h"
#include "views/appletv/AppleTvPropertiesForm.h"
#include "views/controls/DiscoveryDialogFrame.h"

class QPushButton;
class QVBoxLayout;

namespace orbisane::views {
class BusyCircle;
class GatewayCallRunner;
}  // namespace orbisane::views

namespace orbisane::views::appletv {

// The Apple TV dialog: finds the Apple TVs through the gateway, pairs each in two kinds with a PIN
// that the TV shows, adds found TVs to the project and keeps the project's TVs (name, switch,
// removal, a remote-control page). It works on its own copy of the settings and hands the whole record
// back after every change, so closing it undoes nothing. Replies that arrive after it closed are
// dropped.
class ORBISANE_APP_EXPORT AppleTvDialog : public DiscoveryDialogFrame {
  Q_OBJECT
 public:
  explicit AppleTvDialog(const AppleTvDialogRequest& request, QWidget* parent = nullptr);

  const AppleTvDialogState& state() const { return state_; }
  const GatewayCallRunner& runner() const { return *runner_; }

 private:
  QWidget* findSection();
  void showRunner();
  void showFound();
  void showDevices();
  QWidget* foundRow(const AppleTvFound& tv);
  QWidget* deviceRow(const AppleTvDevice& device);

  void find();
  void pair(const AppleTvFound& tv, const QString& kind);
  void finishPairing(const std::string& pairingId, const QString& pin, const QString& kind);
  void rediscover();
  void add(const AppleTvFound& tv);
  void renameDevice(const std::string& id, const std::string& name) override;
  void switchDevice(const std::string& id, bool on) override;
  void removeDevice(const std::string& id) override;
  void changed();

  AppleTvDialogState state_;
  GatewayLink gateway_;
  std::function<void(const AppleTvSettings&)> onChanged_;
  std::function<void(const AppleTvDevice&)> onCreateRemote_;
  GatewayCallRunner* runner_ = nullptr;

  QPushButton* findButton_ = nullptr;
  BusyCircle* busyCircle_ = nullptr;
  QVBoxLayout* foundRows_ = nullptr;
};

}  // namespace orbisane::views::appletv
