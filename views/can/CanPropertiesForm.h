#pragma once

#include <functional>
#include <vector>

#include "models/CanCommand.h"
#include "models/CanSignal.h"
#include "models/KnxGroupAddress.h"
#include "orbisane_app_export.h"
#include "views/forms/PropertyFormSite.h"

class QWidget;

namespace orbisane::views::can {

// What a list dialog of the CAN port is opened with: the list as the project holds it, the project's
// imported group addresses, the window to sit over and the callback that takes every new list.
template <class Item>
struct CanListRequest {
  std::vector<Item> items;
  std::vector<KnxGroupAddress> knxGroupAddresses;
  QWidget* parent = nullptr;
  std::function<void(const std::vector<Item>&)> onChanged;
};

using CanSignalsRequest = CanListRequest<CanSignal>;
using CanCommandsRequest = CanListRequest<CanCommand>;

// How the form opens the two dialogs (modally).
struct CanDialogOpeners {
  std::function<void(const CanSignalsRequest&)> signalList;
  std::function<void(const CanCommandsRequest&)> commands;
};

// The CAN port's form of the Server tree ("can-properties"), its "Configure Signals" and "Configure
// Commands" buttons opening the dialogs through `openers` (wired where the form is registered).
ORBISANE_APP_EXPORT forms::PropertyFormFactory canPropertiesForm(CanDialogOpeners openers);

}  // namespace orbisane::views::can
