// Where the value store's form is registered: its Configure Values button opens the stored values
// editor modally.
#include "views/forms/PropertyFormRegistry.h"
#include "views/utility/StoredValuesDialog.h"
#include "views/utility/ValueStorePropertiesForm.h"

namespace orbisane::views::utility {

namespace {

void openValues(const ConfigureListRequest<StoredValue>& request) {
  StoredValuesDialog dialog(request, request.parent);
  dialog.exec();
}

const bool registered =
    forms::registerPropertyForm("ValueStorePropertiesForm", valueStorePropertiesForm(openValues));

}  // namespace

}  // namespace orbisane::views::utility
