#pragma once

#include <optional>
#include <string>

#include "views/gateway/GatewayServiceDialog.h"
#include "views/hue/HueDialogState.h"
#include "views/hue/HuePropertiesForm.h"

class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace orbisane::views::hue {

// The Hue dialog: finds the bridge through the gateway, pairs the gateway with it, reads what it
// offers and adds the ticked resources to the project; renames, switches and removes the devices of
// the project. It hands the whole record back after every change. Replies that arrive after it closed
// are dropped.
class ORBISANE_APP_EXPORT HueDialog : public GatewayServiceDialog<HueSettings, HueDialogState> {
  Q_OBJECT
 public:
  explicit HueDialog(const HueDialogRequest& request, QWidget* parent = nullptr);

 private:
  QWidget* bridgeSection();
  QWidget* devicesSection();
  QWidget* offersSection();
  void showFound();
  void showDevices();
  void showOffers();
  void showRunner() override;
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
  void renameDevice(const std::string& id, const std::string& name) override;
  void switchDevice(const std::string& id, bool on) override;
  void removeDevice(const std::string& id) override;

  QLineEdit* host_ = nullptr;
  QPushButton* findButton_ = nullptr;
  QPushButton* pairButton_ = nullptr;
  QPushButton* loadButton_ = nullptr;
  QPushButton* addTicked_ = nullptr;
  QVBoxLayout* foundRows_ = nullptr;
  QVBoxLayout* offerRows_ = nullptr;
};

}  // namespace orbisane::views::hue
