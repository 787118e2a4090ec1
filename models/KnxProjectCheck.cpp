/*
 * Checks the group addresses a project uses against the imported list. The imported records are
 * first indexed by address text, and the uses in objects and enabled logic sheets are gathered
 * into one flat list. That list has to be complete before any use is judged, because an address
 * counts as internal when one use writes it and another reads it. Each use then gives at most one
 * finding, and the findings are sorted and split into reported and skipped ones. The indexes point
 * into the caller's vectors, so those must stay unchanged while the check runs.
 */
#include "models/KnxProjectCheck.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string_view>

#include "models/KnxDataTypes.h"
#include "models/KnxFieldTable.h"
#include "utils/JsonInput.h"
#include "utils/KnxCsvReader.h"
#include "utils/Text.h"

namespace orbisane {

namespace {

// Goes into the skip key as the field label, for object commands and Command blocks alike, so a
// changed text no longer matches keys made with the old one.
constexpr std::string_view kCommandField = "Command Group Address";

// One place in the project that uses a group address.
struct AddressUse {
  std::string where;
  std::string field;
  std::string address;  // trimmed, not empty
  // Main types the place accepts; empty means that no type is known and the type is not checked.
  KnxMainTypes expected;
  std::optional<std::string> objectId;
  bool sends = false;  // the project writes to this address (a KNX command or an output block)
};

using Uses = std::vector<AddressUse>;

// The text of a key of a map trimmed; empty when the key is missing or holds no text.
std::string trimmedText(const Json& map, std::string_view key) {
  if (!map.is_object()) return {};
  const auto found = map.find(key);
  return found != map.end() && found->is_string() ? text::trim(found->get<std::string>()) : std::string();
}

bool isKnxCommand(const Json& commandId) {
  return commandId.is_string() && text::startsWith(commandId.get<std::string>(), "knx-");
}

// ---- The places ---------------------------------------------------------------------------------

class Places {
 public:
  Places(const std::vector<PageSpec>& pages, const std::vector<PanelSpec>& panels) {
    // Stores pointers to the vector elements, not copies. When two pages share an id, the later
    // one replaces the earlier.
    for (const PageSpec& page : pages) pages_[page.id()] = &page;
    for (const PanelSpec& panel : panels) panels_[panel.id()] = &panel;
  }

  // Panel > page > label (the type when the label is blank); a missing page or panel only shortens it.
  std::string of(const SmartObject& object) const {
    std::string place;
    // The panel is reached only through the page. With both found the result is like "Hall > Home
    // > Lamp", without the panel "Home > Lamp", and without the page just "Lamp".
    if (const PageSpec* page = find(pages_, object.pageId)) {
      if (const PanelSpec* panel = find(panels_, page->panelId())) place = panel->name() + " > ";
      place += page->name() + " > ";
    }
    const std::string label = text::trim(object.label);
    return place + (label.empty() ? object.type : label);
  }

 private:
  template <class Spec>
  static const Spec* find(const std::map<std::string, const Spec*>& index, const std::string& id) {
    const auto found = index.find(id);
    return found != index.end() ? found->second : nullptr;
  }

