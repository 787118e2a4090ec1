// Where the Logic Studio's form is registered: its Configure button opens the dialog modally.
#include "views/forms/PropertyFormRegistry.h"
#include "views/logic/LogicStudioDialog.h"
#include "views/logic/LogicStudioPropertiesForm.h"

namespace orbisane::views::logic {

namespace {

void openLogicStudio(const LogicStudioRequest& request) {
  LogicStudioDialog dialog(request, request.parent);
  dialog.exec();
}

const bool registered =
    forms::registerPropertyForm("LogicStudioPropertiesForm", logicStudioPropertiesForm(openLogicStudio));

}  // namespace

}  // namespace orbisane::views::logic
