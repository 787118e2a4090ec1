/*
 * Lets the user pick an ETS export, reads it and words the message for a file that could not be
 * read. The chosen path goes from pickCsvFile to readCsvFile, and an empty optional from either
 * ends the import without an exception from the directory test.
 */
#include "views/knx/KnxGroupAddressImportService.h"

#include <QFileDialog>
#include <QUrl>

#include "services/AppSettingsService.h"
#include "utils/KnxCsvReader.h"
#include "utils/WholeFile.h"

namespace orbisane::views::knx {

const QString KnxGroupAddressImportService::kDialogTitle = "Import KNX group addresses";

// With the filter details hidden, the dialog shows the text before the last parentheses and matches
// the patterns inside them.
const QString KnxGroupAddressImportService::kNameFilter = "ETS group addresses (*.csv,*.txt) (*.csv *.txt)";

std::optional<std::filesystem::path> KnxGroupAddressImportService::pickCsvFile(QWidget* parent) {
  // Paths cross between Qt and std::filesystem as UTF-16, so names outside ASCII survive on every
  // platform.
  const QUrl start = QUrl::fromLocalFile(
      QString::fromStdU16String(AppSettingsService::startFolder(RecentFolder::knxImport).u16string()));
  const QUrl chosen = QFileDialog::getOpenFileUrl(parent, kDialogTitle, start, kNameFilter, nullptr,
                                                  QFileDialog::HideNameFilterDetails, {"file"});
  // Cancelling yields an empty URL; returning here also leaves the remembered folder as it was.
  if (chosen.isEmpty() || !chosen.isLocalFile()) return std::nullopt;
  const std::filesystem::path file(chosen.toLocalFile().toStdU16String());
  AppSettingsService::rememberFolderOf(RecentFolder::knxImport, file);
  return file;
}

std::optional<std::string> KnxGroupAddressImportService::readCsvFile(const std::filesystem::path& file) {
  std::error_code error;
  // With the error code passed, a failed test gives false instead of throwing, and readWholeFile
  // then decides.
  if (std::filesystem::is_directory(file, error)) return std::nullopt;
  const std::optional<std::string> bytes = readWholeFile(file);
  if (!bytes) return std::nullopt;
  return knxExportTextFromBytes(*bytes);
}

std::string KnxGroupAddressImportService::unreadableMessage(const std::filesystem::path& file) {
  return "Could not read " + QString::fromStdU16String(file.filename().u16string()).toStdString() + ".";
}

}  // namespace orbisane::views::knx
