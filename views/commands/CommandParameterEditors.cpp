/*
 * Decides which editor a command parameter gets by walking a fixed table of rules, each pairing a
 * key, and sometimes a command, with a function that builds the editor. The functions read the
 * inputs and the working state afresh at each call, so the static table holds no project data. A
 * key that no rule matches falls back to a text field with a hint. Long object and user lists are
 * passed on by pointer, so an editor made from them must not outlive the inputs.
 */
#include "views/commands/CommandParameterEditors.h"

#include <functional>
#include <utility>

#include "models/ModbusDeviceRules.h"

namespace orbisane::views::commands {

namespace {

using Kind = ParameterEditorKind;

ParameterEditor choice(OptionList choices) { return {Kind::Choice, std::move(choices), {}}; }

// The empty entry, then the inputs' own list.
ParameterEditor choiceBefore(std::string emptyText, const OptionList& choices) {
  // Only the empty entry is owned by the editor; the rest is reached through the pointer. The list
  // passed in must therefore be a member of the inputs, not a temporary.
  return {Kind::Choice, {{"", std::move(emptyText)}}, {}, &choices};
}

// The empty entry, then an entry per record: its id with its name.
template <class Record>
OptionList namedRecords(std::string emptyText, const std::vector<Record>& records) {
  OptionList options = {{"", std::move(emptyText)}};
  for (const Record& record : records) {
    // Some record types offer id() and name() as methods, others as plain fields; the choice is
    // made at compile time, so one template serves both.
    if constexpr (requires { record.id(); }) {
      putOption(options, record.id(), record.name());
    } else {
      putOption(options, record.id, record.name);
    }
  }
  return options;
}

// One page list feeds two drop-downs: with popups true only popup pages are kept, with false only
// the others.
OptionList pagesOfKind(std::string emptyText, const std::vector<PageSpec>& pages, bool popups) {
  OptionList options = {{"", std::move(emptyText)}};
  for (const PageSpec& page : pages) {
    if (page.isPopup() == popups) putOption(options, page.id(), page.name());
  }
  return options;
}

// Copies the list, because the shared static one must stay without an empty entry for its other
// readers.
OptionList withEmpty(std::string emptyText, const OptionList& choices) {
  OptionList options = {{"", std::move(emptyText)}};
  options.insert(options.end(), choices.begin(), choices.end());
  return options;
}

// The key is matched exactly. The editor function also gets the command id, so that one rule can
// offer different choices per command.
struct Rule {
  std::string_view key;
  std::string_view command;  // empty: any command
  std::function<ParameterEditor(std::string_view commandId, const CommandPickerInputs&,
                                const CommandPickerState&)>
      editor;
};

// The picker's table of editors, in the order its rules are tried.
const std::vector<Rule>& rules() {
  using I = CommandPickerInputs;
  using S = CommandPickerState;
  // The first match wins, so a rule for any command would hide a later one for the same key. The
  // two "button" rules each name their command and cannot collide.
  static const std::vector<Rule> table = {
      {"groupAddress",
       {},
       [](auto, const I&, const S&) {
         return ParameterEditor{Kind::KnxAddress, {}, "1/1/1"};
       }},
      {"modbusCommandId",
       {},
       [](auto, const I& in, const S&) { return choice(modbusActionOptions(in.modbusDevices, true)); }},
      {"modbusValueId",
       {},
       [](auto, const I& in, const S&) { return choice(modbusActionOptions(in.modbusDevices, false)); }},
      {"hueDeviceId",
       {},
       [](std::string_view id, const I& in, const S&) {
         // The command id is passed along, so the devices offered can depend on the command being
         // edited.
         return choice(hueCommandDeviceOptions(id, in.hueSettings));
       }},
      {"irDeviceId", {}, [](auto, const I& in, const S&) { return choice(irDeviceOptions(in.irSettings)); }},
      {"irButtonId",
       {},
       [](auto, const I& in, const S& s) {
         // The buttons are those of the device now held in the working state, so this list must be
         // built again when "irDeviceId" changes.
         return choice(irButtonOptions(in.irSettings, s.text("irDeviceId")));
       }},
      {"appletvDeviceId",
       {},
       [](auto, const I& in, const S&) { return choice(appletvDeviceOptions(in.appletvSettings)); }},
      {"button", "appletv-button",
       [](auto, const I&, const S&) {
         // The remote's buttons start directly with "Up", so the empty choice that a drop-down
         // needs first is put before them here.
         return choice(withEmpty("Choose a button", appletvRemoteButtonOptions()));
       }},
      {"lutronDeviceId",
       {},
       [](std::string_view id, const I& in, const S&) {
         return choice(lutronDeviceOptions(id, in.lutronSettings));
       }},
      {"button", "lutron-press-button",
       [](auto, const I& in, const S& s) {
         // Reads the chosen device from the state, like the infrared buttons, but under
         // "lutronDeviceId".
         return choice(lutronButtonOptions(in.lutronSettings, s.text("lutronDeviceId")));
       }},
      {"bacnetPointId",
       {},
       [](auto, const I& in, const S&) { return choice(bacnetWritablePointOptions(in.bacnetSettings)); }},
      {"canCommandId",
       {},
       [](auto, const I& in, const S&) {
         return choice(namedRecords("Choose a CAN command", in.canCommands));
       }},
      {"popupId",
       {},
       [](auto, const I& in, const S&) { return choice(pagesOfKind("Choose a popup", in.pages, true)); }},
      {"pageId",
       {},
       [](auto, const I& in, const S&) { return choice(pagesOfKind("Choose a page", in.pages, false)); }},
      {"objectId",
       {},
       [](auto, const I& in, const S&) { return choiceBefore("Choose an object", in.objectChoices); }},
      {"userId",
       {},
       [](auto, const I& in, const S&) { return choiceBefore("Choose a user", in.userChoices); }},
      {"soundId",
       {},
       [](auto, const I&, const S&) {
         return ParameterEditor{Kind::Sound, commandSoundOptions(), {}};
       }},
      {"inputId",
       {},
       [](auto, const I& in, const S&) {
         return choice(namedRecords("Choose a virtual input", in.pickerInputs));
       }},
      {"outputId",
       {},
       [](auto, const I& in, const S&) {
         return choice(namedRecords("Choose a network output", in.networkOutputs));
       }},
  };
  return table;
}

// Keys without a hint of their own show their raw name: "volume" would give "Enter volume".
std::string textHint(std::string_view key) {
  if (key == "clientId") return "The client's device id (gateway console, Clients tab)";
  if (key == "color") return "#FF0000 or 255,0,0 (empty clears the alert)";
  return "Enter " + std::string(key);
}

}  // namespace

// Each entry holds the stored id first and the shown label second. Changing an id would leave
// values already stored under the old one without an entry; a label can change freely.
const OptionList& commandSoundOptions() {
  static const OptionList sounds = {{"classic-bell", "Classic Bell"},
                                    {"ding-dong", "Ding-Dong Chime"},
                                    {"trill", "Trill"},
                                    {"soft-chime", "Soft Chime"},
                                    {"alarm", "Alarm"}};
  return sounds;
}

const OptionList& appletvRemoteButtonOptions() {
  static const OptionList buttons = {
      {"up", "Up"},
      {"down", "Down"},
      {"left", "Left"},
      {"right", "Right"},
      {"select", "Select (OK)"},
      {"menu", "Menu / Back"},
      {"home", "Home (TV button)"},
      {"top-menu", "Top menu"},
      {"play-pause", "Play / Pause"},
      {"play", "Play"},
      {"pause", "Pause"},
      {"stop", "Stop"},
      {"next", "Next"},
      {"previous", "Previous"},
      {"volume-up", "Volume up"},
      {"volume-down", "Volume down"},
      {"channel-up", "Channel up"},
      {"channel-down", "Channel down"},
      {"guide", "Guide"},
      {"power-on", "Power on (wake)"},
      {"power-off", "Power off (sleep)"},
  };
  return buttons;
}

// For example, "button" with "lutron-press-button" passes over the Apple TV rule and lists the
// Lutron device's buttons, while "button" with any other unlisted command ends as a text field
// reading "Enter button".
ParameterEditor parameterEditor(std::string_view key, std::string_view commandId,
                                const CommandPickerInputs& inputs, const CommandPickerState& state) {
  for (const Rule& rule : rules()) {
    if (rule.key == key && (rule.command.empty() || rule.command == commandId))
      return rule.editor(commandId, inputs, state);
  }
  return {Kind::Text, {}, textHint(key)};
}

// Looks at the key alone, so "button" counts for the Apple TV remote as well, although its list is
// the same for every device. A new rule that reads another parameter from the state needs its key
// added here.
bool choicesFollowParameters(std::string_view key) { return key == "irButtonId" || key == "button"; }

std::vector<std::string> editedParameterKeys(const SystemCommandDefinition& command) {
  const bool navigation = isPageNavigationCommand(command.id);
  std::vector<std::string> keys;
  for (const std::string& key : command.parameterKeys) {
    // The two keys are dropped only for page navigation commands; a different command with a
    // "pageId" still gets the page drop-down.
    if (navigation && (key == "functionId" || key == "pageId")) continue;
    keys.push_back(key);
  }
  return keys;
}

}  // namespace orbisane::views::commands
