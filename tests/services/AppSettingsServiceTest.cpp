/*
 * Checks the application settings through their JSON file on disk. Each test gets a temporary home
 * of its own, writes the file in some state or leaves it absent, calls the static loads and saves,
 * then looks at the values or the raw bytes. Together they pin down that unusable content gives
 * defaults, that a save changes one key, and that a remembered folder counts only while it exists.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "services/AppSettingsService.h"
#include "support/FileBytes.h"
#include "support/TempHome.h"

namespace app_settings_service_test {

using namespace orbisane;
namespace fs = std::filesystem;

namespace {

// Raw bytes, so that comparisons also cover key order and spacing.
std::string settingsText() { return orbisane::testing::readBytes(AppSettingsService::settingsFile()); }

void writeSettings(const std::string& text) {
  // Opening a stream creates no folders and fails silently without them, so the folder comes
  // first. The temporary stream closes at the end of its statement, so the text is on disk before
  // the service reads it.
  fs::create_directories(AppSettingsService::settingsFile().parent_path());
  std::ofstream(AppSettingsService::settingsFile(), std::ios::binary) << text;
}

class AppSettings : public ::testing::Test {
 protected:
  orbisane::testing::TempHome home;
};

}  // namespace

TEST_F(AppSettings, DefaultsWithoutAFile) {
  EXPECT_EQ(AppSettingsService::settingsFile(), home.projectsFolder() / ".app-settings.json");
  EXPECT_TRUE(AppSettingsService::loadAutosaveEnabled());
  EXPECT_EQ(AppSettingsService::loadLastGatewayAddress(), "");
}

TEST_F(AppSettings, UnusableValuesGiveTheDefaults) {
  struct Case {
    const char* text;
    bool autosave;
    const char* address;
  };
  // In the first row "false" is a text and not a boolean, so it gives the default true; the second
  // row holds usable values for contrast. The fourth is valid JSON, but a list instead of an
  // object.
  const Case cases[] = {
      {R"({"autosaveEnabled":"false","lastGatewayAddress":5})", true, ""},
      {R"({"autosaveEnabled":false,"lastGatewayAddress":"10.0.0.9"})", false, "10.0.0.9"},
      {"not json", true, ""},
      {R"(["autosaveEnabled", false])", true, ""},
      {"", true, ""},
  };
  for (const Case& c : cases) {
    writeSettings(c.text);
    EXPECT_EQ(AppSettingsService::loadAutosaveEnabled(), c.autosave) << c.text;
    EXPECT_EQ(AppSettingsService::loadLastGatewayAddress(), c.address) << c.text;
  }
}

TEST_F(AppSettings, SavingOneKeyKeepsTheOthersInPlace) {
  // These calls do not deal with theme and z, which must survive, and a changed value must stay at
  // its old position.
  writeSettings(R"({"theme":"x","lastGatewayAddress":"10.0.0.1","autosaveEnabled":true,"z":[1]})");
  AppSettingsService::saveAutosaveEnabled(false);
  EXPECT_EQ(settingsText(),
            R"({"theme":"x","lastGatewayAddress":"10.0.0.1","autosaveEnabled":false,"z":[1]})");
  AppSettingsService::saveLastGatewayAddress("192.168.1.20");
  EXPECT_EQ(settingsText(),
            R"({"theme":"x","lastGatewayAddress":"192.168.1.20","autosaveEnabled":false,"z":[1]})");
  EXPECT_FALSE(AppSettingsService::loadAutosaveEnabled());
  // Masked to the permission bits: after a save the file is readable and writable by its owner
  // alone (0600).
  EXPECT_EQ(fs::status(AppSettingsService::settingsFile()).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(AppSettings, NewKeysAreAppendedAndABrokenFileIsReplaced) {
  AppSettingsService::saveLastGatewayAddress("gw.local");  // creates the folder and the file
  AppSettingsService::saveAutosaveEnabled(true);
  EXPECT_EQ(settingsText(), R"({"lastGatewayAddress":"gw.local","autosaveEnabled":true})");
  // Text that does not parse has no keys to keep, so the saved file holds just the new one.
  writeSettings("{broken");
  AppSettingsService::saveAutosaveEnabled(false);
  EXPECT_EQ(settingsText(), R"({"autosaveEnabled":false})");
  EXPECT_FALSE(fs::exists(AppSettingsService::settingsFile().string() + ".tmp"));
}

TEST_F(AppSettings, WriteFailureIsPassedOn) {
  fs::create_directories(home.path() / "Documents");
  // With a plain file at this path the folder cannot be created, so the save has nowhere to write
  // and must throw.
  std::ofstream(home.path() / "Documents" / "Orbisane Projects") << "a file where the folder belongs";
  EXPECT_THROW(AppSettingsService::saveAutosaveEnabled(false), std::runtime_error);
}

TEST_F(AppSettings, FileDialogsStartInTheFolderLastUsedWhileItExists) {
  const fs::path exports = home.path() / "Downloads" / "ETS exports";
  const fs::path backups = home.path() / "Backups";
  fs::create_directories(exports);
  fs::create_directories(backups);
  for (const RecentFolder dialog : {RecentFolder::knxImport, RecentFolder::projectExport}) {
    EXPECT_EQ(AppSettingsService::lastFolder(dialog), std::nullopt) << "never used";
    EXPECT_EQ(AppSettingsService::startFolder(dialog), home.projectsFolder());
  }
  // The path of the chosen file goes in and its parent folder is kept; Villa.csv itself need not
  // exist.
  AppSettingsService::rememberFolderOf(RecentFolder::knxImport, exports / "Villa.csv");
  AppSettingsService::rememberFolderOf(RecentFolder::projectExport, backups / "Villa copy.orbix");
  EXPECT_EQ(AppSettingsService::startFolder(RecentFolder::knxImport), exports);
  EXPECT_EQ(AppSettingsService::startFolder(RecentFolder::projectExport), backups) << "each dialog its own";

  // The folder is checked when it is read back, so deleting it after it was remembered also leads
  // to the fallback, and for this dialog alone.
  fs::remove_all(exports);
  EXPECT_EQ(AppSettingsService::lastFolder(RecentFolder::knxImport), std::nullopt) << "deleted since";
  EXPECT_EQ(AppSettingsService::startFolder(RecentFolder::knxImport), home.projectsFolder());
  EXPECT_EQ(AppSettingsService::startFolder(RecentFolder::projectExport), backups);
}

TEST_F(AppSettings, ALastFolderThatIsAFileOrNoTextFallsBackToTheProjectsFolder) {
  // A path that exists is not enough: it has to be a folder.
  const fs::path file = home.path() / "notes.txt";
  std::ofstream(file) << "x";
  const std::string cases[] = {
      R"({"lastKnxImportFolder":")" + file.string() + R"("})",
      R"({"lastKnxImportFolder":7})",
      R"({"lastKnxImportFolder":""})",
  };
  for (const std::string& text : cases) {
    writeSettings(text);
    EXPECT_EQ(AppSettingsService::startFolder(RecentFolder::knxImport), home.projectsFolder()) << text;
  }
}

TEST_F(AppSettings, RememberingAFolderKeepsTheOtherKeysAndReadsBackNonAsciiNames) {
  writeSettings(R"({"autosaveEnabled":false,"lastGatewayAddress":"10.0.0.1"})");
  // The ü takes two bytes in UTF-8, and the name must come through the JSON file unchanged to
  // compare equal.
  const fs::path folder = home.path() / u8"Projekte Küche";
  fs::create_directories(folder);
  AppSettingsService::rememberFolderOf(RecentFolder::projectExport, folder / "a.orbix");
  EXPECT_EQ(AppSettingsService::lastFolder(RecentFolder::projectExport), folder);
  EXPECT_FALSE(AppSettingsService::loadAutosaveEnabled());
  EXPECT_EQ(AppSettingsService::loadLastGatewayAddress(), "10.0.0.1");
}

}  // namespace app_settings_service_test
