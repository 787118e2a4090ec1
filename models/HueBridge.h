#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "models/TableRecord.h"

namespace orbisane {

// The Hue bridge of the project. Texts are read trimmed; an empty or missing id or name, or one of
// another kind, takes its default; the host may stay empty.
struct HueBridge : TableRecord<HueBridge, UnknownKeys::KeptAfter> {
  static constexpr ReadMode readMode = ReadMode::Loose;
  static constexpr std::string_view kDefaultId = "bridge-1";
  static constexpr std::string_view kDefaultName = "Hue bridge";

  ReadOnly<std::string> id{std::string(kDefaultId)};
  ReadOnly<std::string> name{std::string(kDefaultName)};
  ReadOnly<std::string> host;  // IP address or host name, as typed or found

  static HueBridge fromJson(const Json& map) {
    HueBridge bridge = TableRecord::fromJson(map);
    if (bridge.id().empty()) bridge = bridge.with(&HueBridge::id, std::string(kDefaultId));
    if (bridge.name().empty()) bridge = bridge.with(&HueBridge::name, std::string(kDefaultName));
    return bridge;
  }

  template <class R = HueBridge>
  static const auto& fields() {
    static const auto table =
        std::tuple{field("id", &R::id), field("name", &R::name), field("host", &R::host)};
    return table;
  }
};

// Instantiated once, in HueBridge.cpp.
extern template class TableRecord<HueBridge, UnknownKeys::KeptAfter>;

}  // namespace orbisane
