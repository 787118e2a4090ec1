#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include <QString>

#include "orbisane_app_export.h"

class QWidget;

namespace orbisane::views {

// Chooses the ETS export to import; none when the user chose nothing. The platform's open dialog
// (KnxExportFileDialog::pickCsvFile) unless a test hands its own.
using KnxExportFileChooser = std::function<std::optional<std::filesystem::path>(QWidget* parent)>;

// The platform's open dialog for an ETS group-address export; the file is then read by
// services/KnxGroupAddressImportService.h.
class ORBISANE_APP_EXPORT KnxExportFileDialog {
 public:
  static const QString kDialogTitle;  // "Import KNX group addresses"
  static const QString kNameFilter;   // the "csv" and "txt" files

  // Shows the dialog for one file, starting in the folder of the last import; none when nothing is
  // chosen or the choice is not a file on disk.
  static std::optional<std::filesystem::path> pickCsvFile(QWidget* parent);
};

}  // namespace orbisane::views
