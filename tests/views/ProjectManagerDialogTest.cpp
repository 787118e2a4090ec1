/*
 * Drives the project manager dialog through simulated clicks and typing, then checks the project
 * list, the files on disk and the messages shown. The fixture owns a temporary home and a project
 * vector that the dialog changes in place, so a test reads results straight from its own members.
 * Callbacks stand in for the editor: they record opened and created projects, count closings, and
 * can be told to throw. A typical test saves projects, shows the dialog, selects a card, arms an
 * answer for the coming prompt and then clicks the button. Arming has to come before the click,
 * because the prompt is answered while the click is still running and the checks follow directly
 * after it.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "models/ActiveProject.h"
#include "models/ProjectListRules.h"
#include "services/ProjectFileService.h"
#include "support/ClearSecretsFixture.h"
#include "support/PictureNamingMarkup.h"
#include "support/TempHome.h"
#include "support/WaitUntil.h"
#include "views/ProjectManagerTestSupport.h"
#include "views/RowGeometryCounter.h"
#include "views/projects/ProjectManagerDialog.h"

namespace project_manager_dialog_test {

using namespace orbisane;
using namespace orbisane::testing;
using orbisane::views::ProjectManagerCallbacks;
using orbisane::views::ProjectManagerDialog;
namespace fs = std::filesystem;

namespace {

class ProjectManagerDialogTest : public ::testing::Test {
 protected:
  // Writes a real file first and then lists an entry pointing to it, so the list and the folder
  // agree at the start. The notes carry the original name, for example "of Office", which lets
  // rename and clone tests prove that the rest of the project was carried over. The entry comes
  // back as a copy, so it stays valid when later additions make the vector reallocate.
  ProjectEntry addSaved(const std::string& name, const std::string& owner = {},
                        const std::string& email = {}) {
    const Json project = {
        {"name", name}, {"ownerName", owner}, {"ownerEmail", email}, {"notes", "of " + name}};
    // Without a target path, save derives the file name from the project name: "Villa Rosa"
    // becomes villa-rosa.orbix in the projects folder.
    const fs::path file = ProjectFileService::save(project, name);
    projects.push_back({name, owner, email, std::chrono::system_clock::now(), file});
    return projects.back();
  }

  // The lambdas capture the fixture, so a dialog holding them must be gone before the fixture is.
  // Dialogs local to a test body meet this.
  ProjectManagerCallbacks callbacks() {
    return {
        [this](const ProjectWizardResult& result, ProjectEntry& entry) {
          // What the editor does with a new project: write its header and make it the open one.
          created.push_back(result);
          const ActiveProject header = ActiveProject::fromWizard(result, {});
          // The dialog learns the new file through the entry reference. If save throws, the file
          // stays unset and the exception travels back into the dialog, which is what the failing
          // Create New test relies on.
          entry.file = ProjectFileService::save(header.toJson(header.gateway()), result.projectName());
        },
        [this](const ProjectEntry& entry) {
          // Throws before recording, so a failed attempt leaves the opened list untouched and its
          // size counts successful openings alone.
          if (failOpening) throw std::runtime_error("boom");
          opened.push_back(entry);
        },
        [this] { ++closed; },
        [this] { ++gatewayDialogs; },
    };
  }

  // The path names the project that counts as open in the editor. Without it no project is open,
  // and renaming or removing an entry does not involve the editor.
  std::unique_ptr<ProjectManagerDialog> showDialog(std::optional<fs::path> activeProjectPath = std::nullopt) {
    auto dialog = std::make_unique<ProjectManagerDialog>(projects, std::move(activeProjectPath), callbacks());
    dialog->show();
    return dialog;
  }

  // Finds the first button below the given widget whose text matches exactly. Pass the
  // confirmation itself to reach its own "Remove" or "Close Project", since the manager has
  // buttons with the same labels. An unknown label records a failure and returns null.
  static QAbstractButton* button(const QWidget& dialog, const QString& label) {
    for (auto* button : dialog.findChildren<QAbstractButton*>()) {
      if (button->text() == label) return button;
    }
    ADD_FAILURE() << "no button " << label.toStdString();
    return nullptr;
  }

  // Clicks 20 pixels in from the top left corner instead of the centre that QTest uses by default,
  // so the widget has to be larger than that in both directions.
  static void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(20, 20)); }

  static void clickCard(const QWidget& dialog, const std::string& name) {
    // Cards are found by an object name that ends in the project's name exactly as listed, so
    // case, spaces and markup characters must match.
    click(child<QWidget>(dialog, QString::fromStdString("project-card-" + name)));
  }

  // Fills the new-project wizard, once it shows, with the project name and Maya from Manchester as
  // owner, and finishes it.
  static void finishWizardOnceShown(const QString& projectName) {
    // Only installs the handler; the caller must click "Create New" afterwards. The name is
    // captured by value because this function has returned by the time the handler runs.
    onNextDialog("project-wizard-dialog", [projectName](QDialog& wizard) {
      ASSERT_TRUE(QTest::qWaitForWindowActive(&wizard));
      child<QLineEdit>(wizard, "project-wizard-project-name-field")->setText(projectName);
      child<QLineEdit>(wizard, "project-wizard-owner-name-field")->setText("Maya");
      child<QLineEdit>(wizard, "project-wizard-owner-email-field")->setText("maya@example.org");
      click(child<QWidget>(wizard, "project-wizard-step-1"));
      auto* country = child<QLineEdit>(wizard, "project-wizard-country-input");
      // Country and city are typed and confirmed with Return instead of being set, so that the
      // wizard's own matching runs. "kingdom" resolves to United Kingdom and "man" to Manchester,
      // the values the Create New test later reads from the file.
      country->clear();
      country->setFocus();
      QTest::keyClicks(country, "kingdom");
      QTest::keyClick(country, Qt::Key_Return);
      auto* city = child<QLineEdit>(wizard, "project-wizard-city-input");
      city->setFocus();
      QTest::keyClicks(city, "man");
      QTest::keyClick(city, Qt::Key_Return);
      click(child<QWidget>(wizard, "project-wizard-step-4"));
      // A recognisable password, so that the Create New test can search the written file for it.
      child<QLineEdit>(wizard, "project-wizard-app-password-field")->setText("s3cret");
      QTest::mouseClick(button(wizard, "Finish"), Qt::LeftButton);
      // A wizard that refuses its input stays visible after Finish. Its message goes into the
      // failure, and rejecting it closes the window so the test can carry on and report.
      if (wizard.isVisible()) {
        ADD_FAILURE() << "the wizard stayed open: "
                      << shownMessage(wizard, "project-wizard-message").toStdString();
        wizard.reject();
      }
    });
  }

  // The names of the cards shown, in list order.
  static std::vector<std::string> cardNames(const QWidget& dialog) {
    QApplication::processEvents();  // new cards show from the event loop
    std::vector<std::string> names;
    for (const QWidget* card : dialog.findChildren<QWidget*>(QRegularExpression("^project-card-"))) {
      // The prefix "project-card-" is 13 characters long, so "project-card-Lab" gives "Lab". The
      // check uses the card's own hidden flag, which the search sets; visibility would also depend
      // on the windows around it.
      if (!card->isHidden()) names.push_back(card->objectName().mid(13).toStdString());
    }
    return names;
  }

  // Lists whatever lies in the folder, backups included, as a set because directory order is
  // unspecified. The folder must exist, or the iterator throws; a prior addSaved creates it.
  std::set<std::string> filesInProjectsFolder() const {
    std::set<std::string> names;
    for (const auto& item : fs::directory_iterator(home.projectsFolder()))
      names.insert(item.path().filename());
    return names;
  }

  // The projects folder is derived from HOME, so this redirects saving away from the user's real
  // documents. Being declared first, it is set up before the other members and destroyed after
  // them.
  TempHome home;
  // Shared with the dialog: imports, clones, renames and removals show up here, and selectedIndex
  // counts positions in this vector.
  std::vector<ProjectEntry> projects;
  std::vector<ProjectWizardResult> created;
  std::vector<ProjectEntry> opened;
  // Read at the moment of opening, so a test can switch it while the dialog is already showing.
  bool failOpening = false;
  int closed = 0;
  int gatewayDialogs = 0;
};

TEST_F(ProjectManagerDialogTest, EmptyListSaysHowToStart) {
  const auto dialog = showDialog();
  EXPECT_EQ(dialog->size(), QSize(1160, 680));
  EXPECT_EQ(child<QLabel>(*dialog, "project-manager-empty-text")->text(),
            "No projects yet - create or open one to get started.");
  EXPECT_EQ(child<QLabel>(*dialog, "project-manager-projects-path")->text().toStdString(),
            ProjectFileService::projectsDirectory().string());
  // These six need a selected or an open project, and here there is neither. The three below start
  // from nothing and stay available.
  for (const char* label : {"Open", "Close Project", "Rename", "Export", "Clone", "Remove"}) {
    EXPECT_FALSE(button(*dialog, label)->isEnabled()) << label;
  }
  for (const char* label : {"Create New", "Import", "From Gateway"}) {
    EXPECT_TRUE(button(*dialog, label)->isEnabled()) << label;
  }
}

TEST_F(ProjectManagerDialogTest, SearchFiltersByNameAndTheSelectionSurvivesIt) {
  addSaved("Villa Rosa");
  addSaved("Office Tower");
  addSaved("Beach Villa");
  const auto dialog = showDialog();
  auto* search = child<QLineEdit>(*dialog, "project-manager-search-field");
  EXPECT_EQ(search->placeholderText(), "Search Projects....");

  struct Case {
    const char* search;
    std::vector<std::string> cards;
  };
  // The search text is trimmed and compared without regard to case: " VILLA " acts like "villa"
  // and keeps the first and third project in their list order. Blank text filters nothing.
  const Case cases[] = {
      {"", {"Villa Rosa", "Office Tower", "Beach Villa"}},
      {"   ", {"Villa Rosa", "Office Tower", "Beach Villa"}},
      {" VILLA ", {"Villa Rosa", "Beach Villa"}},
      {"tower", {"Office Tower"}},
      {"zzz", {}},
  };
  for (const Case& c : cases) {
    search->setText(c.search);
    EXPECT_EQ(cardNames(*dialog), c.cards) << c.search;
    if (c.cards.empty()) {
      // An empty search result has its own wording, distinct from the hint shown when there are no
      // projects at all.
      EXPECT_EQ(child<QLabel>(*dialog, "project-manager-empty-text")->text(),
                "No projects match your search.");
    }
  }

  search->clear();
  clickCard(*dialog, "Office Tower");
  EXPECT_EQ(dialog->selectedIndex(), 1u);
  // The selection is an index into the whole list, not into the visible cards. "villa" leaves the
  // projects at 0 and 2 showing, yet the selected index stays 1 and Rename still applies to the
  // hidden Office Tower.
  search->setText("villa");  // hides the selected card
  EXPECT_EQ(dialog->selectedIndex(), 1u);
  EXPECT_TRUE(button(*dialog, "Rename")->isEnabled());
  search->clear();
  EXPECT_EQ(dialog->selectedIndex(), 1u);
}

// A folder of many projects: a search lays out the cards together, not the whole list again for every
// card shown, which grew with the square of the projects at every keystroke.
TEST_F(ProjectManagerDialogTest, ASearchLaysOutTheCardsTogether) {
  constexpr int kProjects = 80;
  for (int i = 0; i < kProjects; ++i) addSaved("Villa " + std::to_string(i));
  const auto dialog = showDialog();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
  QWidget* list = child<QWidget>(*dialog, "project-manager-list");
  // Waits until the list has reached its full height, so that the first layout is finished before
  // counting starts and does not add to the total.
  ORBISANE_WAIT_UNTIL(list->height() >= list->sizeHint().height());
  orbisane::testing::RowGeometryCounter counter(
      [](QObject* watched) { return watched->objectName().startsWith("project-card-"); });
  // One keystroke that matches all 80 names, so no card drops out and the count reflects a full
  // list.
  QTest::keyClicks(child<QLineEdit>(*dialog, "project-manager-search-field"), "v");
  EXPECT_EQ(cardNames(*dialog).size(), std::size_t{kProjects});
  // The limit is 8 * 80 = 640 placements. Laying out the whole list again for each card would take
  // about 80 * 80 = 6400, so the two behaviours are far apart.
  EXPECT_LE(counter.count, 8 * kProjects);  // each card is placed a few times at most
}

TEST_F(ProjectManagerDialogTest, CardsShowOwnerTimeAndFileSize) {
  const ProjectEntry villa = addSaved("Villa Rosa", "Maya", "maya@example.org");
  // Two ways to have no file size: Ghost names a file that does not exist, Draft has no path at
  // all. Neither may get a size label, and neither may stop the other cards from being built.
  projects.push_back(
      {"Ghost", "", "", std::chrono::system_clock::now(), home.projectsFolder() / "gone.orbix"});
  projects.push_back({"Draft", "", "draft@example.org", std::chrono::system_clock::now(), std::nullopt});
  const auto dialog = showDialog();

  // Collects the texts of a card's labels in child order. The comparison below therefore fixes the
  // order of the lines too, including a first label that has no text.
  auto texts = [&dialog](const std::string& name) {
    QStringList lines;
    for (const auto* label :
         child<QWidget>(*dialog, QString::fromStdString("project-card-" + name))->findChildren<QLabel*>()) {
      lines << label->text();
    }
    return lines;
  };
  const QString sizeText = QString::fromStdString(
      "File Size : " + formatFileSize(static_cast<std::int64_t>(fs::file_size(*villa.file))));
  EXPECT_EQ(
      texts("Villa Rosa"),
      (QStringList{"", "Villa Rosa", "Project", "Maya / maya@example.org",
                   QString::fromStdString("Last Updated : " + formatTimestamp(villa.modified)), sizeText}));
  EXPECT_EQ(child<QLabel>(*dialog, "project-file-size-Villa Rosa")->text(), sizeText);
  EXPECT_EQ(dialog->findChild<QLabel*>("project-file-size-Ghost"), nullptr);
  EXPECT_EQ(dialog->findChild<QLabel*>("project-file-size-Draft"), nullptr);
  // A missing owner name is replaced by "No owner", while a known email is still appended. With
  // both missing, only the replacement remains.
  EXPECT_TRUE(texts("Ghost").contains("No owner"));
  EXPECT_TRUE(texts("Draft").contains("No owner / draft@example.org"));
}

TEST_F(ProjectManagerDialogTest, RenameNeverOverwritesAnotherProjectsFile) {
  struct Case {
    const char* newName;
    const char* fileAfter;
    std::set<std::string> filesAfter;
  };
  const Case cases[] = {
      // The other project keeps its file; the renamed one takes a free file and its old file and
      // backup go.
      {"Villa Rosa", "villa-rosa-2.orbix", {"villa-rosa.orbix", "villa-rosa-2.orbix"}},
      // The same file name: written in place, nothing deleted.
      {"OFFICE!", "office.orbix", {"villa-rosa.orbix", "office.orbix", "office.orbix.bak"}},
      {"Garden House", "garden-house.orbix", {"villa-rosa.orbix", "garden-house.orbix"}},
  };
  for (const Case& c : cases) {
    // The cases expect exact folder contents, so each starts from an empty list and no folder.
    // Saving creates the folder again.
    projects.clear();
    fs::remove_all(home.projectsFolder());
    const fs::path villaFile = *addSaved("Villa Rosa", "Maya").file;
    const ProjectEntry office = addSaved("Office");
    // Saving to the existing path leaves office.orbix.bak beside it. That gives the rename a
    // backup to delete when the file name changes, and one to keep when "OFFICE!" maps to
    // office.orbix again.
    ProjectFileService::save(ProjectFileService::load(*office.file), "Office",
                             office.file);  // makes a backup
    const std::string villaBytes = fileBytes(villaFile);
    const auto dialog = showDialog();

    clickCard(*dialog, "Office");
    // The new name is queued first, since the rename prompt opens during the click below.
    answerPrompt(c.newName);
    click(button(*dialog, "Rename"));

    EXPECT_EQ(fileBytes(villaFile), villaBytes) << c.newName;
    EXPECT_EQ(projects[0].name, "Villa Rosa");
    EXPECT_EQ(projects[1].name, c.newName);
    // Stops here if the file is missing, because the following checks dereference it.
    ASSERT_TRUE(projects[1].file.has_value());
    EXPECT_EQ(projects[1].file->filename(), c.fileAfter) << c.newName;
    EXPECT_EQ(ProjectFileService::load(*projects[1].file)["name"], c.newName);
    // The notes come from the original project, so this shows that renaming changed the name
    // without losing the other content.
    EXPECT_EQ(ProjectFileService::load(*projects[1].file)["notes"], "of Office");
    EXPECT_EQ(filesInProjectsFolder(), c.filesAfter) << c.newName;
    EXPECT_TRUE(opened.empty());  // not the open project: the editor is left alone
    EXPECT_TRUE(dialog->isVisible());
  }
}

TEST_F(ProjectManagerDialogTest, RenamingTheOpenProjectReopensItFromItsNewFile) {
  const fs::path oldFile = *addSaved("Office").file;
  const auto dialog = showDialog(oldFile);
  clickCard(*dialog, "Office");
  // The spaces are trimmed before the name is used, giving "Head Office" and the file
  // head-office.orbix.
  answerPrompt("  Head Office ");
  click(button(*dialog, "Rename"));

  // The editor still refers to the old path, so the dialog hands it the renamed entry through the
  // open callback. Unlike an ordinary open, this leaves the dialog showing.
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].name, "Head Office");
  EXPECT_EQ(opened[0].file, home.projectsFolder() / "head-office.orbix");
  EXPECT_FALSE(fs::exists(oldFile));
  EXPECT_TRUE(dialog->isVisible());

  // The dialog now knows the new file as the open one: removing it closes the project.
  onNextDialog("confirm-dialog", [](QDialog& confirm) { click(button(confirm, "Remove")); });
  click(button(*dialog, "Remove"));
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(projects.empty());
  EXPECT_TRUE(filesInProjectsFolder().empty());
  EXPECT_FALSE(button(*dialog, "Close Project")->isEnabled());
}

// A project file deleted by another program leaves its entry listed, and that project still writes to
// its file at its next save. A clone under a name of the same file takes a file of its own, and
// removing the old entry deletes nothing of the clone.
TEST_F(ProjectManagerDialogTest, AnEntryWhoseFileWasDeletedKeepsThatFileFromAClone) {
  const fs::path officeFile = *addSaved("Office").file;
  addSaved("Lab");
  fs::remove(officeFile);
  const auto dialog = showDialog();
  clickCard(*dialog, "Lab");
  // "OFFICE" maps to office.orbix, which is free on disk but still belongs to the listed Office
  // entry. The clone must therefore move on to office-2.orbix; a check of the disk alone would
  // give both projects one file.
  answerPrompt("OFFICE");
  click(button(*dialog, "Clone"));
  ASSERT_EQ(projects.size(), 3u);
  const fs::path cloneFile = officeFile.parent_path() / "office-2.orbix";
  ASSERT_EQ(projects[2].file, cloneFile);

  clickCard(*dialog, "Office");
  onNextDialog("confirm-dialog", [](QDialog& confirm) { click(button(confirm, "Remove")); });
  // Removing an entry whose file is already gone has to succeed and drop the card, and must leave
  // the clone's file in place.
  click(button(*dialog, "Remove"));

  EXPECT_EQ(cardNames(*dialog), (std::vector<std::string>{"Lab", "OFFICE"}));
  EXPECT_FALSE(fs::exists(officeFile));
  EXPECT_EQ(ProjectFileService::load(cloneFile)["name"], "OFFICE");
}

TEST_F(ProjectManagerDialogTest, RemoveAsksWithTheNameAsWrittenAndReadsNoPictureItNames) {
  // A project name holding markup that refers to a picture. The question must show it as literal
  // text, since a label that interpreted it would load the picture.
  const PictureNamingMarkup markup(home.path());
  addSaved(markup.name);
  const auto dialog = showDialog();
  clickCard(*dialog, markup.name);
  QString shown;
  // Starts as true so that the test fails if the confirmation never appears and the handler does
  // not run.
  bool pictureRead = true;
  onNextDialog("confirm-dialog", [&](QDialog& confirm) {
    const auto* text = child<QLabel>(confirm, "question-text");
    shown = text->text();
    pictureRead = PictureNamingMarkup::readBy(*text);
    click(button(confirm, "Cancel"));
  });
  click(button(*dialog, "Remove"));

  EXPECT_EQ(shown.toStdString(), "\"" + markup.name + "\" and its saved file will be permanently deleted.");
  EXPECT_FALSE(pictureRead);
  EXPECT_EQ(projects.size(), 1u);
}

TEST_F(ProjectManagerDialogTest, ImportOfABrokenFileShowsTheErrorAndAddsNothing) {
  addSaved("Villa Rosa");
  struct Case {
    const char* file;
    std::optional<std::string> bytes;  // none: no file at the path
    const char* message;
  };
  // Each row stops at a different stage: parsing, the schema check, a name that is a number
  // instead of text, and a path with no file. The last two messages continue with details, so they
  // are compared by their beginning.
  const Case cases[] = {
      {"broken.orbix", "{ this is not json", "Could not import project file: Project file is not valid JSON"},
      {"other.orbix", R"({"schema":"something-else","version":1,"project":{}})",
       "Could not import project file: Unsupported Orbisane Configurator project file."},
      {"named.orbix", R"({"schema":"orbisane-configurator-glimmet","version":1,"project":{"name":7}})",
       "Could not import project file: "},
      {"missing.orbix", std::nullopt, "File not found: "},
  };
  const std::set<std::string> filesBefore = filesInProjectsFolder();
  for (const Case& c : cases) {
    const fs::path path = home.path() / "Downloads" / c.file;
    if (c.bytes) writeBytes(path, *c.bytes);
    // A new dialog for each case, so a message left from the previous one cannot satisfy the
    // check.
    const auto dialog = showDialog();
    // The surrounding spaces must be trimmed before the file is looked up. The exact check on the
    // missing file shows the trimmed path in the message.
    answerPrompt(QString::fromStdString("  " + path.string() + " "));
    click(button(*dialog, "Import"));

    EXPECT_TRUE(shownMessage(*dialog, "project-manager-message").startsWith(c.message))
        << shownMessage(*dialog, "project-manager-message").toStdString();
    if (!c.bytes)
      EXPECT_EQ(shownMessage(*dialog, "project-manager-message").toStdString(),
                "File not found: " + path.string());
    EXPECT_EQ(projects.size(), 1u) << c.file;
    EXPECT_EQ(filesInProjectsFolder(), filesBefore) << c.file;
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(dialog->isVisible());
  }
}

TEST_F(ProjectManagerDialogTest, ImportWritesANewFileAndOpensIt) {
  // An earlier import already holds imported-project.orbix: it stays as it is.
  const fs::path earlier = *addSaved("Imported project").file;
  const std::string earlierBytes = fileBytes(earlier);
  const fs::path path = home.path() / "Downloads" / "house.orbix";
  // The blank name makes the dialog list the project as "Imported project". That maps to
  // imported-project.orbix, which the earlier import holds, so this one is written to
  // imported-project-2.orbix.
  writeBytes(
      path,
      R"({"schema":"orbisane-configurator-glimmet","version":1,"project":{"name":"  ","ownerName":"Lea"}})");
  const auto dialog = showDialog();
  answerPrompt(QString::fromStdString(path.string()));
  click(button(*dialog, "Import"));

  ASSERT_EQ(projects.size(), 2u);
  EXPECT_EQ(projects[1].name, "Imported project");
  EXPECT_EQ(projects[1].ownerName, "Lea");
  EXPECT_EQ(projects[1].file, home.projectsFolder() / "imported-project-2.orbix");
  EXPECT_EQ(ProjectFileService::load(*projects[1].file)["name"], "  ");  // the map is written unchanged
  EXPECT_EQ(fileBytes(earlier), earlierBytes);
  ASSERT_EQ(opened.size(), 1u);
  // The editor receives the same entry that was listed, with its file already set, so it can load
  // and save it.
  EXPECT_EQ(opened[0], projects[1]);
  EXPECT_FALSE(dialog->isVisible());
}

TEST_F(ProjectManagerDialogTest, AnImportThatDoesNotOpenLeavesNoProjectBehind) {
  addSaved("Villa Rosa");
  const std::set<std::string> filesBefore = filesInProjectsFolder();
  const fs::path path = home.path() / "Downloads" / "house.orbix";
  writeBytes(path, R"({"schema":"orbisane-configurator-glimmet","version":1,"project":{"name":"House"}})");
  const auto dialog = showDialog();
  failOpening = true;
  answerPrompt(QString::fromStdString(path.string()));
  click(button(*dialog, "Import"));

  // The exception's text follows the import prefix. The failure comes at the opening step, so the
  // entry and the file made for the import have to be taken back, as the next checks confirm.
  EXPECT_EQ(shownMessage(*dialog, "project-manager-message"), "Could not import project file: boom");
  EXPECT_EQ(projects.size(), 1u);
  EXPECT_EQ(cardNames(*dialog), std::vector<std::string>{"Villa Rosa"});
  EXPECT_EQ(filesInProjectsFolder(), filesBefore);
  EXPECT_TRUE(dialog->isVisible());

  // Tried again, the import is the only copy, under the file of its own name.
  failOpening = false;
  answerPrompt(QString::fromStdString(path.string()));
  click(button(*dialog, "Import"));
  ASSERT_EQ(projects.size(), 2u);
  // Had the failed attempt left its file or entry behind, this import would have been moved to a
  // numbered name such as house-2.orbix.
  EXPECT_EQ(projects[1].file, home.projectsFolder() / "house.orbix");
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_FALSE(dialog->isVisible());
}

TEST_F(ProjectManagerDialogTest, ExportCopiesTheFileByteForByte) {
  addSaved("Villa Rosa");
  const ProjectEntry house = addSaved("My House");
  const auto dialog = showDialog();
  clickCard(*dialog, "My House");

  // The first export is cancelled. It checks the suggested path, where "My House" becomes
  // my-house-export.orbix in the projects folder, and that Escape leaves no message.
  onNextDialog("project-manager-name-dialog", [](QDialog& prompt) {
    auto* field = child<QLineEdit>(prompt, "project-manager-name-field");
    const fs::path suggested = ProjectFileService::projectsDirectory() / "my-house-export.orbix";
    EXPECT_EQ(field->text().toStdString(), suggested.string());
    EXPECT_EQ(field->placeholderText(), "Destination file path");
    QTest::keyClick(field, Qt::Key_Escape);
  });
  click(button(*dialog, "Export"));
  EXPECT_EQ(shownMessage(*dialog, "project-manager-message"), "");

  const fs::path destination = home.path() / "USB" / "handover" / "house.orbix";
  // An existing file outside the project list may be replaced, in contrast to the refusal further
  // down.
  writeBytes(destination, "an older export");
  answerPrompt(QString::fromStdString(destination.string()));
  click(button(*dialog, "Export"));
  EXPECT_EQ(fileBytes(destination), fileBytes(*house.file));
  EXPECT_EQ(shownMessage(*dialog, "project-manager-message").toStdString(),
            "Exported to " + destination.string());

  // Another project's file is never the target of an export.
  const std::string villaBytes = fileBytes(*projects[0].file);
  answerPrompt(QString::fromStdString(projects[0].file->string()));
  click(button(*dialog, "Export"));
  EXPECT_EQ(fileBytes(*projects[0].file), villaBytes);
  EXPECT_TRUE(shownMessage(*dialog, "project-manager-message").startsWith("Could not export project: "));
}

TEST_F(ProjectManagerDialogTest, CloneWritesACopyUnderTheNewName) {
  const ProjectEntry office = addSaved("Office", "Karim", "karim@example.org");
  const auto dialog = showDialog();
  clickCard(*dialog, "Office");
  onNextDialog("project-manager-name-dialog", [](QDialog& prompt) {
    auto* field = child<QLineEdit>(prompt, "project-manager-name-field");
    // Return accepts the suggestion unchanged, so the clone takes its name from the original plus
    // " copy".
    EXPECT_EQ(field->text(), "Office copy");
    QTest::keyClick(field, Qt::Key_Return);
  });
  click(button(*dialog, "Clone"));

  ASSERT_EQ(projects.size(), 2u);
  EXPECT_EQ(projects[1].name, "Office copy");
  EXPECT_EQ(projects[1].ownerEmail, "karim@example.org");
  EXPECT_EQ(ProjectFileService::load(*projects[1].file)["name"], "Office copy");
  EXPECT_EQ(ProjectFileService::load(*projects[1].file)["notes"], "of Office");
  // The selection moves from the original to the clone, so the next action applies to the copy.
  EXPECT_EQ(dialog->selectedIndex(), 1u);
  EXPECT_EQ(shownMessage(*dialog, "project-manager-message"), "Cloned as \"Office copy\".");
  EXPECT_EQ(cardNames(*dialog), (std::vector<std::string>{"Office", "Office copy"}));
}

TEST_F(ProjectManagerDialogTest, OpenHandsTheEntryToTheEditorOrSaysWhyNot) {
  addSaved("Villa Rosa");
  projects.push_back({"Draft", "", "", std::chrono::system_clock::now(), std::nullopt});
  const auto dialog = showDialog();

  clickCard(*dialog, "Draft");
  click(button(*dialog, "Open"));
  // An entry without a file is refused by the dialog itself. The callback would have recorded it,
  // and the later count of one shows that it was not called.
  EXPECT_EQ(shownMessage(*dialog, "project-manager-message"), "\"Draft\" has no saved file to open yet.");

  failOpening = true;
  // Double-clicking a card takes the same path as the Open button. A failure is reported with the
  // project's name and keeps the dialog open for another try.
  QTest::mouseDClick(child<QWidget>(*dialog, "project-card-Villa Rosa"), Qt::LeftButton, {}, QPoint(20, 20));
  EXPECT_EQ(shownMessage(*dialog, "project-manager-message"), "Could not open \"Villa Rosa\": boom");
  EXPECT_TRUE(dialog->isVisible());

  failOpening = false;
  QTest::mouseDClick(child<QWidget>(*dialog, "project-card-Villa Rosa"), Qt::LeftButton, {}, QPoint(20, 20));
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].name, "Villa Rosa");
  EXPECT_FALSE(dialog->isVisible());
}

TEST_F(ProjectManagerDialogTest, CloseProjectAsksFirstAndFromGatewayClosesBeforeItCalls) {
  const fs::path file = *addSaved("Villa Rosa").file;
  const auto dialog = showDialog(file);
  onNextDialog("confirm-dialog", [](QDialog& confirm) { click(button(confirm, "Cancel")); });
  click(button(*dialog, "Close Project"));
  EXPECT_EQ(closed, 0);

  onNextDialog("confirm-dialog", [](QDialog& confirm) {
    EXPECT_EQ(confirm.windowTitle(), "Close current project?");
    click(button(confirm, "Close Project"));
  });
  click(button(*dialog, "Close Project"));
  EXPECT_EQ(closed, 1);
  // Closing the project affects the editor alone: the dialog stays and the file remains on disk.
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_TRUE(fs::exists(file));

  click(button(*dialog, "From Gateway"));
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(gatewayDialogs, 0);  // only once the dialog's own loop has ended
  QApplication::processEvents();
  EXPECT_EQ(gatewayDialogs, 1);
}

TEST_F(ProjectManagerDialogTest, AClickOutsideClosesTheDialog) {
  QWidget editor;
  // Larger than the dialog's 1160 by 680, which leaves 120 pixels of width and 40 of height,
  // before any window frame, for the barrier to cover.
  editor.setGeometry(0, 0, 1280, 720);
  editor.show();
  // Declared after its parent so that it is destroyed first. A parent widget deletes its remaining
  // children, which must not happen to an object on the stack.
  ProjectManagerDialog dialog(projects, std::nullopt, callbacks(), &editor);
  dialog.show();
  QWidget* barrier = nullptr;
  // The barrier may appear some time after the dialog, so the condition looks it up again on each
  // pass and keeps the pointer for the click below.
  ASSERT_TRUE(QTest::qWaitFor([&] {
    return (barrier = dialog.findChild<QWidget*>("outside-click-barrier")) && barrier->isVisible();
  }));
  // The barrier's pieces cover the editor's inside around the dialog and leave the dialog itself free.
  const QRegion dialogFrame(dialog.frameGeometry());
  QRegion covered;
  // The barrier is made of several widgets sharing one object name. Their union must equal the
  // editor's area minus the dialog's frame, so a gap fails the test just as an overlap does.
  for (QWidget* piece : dialog.findChildren<QWidget*>("outside-click-barrier")) {
    EXPECT_FALSE(dialogFrame.intersects(piece->geometry()));
    covered += piece->geometry();
  }
  EXPECT_EQ(covered, QRegion(editor.geometry()) - dialogFrame);
  QTest::mouseClick(barrier, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_FALSE(dialog.isVisible());
}

TEST_F(ProjectManagerDialogTest, CreateNewWritesTheWizardsProjectIntoTheProjectsFolder) {
  const auto dialog = showDialog();
  finishWizardOnceShown("  Villa Rosa ");
  click(button(*dialog, "Create New"));

  EXPECT_FALSE(dialog->isVisible());
  ASSERT_EQ(projects.size(), 1u);
  // The wizard received "  Villa Rosa ", so the listed name and the saved one are both trimmed.
  EXPECT_EQ(projects[0].name, "Villa Rosa");
  EXPECT_EQ(projects[0].ownerName, "Maya");
  EXPECT_EQ(projects[0].ownerEmail, "maya@example.org");
  ASSERT_TRUE(projects[0].file.has_value());
  EXPECT_EQ(projects[0].file->parent_path(), home.projectsFolder());

  const Json saved = ProjectFileService::load(*projects[0].file);
  EXPECT_EQ(saved["name"], "Villa Rosa");
  EXPECT_EQ(saved["ownerCountry"], "United Kingdom");
  EXPECT_EQ(saved["ownerCity"], "Manchester");
  const Json& gateway = saved["gateway"];
  // Put together from the chosen city and country. The coordinates below are stored as text, not
  // as numbers.
  EXPECT_EQ(gateway["location"], "Manchester, United Kingdom");
  EXPECT_EQ(gateway["latitude"], "53.4808");
  EXPECT_EQ(gateway["longitude"], "-2.2426");
  EXPECT_EQ(gateway["timezone"], "Asia/Dubai");
  const Json& user = gateway["users"].at(0);
  EXPECT_EQ(user["username"], "android");
  // The app password is kept as a hash, so there is no plain field and the algorithm is named. The
  // byte search at the end covers the whole file, in case the typed password ended up under
  // another key.
  EXPECT_FALSE(user.contains("password"));
  EXPECT_EQ(user["passwordAlgo"], "pbkdf2");
  EXPECT_NE(user["sipPassword"], "1001");
  EXPECT_EQ(fileBytes(*projects[0].file).find("s3cret"), std::string::npos);
}

TEST_F(ProjectManagerDialogTest, ACreateNewThatFailsListsNoProject) {
  addSaved("Villa Rosa");
  // Where the projects folder should be there is a file: nothing can be written into it.
  fs::remove_all(home.projectsFolder());
  // The existing project has to be saved before this, while the folder can still be created.
  // Afterwards the save inside the create callback throws, and the dialog must stay open without
  // listing the unfinished project.
  writeBytes(home.projectsFolder(), "not a folder");
  const auto dialog = showDialog();
  finishWizardOnceShown("Garden House");
  click(button(*dialog, "Create New"));

  EXPECT_TRUE(dialog->isVisible());
  EXPECT_TRUE(shownMessage(*dialog, "project-manager-message").startsWith("Could not create the project: "));
  EXPECT_EQ(projects.size(), 1u);
  EXPECT_EQ(cardNames(*dialog), std::vector<std::string>{"Villa Rosa"});
}

// A file of an older version that keeps app users' secrets in clear is exported with them hashed,
// without being opened first; the file itself stays as it was.
TEST_F(ProjectManagerDialogTest, ExportHashesSecretsAnOlderFileKeptInClear) {
  const ProjectEntry villa = addSaved("Old Villa");
  const std::string older = orbisane::testing::olderProjectWithClearSecrets();
  // Replaces the file behind the listed entry, so the export meets the older content without the
  // project having been opened.
  writeBytes(*villa.file, older);
  const auto dialog = showDialog();
  clickCard(*dialog, "Old Villa");
  const fs::path destination = home.path() / "USB" / "old-villa.orbix";
  answerPrompt(QString::fromStdString(destination.string()));
  click(button(*dialog, "Export"));
  EXPECT_EQ(shownMessage(*dialog, "project-manager-message").toStdString(),
            "Exported to " + destination.string());
  // Compares the export with the older text instead of expecting equal bytes, since hashing the
  // secrets has to change them. The source file, checked next, must keep its bytes.
  orbisane::testing::expectSealedCopy(older, fileBytes(destination));
  EXPECT_EQ(fileBytes(*villa.file), older);
}

// Typed paths are read as the UTF-8 they are, and paths are shown in UTF-8, whatever the system's
// code page: a file in a folder named in other letters imports and exports, a failure names its
// folder, and a user folder in other letters shows in the projects path and the suggested export.
TEST_F(ProjectManagerDialogTest, PathsInOtherLetters) {
  const fs::path folder = home.path() / fs::path(u8"J\u00fcrgen \u0416 \u6771");
  // The same folder as text, used for typing into prompts and for comparing with what the dialog
  // shows, while the path form is used to reach the files directly.
  const std::string folderText = home.path().string() + "/J\u00fcrgen \u0416 \u6771";
  writeBytes(folder / fs::path(u8"Villa \u00c4gypten.orbix"),
             R"({"schema":"orbisane-configurator-glimmet","version":1,"project":{"name":"Villa"}})");
  answerPrompt(QString::fromStdString(folderText + "/Villa \u00c4gypten.orbix"));
  // The temporary dialog lives until the end of this statement, which is long enough for the
  // prompt and the import to finish inside the click.
  click(button(*showDialog(), "Import"));
  ASSERT_EQ(projects.size(), 1u);
  EXPECT_EQ(projects[0].name, "Villa");

  const auto dialog = showDialog();
  clickCard(*dialog, "Villa");
  answerPrompt(QString::fromStdString(folderText + "/\u00dcbergabe \u8868.orbix"));
  click(button(*dialog, "Export"));
  EXPECT_EQ(fileBytes(folder / fs::path(u8"\u00dcbergabe \u8868.orbix")), fileBytes(*projects[0].file));
  EXPECT_EQ(shownMessage(*dialog, "project-manager-message").toStdString(),
            "Exported to " + folderText + "/\u00dcbergabe \u8868.orbix");

  writeBytes(folder / "blocker", "x");  // a file where the export's folder would be made
  answerPrompt(QString::fromStdString(folderText + "/blocker/villa.orbix"));
  click(button(*dialog, "Export"));
  // The message ends with the folder that could not be made, not with the requested file, and its
  // letters must come through intact.
  EXPECT_TRUE(shownMessage(*dialog, "project-manager-message")
                  .endsWith(QString::fromStdString(": " + folderText + "/blocker")))
      << shownMessage(*dialog, "project-manager-message").toStdString();

  ::setenv("HOME", folder.c_str(), 1);  // put back by the temporary home
  // A new dialog picks up the changed HOME. Villa is still listed, although its file lies in the
  // former projects folder, and the suggested export follows the new one.
  const auto inUserFolder = showDialog();
  EXPECT_EQ(child<QLabel>(*inUserFolder, "project-manager-projects-path")->text().toStdString(),
            folderText + "/Documents/Orbisane Projects");
  clickCard(*inUserFolder, "Villa");
  onNextDialog("project-manager-name-dialog", [&folderText](QDialog& prompt) {
    EXPECT_EQ(child<QLineEdit>(prompt, "project-manager-name-field")->text().toStdString(),
              folderText + "/Documents/Orbisane Projects/villa-export.orbix");
    // Escape ends the prompt after the suggestion has been checked, so nothing is exported.
    QTest::keyClick(child<QLineEdit>(prompt, "project-manager-name-field"), Qt::Key_Escape);
  });
  click(button(*inUserFolder, "Export"));
}

}  // namespace

}  // namespace project_manager_dialog_test
