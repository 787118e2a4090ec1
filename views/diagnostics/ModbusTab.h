#pragma once

#include <optional>
#include <vector>

#include <QString>
#include <QWidget>

#include "orbisane_app_export.h"
#include "services/ModbusBusStatus.h"
#include "views/diagnostics/DiagnosticsInputs.h"
#include "views/diagnostics/DiagnosticsTabParts.h"

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace orbisane::views::diagnostics {

// The Modbus tab of the Local Diagnostics screen: what the deployed gateway reports for each serial
// bus and each Modbus TCP device, read the first time the tab shows and again on Refresh.
class ORBISANE_APP_EXPORT ModbusTab : public ReadingTab {
  Q_OBJECT
 public:
  explicit ModbusTab(DiagnosticsInputsSource inputs, QWidget* parent = nullptr);

  // Reads the gateway's status again (the Refresh button).
  void refresh();

  bool loading() const { return loading_; }
  bool loaded() const { return loaded_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void showState();
  void clearRows();
  QWidget* busRow(const ModbusBusStatus& bus) const;

  std::vector<ModbusBusStatus> buses_;
  std::optional<QString> error_;
  bool loading_ = false;
  bool loaded_ = false;

  QLabel* emptyLine_ = nullptr;
  QVBoxLayout* rows_ = nullptr;
};

}  // namespace orbisane::views::diagnostics
