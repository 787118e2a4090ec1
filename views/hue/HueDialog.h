#pragma once

#include <functional>
#include <optional>
#include <string>

#include "services/GatewayLink.h"
#include "views/controls/DiscoveryDialogFrame.h"
#include "views/hue/HueDialogState.h"
#include "views/hue/HuePropertiesForm.h"

class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace orbisane::views {
class GatewayCallRunner;
}

namespace orbisane::views::hue {

// The Hue dialog: finds the bridge through the gateway, pairs the gateway with it, reads what it
// offers and adds the ticked resources to the project; renames, switches and removes the devices of
// the project. It works on its own copy of the settings and hands the whole record back after every
// change, so closing it undoes nothing. Replies that arrive after it closed are dropped.
class ORBISANE_APP_EXPORT HueDialog : public DiscoveryDialogFrame {
  Q_OBJECT
 public:
  explicit HueDialog(const HueDialogRequest& request, QWidget* parent = nullptr);

  const HueDialogState& state() const { return state_; }
  const GatewayCallRunner& runner() const { return *runner_; }

 private:
  QWidget* bridgeSection();
  QWidget* devicesSection();
  QWidget* offersSection();
  void showFound();
  void showDevices();
  void showOffers();
  void showRunner();
  QWidget* foundRow(const HueFoundBridge& bridge);
  QWidget* deviceRow(const HueDevice& device);
  QWidget* offerRow(const HueOffer& offer);

  void typedHost(const QString& text);
  void find();
  std::optional<QString> beginAtHost();
  void pair();
  void load();
  void addTicked();
  void save();
  void emitSettings();
  void renameDevice(const std::string& id, const std::string& name) override;
  void switchDevice(const std::string& id, bool on) override;
  void removeDevice(const std::string& id) override;

  HueDialogState state_;
  GatewayLink gateway_;
  std::function<void(const HueSettings&)> onChanged_;
  GatewayCallRunner* runner_ = nullptr;

  QLineEdit* host_ = nullptr;
  QPushButton* findButton_ = nullptr;
  QPushButton* pairButton_ = nullptr;
  QPushButton* loadButton_ = nullptr;
  QPushButton* addTicked_ = nullptr;
  QVBoxLayout* foundRows_ = nullptr;
  QVBoxLayout* offerRows_ = nullptr;
};

}  // namespace orbisane::views::hue
