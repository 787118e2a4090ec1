/*
 * Asks which kind of export the user wants and returns the answer, without exporting anything
 * itself. Each tile's callback leads to choose(), which stores the choice and accepts the dialog;
 * ask() runs the dialog and reads the stored value afterwards. Cancelling or dismissing it yields
 * no choice.
 */
#include "views/export/ExportDialog.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "views/controls/DialogParts.h"
#include "views/controls/OutsideClickClose.h"
#include "views/export/ChoiceTile.h"

namespace orbisane::views {

namespace {

constexpr int kWidth = 440;

// Without a project the text tells the user what is needed first; with the name House it begins:
// Save "House", with any changes.
QString projectFileDescription(const std::optional<QString>& projectName) {
  if (!projectName) return QStringLiteral("Open a project first.");
  return QStringLiteral("Save \"%1\", with any changes not yet saved, as a .orbix file wherever you choose.")
      .arg(*projectName);
}

}  // namespace

ExportDialog::ExportDialog(const std::optional<QString>& projectName, QWidget* parent) : QDialog(parent) {
  setObjectName("export-dialog");
  setWindowTitle("Export");
  setModal(true);
  setFixedWidth(kWidth);
  styleAsWhiteDialog(this);
  closeOnOutsideClick(this);

  QVBoxLayout* layout = dialogColumn(this, 12);
  layout->addWidget(dialogTitleRow("Export", QIcon(), "Cancel", [this] { reject(); }));
  // The same optional drives both text and state: no name gives a disabled tile. An empty name
  // still counts as an open project.
  layout->addWidget(new ChoiceTile("export-project-file", "save", "Project file",
                                   projectFileDescription(projectName), projectName.has_value(),
                                   [this] { choose(ExportChoice::projectFile); }));
  // Stays enabled without an open project, because the project comes from the gateway.
  layout->addWidget(new ChoiceTile(
      "export-from-gateway", "cloud_download", "From the gateway",
      "Get back the project the gateway was last deployed with, if the file on this PC is lost or damaged.",
      true, [this] { choose(ExportChoice::fromGateway); }));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  QPushButton* cancel = plainButton("Cancel");
  cancel->setObjectName("export-cancel");
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
}

void ExportDialog::choose(ExportChoice choice) {
  // Stored before accept(), so that code reacting to the acceptance already finds the choice.
  choice_ = choice;
  accept();
}

std::optional<ExportChoice> ExportDialog::ask(const std::optional<QString>& projectName, QWidget* parent) {
  ExportDialog dialog(projectName, parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.choice();
}

}  // namespace orbisane::views
