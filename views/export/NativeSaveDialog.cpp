#include "views/export/NativeSaveDialog.h"

#include <QFileDialog>
#include <QPointer>

namespace orbisane::views {

namespace {

QString qPath(const std::filesystem::path& path) { return QString::fromStdU16String(path.u16string()); }

}  // namespace

ExportPathChooser nativeSaveDialog(QWidget* parent) {
  return [guard = QPointer<QWidget>(parent)](
             const ExportSaveRequest& request) -> std::optional<std::filesystem::path> {
    // The folder it starts in may not exist yet.
    std::error_code ignored;
    std::filesystem::create_directories(request.folder, ignored);
    const QString chosen =
        QFileDialog::getSaveFileName(guard, QString::fromStdString(request.title),
                                     qPath(request.folder / request.fileName), "All files (*)");
    if (chosen.isEmpty()) return std::nullopt;
    return std::filesystem::path(chosen.toStdU16String());
  };
}

}  // namespace orbisane::views
