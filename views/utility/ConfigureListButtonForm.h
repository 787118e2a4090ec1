#pragma once

#include <string>
#include <utility>
#include <vector>

#include "models/ModbusDevice.h"
#include "models/ValueSources.h"
#include "models/ZigbeeDevice.h"
#include "views/forms/ListRequest.h"
#include "views/forms/ListRequestRow.h"

// The outlined button of a utility service's form that opens the editor of one of its record's lists
// ("Configure Zones (3)"), and what the editor is opened with.
namespace orbisane::views::utility {

// What a utility editor picks from beside the imported group addresses: the Modbus devices of RS485,
// RS232 and Modbus TCP in that order, and the Zigbee devices.
struct UtilityListOffers {
  std::vector<ModbusDevice> modbusDevices;
  std::vector<ZigbeeDevice> zigbeeDevices;

  static UtilityListOffers of(const forms::FormContext& now) {
    return {mergedModbusDevices(now.engines), now.engines.zigbee.devices()};
  }
};

// The list as the project holds it when the button is pressed, what its editor picks from, the window
// to sit over and the callback that takes every new list.
template <class Item>
using ConfigureListRequest = forms::ListRequest<Item, UtilityListOffers>;

template <class Item>
using OpenConfigureList = forms::OpenListRequest<Item, UtilityListOffers>;

// The row of the list at Holder's member: the button alone, reading the caption and the list's count
// (its help titled by the caption), opens the editor through `open`.
template <auto Holder, class Item>
forms::FormRow<forms::HeldRecord<Holder>> configureListRow(
    const forms::LiveFormContext& context, ReadOnly<std::vector<Item>> forms::HeldRecord<Holder>::*member,
    std::string caption, std::string help, OpenConfigureList<Item> open) {
  forms::FormRow<forms::HeldRecord<Holder>> row =
      forms::listRequestRow<Holder>(context, member, caption, std::move(help), std::move(open));
  row.info.caption.clear();
  return row.helpTitled(std::move(caption));
}

}  // namespace orbisane::views::utility
