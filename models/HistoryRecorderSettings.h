#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "models/RecorderChannel.h"
#include "models/TableRecord.h"

namespace orbisane {

// The history recorder: the values it records and where it archives them (project key
// "historyRecorder"). Read strictly: a value of the wrong JSON kind fails the read; nothing is clamped
// and option texts are kept. Switching the service on or off saves at once.
struct HistoryRecorderSettings : TableRecord<HistoryRecorderSettings, UnknownKeys::KeptAfter> {
  static constexpr std::string_view projectKey = "historyRecorder";
  static constexpr std::string_view componentId = "history-recorder";

  ReadOnly<bool> enabled;
  ReadOnly<std::string> label{"History Recorder"};
  ReadOnly<std::string> storageTarget{"local"};  // "local", "cloud" or "local-and-cloud"
  ReadOnly<std::vector<RecorderChannel>> channels;

  // The block "history-recorder" under "systemFunctions": label, storage target and every channel
  // as in the project file.
  Json toDeployJson() const;

  template <class R = HistoryRecorderSettings>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("enabled", &R::enabled).savedAtOnce(),
        field("label", &R::label),
        field("storageTarget", &R::storageTarget),
        field("channels", &R::channels),
    };
    return table;
  }
};

// Instantiated once, in HistoryRecorderSettings.cpp.
extern template class TableRecord<HistoryRecorderSettings, UnknownKeys::KeptAfter>;

}  // namespace orbisane
