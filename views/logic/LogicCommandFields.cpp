#include <cctype>

#include "data/SystemCommandCatalogue.h"
#include "models/EngineBlockHolders.h"
#include "utils/JsonInput.h"
#include "views/commands/CommandParameterEditors.h"
#include "views/forms/Controls.h"
#include "views/forms/FormBuilder.h"
#include "views/logic/LogicConfigControls.h"
#include "views/logic/LogicConfigSources.h"
#include "views/logic/LogicConfigTables.h"

// The "Command" block's command and its parameters. The parameters are kept as the text of a JSON
// object under "commandParameters"; every parameter field decodes it, sets its own key to the text
// the user gave and writes the object back as compact JSON text, keeping every other key.
namespace orbisane::views::logic {

namespace {

using N = LogicNode;
using Sources = LogicConfigSources;

constexpr const char* kFirstCommand = "knx-send-bit-dpt-1";

std::string commandIdOf(const N& node) {
  const Json stored = configValueOf(node, "commandId");
  return stored.is_string() ? stored.get<std::string>() : kFirstCommand;
}

// The stored parameters text; "{}" while there is none.
std::string parametersTextOf(const N& node) {
  const Json stored = configValueOf(node, "commandParameters");
  if (stored.is_null()) return "{}";
  return stored.is_string() ? stored.get<std::string>() : stored.dump();
}

// The stored parameters when their text is a JSON object; null otherwise. The text may have been
// pasted from anywhere: it is read as outside text, so that a value nested too deep to be shown is
// no object here (the box keeps it) and a huge one is read in linear time.
Json decodedParameters(const N& node) {
  Json decoded = parseJsonInputOrDiscarded(parametersTextOf(node));
  return decoded.is_object() ? decoded : Json();
}

// A parameter's value as its field shows it: a text as it is, nothing as the empty text, any other
// value in its JSON form.
std::string parameterText(const Json& parameters, const std::string& key) {
  const auto found = parameters.find(key);
  if (found == parameters.end() || found->is_null()) return {};
  return found->is_string() ? found->get<std::string>() : found->dump();
}

// The block with the parameter set to the text: every other key kept in its place, a new key last.
N withParameter(const N& node, const std::string& key, const Json& value) {
  Json parameters = decodedParameters(node);
  if (parameters.is_null()) parameters = Json::object();
  parameters[key] = value.is_string() ? value : Json(std::string());
  return withConfigPatch(node, Json{{"commandParameters", parameters.dump()}});
}

// "groupAddress" gives "Group address", "irButtonId" "Ir button id".
std::string captionOf(const std::string& key) {
  std::string caption;
  for (const char c : key) {
    if (std::isupper(static_cast<unsigned char>(c))) {
      caption += ' ';
      caption += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    } else {
      caption += c;
    }
  }
  if (!caption.empty()) caption[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(caption[0])));
  return caption;
}

OptionList commandOptions() {
  OptionList options;
  for (const SystemCommandCategory& category : systemCommandCategories()) {
    for (const SystemCommandDefinition& command : systemCommandDefinitions()) {
      if (command.category == category.id)
        options.emplace_back(command.id, category.title + ": " + command.title);
    }
  }
  return options;
}

// A fresh parameters text of the command: each of its keys with the empty text, in its order.
std::string freshParameters(const std::string& commandId) {
  Json parameters = Json::object();
  if (const SystemCommandDefinition* command = getSystemCommandDefinition(commandId)) {
    for (const std::string& key : command->parameterKeys) parameters[key] = "";
  }
  return parameters.dump();
}

ConfigRow commandRow() {
  static const OptionList options = commandOptions();
  ConfigRow row = configDropdownRow("Command", "commandId", kFirstCommand, options);
  row.write = [](const N& node, const Json& value) {
    const std::string id = value.is_string() ? value.get<std::string>() : std::string(kFirstCommand);
    return withConfigPatch(node, Json{{"commandId", id}, {"commandParameters", freshParameters(id)}});
  };
  return row;
}

// The options of a picker of the key, or none when the key takes a text or KNX field.
std::optional<OptionList> pickerOptions(const std::string& key, const std::string& commandId,
                                        const Json& parameters, const Sources& sources) {
  const EngineBlockHolders& e = *sources.engines;
  if (key == "hueDeviceId") return hueCommandDeviceOptions(commandId, e.hue);
  if (key == "bacnetPointId") return bacnetWritablePointOptions(e.bacnet);
  if (key == "lutronDeviceId") return lutronDeviceOptions(commandId, e.lutron);
  if (key == "appletvDeviceId") return appletvDeviceOptions(e.appletv);
  if (key == "irDeviceId") return irDeviceOptions(e.ir);
  if (key == "irButtonId") return irButtonOptions(e.ir, parameterText(parameters, "irDeviceId"));
  if (key == "button" && commandId == "lutron-press-button")
    return lutronButtonOptions(e.lutron, parameterText(parameters, "lutronDeviceId"));
  if (key == "button" && commandId == "appletv-button") {
    OptionList options = {{"", "Choose a button"}};
    const OptionList& buttons = commands::appletvRemoteButtonOptions();
    options.insert(options.end(), buttons.begin(), buttons.end());
    return options;
  }
  return std::nullopt;
}

forms::Control parameterControl(const std::string& key, const std::string& commandId, const Json& parameters,
                                const Sources& sources) {
  if (key == "groupAddress") return logicKnxAddressField(sources.knxAddresses);
  if (const std::optional<OptionList> options = pickerOptions(key, commandId, parameters, sources))
    return forms::dropdown(optionsOf(*options), {}, forms::EmptyStored::UnlistedShownAsFirst);
  return logicTextField();
}

ConfigRow parameterRow(const std::string& key, const std::string& commandId, const Json& parameters,
                       const Sources& sources) {
  ConfigRow row;
  row.info.key = key;
  row.info.name = "parameter-" + forms::kebabCase(key);
  row.info.caption = captionOf(key);
  row.info.control = parameterControl(key, commandId, parameters, sources);
  row.read = [key](const N& node) {
    const Json decoded = decodedParameters(node);
    return Json(decoded.is_null() ? std::string() : parameterText(decoded, key));
  };
  row.write = [key](const N& node, const Json& value) { return withParameter(node, key, value); };
  row.edits = [](const N&, const N& next) {
    return FieldEdits{FieldEdit{"commandParameters", configValueOf(next, "commandParameters")}};
  };
  return row;
}

ConfigRow parametersTextRow() {
  ConfigRow row = configTextRow("Command parameters", "commandParameters", "{}", "", 4);
  row.read = [](const N& node) { return Json(parametersTextOf(node)); };
  return row;
}

}  // namespace

ConfigTable commandFields(const LogicNode& node, const LogicConfigSources& sources) {
  ConfigTable rows = {commandRow()};
  const std::string commandId = commandIdOf(node);
  const SystemCommandDefinition* command = getSystemCommandDefinition(commandId);
  const Json parameters = decodedParameters(node);
  if (command == nullptr || command->parameterKeys.empty() || parameters.is_null()) {
    rows.push_back(parametersTextRow());
    return rows;
  }
  for (const std::string& key : command->parameterKeys)
    rows.push_back(parameterRow(key, commandId, parameters, sources));
  return rows;
}

std::string commandFieldSetKey(const LogicNode& node) {
  const Json parameters = decodedParameters(node);
  if (parameters.is_null()) return commandIdOf(node) + "/text";
  return commandIdOf(node) + "/" + parameterText(parameters, "lutronDeviceId") + "/" +
         parameterText(parameters, "irDeviceId");
}

}  // namespace orbisane::views::logic
