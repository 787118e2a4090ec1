#pragma once

#include <optional>
#include <string>

#include <QDialog>

#include "orbisane_app_export.h"
#include "views/utility/ConfigureListButtonForm.h"

namespace orbisane::forms {
template <class Item>
class ListForm;
}

namespace orbisane::views::utility {

// "History Recorder Values": the recorded values in a list with add, clone (right after its source,
// named with " Copy"), remove (the value now at its place selected) and moves, and the selected
// value's form. The dialog works on its own copy of the list and hands the whole list to the
// request's callback after every change; its buttons only close it. Each value keeps its form, and
// what was typed in it, while the dialog is open.
class ORBISANE_APP_EXPORT HistoryChannelsDialog : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kWidth = 1080;
  static constexpr int kHeight = 760;
  static constexpr int kListWidth = 280;

  explicit HistoryChannelsDialog(const ConfigureListRequest<RecorderChannel>& request,
                                 QWidget* parent = nullptr);
  ~HistoryChannelsDialog() override;

  forms::ListForm<RecorderChannel>& list() const { return *list_; }
  std::optional<std::string> selectedId() const;

 private:
  forms::ListForm<RecorderChannel>* list_ = nullptr;
};

// "2 - Boiler flow", or "2 - Recorded value" for a value without a name.
ORBISANE_APP_EXPORT std::string historyChannelRowText(const RecorderChannel& channel, std::size_t index);

// The copy of a recorded value made through its JSON form: an id of its own and its name (or
// "Recorded value") followed by " Copy".
ORBISANE_APP_EXPORT RecorderChannel historyChannelCopy(const RecorderChannel& source,
                                                       const std::vector<RecorderChannel>& channels);

}  // namespace orbisane::views::utility
