#pragma once

#include "orbisane_app_export.h"
#include "views/can/CanListDialog.h"

namespace orbisane::views::can {

// "CAN Commands": the frames the gateway may send, in a list with Add, Clone and Remove, and the
// selected command's form. The dialog works on its own copy of the list and hands the whole list to
// the request's callback after every change; its buttons only close it.
class ORBISANE_APP_EXPORT CanCommandsDialog : public CanListDialog<CanCommand> {
  Q_OBJECT
 public:
  explicit CanCommandsDialog(const CanCommandsRequest& request, QWidget* parent = nullptr);

  // The list entry of the command at index (counted from 0): "2 - Start", or "Command 2" unnamed.
  static std::string rowText(const CanCommand& command, std::size_t index);
  // The copy that Clone appends: a new id, " copy" after the name, no trigger address.
  static CanCommand cloned(const CanCommand& source);
};

}  // namespace orbisane::views::can
