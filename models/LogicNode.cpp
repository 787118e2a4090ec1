#include "models/LogicNode.h"

#include "core/Identifiers.h"
#include "data/LogicBlockCatalogue.h"
#include "models/TableRecordDefinitions.h"

namespace orbisane {

namespace {

constexpr double kSlotPitchX = 220;
constexpr double kSlotPitchY = 130;
constexpr double kFirstSlotX = 120;
constexpr double kFirstSlotY = 100;
constexpr int kSlotsPerRow = 4;

std::string defaultOutputSending(std::string_view category) {
  return category == "counter" ? "on-update" : "on-change";
}

std::string_view firstTypeOf(std::string_view category) {
  const LogicCategory* own = findLogicCategory(category);
  return own ? own->types.front() : logicCategories().front().types.front();
}

std::string groupAddressOf(const LogicNode& node) {
  const auto it = node.config.values.find("groupAddress");
  return it != node.config.values.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

std::string createLogicId() { return makeIdentifier("logic"); }

LogicNode LogicNode::fromJson(const Json& map) {
  LogicNode node = TableRecord::fromJson(map);
  const JsonFields stored(map);
  if (findLogicCategory(node.category) == nullptr) node.category = "trigger";
  if (!logicCategoryHasType(node.category, node.type)) node.type = firstTypeOf(node.category);
  if (node.name.empty() || stored.value("name") == nullptr) node.name = node.type;
  if (stored.value("gateEnabled") == nullptr)
    node.gateEnabled = getDefaultGateEnabled(node.category, node.type);
  if (stored.value("inputCount") == nullptr) node.inputCount = getDefaultInputCount(node.category, node.type);
  if (stored.value("outputSending") == nullptr) node.outputSending = defaultOutputSending(node.category);
  if (stored.value("triggerOnInput") == nullptr) node.triggerOnInput = node.category == "action";
  node.config = node.config.over(getDefaultConfig(node.category, node.type));
  return node;
}

LogicNode createLogicNode(std::string_view category, int index) {
  LogicNode node;
  node.id = createLogicId();
  node.category = std::string(category);
  node.type = std::string(firstTypeOf(category));
  node.name = node.type;
  node.x = (index % kSlotsPerRow) * kSlotPitchX + kFirstSlotX;
  node.y = (index / kSlotsPerRow) * kSlotPitchY + kFirstSlotY;
  node.gateEnabled = getDefaultGateEnabled(node.category, node.type);
  node.inputCount = getDefaultInputCount(node.category, node.type);
  node.config = LogicConfig{getDefaultConfig(node.category, node.type)};
  node.outputSending = defaultOutputSending(category);
  node.triggerOnInput = category == "action";
  return node;
}

std::string getLogicNodeDisplayLabel(const LogicNode& node) {
  return node.name.empty() ? node.type : node.name;
}

std::string getLogicNodeTechnicalLabel(const LogicNode& node) {
  const std::string address = groupAddressOf(node);
  const bool knxInput = node.category == "input" && node.type == "KNX Input";
  const bool knxBlock =
      knxInput || (node.category == "trigger" && node.type == "KNX Telegram") ||
      (node.category == "action" && (node.type == "KNX Write" || node.type == "KNX Output"));
  if (!knxBlock) return node.type;
  if (!address.empty()) return "GA " + address;
  return knxInput ? "Set KNX Group" : node.type;
}

std::vector<std::string> logicInputPortLabels(const LogicNode& node, int count) {
  return logicPortCaptions(node.type, count);
}

template class TableRecord<LogicNode, UnknownKeys::KeptAfter>;

}  // namespace orbisane
