#pragma once

#include <functional>
#include <vector>

#include "models/KnxGroupAddress.h"

class QWidget;

namespace orbisane::views::automation {

// What a service's list editor is opened with: the list as the project holds it, the project's
// imported group addresses, the window to sit over and the callback that takes every new list.
template <class Item>
struct ServiceListRequest {
  std::vector<Item> items;
  std::vector<KnxGroupAddress> knxGroupAddresses;
  QWidget* parent = nullptr;
  std::function<void(const std::vector<Item>&)> onChanged;
};

template <class Item>
using OpenServiceList = std::function<void(const ServiceListRequest<Item>&)>;

}  // namespace orbisane::views::automation
