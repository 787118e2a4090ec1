#pragma once

#include "views/forms/ListRequest.h"

namespace orbisane::views::automation {

// What a service's list editor is opened with: the list as the project holds it, the project's
// imported group addresses, the window to sit over and the callback that takes every new list.
template <class Item>
using ServiceListRequest = forms::ListRequest<Item>;

template <class Item>
using OpenServiceList = forms::OpenListRequest<Item>;

}  // namespace orbisane::views::automation
