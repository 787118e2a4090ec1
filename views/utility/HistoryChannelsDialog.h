#pragma once

#include <string>

#include "orbisane_app_export.h"
#include "views/forms/ListDialog.h"
#include "views/utility/ConfigureListButtonForm.h"

namespace orbisane::views::utility {

// "History Recorder Values": the recorded values in a list with add, clone (right after its source,
// named with " Copy"), remove (the value now at its place selected) and moves, and the selected
// value's form. The dialog works on its own copy of the list and hands the whole list to the
// request's callback after every change; its buttons only close it. Each value keeps its form, and
// what was typed in it, while the dialog is open.
class ORBISANE_APP_EXPORT HistoryChannelsDialog : public forms::ListDialog<RecorderChannel> {
  Q_OBJECT
 public:
  explicit HistoryChannelsDialog(const ConfigureListRequest<RecorderChannel>& request,
                                 QWidget* parent = nullptr);
};

// "2 - Boiler flow", or "2 - Recorded value" for a value without a name.
ORBISANE_APP_EXPORT std::string historyChannelRowText(const RecorderChannel& channel, std::size_t index);

// The copy of a recorded value made through its JSON form: an id of its own and its name (or
// "Recorded value") followed by " Copy".
ORBISANE_APP_EXPORT RecorderChannel historyChannelCopy(const RecorderChannel& source,
                                                       const std::vector<RecorderChannel>& channels);

}  // namespace orbisane::views::utility
