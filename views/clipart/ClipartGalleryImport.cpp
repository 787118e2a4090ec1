#include "views/clipart/ClipartGalleryImport.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

#include "models/ClipartCatalogue.h"

namespace orbisane::views {

const QString ClipartImportService::kDialogTitle = "Import custom clipart images";

// With the filter details hidden, the dialog shows the text before the last parentheses and matches
// the patterns inside them (a native Windows dialog gets "*.bmp;*.gif;...").
const QString ClipartImportService::kNameFilter =
    "Images (*.bmp,*.gif,*.jpeg,*.jpg,*.png,*.webp) (*.bmp *.gif *.jpeg *.jpg *.png *.webp)";

std::vector<ImportedImageFile> ClipartImportService::pickImageFiles(QWidget* parent) {
  const QList<QUrl> chosen = QFileDialog::getOpenFileUrls(parent, kDialogTitle, QUrl(), kNameFilter, nullptr,
                                                          QFileDialog::HideNameFilterDetails, {"file"});
  return readImageFiles(chosen);
}

std::vector<ImportedImageFile> ClipartImportService::readImageFiles(const QList<QUrl>& files) {
  std::vector<ImportedImageFile> read;
  for (const QUrl& url : files) {
    if (!url.isLocalFile()) continue;
    QFile file(url.toLocalFile());
    if (!file.open(QIODevice::ReadOnly)) continue;
    read.push_back({file.readAll(), QFileInfo(file.fileName()).fileName()});
  }
  return read;
}

std::string ClipartImportService::dataUrlFor(const ImportedImageFile& file) {
  return "data:" + imageMediaTypeForFileName(file.name.toStdString()) + ";base64," +
         file.bytes.toBase64().toStdString();
}

}  // namespace orbisane::views
