#pragma once

#include <tuple>

#include "models/BlockRecord.h"

namespace orbisane {

// An engine whose record the editor only switches on and off; everything else is the engine form's,
// kept in the block. Switching it saves at once.
template <class Record>
struct SwitchedEngineSettings : BlockRecord<Record> {
  ReadOnly<bool> enabled;

  static const auto& fields() {
    static const auto table =
        std::tuple{field<Record>("enabled", &SwitchedEngineSettings::enabled).savedAtOnce()};
    return table;
  }
};

}  // namespace orbisane
