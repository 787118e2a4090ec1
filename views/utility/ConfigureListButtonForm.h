#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "models/KnxGroupAddress.h"
#include "models/ModbusDevice.h"
#include "models/ValueSources.h"
#include "models/ZigbeeDevice.h"
#include "views/forms/ListEditorButton.h"

class QWidget;

// The outlined button of a utility service's form that opens the editor of one of its record's lists
// ("Configure Zones (3)"), and what the editor is opened with.
namespace orbisane::views::utility {

// The list as the project holds it when the button is pressed, what its editor picks from (the
// imported group addresses, the Modbus devices of RS485, RS232 and Modbus TCP in that order, the
// Zigbee devices), the window to sit over and the callback that takes every new list.
template <class Item>
struct ConfigureListRequest {
  std::vector<Item> items;
  std::vector<KnxGroupAddress> knxGroupAddresses;
  std::vector<ModbusDevice> modbusDevices;
  std::vector<ZigbeeDevice> zigbeeDevices;
  QWidget* parent = nullptr;
  std::function<void(const std::vector<Item>&)> onChanged;
};

template <class Item>
using OpenConfigureList = std::function<void(const ConfigureListRequest<Item>&)>;

// The row of the list at Holder's member: the button alone, reading the caption and the list's count
// (its help titled by the caption), opens the editor through `open`.
template <auto Holder, class Item>
forms::FormRow<forms::HeldRecord<Holder>> configureListRow(
    const forms::LiveFormContext& context, ReadOnly<std::vector<Item>> forms::HeldRecord<Holder>::*member,
    std::string caption, std::string help, OpenConfigureList<Item> open) {
  forms::ListEditorOpener<Item> opener;
  if (open)
    opener = [member, open = std::move(open)](const forms::FormContext& now, QWidget* window,
                                              forms::ListHandBack<Item> handBack) {
      open({((now.engines.*Holder).*member)(), now.engines.knxGroupAddresses,
            mergedModbusDevices(now.engines), now.engines.zigbee.devices(), window, std::move(handBack)});
    };
  forms::FormRow<forms::HeldRecord<Holder>> row =
      forms::listEditorRow<Holder>(context, member, caption, std::move(help), std::move(opener));
  row.info.caption.clear();
  return row.helpTitled(std::move(caption));
}

}  // namespace orbisane::views::utility
