#pragma once

#include <string_view>

#include "models/LabelledEngineSettings.h"

namespace orbisane {

// The value store: values the gateway keeps and publishes on request or on schedule (project key
// "valueStore").
class ValueStoreSettings : public LabelledEngineSettings<ValueStoreSettings> {
 public:
  static constexpr std::string_view projectKey = "valueStore";
  static constexpr std::string_view defaultLabel = "Value Store";
};

}  // namespace orbisane
