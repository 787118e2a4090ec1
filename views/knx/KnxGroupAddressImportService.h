#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include <QFuture>
#include <QString>

#include "orbisane_app_export.h"

class QWidget;

namespace orbisane {
struct KnxExportTable;
}

namespace orbisane::views::knx {

// Chooses the ETS export to import; none when the user chose nothing. The platform's open dialog
// (KnxGroupAddressImportService::pickCsvFile) unless a test hands its own.
using KnxExportFileChooser = std::function<std::optional<std::filesystem::path>(QWidget* parent)>;

// Brings an ETS group-address export from disk: the platform's open dialog and the file's text.
class ORBISANE_APP_EXPORT KnxGroupAddressImportService {
 public:
  static const QString kDialogTitle;  // "Import KNX group addresses"
  static const QString kNameFilter;   // the "csv" and "txt" files

  // Shows the platform's open dialog for one file; none when nothing is chosen or the choice is not a
  // file on disk.
  static std::optional<std::filesystem::path> pickCsvFile(QWidget* parent);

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

}  // namespace orbisane::views::knx
