// Where the IR Control form is registered: its button opens the IR dialog modally.
#include "views/forms/PropertyFormRegistry.h"
#include "views/ir/IrDialog.h"
#include "views/ir/IrPropertiesForm.h"

namespace orbisane::views::ir {

namespace {

void openDialog(const IrDialogRequest& request) {
  IrDialog dialog(request, request.parent);
  dialog.exec();
}

const bool registered = forms::registerPropertyForm("IrPropertiesForm", irPropertiesForm(openDialog));

}  // namespace

}  // namespace orbisane::views::ir
