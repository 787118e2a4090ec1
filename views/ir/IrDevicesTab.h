#pragma once

#include <memory>

#include <QScrollArea>

#include "models/IrSettings.h"

class QLabel;

namespace orbisane::views::ir {

class IrDeviceCard;
class IrDialog;
template <class Card>
class IrCardList;

// The Devices tab of the IR dialog, one scrolling list: "Add IR device" and one card per device.
class IrDevicesTab : public QScrollArea {
 public:
  explicit IrDevicesTab(IrDialog& dialog);
  ~IrDevicesTab() override;

  void showSettings(const IrSettings& settings);

 private:
  IrDialog& dialog_;
  QLabel* none_ = nullptr;
  std::unique_ptr<IrCardList<IrDeviceCard>> cards_;
};

}  // namespace orbisane::views::ir
