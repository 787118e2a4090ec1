#pragma once

#include <functional>
#include <string>

#include "views/appletv/AppleTvDialogState.h"
#include "views/appletv/AppleTvPropertiesForm.h"
#include "views/gateway/GatewayServiceDialog.h"

class QPushButton;
class QVBoxLayout;

namespace orbisane::views {
class BusyCircle;
}

namespace orbisane::views::appletv {

// The Apple TV dialog: finds the Apple TVs through the gateway, pairs each in two kinds with a PIN
// that the TV shows, adds found TVs to the project and keeps the project's TVs (name, switch,
// removal, a remote-control page). It hands the whole record back after every change. Replies that
// arrive after it closed are dropped.
class ORBISANE_APP_EXPORT AppleTvDialog : public GatewayServiceDialog<AppleTvSettings, AppleTvDialogState> {
  Q_OBJECT
 public:
  explicit AppleTvDialog(const AppleTvDialogRequest& request, QWidget* parent = nullptr);

 private:
  QWidget* findSection();
  void showRunner() override;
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

  std::function<void(const AppleTvDevice&)> onCreateRemote_;

  QPushButton* findButton_ = nullptr;
  BusyCircle* busyCircle_ = nullptr;
  QVBoxLayout* foundRows_ = nullptr;
};

}  // namespace orbisane::views::appletv
