#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QDialog>

#include "core/Json.h"
#include "models/AppleTvSettings.h"
#include "models/BacnetSettings.h"
#include "models/CanCommand.h"
#include "models/CommandPickRequest.h"
#include "models/HueSettings.h"
#include "models/IrSettings.h"
#include "models/KnxGroupAddress.h"
#include "models/LutronSettings.h"
#include "models/ModbusDevice.h"
#include "models/NetworkInput.h"
#include "models/NetworkOutput.h"
#include "models/OptionList.h"
#include "models/PageSpec.h"
#include "models/PanelSpec.h"
#include "orbisane_app_export.h"

namespace orbisane::views::commands {

// Everything the command picker is opened with; it reads them and changes none.
struct CommandPickerInputs {
  std::optional<std::string> initialCommandId;  // none, or an id the catalogue may not know
  Json initialParameters = Json::object();      // as stored: a map, or a value of another kind
  std::vector<PanelSpec> panels;
  std::vector<PageSpec> pages;  // every page of the project, in project order
  std::vector<KnxGroupAddress> groupAddresses;
  std::vector<ModbusDevice> modbusDevices;  // RS485, then RS232, then Modbus TCP
  std::vector<NetworkInput> pickerInputs;   // the pickable inputs in their fixed order
  std::vector<NetworkOutput> networkOutputs;
  std::vector<CanCommand> canCommands;
  HueSettings hueSettings;
  BacnetSettings bacnetSettings;
  LutronSettings lutronSettings;
  AppleTvSettings appletvSettings;
  IrSettings irSettings;
  OptionList objectChoices;  // object id -> shown text; empty for the state action and its states
  OptionList userChoices;    // username -> shown text; empty for the state action and its states
};

class CommandPickerView;

// The modal dialog in which one gateway system command is picked from the catalogue and its
// parameters filled in. It has no cancel: every selection and edit is reported at once through the
// change callback, and closing only closes it.
class ORBISANE_APP_EXPORT CommandPickerDialog : public QDialog {
  Q_OBJECT
 public:
  CommandPickerDialog(const CommandPickerInputs& inputs, CommandChanged onCommandChanged,
                      QWidget* parent = nullptr);
  ~CommandPickerDialog() override;

  // Shows the picker over parent and returns when it closes.
  static void open(const CommandPickerInputs& inputs, CommandChanged onCommandChanged,
                   QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  CommandPickerView* view_ = nullptr;
  bool shownOnce_ = false;
};

// The opener a form is handed: opens the picker over parent (the active window when none) with the
// inputs that `inputs` makes when the form asks, and the request's command, parameters and callback.
ORBISANE_APP_EXPORT OpenCommandPicker commandPickerOpener(std::function<CommandPickerInputs()> inputs,
                                                          QWidget* parent = nullptr);

}  // namespace orbisane::views::commands
