#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QString>

#include "models/KnxGroupAddress.h"
#include "models/ModbusDevice.h"
#include "models/ValueSources.h"
#include "models/ZigbeeDevice.h"
#include "views/forms/EngineForm.h"
#include "views/forms/FieldControl.h"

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

// The button: its text follows the pane's context; a press hands the window it sits in and the
// editor of its row to `press`.
forms::Control configureListButton(const forms::LiveFormContext& context,
                                   std::function<QString(const forms::FormContext&)> text,
                                   std::function<void(QWidget* window, forms::FieldEditor& editor)> press);

// The row of the list at Holder's member: the button reads the caption and the list's count and opens
// the editor through `open`; each list the editor hands back becomes the record's list, saved by the
// list field's own rule.
template <auto Holder, class Item>
forms::FormRow<forms::HeldRecord<Holder>> configureListRow(
    const forms::LiveFormContext& context, ReadOnly<std::vector<Item>> forms::HeldRecord<Holder>::*member,
    std::string caption, std::string help, OpenConfigureList<Item> open) {
  using R = forms::HeldRecord<Holder>;
  auto handed = std::make_shared<std::vector<Item>>();
  auto text = [member, caption](const forms::FormContext& now) {
    return QString::fromStdString(caption) + " (" +
           QString::number(((now.engines.*Holder).*member)().size()) + ")";
  };
  auto press = [&context, member, open = std::move(open), handed](QWidget* window,
                                                                  forms::FieldEditor& editor) {
    if (!open) return;
    const forms::FormContext& now = context.current();
    open({((now.engines.*Holder).*member)(), now.engines.knxGroupAddresses, mergedModbusDevices(now.engines),
          now.engines.zigbee.devices(), window, [&editor, handed](const std::vector<Item>& items) {
            *handed = items;
            editor.report(Json("list"));
          }});
  };
  forms::FormRow<R> row = forms::row(
      member, "", configureListButton(context, std::move(text), std::move(press)), std::move(help));
  const std::string key = row.info.key;
  row.read = {};
  row.write = [handed, member](const R& record, const Json&) { return record.with(member, *handed); };
  row.edits = [key, member](const R&, const R& next) {
    return FieldEdits{FieldEdit{key, Json((next.*member)().size())}};
  };
  return row.helpTitled(std::move(caption));
}

}  // namespace orbisane::views::utility