  std::map<std::string, const PageSpec*> pages_;
  std::map<std::string, const PanelSpec*> panels_;
};

// ---- Collecting the uses --------------------------------------------------------------------------

bool isKnxObject(const Json& properties) {
  const auto found = properties.find("protocol");
  // A missing or null protocol counts as KNX, so such objects are checked too; any other value
  // must be exactly "KNX".
  if (found == properties.end() || found->is_null()) return true;
  return found->is_string() && found->get<std::string>() == "KNX";
}

// Takes the types either from the object alone or from the field table. In the second case the
// stored types may be added without repeats: table types {1} and stored types {1, 5} give {1, 5},
// in the order the error message later lists them.
KnxMainTypes expectedTypes(const KnxAddressField& field, const Json& properties) {
  if (field.typeFromObject) return dataTypeOf(properties);
  KnxMainTypes types = field.mainTypes;
  if (field.alsoStoredType) {
    for (long long own : storedDataTypeOf(properties)) {
      if (std::find(types.begin(), types.end(), own) == types.end()) types.push_back(own);
    }
  }
  return types;
}

void collectObjectFields(const SmartObject& object, const std::string& where, Uses& uses) {
  const Json& properties = *object.properties;
  if (!isKnxObject(properties)) return;
  for (const KnxAddressField& field : knxAddressFieldsOf(object.type)) {
    std::string address = trimmedText(properties, field.key);
    if (address.empty()) continue;
    // Object fields are recorded as not sending, so in internalAddresses they stand on the reading
    // side, whatever the field is for.
    uses.push_back({where, std::string(field.label), std::move(address), expectedTypes(field, properties),
                    object.id, false});
  }
}

// Does not look at the object's protocol: an object that is not a KNX object can still carry a KNX
// command, and its address is checked as well.
void collectObjectCommand(const SmartObject& object, const std::string& where, Uses& uses) {
  const Json* commandId = object.property("systemCommandId");
  const Json* parameters = object.property("commandParameters");
  if (commandId == nullptr || !isKnxCommand(*commandId) || parameters == nullptr) return;
  std::string address = trimmedText(*parameters, "groupAddress");
  if (address.empty()) return;
  uses.push_back({where, std::string(kCommandField), std::move(address),
                  commandDataType(commandId->get<std::string>()), object.id, true});
}

// A Command block keeps its parameters as a map or as the JSON text of one. A text that is blank, is
// not valid JSON or holds no map gives no parameters.
Json blockCommandParameters(const Json& config) {
  const auto found = config.find("commandParameters");
  if (found == config.end()) return Json::object();
  if (found->is_object()) return *found;
  if (!found->is_string() || text::trim(found->get<std::string>()).empty()) return Json::object();
  Json decoded = parseJsonInputOrDiscarded(found->get<std::string>());
  return decoded.is_object() ? decoded : Json::object();
}

void collectBlock(const LogicNode& node, const std::string& where, Uses& uses) {
  const Json& config = node.config().values;
  if (!config.is_object()) return;
  const std::string& type = node.type();
  if (type == "KNX Input" || type == "KNX Output" || type == "KNX Write" || type == "KNX Telegram") {
    std::string address = trimmedText(config, "groupAddress");
    if (address.empty()) return;
    const auto dataType = config.find("dataType");
    // A data type that is missing, not text or without a main type leaves the expected types
    // empty; the address is then still checked for format and presence, but not for type.
    const std::optional<long long> mainType = dataType != config.end() && dataType->is_string()
                                                  ? knxMainType(dataType->get<std::string>())
                                                  : std::nullopt;
    // Without an object id the skip key falls back to the place, so renaming the sheet gives the
    // finding a new key. Of these four block types only "KNX Output" and "KNX Write" count as
    // sending; the other two count as reading.
    uses.push_back({where, "Group Address", std::move(address),
                    mainType ? KnxMainTypes{*mainType} : KnxMainTypes{}, std::nullopt,
                    type == "KNX Output" || type == "KNX Write"});
  } else if (type == "Command") {
    const auto commandId = config.find("commandId");
    if (commandId == config.end() || !isKnxCommand(*commandId)) return;
    std::string address = trimmedText(blockCommandParameters(config), "groupAddress");
    if (address.empty()) return;
    uses.push_back({where, std::string(kCommandField), std::move(address),
                    commandDataType(commandId->get<std::string>()), std::nullopt, true});
  }
}

Uses collectUses(const LogicStudioSettings& logicStudio, const SmartObjectList& objects,
                 const Places& places) {
  Uses uses;
  for (const SmartObjectPtr& object : objects) {
    const std::string where = places.of(*object);
    collectObjectFields(*object, where, uses);
    collectObjectCommand(*object, where, uses);
  }
  for (const LogicSheet& sheet : logicStudio.sheets()) {
    // A disabled sheet adds no uses at all, so an output block on it does not make an address
    // internal either.
    if (!sheet.enabled()) continue;
    for (const LogicNode& node : sheet.nodes()) {
      collectBlock(node, "Logic Studio > " + sheet.name() + " > " + getLogicNodeDisplayLabel(node), uses);
    }
  }
  return uses;
}

// The addresses the project both writes and reads: they need not be in the ETS file.
std::set<std::string> internalAddresses(const Uses& uses) {
  // Example: a "KNX Output" block and an object field both hold 1/2/3, so it lands in both sets
  // and is internal; an address that is only sent, or only read, is not. The sets are ordered,
  // which set_intersection requires.
  std::set<std::string> sent;
  std::set<std::string> read;
  for (const AddressUse& use : uses) (use.sends ? sent : read).insert(use.address);
  std::set<std::string> both;
  std::set_intersection(sent.begin(), sent.end(), read.begin(), read.end(), std::inserter(both, both.end()));
  return both;
}

// ---- Judging a use --------------------------------------------------------------------------------

struct Imported {
  std::map<std::string, const KnxGroupAddress*> byAddress;  // a later record with the same text wins
  bool hasTypes = false;
};

Imported indexImported(const std::vector<KnxGroupAddress>& imported) {
  Imported index;
  for (const KnxGroupAddress& record : imported) {
    index.byAddress[record.address()] = &record;
    // One record with a readable type is enough. If no record has one, judge skips the type check
    // for the whole list instead of warning about every address.
    index.hasTypes = index.hasTypes || knxMainType(record.dpt()).has_value();
  }
  return index;
}

KnxIssue issueOf(const AddressUse& use, KnxIssueSeverity severity, KnxIssueKind kind, std::string message) {
  return {severity, kind, use.where, use.field, use.address, std::move(message), use.objectId};
}

// For example, {1, 5} gives "DPT 1 or DPT 5".
std::string neededTypes(const KnxMainTypes& types) {
  std::string needed;
  for (long long type : types) needed += (needed.empty() ? "DPT " : " or DPT ") + std::to_string(type);
  return needed;
}

std::optional<KnxIssue> typeFinding(const AddressUse& use, const KnxGroupAddress& record) {
  const std::string named = use.address + " (\"" + record.name() + "\")";
  const std::optional<long long> mainType = knxMainType(record.dpt());
  if (!mainType) {
    return issueOf(use, KnxIssueSeverity::warning, KnxIssueKind::noTypeInFile,
                   named + " has no data type in the KNX file, so its type could not be checked.");
  }
  // Only main types are compared, so a difference in subtype alone is no finding.
  if (std::find(use.expected.begin(), use.expected.end(), *mainType) != use.expected.end())
    return std::nullopt;
  return issueOf(use, KnxIssueSeverity::error, KnxIssueKind::typeMismatch,
                 named + " is DPT " + record.dpt() + " in the KNX file, but this field needs " +
                     neededTypes(use.expected) + ".");
}

std::optional<KnxIssue> judge(const AddressUse& use, const Imported& imported,
                              const std::set<std::string>& internal) {
  // The format comes first, so a malformed address is reported even when the same text is in the
  // import or is used as an internal address.
  if (!isKnxGroupAddress(use.address)) {
    return issueOf(
        use, KnxIssueSeverity::error, KnxIssueKind::badFormat,
        "\"" + use.address + "\" is not a group address. Write it as main/middle/sub, for example 1/2/3.");
  }
  const auto found = imported.byAddress.find(use.address);
  if (found == imported.byAddress.end()) {
    // Internal addresses are excused only from being in the file; one that is in the file goes on
    // to the type check like any other.
    if (internal.contains(use.address)) return std::nullopt;
    return issueOf(use, KnxIssueSeverity::error, KnxIssueKind::notInFile,
                   "The group address " + use.address + " is not in the imported KNX file.");
  }
  if (!imported.hasTypes || use.expected.empty()) return std::nullopt;
  return typeFinding(use, *found->second);
}

// ---- Ordering -------------------------------------------------------------------------------------

void sortFindings(std::vector<KnxIssue>& issues) {
  std::vector<std::pair<std::u16string, KnxIssue>> keyed;
  keyed.reserve(issues.size());
  // The sort key is built once per finding rather than in every comparison. It is ready before the
  // issue is moved, since std::move itself moves nothing until the pair is constructed. Comparing
  // UTF-16 code units can differ from comparing UTF-8 bytes for characters beyond the basic plane.
  for (KnxIssue& issue : issues) keyed.emplace_back(text::utf16CodeUnits(issue.where), std::move(issue));
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
    // Relies on error being declared before warning in the enum. Findings equal in severity and
    // place keep the order in which their uses were collected, because the sort is stable.
    if (a.second.severity != b.second.severity) return a.second.severity < b.second.severity;
    return a.first < b.first;
  });
  issues.clear();
  for (auto& [key, issue] : keyed) issues.push_back(std::move(issue));
}

}  // namespace

