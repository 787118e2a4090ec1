#pragma once

#include <string>

#include "orbisane_app_export.h"
#include "views/forms/ListDialog.h"
#include "views/netio/NetworkIoGatewayPropertiesForm.h"

namespace orbisane::views::netio {

// "Network Output": the gateway's network outputs in a list with Add and Remove (no clone, no
// reordering), and the selected output's form, the same fourteen rows for every command type. The
// dialog works on its own copy of the list and hands the whole list to the request's callback after
// every change; its buttons only close it.
class ORBISANE_APP_EXPORT NetworkOutputsDialog : public forms::ListDialog<NetworkOutput> {
  Q_OBJECT
 public:
  explicit NetworkOutputsDialog(const NetworkOutputsRequest& request, QWidget* parent = nullptr);

  // The list entry of the output at index (counted from 0): "2 - Gate", "2 - Network command" unnamed.
  static std::string rowText(const NetworkOutput& output, std::size_t index);
};

}  // namespace orbisane::views::netio
