#pragma once

#include <string>
#include <string_view>

namespace orbisane::views::inspector {

// The ids of the inspector's tree nodes: the keys through which both trees, the properties pane and
// the help lookup name what is selected. Only the trees and the selection sync make them; everyone
// else compares them. An id is never parsed beyond cutting its prefix off.
namespace node_ids {

inline constexpr std::string_view kProjectRoot = "project:root";
inline constexpr std::string_view kPanelPrefix = "project:panel:";
inline constexpr std::string_view kPagePrefix = "project:page:";
inline constexpr std::string_view kFunctionPrefix = "function:";

inline std::string panelNode(std::string_view panelId) { return std::string(kPanelPrefix).append(panelId); }
inline std::string pageNode(std::string_view pageId) { return std::string(kPagePrefix).append(pageId); }
inline std::string functionNode(std::string_view objectId) {
  return std::string(kFunctionPrefix).append(objectId);
}

inline bool hasPrefix(std::string_view nodeId, std::string_view prefix) {
  return nodeId.substr(0, prefix.size()) == prefix;
}
// The object, page or panel id of a node id with that prefix (the prefix cut off by its length).
inline std::string_view idAfter(std::string_view nodeId, std::string_view prefix) {
  return nodeId.substr(prefix.size());
}

}  // namespace node_ids
}  // namespace orbisane::views::inspector
