/*
 * Builds blocks that fit the catalogue, either read from JSON or new, and derives their captions.
 * Both ways lead to a (category, type) pair, which then decides the gate, input count, settings
 * and sending defaults. The reader therefore has to repair the pair before it fills anything in
 * from it. Ids come from createLogicId, which the wires and Logic Functions use as well.
 */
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
  // An unknown category yields the first type of the catalogue's first category.
  return own ? own->types.front() : logicCategories().front().types.front();
}

std::string groupAddressOf(const LogicNode& node) {
  const Json& values = node.config().values;
  const auto it = values.find("groupAddress");
  // An address stored as anything but text counts as none.
  return it != values.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

std::string createLogicId() { return makeIdentifier("logic"); }

LogicNode LogicNode::fromJson(const Json& map) {
  using R = LogicNode;
  LogicNode node = TableRecord::fromJson(map);
  // Once the record is read, a missing value looks like a stored default, so the original map is
  // consulted to tell the two apart.
  const JsonFields stored(map);
  // The category is settled before the type, because the type is checked against it and may be
  // replaced by that category's first type.
  if (findLogicCategory(node.category()) == nullptr) node = node.with(&R::category, "trigger");
  if (!logicCategoryHasType(node.category(), node.type()))
    node = node.with(&R::type, std::string(firstTypeOf(node.category())));
  const std::string category = node.category();
  const std::string type = node.type();
  // A missing name reads as the field's default "Sheet Input" rather than as empty, hence the
  // second test. It must follow the type repair to pick up the final type.
  if (node.name().empty() || stored.value("name") == nullptr) node = node.with(&R::name, type);
  if (stored.value("gateEnabled") == nullptr)
    node = node.with(&R::gateEnabled, getDefaultGateEnabled(category, type));
  if (stored.value("inputCount") == nullptr)
    node = node.with(&R::inputCount, getDefaultInputCount(category, type));
  if (stored.value("outputSending") == nullptr)
    node = node.with(&R::outputSending, defaultOutputSending(category));
  if (stored.value("triggerOnInput") == nullptr) node = node.with(&R::triggerOnInput, category == "action");
  // The stored settings are laid over the defaults, so stored values win and keys unknown to the
  // defaults survive.
  return node.with(&R::config, node.config().over(getDefaultConfig(category, type)));
}

LogicNode createLogicNode(std::string_view category, int index) {
  using R = LogicNode;
  const std::string type(firstTypeOf(category));
  // The slot comes from the remainder and the whole quotient by 4: index 5 is column 1, row 1, so
  // x = 220 + 120 = 340 and y = 130 + 100 = 230.
  return LogicNode{}
      .with(&R::id, createLogicId())
      .with(&R::category, std::string(category))
      .with(&R::type, type)
      .with(&R::name, type)
      .with(&R::x, (index % kSlotsPerRow) * kSlotPitchX + kFirstSlotX)
      .with(&R::y, (index / kSlotsPerRow) * kSlotPitchY + kFirstSlotY)
      .with(&R::gateEnabled, getDefaultGateEnabled(category, type))
      .with(&R::inputCount, getDefaultInputCount(category, type))
      .with(&R::config, LogicConfig{getDefaultConfig(category, type)})
      .with(&R::outputSending, defaultOutputSending(category))
      .with(&R::triggerOnInput, category == "action");
}

std::string getLogicNodeDisplayLabel(const LogicNode& node) {
  return node.name().empty() ? node.type() : node.name();
}

std::string getLogicNodeTechnicalLabel(const LogicNode& node) {
  const std::string address = groupAddressOf(node);
  const std::string& category = node.category();
  const std::string& type = node.type();
  const bool knxInput = category == "input" && type == "KNX Input";
  const bool knxBlock = knxInput || (category == "trigger" && type == "KNX Telegram") ||
                        (category == "action" && (type == "KNX Write" || type == "KNX Output"));
  // A groupAddress in the settings of any other block is ignored.
  if (!knxBlock) return type;
  if (!address.empty()) return "GA " + address;
  return knxInput ? "Set KNX Group" : type;
}

std::vector<std::string> logicInputPortLabels(const LogicNode& node, int count) {
  return logicPortCaptions(node.type(), count);
}

template class TableRecord<LogicNode, UnknownKeys::KeptAfter>;

}  // namespace orbisane
