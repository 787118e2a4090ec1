#include "views/export/NativeSaveDialog.h"

#include <QFileDialog>
#include <QPointer>

#include "services/AppSettingsService.h"
#include "services/ProjectExportService.h"

namespace orbisane::views {

namespace {

QString qPath(const std::filesystem::path& path) { return QString::fromStdU16String(path.u16string()); }

}  // namespace

ExportPathChooser nativeSaveDialog(QWidget* parent) {
  return [guard = QPointer<QWidget>(parent)](
             const ExportSaveRequest& request) -> std::optional<std::filesystem::path> {
    // The suggested folder may not exist yet.
    std::error_code ignored;
    std::filesystem::create_directories(request.folder, ignored);
    // A folder an export was saved in before is offered again while it exists, unless the suggested
    // name would be refused there (a project file of the projects folder).
    std::filesystem::path folder = request.folder;
    const std::optional<std::filesystem::path> last =
        AppSettingsService::lastFolder(RecentFolder::projectExport);
    if (last && !ProjectExportService::refusalOf(*last / request.fileName, {})) folder = *last;
    const QString chosen = QFileDialog::getSaveFileName(guard, QString::fromStdString(request.title),
                                                        qPath(folder / request.fileName), "All files (*)");
    if (chosen.isEmpty()) return std::nullopt;
    const std::filesystem::path file(chosen.toStdU16String());
    AppSettingsService::rememberFolderOf(RecentFolder::projectExport, file);
    return file;
  };
}

}  // namespace orbisane::views
