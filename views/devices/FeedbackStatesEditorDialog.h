#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Json.h"
#include "models/FeedbackStates.h"
#include "orbisane_app_export.h"
#include "views/devices/FeedbackStateRows.h"
#include "views/forms/ListDialog.h"

namespace orbisane::views::devices {

// The "States Editor" of a state action: its feedback states in a list with Add, Clone, Remove (only
// above two states), Up and Down, and the selected state's form. The dialog works on its own copy of
// the states and hands the whole list to onChange after every change (selecting a state changes
// nothing); the close icon and OK only close it. The command picker and the clipart gallery are
// reached through the services, so that the dialog holds no catalogue inputs of its own.
class ORBISANE_APP_EXPORT FeedbackStatesEditorDialog : public forms::ListDialog<Json> {
  Q_OBJECT
 public:
  using Change = std::function<void(const std::vector<Json>& states)>;

  struct Services {
    StateFormServices form;                   // its selectedId is the dialog's own
    feedback_states::MicrosecondClock clock;  // none: the system clock
  };

  FeedbackStatesEditorDialog(std::vector<Json> states, Change onChange, Services services,
                             QWidget* parent = nullptr);
  ~FeedbackStatesEditorDialog() override;

  // The id of the selected state; none while nothing is selected.
  std::optional<std::string> selectedId() const;

 private:
  Services services_;
};

}  // namespace orbisane::views::devices
