#pragma once

#include "orbisane_app_export.h"
#include "views/can/CanListDialog.h"

namespace orbisane::views::can {

// "CAN Signals": the values the gateway reads out of received frames, in a list with Add, Clone and
// Remove, and the selected signal's form. The dialog works on its own copy of the list and hands the whole
// list to the request's callback after every change; its buttons only close it.
class ORBISANE_APP_EXPORT CanSignalsDialog : public CanListDialog<CanSignal> {
  Q_OBJECT
 public:
  explicit CanSignalsDialog(const CanSignalsRequest& request, QWidget* parent = nullptr);

  // The list entry of the signal at index (counted from 0): "2 - Voltage", or "Signal 2" unnamed.
  static std::string rowText(const CanSignal& signal, std::size_t index);
  // The copy that Clone appends, made through the signal's JSON: a new id, " copy" after the name,
  // no value id of its own.
  static CanSignal cloned(const CanSignal& source);
};

}  // namespace orbisane::views::can
