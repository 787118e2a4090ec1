// Where the history recorder's form is registered: its Configure Recorded Values button opens the
// recorded values editor modally.
#include "views/forms/PropertyFormRegistry.h"
#include "views/utility/HistoryChannelsDialog.h"
#include "views/utility/HistoryRecorderPropertiesForm.h"

namespace orbisane::views::utility {

namespace {

void openChannels(const ConfigureListRequest<RecorderChannel>& request) {
  HistoryChannelsDialog dialog(request, request.parent);
  dialog.exec();
}

const bool registered =
    forms::registerPropertyForm("HistoryRecorderPropertiesForm", historyRecorderPropertiesForm(openChannels));

}  // namespace

}  // namespace orbisane::views::utility
