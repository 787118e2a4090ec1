#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "models/ManagerTypedNumbers.h"
#include "orbisane_app_export.h"
#include "views/energy/EnergyFormControls.h"
#include "views/forms/FormTable.h"

namespace orbisane::forms {
class LiveFormContext;
}

// The rows that the forms of the Modbus managers (solar, UPS, genset and AC) share: the choice of
// the one Modbus device the manager reads, and the rated capacity.
namespace orbisane::views::energy {

// An interface whose devices a manager's form offers, and how a serial one ends its labels.
struct OfferedPort {
  enum class Port { Rs485, Rs232, Tcp };
  Port port;
  std::string serialEnding = ")";  // ", RS485)", ", RS232)" or ")"
};
using OfferedPorts = std::vector<OfferedPort>;

// The devices the ports offer now, in the ports' order (deviceChoiceOptions), as drop-down entries;
// with `placeholder`, the empty id "Select a device" stands first.
ORBISANE_APP_EXPORT std::vector<forms::Option> offeredDevices(const forms::LiveFormContext& context,
                                                              const OfferedPorts& ports, bool placeholder);

// The device drop-down: the entries its row's rule gives; a stored id that none of them holds shows as
// "<id> (not found)" at the end. Nothing is chosen for the user: the stored id changes only by a pick.
ORBISANE_APP_EXPORT forms::Control deviceChoiceDropdown();

// The two rows of "Modbus RTU Device" over the member that holds the chosen device's id: the
// drop-down while a port offers a device, else the form's text for that case (noDeviceText of the
// record). Both are one help group.
template <class R>
forms::FormTable<R> deviceChoiceRows(ReadOnly<std::string> R::*member, const forms::LiveFormContext& context,
                                     OfferedPorts ports, std::function<std::string(const R&)> noDeviceText,
                                     std::string help) {
  const auto offered = [&context, ports](const R&) { return !offeredDevices(context, ports, false).empty(); };
  forms::FormRow<R> choice = forms::row(member, "Modbus RTU Device", deviceChoiceDropdown(), help)
                                 .named("modbus-device")
                                 .shownWhen(offered)
                                 .follows([&context, ports, member](const R& record) {
                                   const bool none = (record.*member)().empty();
                                   return forms::RowLook{{}, {}, offeredDevices(context, ports, none)};
                                 });
  forms::FormRow<R> text = forms::part("no-device", "Modbus RTU Device", followingNote(), std::move(help));
  text = text.shownWhen([offered](const R& record) { return !offered(record); })
             .follows([noDeviceText = std::move(noDeviceText)](const R& record) {
               return forms::RowLook{{}, noDeviceText(record), {}};
             });
  return {std::move(choice), std::move(text)};
}

// "Inverter Capacity (kW)" or "Genset Capacity (kW)": the capacity as a decimal ("50.0" for a whole
// number); each change stores capacityKwOf the typed number, with the record's default capacity as the
// fallback, the field keeping what was typed.
template <class R>
forms::FormRow<R> capacityRow(std::string caption, std::string help) {
  const double fallback = R{}.capacityKw();
  forms::FormRow<R> row =
      forms::row(&R::capacityKw, caption, forms::numberField({.realsInFull = true}), std::move(help));
  row.write = [fallback](const R& record, const Json& value) {
    const std::optional<double> typed =
        value.is_number() ? std::optional<double>(value.get<double>()) : std::nullopt;
    return record.with(&R::capacityKw, capacityKwOf(typed, fallback));
  };
  return row.named("capacity");
}

// A line of small grey text under a group, pressed as part of the group: its help under the title.
template <class R>
forms::FormRow<R> groupNote(std::string name, std::string text, std::string title, std::string help) {
  forms::FormRow<R> row = forms::part(std::move(name), std::move(text), namedNote());
  row.info.help = std::move(help);
  row.info.helpTitle = std::move(title);
  return row;
}

}  // namespace orbisane::views::energy
