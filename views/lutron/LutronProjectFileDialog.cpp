/*
 * Lets the user choose one local XML file and turns the choice into a future of its text.
 * pickLutronProjectXml calls the function that chooser() holds, which is pickFile unless it was
 * replaced, and passes the path to readLutronProjectFile.
 */
#include "views/lutron/LutronProjectFileDialog.h"

#include <QFileDialog>
#include <QPromise>
#include <QUrl>

namespace orbisane::views::lutron {

const QString LutronProjectFileDialog::kDialogTitle = "Import the Lutron project XML";

// With the filter details hidden, the dialog shows the text before the parentheses.
const QString LutronProjectFileDialog::kNameFilter = "Lutron project XML (*.xml)";

std::optional<std::filesystem::path> LutronProjectFileDialog::pickFile(QWidget* parent) {
  const QUrl chosen = QFileDialog::getOpenFileUrl(parent, kDialogTitle, QUrl(), kNameFilter, nullptr,
                                                  QFileDialog::HideNameFilterDetails, {"file"});
  if (chosen.isEmpty() || !chosen.isLocalFile() || chosen.toLocalFile().isEmpty()) return std::nullopt;
  return std::filesystem::path(chosen.toLocalFile().toStdU16String());
}

LutronFileChooser& LutronProjectFileDialog::chooser() {
  // One function for the whole process, handed out by reference, so a replacement stays in force
  // until another is set.
  static LutronFileChooser choose = &LutronProjectFileDialog::pickFile;
  return choose;
}

QFuture<LutronSourceResult> pickLutronProjectXml(QWidget* parent) {
  const LutronFileChooser& choose = LutronProjectFileDialog::chooser();
  // An emptied chooser counts as no choice.
  const std::optional<std::filesystem::path> file = choose ? choose(parent) : std::nullopt;
  if (!file) {
    // The future is already finished with an empty result, so a caller handles a cancelled dialog
    // like a finished read.
    QPromise<LutronSourceResult> nothing;
    nothing.start();
    nothing.addResult(LutronSourceResult{});
    nothing.finish();
    return nothing.future();
  }
  return readLutronProjectFile(*file);
}

}  // namespace orbisane::views::lutron
