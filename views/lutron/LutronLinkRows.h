#pragma once

#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "views/forms/Controls.h"
#include "views/forms/FormTable.h"

// The rows that the cards of the KNX outputs and keys share: a member of the link, a group address
// of one slot, and the remove icon.
namespace orbisane::views::lutron {

// The group address of the slot as a plain text cell without suggestions (hint "1/2/3", named by the
// slot): it shows the slot's address, empty when there is none, and writes the typed text trimmed under
// the slot; an emptied field keeps the slot with an empty address.
template <class Link>
forms::FormRow<Link> slotRow(const std::string& slot, std::string caption) {
  forms::FormRow<Link> row;
  row.info.key = slot;
  row.info.name = slot;
  row.info.caption = std::move(caption);
  row.info.control = forms::textField();
  row.info.hint = "1/2/3";
  row.info.width = 170;
  row.read = [slot](const Link& link) { return Json(link.groups().address(slot)); };
  row.write = [slot](const Link& link, const Json& value) {
    return value.is_string() ? link.withGroup(slot, value.get<std::string>()) : link;
  };
  return row;
}

// The row of one member of the link, under the key (its control's name in kebab case): it shows the
// member's value and writes what the control reports, a value of the wrong kind leaving the link as
// it is. Rows are made here rather than from the record's field table, which would make a link of its
// defaults each time.
template <class Link, class T>
forms::FormRow<Link> memberRow(ReadOnly<T> Link::*member, std::string key, std::string caption,
                               forms::Control control) {
  forms::FormRow<Link> row;
  row.info.key = std::move(key);
  row.info.caption = std::move(caption);
  row.info.control = std::move(control);
  row.info.integral = std::is_integral_v<T> && !std::is_same_v<T, bool>;
  row.read = [member](const Link& link) { return forms::form_value::of((link.*member)()); };
  row.write = [member](const Link& link, const Json& value) {
    const T& current = (link.*member)();
    return link.with(member, forms::form_value::read<T>(value, current, std::optional<Range<T>>()));
  };
  return row;
}

// The delete icon with the tooltip "Remove", named "remove".
forms::LooseRow removePart(std::function<void()> remove);

// The drop-down entries of devices: each stored as its id and shown by its name.
template <class Device>
std::vector<forms::Option> deviceOptions(const std::vector<Device>& devices) {
  std::vector<forms::Option> options;
  options.reserve(devices.size());
  for (const Device& device : devices) options.push_back({Json(device.id()), device.name()});
  return options;
}

// The entries one after the other as one text: two lists of entries give the same text only when
// they are the same.
std::string optionsText(const std::vector<forms::Option>& options);

}  // namespace orbisane::views::lutron
