#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Json.h"

namespace orbisane {

// Group key ("1" for a main group, "1/2" for a middle group) and the group's name, in the order of
// the export it came from; each key once.
using KnxGroupNameMap = std::vector<std::pair<std::string, std::string>>;

// The main and middle group names of the open project's imported addresses. One per process, like
// the open project: replaced as a whole when a project is opened, by an import and by clearing,
// emptied when a project is created or closed. Used on the UI thread only.
struct KnxGroupNames {
  static KnxGroupNameMap names;

  // The name of a group key, or none.
  static std::optional<std::string> nameOf(std::string_view groupKey);

  // The project's "knxGroupNames" object.
  static Json toJson();
  // The same object for the given names.
  static Json toJson(const KnxGroupNameMap& groupNames);
  // Every key and value of a "knxGroupNames" object as text (a value of another kind becomes its
  // JSON text).
  static KnxGroupNameMap fromJson(const Json& object);
};

}  // namespace orbisane
