#pragma once

// The gate controller's and the water tank pump control's forms on an open project (EngineFormPane),
// each button opening its real dialog without a modal loop, so that every list the dialog hands back
// goes through the form to the editing state. The project has imported group addresses, a Modbus
// device with a writable datapoint, a read-only one and a command, a Zigbee sensor, a network input
// and a rule item.
#include <memory>
#include <string>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "views/EngineFormPane.h"
#include "views/utility/GateControllerDialog.h"
#include "views/utility/TanksDialog.h"

namespace orbisane::testing {

// The project with the blocks (null: left out).
Json gatesAndTanksProjectMap(Json gateController, Json waterTankPumpControl);

// The value ids and texts the fixture's devices offer.
inline constexpr const char* kRelayValueId = "modbus:gate_relay.out";
inline constexpr const char* kRelayOption = "Gate box - Relay (write function 6)";
inline constexpr const char* kPulseCommandId = "modbus:gate_box.pulse";
inline constexpr const char* kPulseOption = "Gate box - Pulse";
inline constexpr const char* kLevelValueId = "system:modbus:tank_level";
inline constexpr const char* kCellarValueId = "system:zigbee:cellar.temperature";

class UtilityDialogPane : public EngineFormPane {
 public:
  using EngineFormPane::EngineFormPane;
  void TearDown() override;

  // The dialog's (or else the form's) widget by its name.
  template <class T = QWidget>
  T* inDialog(const std::string& name) {
    return dialog ? childNamed<T>(*dialog, QString::fromStdString(name)) : nullptr;
  }
  void typeInDialog(const std::string& name, const QString& text);
  // Replaces the field's whole text in one edit, as a paste does.
  void pasteInDialog(const std::string& name, const QString& text);
  void pickInDialog(const std::string& name, const QString& entry);
  bool shownInDialog(const std::string& name);
  QString comboText(const std::string& name) { return inDialog<QComboBox>(name)->currentText(); }
  QString lineText(const std::string& name) { return inDialog<QLineEdit>(name)->text(); }
  QString labelText(const std::string& name) { return inDialog<QLabel>(name)->text(); }
  void clickInDialog(const std::string& name);
  // The saved file's block after the pending autosave.
  Json savedNow();

  std::unique_ptr<QDialog> dialog;
};

class GateControllerPane : public UtilityDialogPane {
 public:
  GateControllerPane() : UtilityDialogPane("gateController", "internal-service:gate-controller") {}
  // Opens the form on the project with the gate controller's block and presses its button.
  void openDialog(Json block);
  QString buttonText() { return named<QPushButton>("gate-controller-properties-configure-gates")->text(); }
};

class WaterTankPane : public UtilityDialogPane {
 public:
  WaterTankPane() : UtilityDialogPane("waterTankPumpControl", "internal-service:water-tank-pump-control") {}
  void openDialog(Json block, bool withDevices = true);
  QString buttonText() {
    return named<QPushButton>("water-tank-pump-control-properties-configure-tanks")->text();
  }
};

}  // namespace orbisane::testing
