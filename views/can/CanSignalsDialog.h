#pragma once

#include "orbisane_app_export.h"
#include "views/can/CanPropertiesForm.h"

#include <QDialog>

namespace orbisane::forms {
template <class Item>
class ListForm;
}

namespace orbisane::views::can {

// "CAN Signals": the values the gateway reads out of received frames, in a list with Add, Clone and
// Remove, and the selected signal's form. The dialog works on its own copy of the list and hands the whole
// list to the request's callback after every change; its buttons only close it.
class ORBISANE_APP_EXPORT CanSignalsDialog : public QDialog {
  Q_OBJECT
 public:
  explicit CanSignalsDialog(const CanSignalsRequest& request, QWidget* parent = nullptr);
  ~CanSignalsDialog() override;

  forms::ListForm<CanSignal>& list() const { return *list_; }

  // The list entry of the signal at index (counted from 0): "2 - Voltage", or "Signal 2" unnamed.
  static std::string rowText(const CanSignal& signal, std::size_t index);
  // The copy that Clone appends, made through the signal's JSON: a new id, " copy" after the name,
  // no value id of its own.
  static CanSignal cloned(const CanSignal& source);

 private:
  forms::ListForm<CanSignal>* list_ = nullptr;
};

}  // namespace orbisane::views::can
