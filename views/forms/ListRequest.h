#pragma once

#include <functional>
#include <vector>

#include "models/KnxGroupAddress.h"

class QWidget;

namespace orbisane::forms {

// What the editor of one of an engine's lists is opened with: the list as the project holds it, the
// imported group addresses, what the editor offers beyond them (`Offers`: the SIP accounts, the panels
// and pages, the Modbus devices, …), the window to sit over and the callback that takes every new list.
// The row that opens it is listRequestRow (views/forms/ListRequestRow.h).
template <class Item, class... Offers>
struct ListRequest : Offers... {
  std::vector<Item> items;
  std::vector<KnxGroupAddress> knxGroupAddresses;
  QWidget* parent = nullptr;
  std::function<void(const std::vector<Item>&)> onChanged;
};

// Opens the editor (modally) for the request.
template <class Item, class... Offers>
using OpenListRequest = std::function<void(const ListRequest<Item, Offers...>&)>;

}  // namespace orbisane::forms
