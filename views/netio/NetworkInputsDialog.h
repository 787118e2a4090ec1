#pragma once

#include <memory>

#include "orbisane_app_export.h"
#include "views/forms/ListDialog.h"
#include "views/netio/NetworkIoGatewayPropertiesForm.h"

namespace orbisane::views::netio {

class DataFormatDialog;

// "Virtual Inputs Editor": the gateway's virtual inputs in a list with Add, Clone, Remove, Up and
// Down, and the selected input's form, from which the data-format dialog opens. The dialog works on
// its own copy of the list and hands the whole list to the request's callback after every change;
// its buttons only close it. Each input keeps its form, and so what was typed in it, while the dialog
// is open.
class ORBISANE_APP_EXPORT NetworkInputsDialog : public forms::ListDialog<NetworkInput> {
  Q_OBJECT
 public:
  explicit NetworkInputsDialog(const NetworkInputsRequest& request, QWidget* parent = nullptr);
  ~NetworkInputsDialog() override;

  // The data-format dialog of the selected input, not yet shown (none without a selection); what it
  // hands back replaces that input and reaches the owner at once.
  std::unique_ptr<DataFormatDialog> formatDialog();

 private:
  void openFormat();
  void replaceInput(std::size_t place, const NetworkInput& next);

  std::function<void(const std::vector<NetworkInput>&)> onChanged_;
};

}  // namespace orbisane::views::netio
