// Where the Lutron engine's form is registered: its devices button opens the devices dialog modally,
// with the platform's file dialog and the processor read as the sources of its imports.
#include "views/forms/PropertyFormRegistry.h"
#include "views/lutron/LutronDialog.h"
#include "views/lutron/LutronPropertiesForm.h"

namespace orbisane::views::lutron {

namespace {

void openDialog(const LutronDialogRequest& request) {
  LutronDialog dialog(request, LutronSources::standard(), request.parent);
  dialog.exec();
}

const bool registered = forms::registerPropertyForm("LutronPropertiesForm", lutronPropertiesForm(openDialog));

}  // namespace

}  // namespace orbisane::views::lutron
