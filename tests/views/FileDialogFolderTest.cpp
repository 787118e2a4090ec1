// The file dialogs of the ETS import and the export open in the folder they last chose a file in,
// kept in the app settings, and in the projects folder (or the export's own suggestion) when that
// folder is gone.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>

#include "services/AppSettingsService.h"
#include "support/TempHome.h"
#include "views/controls/KnxExportFileDialog.h"
#include "views/export/NativeSaveDialog.h"

namespace file_dialog_folder_test {

using namespace orbisane;
using orbisane::views::KnxExportFileDialog;
namespace fs = std::filesystem;

namespace {

QString qPath(const fs::path& path) { return QString::fromStdU16String(path.u16string()); }

// Once the next file dialog is up: notes the folder it shows, then chooses the file (or cancels).
void answerNextFileDialog(QString* shownFolder, std::optional<fs::path> choose) {
  QTimer::singleShot(10, [shownFolder, choose] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) {
      answerNextFileDialog(shownFolder, choose);
      return;
    }
    *shownFolder = QDir::cleanPath(dialog->directory().absolutePath());
    if (!choose) {
      dialog->reject();
      return;
    }
    // Typed into the file name box, as a user does: a file selected while that box has the focus
    // (which it gets whenever the window system gets round to it) would leave its text as it was.
    auto* nameBox = dialog->findChild<QLineEdit*>("fileNameEdit");
    if (nameBox != nullptr) nameBox->setText(qPath(*choose));
    static_cast<QDialog*>(dialog)->accept();  // the file dialog checks the choice as its Open does
  });
}

class FileDialogFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(home.projectsFolder());
    fs::create_directories(downloads);
    std::ofstream(downloads / "Villa.csv") << "\"Group name\",\"Address\"\r\n";
  }

  std::optional<fs::path> pickEtsExport(QString* shownFolder, std::optional<fs::path> choose) {
    answerNextFileDialog(shownFolder, std::move(choose));
    return KnxExportFileDialog::pickCsvFile(nullptr);
  }

  orbisane::testing::TempHome home;
  fs::path downloads = home.path() / "Downloads";
};

TEST_F(FileDialogFolderTest, TheEtsImportOpensWhereItLastChoseAFile) {
  QString shown;
  EXPECT_EQ(pickEtsExport(&shown, downloads / "Villa.csv"), downloads / "Villa.csv");
  EXPECT_EQ(shown, qPath(home.projectsFolder())) << "first: the projects folder";

  EXPECT_EQ(pickEtsExport(&shown, std::nullopt), std::nullopt);
  EXPECT_EQ(shown, qPath(downloads)) << "then: the folder last used";

  fs::remove_all(downloads);
  EXPECT_EQ(pickEtsExport(&shown, std::nullopt), std::nullopt);
  EXPECT_EQ(shown, qPath(home.projectsFolder())) << "a folder deleted since: the projects folder";
}

TEST_F(FileDialogFolderTest, TheExportOpensWhereItLastSavedWhileThatFolderExists) {
  const fs::path suggested = home.path() / "Exports";
  const ExportSaveRequest request{"Export project", suggested, "Villa export.orbix"};
  const ExportPathChooser choose = views::nativeSaveDialog(nullptr);
  QString shown;

  answerNextFileDialog(&shown, downloads / "Villa backup.orbix");
  EXPECT_EQ(choose(request), downloads / "Villa backup.orbix");
  EXPECT_EQ(shown, qPath(suggested)) << "first: the export's own suggestion";

  answerNextFileDialog(&shown, std::nullopt);
  EXPECT_EQ(choose(request), std::nullopt);
  EXPECT_EQ(shown, qPath(downloads));

  fs::remove_all(downloads);
  answerNextFileDialog(&shown, std::nullopt);
  EXPECT_EQ(choose(request), std::nullopt);
  EXPECT_EQ(shown, qPath(suggested));
}

}  // namespace

}  // namespace file_dialog_folder_test
