#pragma once

#include <string>
#include <tuple>

#include "models/BlockRecord.h"

namespace orbisane {

// An engine whose record the editor only switches on and off and names; everything else is the
// engine form's, kept in the block. Record::defaultLabel is the engine's default name. Switching the
// engine on or off saves at once.
template <class Record>
struct LabelledEngineSettings : BlockRecord<Record> {
  ReadOnly<bool> enabled;
  ReadOnly<std::string> label{std::string(Record::defaultLabel)};

  static const auto& fields() {
    using Base = LabelledEngineSettings;
    static const auto table = std::tuple{
        field<Record>("enabled", &Base::enabled).savedAtOnce(),
        field<Record>("label", &Base::label),
    };
    return table;
  }
};

}  // namespace orbisane
