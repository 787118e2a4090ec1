#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QDialog>

#include "models/ClipartCatalogue.h"
#include "models/CustomClipartLibrary.h"
#include "orbisane_app_export.h"
#include "views/clipart/ClipartGalleryImport.h"
#include "views/controls/ShowMessage.h"

class QScrollArea;
class QTabWidget;

namespace orbisane::views {

class MessageBar;

// The modal clipart dialog over the built-in catalogue and the project's custom clipart library.
//
// Pick mode ("Clipart Gallery"): a click on an image closes the dialog with that image as the choice.
// Manage mode ("Clipart Library"): a click on an image does nothing. Both modes import images from disk
// into the custom library and delete custom images. The caller of manage mode saves the project when
// the library's ids changed; the dialog itself never saves.
class ORBISANE_APP_EXPORT ClipartGalleryDialog : public QDialog {
  Q_OBJECT
 public:
  // Chooses the files to import; the platform's open dialog unless a test hands its own.
  using FilePicker = std::function<std::vector<ImportedImageFile>(QWidget* parent)>;

  // showOnWindow shows a message that outlives the dialog on the window it was opened over; without
  // it such a message is not shown.
  ClipartGalleryDialog(std::optional<std::string> currentPictureLabel, bool manage, QWidget* parent = nullptr,
                       FilePicker pickFiles = {}, ShowMessage showOnWindow = {});
  // Marks the current picture by its stored path, else by its label (clipartIdForPicture).
  ClipartGalleryDialog(const CurrentPicture& current, bool manage, QWidget* parent = nullptr,
                       FilePicker pickFiles = {}, ShowMessage showOnWindow = {});

  // Pick mode, modal: the chosen image, or none when the dialog was closed without a choice. A single
  // import closes the dialog with the new image, and showOnWindow tells what happened.
  static std::optional<ClipartSelection> pick(QWidget* parent, const std::optional<std::string>& currentLabel,
                                              const ShowMessage& showOnWindow);
  // The same, with the current picture marked by its stored path, else by its label.
  static std::optional<ClipartSelection> pick(QWidget* parent, const CurrentPicture& current,
                                              const ShowMessage& showOnWindow);
  // Manage mode, modal.
  static void manage(QWidget* parent);

  const std::optional<ClipartSelection>& selection() const { return selection_; }
  // The id of the current choice when the dialog opened; none when neither path nor label named an image.
  const std::optional<std::string>& selectedId() const { return selectedId_; }
  bool isManageMode() const { return manage_; }

  // "Import Custom Images": picks files and adds each to the custom library.
  void importImages();
  // A custom card's delete button: asks, then removes the image.
  void deleteImage(const std::string& id);

  void done(int result) override;

 private:
  void buildLayout();
  QWidget* buildHeader();
  QWidget* buildDefaultTab(QWidget* parent);
  QWidget* buildCustomCards(QWidget* parent);
  void refresh();
  void showCustomTab();
  void revealSelectedCard();
  void choose(ClipartSelection selection);
  static QString importMessage(const std::vector<ImportedImageFile>& files,
                               const std::vector<CustomClipartLibrary::ImportResult>& results);
  void showMessage(const QString& text, int milliseconds);

  bool manage_;
  std::optional<std::string> selectedId_;
  FilePicker pickFiles_;
  ShowMessage showOnWindow_;
  bool closed_ = false;
  std::optional<ClipartSelection> selection_;
  QTabWidget* tabs_ = nullptr;
  QScrollArea* defaultScroll_ = nullptr;
  QScrollArea* customScroll_ = nullptr;
  MessageBar* messageBar_ = nullptr;
};

}  // namespace orbisane::views
