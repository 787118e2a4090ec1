#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "models/StoredValue.h"
#include "models/TableRecord.h"

namespace orbisane {

// The value store: KNX values the gateway keeps, answers reads for and republishes at startup, on a
// bus request or on a schedule (project key "valueStore"). Read strictly: a value of the wrong JSON
// kind fails the read; nothing is clamped and texts are kept. Switching the service on or off saves
// at once.
struct ValueStoreSettings : TableRecord<ValueStoreSettings, UnknownKeys::KeptAfter> {
  static constexpr std::string_view projectKey = "valueStore";
  static constexpr std::string_view componentId = "value-store";

  ReadOnly<bool> enabled;
  ReadOnly<std::string> label{"Value Store"};
  ReadOnly<bool> busPublishRequestEnabled;
  ReadOnly<std::string> busPublishRequestGroupAddress;
  ReadOnly<std::string> busPublishRequestValue{"any"};  // "any", "1" or "0"
  ReadOnly<bool> scheduledPublishEnabled;
  ReadOnly<int> scheduledPublishIntervalSeconds{300};
  ReadOnly<std::vector<StoredValue>> values;

  // The block "value-store" under "systemFunctions": every key but "enabled", the values as in the
  // project file.
  Json toDeployJson() const;

  template <class R = ValueStoreSettings>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("enabled", &R::enabled).savedAtOnce(),
        field("label", &R::label),
        field("busPublishRequestEnabled", &R::busPublishRequestEnabled),
        field("busPublishRequestGroupAddress", &R::busPublishRequestGroupAddress),
        field("busPublishRequestValue", &R::busPublishRequestValue),
        field("scheduledPublishEnabled", &R::scheduledPublishEnabled),
        field("scheduledPublishIntervalSeconds", &R::scheduledPublishIntervalSeconds),
        field("values", &R::values),
    };
    return table;
  }
};

// Instantiated once, in ValueStoreSettings.cpp.
extern template class TableRecord<ValueStoreSettings, UnknownKeys::KeptAfter>;

}  // namespace orbisane
