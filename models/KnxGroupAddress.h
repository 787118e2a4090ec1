#pragma once

#include <optional>
#include <string>

#include "core/Json.h"

namespace orbisane {

// One group address imported from an ETS export. The project keeps them as "knxGroupAddresses".
struct KnxGroupAddress {
  std::string address;  // main/middle/sub
  std::string name;
  std::string dpt = "Unknown";
  std::optional<std::string> description;

  // Every key must hold a text when present; another kind throws JsonTypeError.
  static KnxGroupAddress fromJson(const Json& map);
  // "address", "name", "dpt" and, when set, "description".
  Json toJson() const;

  bool operator==(const KnxGroupAddress&) const = default;
};

}  // namespace orbisane
