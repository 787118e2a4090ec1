#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include <QFuture>

namespace orbisane {

struct KnxExportTable;

// Reads an ETS group-address export from disk. The file is chosen in the views
// (views/controls/KnxExportFileDialog.h).
class KnxGroupAddressImportService {
 public:
  // The largest export read; a larger file cannot be read.
  static constexpr std::uintmax_t kMaxFileBytes = 64 * 1024 * 1024;

  // The whole file as UTF-8 text (a file that is not UTF-8 is read as Windows-1252); none when it
  // cannot be read, is not a regular file (a link is followed), is larger than kMaxFileBytes or does
  // not fit in memory.
  static std::optional<std::string> readCsvFile(const std::filesystem::path& file);

  // The export's addresses and group names, read and parsed on a worker thread; none when the file
  // cannot be read (as readCsvFile) or its table does not fit in memory.
  static QFuture<std::optional<KnxExportTable>> readExportOffThread(const std::filesystem::path& file);

  // What the user is told when the chosen file cannot be read.
  static std::string unreadableMessage(const std::filesystem::path& file);
};

}  // namespace orbisane
