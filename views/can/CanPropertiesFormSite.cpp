// Where the CAN port's form is registered, with the dialogs its two list buttons open.
#include "views/can/CanPropertiesForm.h"
#include "views/forms/PropertyFormRegistry.h"

namespace orbisane::views::can {

namespace {

const bool registered = forms::registerPropertyForm("CanPropertiesForm", canPropertiesForm({}));

}  // namespace

}  // namespace orbisane::views::can
