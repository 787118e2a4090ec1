#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include <QFuture>
#include <QString>

#include "orbisane_app_export.h"
#include "services/LutronProjectSource.h"

class QWidget;

namespace orbisane::views::lutron {

// Chooses the project XML file; none when the user chose nothing.
using LutronFileChooser = std::function<std::optional<std::filesystem::path>(QWidget* parent)>;

class ORBISANE_APP_EXPORT LutronProjectFileDialog {
 public:
  static const QString kDialogTitle;  // "Import the Lutron project XML"
  static const QString kNameFilter;   // the "xml" files

  // The platform's open dialog for one file; none when nothing is chosen or the choice has no path.
  static std::optional<std::filesystem::path> pickFile(QWidget* parent);

  // How the file is chosen: the platform's dialog unless a test hands its own.
  static LutronFileChooser& chooser();
};

// The text of the project XML file the user chooses, read on a worker thread (readLutronProjectFile);
// no text and no failure when the user chose nothing.
ORBISANE_APP_EXPORT QFuture<LutronSourceResult> pickLutronProjectXml(QWidget* parent);

}  // namespace orbisane::views::lutron
