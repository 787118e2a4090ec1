#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QDialog>

#include "models/ProjectEntry.h"
#include "models/ProjectWizardResult.h"
#include "orbisane_app_export.h"

class QLabel;
class QLineEdit;
class QVBoxLayout;

namespace orbisane::views {

class ProjectCard;
class RailAction;
class MessageBar;

// What the project manager hands to the editor. A callback reports a failure by throwing; its
// message is shown in the dialog.
struct ProjectManagerCallbacks {
  // A completed wizard. The new entry is already in the list and selected, without a file; the callee
  // writes the project's file (never over another project's file), sets entry.file and opens it.
  std::function<void(const ProjectWizardResult& result, ProjectEntry& entry)> onProjectCreated;
  // Loads the entry's file and makes it the open project.
  std::function<void(const ProjectEntry& entry)> onProjectOpened;
  // Closes the open project without saving.
  std::function<void()> onCloseProject;
  // Opens the dialog that fetches a project from a gateway; called after this dialog has closed.
  std::function<void()> onOpenFromGateway;
};

// The modal dialog in which the user finds, creates, opens, closes, renames, imports, exports,
// clones and removes projects. It works on the editor's own list of saved projects in place and
// reports everything else through the callbacks. Every project file is written, read and deleted
// through ProjectFileService. A click outside the dialog closes it.
class ORBISANE_APP_EXPORT ProjectManagerDialog : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kWidth = 1160;
  static constexpr int kHeight = 680;
  static constexpr int kMessageMilliseconds = 2000;

  ProjectManagerDialog(std::vector<ProjectEntry>& projects,
                       std::optional<std::filesystem::path> activeProjectPath,
                       ProjectManagerCallbacks callbacks, QWidget* parent = nullptr);
  ~ProjectManagerDialog() override;

  // The index in the whole list (not in the filtered one) of the selected entry.
  std::optional<std::size_t> selectedIndex() const { return selectedIndex_; }

  // Shows the message at the bottom of the dialog, for 2 s unless told otherwise.
  void showMessage(const QString& text, int milliseconds = kMessageMilliseconds);

 private:
  void buildLayout();
  QWidget* buildRail();
  QWidget* buildMainColumn();
  QWidget* buildTitleRow();

  void rebuildList();
  void select(std::optional<std::size_t> index);
  void refreshSelection();
  void refreshRail();

  // The operations of the rail and the cards.
  void openEntry(std::size_t index);
  void openSelected();
  void createNew();
  void rename();
  void clone();
  void importProject();
  void dropImported(const std::filesystem::path& file);
  void exportProject();
  void remove();
  void closeProject();
  void openFromGateway();

  std::optional<std::string> promptForName(const QString& initialValue, const QString& title);
  std::optional<std::string> promptForPath(const QString& hint, const QString& title,
                                           const QString& initialValue = {});
  // The prompts, the wizard and the callbacks run nested event loops: the dialog may be gone or
  // closed when they return, and then the action does nothing more.
  bool stillShown() const;
  bool isOpenProject(const ProjectEntry& entry) const;
  // The name in double quotation marks, for messages.
  static QString quoted(const std::string& name);

  std::vector<ProjectEntry>& projects_;
  std::optional<std::filesystem::path> activeProjectPath_;
  ProjectManagerCallbacks callbacks_;
  std::optional<std::size_t> selectedIndex_;

  QLineEdit* searchField_ = nullptr;
  QVBoxLayout* listLayout_ = nullptr;
  QWidget* listHost_ = nullptr;
  std::vector<ProjectCard*> cards_;
  std::vector<RailAction*> selectionActions_;
  RailAction* closeProjectAction_ = nullptr;
  MessageBar* messageBar_ = nullptr;
};

}  // namespace orbisane::views
