/*
 * Reads, writes and checks one gate. Reading lets the field table fill the record, then derives
 * the open switch flag and keeps the commands of known buttons only. The control mode decides
 * which buttons count: toJson and problem both go through buttons(), while commands of the other
 * buttons stay in memory.
 */
#include "models/GateConfig.h"

#include <algorithm>

#include "models/TableRecordDefinitions.h"
#include "utils/Text.h"

namespace orbisane {

namespace {
// A mode outside the list falls back to the first one, "toggle".
const GatePulseMode& modeOf(std::string_view value) {
  const auto it = std::find_if(kGatePulseModes.begin(), kGatePulseModes.end(),
                               [&](const GatePulseMode& m) { return m.value == value; });
  return it == kGatePulseModes.end() ? kGatePulseModes.front() : *it;
}

std::string lowerCase(std::string_view text) {
  std::string lower(text);
  // std::tolower needs a value in the unsigned char range, so a negative char must not reach it.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}
}  // namespace

bool GateConfig::isPulseMode(const std::string& value) {
  return std::any_of(kGatePulseModes.begin(), kGatePulseModes.end(),
                     [&](const GatePulseMode& m) { return m.value == value; });
}

GateConfig GateConfig::fromJson(const Json& map) {
  // An "autoClose" that is not an object counts as an empty one.
  if (map.is_object() && map.contains("autoClose") && !map["autoClose"].is_object() &&
      !map["autoClose"].is_null()) {
    Json withoutAutoClose = map;
    withoutAutoClose.erase("autoClose");
    return fromJson(withoutAutoClose);
  }
  GateConfig gate = TableRecord::fromJson(map);
  const bool openSwitch = map.is_object() && map.contains("openInput") && map["openInput"].is_object();
  gate = gate.with(&GateConfig::hasOpenSwitch, openSwitch);
  // Rebuilt from the four button names, which drops commands stored under any other name.
  RecordsByKey<GateCommand> buttons;
  for (const GateButton& button : kGateButtons) {
    if (const GateCommand* command = gate.commands().find(button.name)) {
      buttons = buttons.with(button.name, *command);
    }
  }
  return gate.with(&GateConfig::commands, std::move(buttons));
}

Json GateConfig::toJson() const {
  Json map = TableRecord::toJson();
  if (!hasOpenSwitch()) map.erase("openInput");
  Json written = Json::object();
  // A "toggle" gate that also holds an "open" command writes "toggle" alone, so the other is gone
  // after the next read.
  for (std::string_view button : buttons()) written[std::string(button)] = commandFor(button).toJson();
  map["commands"] = std::move(written);
  return map;
}

std::string GateConfig::displayName() const {
  std::string trimmed = text::trim(name());
  return trimmed.empty() ? "Gate" : trimmed;
}

GateCommand GateConfig::commandFor(std::string_view button) const {
  const GateCommand* command = commands().find(button);
  return command ? *command : GateCommand{};
}

std::vector<std::string_view> GateConfig::buttons() const {
  std::vector<std::string_view> list;
  for (std::string_view button : modeOf(pulseMode()).buttons) {
    if (!button.empty()) list.push_back(button);
  }
  return list;
}

// Limit switches are reported first, one at a time; missing buttons are gathered into one
// sentence, such as "Not set: open pulse, close pulse."
std::string GateConfig::problem() const {
  if (!closedInput().isSet()) return "The closed limit switch is not set.";
  if (hasOpenSwitch() && !openInput().isSet()) return "The open limit switch is not set.";
  std::string missing;
  for (std::string_view button : buttons()) {
    if (commandFor(button).isSet()) continue;
    // The result is used unchecked, so each button named in kGatePulseModes needs its row in
    // kGateButtons.
    const auto it = std::find_if(kGateButtons.begin(), kGateButtons.end(),
                                 [&](const GateButton& b) { return b.name == button; });
    missing += (missing.empty() ? "" : ", ") + lowerCase(it->label);
  }
  return missing.empty() ? "" : "Not set: " + missing + ".";
}

template class TableRecord<GateConfig, UnknownKeys::KeptAfter>;

}  // namespace orbisane
