#pragma once

#include <string>
#include <tuple>

#include "models/BlockRecord.h"

namespace orbisane {

// The tool's own settings, the map of the app settings file. Read tolerantly (a value of the wrong
// kind gives the default); every other key of the file is kept in its place.
struct AppSettings : BlockRecord<AppSettings> {
  ReadOnly<bool> autosaveEnabled{true};
  ReadOnly<std::string> lastGatewayAddress;
  // The folders the file dialogs last opened a file in (UTF-8 paths).
  ReadOnly<std::string> lastKnxImportFolder;
  ReadOnly<std::string> lastExportFolder;

  template <class R = AppSettings>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("autosaveEnabled", &R::autosaveEnabled),
        field("lastGatewayAddress", &R::lastGatewayAddress),
        field("lastKnxImportFolder", &R::lastKnxImportFolder),
        field("lastExportFolder", &R::lastExportFolder),
    };
    return table;
  }
};

}  // namespace orbisane
