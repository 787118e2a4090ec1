#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "orbisane_app_export.h"
#include "views/inspector/PropertiesPaneForms.h"

// The dispatch tables of the properties pane: which form the selected gateway node, object, page or
// the gateway itself gets, under which key, and what it is handed. The form of a row is the one
// registered under its name (makePaneForm), or the stand-in while it is still to come.
namespace orbisane::views::inspector {

// A gateway-tree node's form: the first row naming the node wins.
struct EngineFormRow {
  std::vector<std::string_view> nodeIds;
  std::string_view key;      // the form's key, or with keyedByNode the part before the node id
  bool keyedByNode = false;  // one form state per node: the key ends with the node id
  FormDescription description;
};

// An object type's form: the first row naming the type wins; the last row (no types) takes every
// other type. The form and its key prefix are those of the type's descriptor (InspectorEntry in
// models/ObjectTypeDescriptor.h), named there only: an object form takes what it reads from its site
// (the selected object and its change callback first), so its row lists nothing besides.
struct ObjectFormRow {
  std::vector<std::string_view> types;
  std::string_view keyPrefix;  // followed by the object id
  FormDescription description;
};

// The page form (keyed by the page) and the gateway form (one for the life of the pane), which also take
// what they read from their site and list nothing besides.
struct PageFormRow {
  std::string_view keyPrefix;  // followed by the page id
  FormDescription description;
};
struct GatewayFormRow {
  std::string_view nodeId;  // the node that shows it
  FormDescription description;
};

ORBISANE_APP_EXPORT const std::vector<EngineFormRow>& engineFormRows();
ORBISANE_APP_EXPORT const std::vector<ObjectFormRow>& objectFormRows();
ORBISANE_APP_EXPORT const PageFormRow& pageFormRow();
ORBISANE_APP_EXPORT const GatewayFormRow& gatewayFormRow();

// The row of a node; nullptr for a node without a form of its own.
ORBISANE_APP_EXPORT const EngineFormRow* engineFormRow(std::string_view nodeId);
// The key of the node's form; none for a node without one.
ORBISANE_APP_EXPORT std::optional<std::string> engineFormKey(std::string_view nodeId);
// The row of an object type (the switch row for a type without one of its own).
ORBISANE_APP_EXPORT const ObjectFormRow& objectFormRow(std::string_view type);
// The key of an object's form: its row's prefix and the object id.
ORBISANE_APP_EXPORT std::string objectFormKey(const SmartObject& object);
ORBISANE_APP_EXPORT std::string pageFormKey(const PageSpec& page);

}  // namespace orbisane::views::inspector
