#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/SystemCommandCatalogue.h"
#include "models/CommandPickerState.h"
#include "models/OptionList.h"
#include "orbisane_app_export.h"
#include "views/commands/CommandPickerInputs.h"

// Which editor the command picker shows for a parameter key, with its choices: the first rule of the
// picker's table that the key (and for "button" and "pageId" the command) matches decides.
namespace orbisane::views::commands {

enum class ParameterEditorKind {
  KnxAddress,  // the KNX address field with the imported group addresses
  Choice,      // a drop-down whose first entry is the empty choice
  Sound,       // the sounds' drop-down: no empty entry, "alarm" shown for another value
  Text,        // a text field with a hint
};

struct ParameterEditor {
  ParameterEditorKind kind = ParameterEditorKind::Text;
  OptionList choices;  // Choice and Sound, first entry first
  std::string hint;    // KnxAddress and Text
  // Choice: the entries after `choices`, a list of the inputs themselves (the objects and users, which
  // may be many), not copied; it lives as long as the inputs.
  const OptionList* more = nullptr;
};

// The five sounds of "soundId" and the 21 remote buttons of "appletv-button", in order.
ORBISANE_APP_EXPORT const OptionList& commandSoundOptions();
ORBISANE_APP_EXPORT const OptionList& appletvRemoteButtonOptions();

// The editor of the key for the selected command; the button lists follow the working device.
ORBISANE_APP_EXPORT ParameterEditor parameterEditor(std::string_view key, std::string_view commandId,
                                                    const CommandPickerInputs& inputs,
                                                    const CommandPickerState& state);
// Whether the choices of the key's editor follow another parameter (the buttons of a chosen device).
ORBISANE_APP_EXPORT bool choicesFollowParameters(std::string_view key);

// The keys the picker shows an editor for, in the catalogue's order: every parameter key of the
// command, "functionId" and "pageId" of the two page navigation commands left out (the page
// navigation editor edits them).
ORBISANE_APP_EXPORT std::vector<std::string> editedParameterKeys(const SystemCommandDefinition& command);

}  // namespace orbisane::views::commands
