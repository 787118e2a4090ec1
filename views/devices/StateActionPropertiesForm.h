#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/Json.h"
#include "models/CommandPickRequest.h"
#include "models/ModbusDevice.h"
#include "models/ZigbeeDevice.h"
#include "views/forms/ObjectForm.h"

namespace orbisane::views::devices {

class StateActionFeed;

// Opens the states editor over a copy of the states; each list it hands back goes to `apply`. Returns
// when the editor closes.
using OpenStatesEditor = std::function<void(
    const std::vector<Json>& states, std::function<void(const std::vector<Json>&)> apply, QWidget* parent)>;

// The state action's form: label, text style, type, the action it runs, the live value's source
// (KNX, or a Zigbee or Modbus value), the text format, its feedback states and the one the canvas
// shows, access and geometry. The command picker and the states editor are opened through the
// callbacks it is handed (wired where the form is registered). A refresh while its key stays keeps
// every field as typed and brings the action, the states' count and Image Display up to date.
class ORBISANE_APP_EXPORT StateActionPropertiesForm : public forms::ObjectFormFrame {
  Q_OBJECT
 public:
  struct ValueSources {
    std::vector<ZigbeeDevice> zigbee;
    std::vector<ModbusDevice> modbus;  // RS485, then RS232, then Modbus TCP
  };
  struct Dialogs {
    OpenCommandPicker pickCommand;
    OpenStatesEditor editStates;
  };

  StateActionPropertiesForm(const SmartObject& object, ValueSources sources, Dialogs dialogs, Change onChange,
                            forms::HelpCallback onHelp, QWidget* parent = nullptr);
  ~StateActionPropertiesForm() override;

  // The object as the project holds it now.
  void refresh(const SmartObject& object);

 private:
  std::shared_ptr<StateActionFeed> feed_;
};

}  // namespace orbisane::views::devices
