#include "views/controls/KnxExportFileDialog.h"

#include <QFileDialog>
#include <QUrl>

#include "services/AppSettingsService.h"

namespace orbisane::views {

const QString KnxExportFileDialog::kDialogTitle = "Import KNX group addresses";

// With the filter details hidden, the dialog shows the text before the last parentheses and matches
// the patterns inside them.
const QString KnxExportFileDialog::kNameFilter = "ETS group addresses (*.csv,*.txt) (*.csv *.txt)";

std::optional<std::filesystem::path> KnxExportFileDialog::pickCsvFile(QWidget* parent) {
  const QUrl start = QUrl::fromLocalFile(
      QString::fromStdU16String(AppSettingsService::startFolder(RecentFolder::knxImport).u16string()));
  const QUrl chosen = QFileDialog::getOpenFileUrl(parent, kDialogTitle, start, kNameFilter, nullptr,
                                                  QFileDialog::HideNameFilterDetails, {"file"});
  if (chosen.isEmpty() || !chosen.isLocalFile()) return std::nullopt;
  const std::filesystem::path file(chosen.toLocalFile().toStdU16String());
  AppSettingsService::rememberFolderOf(RecentFolder::knxImport, file);
  return file;
}

}  // namespace orbisane::views
