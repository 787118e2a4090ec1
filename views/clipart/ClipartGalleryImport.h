#pragma once

#include <string>
#include <vector>

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

#include "orbisane_app_export.h"

class QWidget;

namespace orbisane::views {

// One image file chosen for import: its bytes as read from disk and its file name with extension.
struct ImportedImageFile {
  QByteArray bytes;
  QString name;
};

// Brings image files from disk into the custom clipart library.
class ORBISANE_APP_EXPORT ClipartImportService {
 public:
  static const QString kDialogTitle;  // "Import custom clipart images"
  // The one filter: its name as shown, then the patterns that the file dialog matches.
  static const QString kNameFilter;

  // Shows the platform's open dialog for several image files and reads them, in the dialog's order.
  // A cancelled dialog gives nothing.
  static std::vector<ImportedImageFile> pickImageFiles(QWidget* parent);

  // Reads the chosen files; files that are not local and files that cannot be read are left out.
  static std::vector<ImportedImageFile> readImageFiles(const QList<QUrl>& files);

  // "data:" + the media type of the file name + ";base64," + the bytes in standard Base64 with padding.
  static std::string dataUrlFor(const ImportedImageFile& file);
};

}  // namespace orbisane::views
