#pragma once

#include <optional>

#include <QDialog>
#include <QString>

#include "orbisane_app_export.h"

namespace orbisane::views {

enum class ExportChoice { projectFile, fromGateway };

// "Export": the choice between writing the open project as a file and getting back the project a
// gateway was last deployed with. The project-file choice needs an open project.
class ORBISANE_APP_EXPORT ExportDialog : public QDialog {
 public:
  // projectName: the open project's name; none without an open project.
  explicit ExportDialog(const std::optional<QString>& projectName, QWidget* parent = nullptr);

  // The choice the dialog closed with; none after Cancel or a dismissal.
  std::optional<ExportChoice> choice() const { return choice_; }

  // Shows the dialog and waits for the user's choice.
  static std::optional<ExportChoice> ask(const std::optional<QString>& projectName, QWidget* parent);

 private:
  void choose(ExportChoice choice);

  std::optional<ExportChoice> choice_;
};

}  // namespace orbisane::views