KnxCheckResult KnxProjectCheck::validateKnxProject(const std::vector<KnxGroupAddress>& imported,
                                                   const LogicStudioSettings& logicStudio,
                                                   const SmartObjectList& objects,
                                                   const std::vector<PageSpec>& pages,
                                                   const std::vector<PanelSpec>& panels,
                                                   const std::set<std::string>& skipped) {
  // With nothing to compare against, every well-formed address that is not internal would be
  // reported as missing, so the check ends here.
  if (imported.empty()) return KnxCheckResult::notRun();
  const Imported index = indexImported(imported);
  // The Places object lives only for this statement, which is enough because each use holds its
  // place as its own string.
  const Uses uses = collectUses(logicStudio, objects, Places(pages, panels));
  const std::set<std::string> internal = internalAddresses(uses);
  std::vector<KnxIssue> findings;
  for (const AddressUse& use : uses) {
    if (std::optional<KnxIssue> finding = judge(use, index, internal))
      findings.push_back(std::move(*finding));
  }
  sortFindings(findings);
  KnxCheckResult result;
  result.ran = true;
  result.fileHasTypes = index.hasTypes;
  // Counts uses, not distinct addresses or findings: an address used in three places adds 3. With
  // 10 uses and 3 findings, one of them skipped, the result holds 10 checked, 1 skipped and 2
  // issues.
  result.checkedCount = static_cast<int>(uses.size());
  for (KnxIssue& finding : findings) {
    // The key is built from the finding's own strings, so it must be computed before the finding
    // is moved into the result.
    if (skipped.contains(finding.skipKey())) {
      ++result.skippedCount;
    } else {
      result.issues.push_back(std::move(finding));
    }
  }
  return result;
}

}  // namespace orbisane
