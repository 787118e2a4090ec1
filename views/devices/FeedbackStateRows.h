#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/Json.h"
#include "models/ClipartCatalogue.h"
#include "models/CommandPickRequest.h"
#include "views/forms/FormTable.h"

class QWidget;

// The form of one feedback state in the states editor: its rows over the state's JSON map, each
// writing its key through the editor's patch rule (feedback_states::patchedState).
namespace orbisane::views::devices {

// What the state form asks of the dialog it stands in.
struct StateFormServices {
  // Opens the system command picker over a state's command; each change it reports is applied while
  // the picker is open (an empty id, as its own Clear reports, clears the command).
  OpenCommandPicker pickCommand;
  // Opens the clipart gallery with the current picture marked; the chosen image, or none.
  std::function<std::optional<ClipartSelection>(const CurrentPicture& current, QWidget* parent)> chooseImage;
  // The id of the state the editor has selected now (a picker report for another state is dropped).
  std::function<std::optional<std::string>()> selectedId;
};

// The six font families of a state's own font.
std::vector<std::string> stateFontFamilies();

// The command row's text: the catalogue title of "systemCommandId", else the trimmed "command",
// else none.
std::optional<std::string> stateCommandText(const Json& state);

forms::FormTable<Json> feedbackStateForm(const StateFormServices& services);

}  // namespace orbisane::views::devices
