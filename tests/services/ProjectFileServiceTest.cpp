/*
 * Pins down how project files are named, encoded, checked, saved, loaded, backed up, listed and
 * removed, working on real files under a temporary home. A save writes a temporary file beside its
 * target, keeps the target's former state as a backup when one is due, and ends with the new
 * content under the target's name. A load turns to that backup when the file is there but its
 * content cannot be used. To reach the failing paths the tests age files, put folders in the way,
 * take away permissions or set a write fault, which stays in force until it is cleared.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <regex>
#include <stdexcept>

#include "services/ProjectFileService.h"
#include "services/WholeProjectFiles.h"
#include "support/FileBytes.h"
#include "support/TempHome.h"
#include "utils/JsonInput.h"
#include "utils/JsonStream.h"

namespace project_file_service_test {

using namespace orbisane;
namespace fs = std::filesystem;
using orbisane::testing::readBytes;
using orbisane::testing::TempHome;
using orbisane::testing::writeBytes;

namespace {

// The marker tells successive saves of one project apart, so a test can see which state a file or
// backup holds.
Json projectNamed(const std::string& name, int marker = 0) {
  return Json{{"name", name}, {"marker", marker}};
}

// Moves the file's time into the past, so that the backup rule can be tested without waiting.
void ageFile(const fs::path& file, std::chrono::seconds age) {
  fs::last_write_time(file, fs::file_time_type::clock::now() - age);
}

// Negative for a file dated in the future.
std::chrono::seconds ageOf(const fs::path& file) {
  return std::chrono::duration_cast<std::chrono::seconds>(fs::file_time_type::clock::now() -
                                                          fs::last_write_time(file));
}

class ProjectFiles : public ::testing::Test {
 protected:
  // The test framework builds a new fixture for each test, so no test sees the files of another.
  TempHome home;
};

// The superuser passes every permission check of the file system, and tests often run as the superuser
// (a build container). For its life a superuser process acts as an ordinary user ("nobody") who owns
// the temporary home, so that a folder made read-only refuses its writes; any other user stays as it is.
class AsOrdinaryUser {
 public:
  // The order matters: handing files over needs the superuser's rights, so it comes before the
  // switch. The switch changes the effective user alone, which is what lets the destructor return
  // to 0.
  explicit AsOrdinaryUser(const fs::path& home) {
    if (::geteuid() != 0) return;
    giveAway(home);
    // The iterator gives what lies below home but not home itself, hence the separate call before
    // it.
    for (const auto& entry : fs::recursive_directory_iterator(home)) giveAway(entry.path());
    if (::seteuid(kNobody) != 0) throw std::runtime_error("seteuid failed");
    switched_ = true;
  }
  ~AsOrdinaryUser() {
    // A destructor cannot report the failure by throwing, so the whole program stops.
    if (switched_ && ::seteuid(0) != 0) std::abort();  // the rest of the tests would run as nobody
  }
  // A copy would switch the process back at the end of its own life, while the original still
  // relies on being the ordinary user.
  AsOrdinaryUser(const AsOrdinaryUser&) = delete;
  AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;

 private:
  static constexpr uid_t kNobody = 65534;
  static void giveAway(const fs::path& path) {
    // For a symbolic link this changes the link itself and not the file it points to.
    if (::lchown(path.c_str(), kNobody, kNobody) != 0) throw std::runtime_error("lchown failed");
  }
  // Stays false when the process was not the superuser, so the destructor then has nothing to
  // undo.
  bool switched_ = false;
};

}  // namespace

TEST(ProjectFileNames, Sanitize) {
  struct Case {
    const char* name;
    const char* stem;
  };
  // Letters are lowered, underscores and hyphens kept, and a run of other characters becomes one
  // hyphen; hyphens at the ends go. In "--Café Noir--" the two bytes of the é and the space form
  // one such run, which gives "caf-noir". With nothing left, as for " !!! ", the fallback stem is
  // used.
  const Case cases[] = {
      {"Villa Rosa", "villa-rosa"},
      {"  Villa   Rosa  ", "villa-rosa"},
      {"VILLA rosa!!", "villa-rosa"},
      {"villa_rosa-2", "villa_rosa-2"},
      {"_a_", "_a_"},
      {"--Café Noir--", "caf-noir"},
      {" !!! ", "orbisane-project"},
      {"", "orbisane-project"},
      {"\xD9\x81\xD9\x8A\xD9\x84\xD8\xA7", "orbisane-project"},  // a name in Arabic letters only
      {"Office/../../etc", "office-etc"},
      {"CON", "con"},  // a device's name on Windows only: kept here
      {"Com1", "com1"},
  };
  for (const Case& c : cases) EXPECT_EQ(ProjectFileService::sanitizeFileName(c.name), c.stem) << c.name;
}

TEST_F(ProjectFiles, FolderAndFileNames) {
  EXPECT_EQ(ProjectFileService::projectsDirectory(), home.projectsFolder());
  EXPECT_EQ(ProjectFileService::fileFor("Villa Rosa"), home.projectsFolder() / "villa-rosa.orbix");
  // Different names can lead to the same file, so a save of a new project has to look for a free
  // name and cannot rely on this path.
  EXPECT_EQ(ProjectFileService::fileFor("villa  rosa"), ProjectFileService::fileFor("VILLA-ROSA"));
  EXPECT_EQ(ProjectFileService::backupFileFor("/x/a.orbix"), fs::path("/x/a.orbix.bak"));
  EXPECT_FALSE(fs::exists(home.projectsFolder()));  // not created by asking for names
}

TEST(ProjectFileEnvelope, SavedAtIsLocalTimeWithMicrosecondsOnlyWhenNotZero) {
  // Copied into a string at once, since the setenv calls below may invalidate the pointer getenv
  // gives.
  const std::string pinnedZone = std::getenv("TZ") ? std::getenv("TZ") : "UTC";
  ::setenv("TZ", "UTC", 1);
  ::tzset();
  // Counted in microseconds since 1970; the LL keeps the product in 64 bits.
  const std::int64_t at = 1734181509LL * 1'000'000;  // 2024-12-14 13:05:09 UTC
  EXPECT_EQ(ProjectFileService::formatSavedAt(at), "2024-12-14T13:05:09.000");
  EXPECT_EQ(ProjectFileService::formatSavedAt(at + 123'000), "2024-12-14T13:05:09.123");
  // Digits below the millisecond bring all six places: 123456 gives .123456, while 123000 above
  // gives .123. Leading zeros stay, so 7 becomes .000007.
  EXPECT_EQ(ProjectFileService::formatSavedAt(at + 123'456), "2024-12-14T13:05:09.123456");
  EXPECT_EQ(ProjectFileService::formatSavedAt(at + 7), "2024-12-14T13:05:09.000007");
  ::setenv("TZ", "<+04>-4", 1);  // four hours east of UTC all year, given as a rule: no zone data needed
  ::tzset();
  // In such a zone rule the sign counts westward, so "-4" lies east of UTC: 13:05 becomes 17:05.
  EXPECT_EQ(ProjectFileService::formatSavedAt(at), "2024-12-14T17:05:09.000");
  ::setenv("TZ", pinnedZone.c_str(), 1);  // the zone of the test program, for the tests after this one
  ::tzset();
}

TEST(ProjectFileEnvelope, EncodeWritesTheEnvelopeByteForByte) {
  // The sample holds what a writer could easily alter: a letter outside ASCII, a whole number
  // written as 96.0, a null, an empty map and list, and keys that are not in alphabetical order.
  const Json project =
      Json::parse(R"({"name":"Café","size":96.0,"list":[1,{"a":null}],"empty":{},"none":[]})");
  const std::string text = ProjectFileService::encode(project);
  // Takes three or six decimals, the two forms formatSavedAt gives. The time differs on each run,
  // so it is replaced by X before the comparison.
  const std::regex savedAt(R"("savedAt": "\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}(\d{3})?")");
  const std::string normalised = std::regex_replace(text, savedAt, R"("savedAt": "X")");
  EXPECT_EQ(normalised,
            "{\n"
            "  \"schema\": \"orbisane-configurator-glimmet\",\n"
            "  \"version\": 1,\n"
            "  \"savedAt\": \"X\",\n"
            "  \"project\": {\n"
            "    \"name\": \"Café\",\n"
            "    \"size\": 96.0,\n"
            "    \"list\": [\n"
            "      1,\n"
            "      {\n"
            "        \"a\": null\n"
            "      }\n"
            "    ],\n"
            "    \"empty\": {},\n"
            "    \"none\": []\n"
            "  }\n"
            "}");
  // The time stands before the project, so its place does not depend on how large the project is.
  EXPECT_LT(text.find("savedAt"), 400u);
  EXPECT_EQ(ProjectFileService::parse(text), project);
}

TEST(ProjectFileEnvelope, ParseErrors) {
  struct Case {
    const char* text;
    const char* message;  // nullptr: the decoder's own message
  };
  const char* unsupported = "Unsupported Orbisane Configurator project file.";
  const char* missing = "Project file is missing its project data.";
  // The version must be a number equal to 1: the text "1" is refused here, while 1.0 is taken at
  // the end of the test. A project that is absent, null or a list gives the same message.
  const Case cases[] = {
      {"not json", nullptr},
      {"", nullptr},
      {R"({"schema":"orbisane-configurator-glimmet","version":1,"project":{})", nullptr},
      {"[1]", unsupported},
      {R"({"schema":"other","version":1,"project":{}})", unsupported},
      {R"({"version":1,"project":{}})", unsupported},
      {R"({"schema":"orbisane-configurator-glimmet","version":2,"project":{}})", unsupported},
      {R"({"schema":"orbisane-configurator-glimmet","version":"1","project":{}})", unsupported},
      {R"({"schema":"orbisane-configurator-glimmet","project":{}})", unsupported},
      {R"({"schema":"orbisane-configurator-glimmet","version":1})", missing},
      {R"({"schema":"orbisane-configurator-glimmet","version":1,"project":[]})", missing},
      {R"({"schema":"orbisane-configurator-glimmet","version":1,"project":null})", missing},
  };
  for (const Case& c : cases) {
    try {
      ProjectFileService::parse(c.text);
      // Reported without throwing, so the remaining cases still run.
      ADD_FAILURE() << "parsed: " << c.text;
    } catch (const ProjectFormatError& error) {
      if (c.message) EXPECT_STREQ(error.what(), c.message) << c.text;
    }
  }
  // The type of savedAt is not checked: the number 5 does not stop the file from being read.
  EXPECT_EQ(ProjectFileService::parse(
                R"({"schema":"orbisane-configurator-glimmet","version":1.0,"savedAt":5,"project":{"a":1}})"),
            Json::parse(R"({"a":1})"));
}

// The check that builds nothing of the project refuses exactly what parse refuses, with the same
// message, and reads the name parse reads: the name a text, the later of a repeated key.
TEST(ProjectFileEnvelope, TheCheckRefusesWhatParseRefusesAndReadsTheSameName) {
  // Ends where the project's value begins, so a case adds that value and the envelope's closing
  // brace.
  const std::string head = R"({"schema":"orbisane-configurator-glimmet","version":1,"project":)";
  // The envelope and the project map are two levels of their own on top of the lists. With the
  // limit of 512 named in the message, 510 lists reach it exactly and are taken, and 511 are one
  // too many.
  const auto deep = [&](int levels) {
    return head + R"({"a":)" + std::string(levels, '[') + std::string(levels, ']') + "}}";
  };
  const std::string unsupported = "Unsupported Orbisane Configurator project file.";
  const std::string missing = "Project file is missing its project data.";
  const std::string notJson = "Project file is not valid JSON";
  struct Case {
    // A std::string and not a char pointer, because one case holds a zero byte: it is built with
    // its length of 5, or it would end at the zero and lose the brace after it.
    std::string text;
    std::optional<std::string> name;  // what both read when they take the text
    std::string refusal;              // the start of the message when both refuse it
  };
  // For a repeated key the later value counts, even when it is worse: "a" followed by 7 leaves no
  // name, and a second project map hides the name in the first. A whole byte order mark is
  // skipped, but two of its three bytes are not. Numbers too small for a double, such as 1e-400,
  // are taken, while 1e400 is out of range. A name inside a nested map or in the envelope is not
  // the project's name.
  const std::vector<Case> cases = {
      {head + R"({"name":"  Villa "}})", "  Villa ", ""},
      {head + R"({"name":"Caf\u00e9","a":{"name":"inner"}}})", "Café", ""},
      {head + R"({"a":{"name":"inner"}}})", std::nullopt, ""},
      {head + R"({"name":7}})", std::nullopt, ""},
      {head + R"({"name":{"x":"y"}}})", std::nullopt, ""},
      {head + R"({"name":"a","name":7}})", std::nullopt, ""},
      {head + R"({"name":7,"name":"b"}})", "b", ""},
      {head + R"({"name":"first"},"project":{"b":1}})", std::nullopt, ""},
      {R"({"name":"envelope","schema":"orbisane-configurator-glimmet","version":1e0,"project":{}})",
       std::nullopt, ""},
      {"\xEF\xBB\xBF" + head + R"({"name":"bom"}})", "bom", ""},
      {R"({"schema":"other","schema":"orbisane-configurator-glimmet","version":1,"project":{}})",
       std::nullopt, ""},
      {R"({"schema":"orbisane-configurator-glimmet","schema":"other","version":1,"project":{}})", "",
       unsupported},
      {R"({"schema":["orbisane-configurator-glimmet"],"version":1,"project":{}})", "", unsupported},
      {R"({"schema":"orbisane-configurator-glimmet","version":{"v":1},"project":{}})", "", unsupported},
      {R"({"schema":"orbisane-configurator-glimmet","version":1.5,"project":{}})", "", unsupported},
      {R"({"schema":"orbisane-configurator-glimmet","version":1,"project":{},"project":[]})", "", missing},
      {R"({"schema":"orbisane-configurator-glimmet","version":1,"project":[],"project":{}})", std::nullopt,
       ""},
      {R"("orbisane-configurator-glimmet")", "", unsupported},
      {"[1]", "", unsupported},
      {"not json", "", notJson},
      {"", "", notJson},
      {head + "{}} x", "", notJson},
      {head + std::string("{}}\0{", 5), "", notJson},
      {head + R"({"a":1e400}})", "", "Project file holds a number out of range"},
      {deep(kJsonNestingLimit - 2), std::nullopt, ""},
      // The grammar of the values the check steps over.
      {head + R"({"a":[true,false,null,-0,0.5e-3,1E+2,"\"\\\/\b\f\n\r\t\u00e9\ud83d\ude00"]}})", std::nullopt,
       ""},
      {head + "{\"a\":\"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\x7F\"}}", std::nullopt, ""},
      {head + R"({"a":1e-400,"b":123456789012345678901234567890}})", std::nullopt, ""},
      {head + R"({"a":01}})", "", notJson},
      {head + R"({"a":1.}})", "", notJson},
      {head + R"({"a":-}})", "", notJson},
      {head + R"({"a":.5}})", "", notJson},
      {head + R"({"a":tru}})", "", notJson},
      {head + R"({"a":[1,]}})", "", notJson},
      {head + R"({"a":1,}})", "", notJson},
      {head + R"({"a" 1}})", "", notJson},
      {head + R"({a:1}})", "", notJson},
      {head + R"({"a":"\x"}})", "", notJson},
      {head + R"({"a":"\u12"}})", "", notJson},
      {head + R"({"a":"\ud800"}})", "", notJson},
      {head + R"({"a":"\udc00"}})", "", notJson},
      {head + R"({"a":"\ud800\u0041"}})", "", notJson},
      {head + "{\"a\":\"\t\"}}", "", notJson},
      {head + "{\"a\":\"\xC0\xAF\"}}", "", notJson},
      {head + "{\"a\":\"\xE0\x80\x80\"}}", "", notJson},
      {head + "{\"a\":\"\xED\xA0\x80\"}}", "", notJson},
      {head + "{\"a\":\"\xF4\x90\x80\x80\"}}", "", notJson},
      {head + "{\"a\":\"\xC3\"}}", "", notJson},
      {head + R"({"a":"open}})", "", notJson},
      {head + R"({"a":-1e400}})", "", "Project file holds a number out of range"},
      {head + "{\"a\":1" + std::string(400, '0') + "}}", "", "Project file holds a number out of range"},
      {"\xEF\xBB" + head + "{}}", "", notJson},
      {" \t\r\n" + head + " { } } \n", std::nullopt, ""},
      {deep(kJsonNestingLimit - 1), "", "Project file is nested more than 512 levels deep"},
  };
  for (const Case& c : cases) {
    // Shortened, because the deeply nested cases run to more than a thousand characters.
    SCOPED_TRACE(c.text.substr(0, 120));
    std::optional<std::string> parsedName;
    // Without " (at byte" in a message, find gives npos and substr keeps the whole text, so the
    // comparison below also works for refusals that name no position.
    std::string parseRefusal;
    std::string checkRefusal;
    // Each call has its own try block, so that a refusal by parse does not keep check from running
    // on the same text.
    try {
      const Json project = ProjectFileService::parse(c.text);
      // Parse itself takes a project whose name is not a text; counting that as no name puts the
      // result in the form check gives.
      if (project.contains("name") && project["name"].is_string())
        parsedName = project["name"].get<std::string>();
    } catch (const ProjectFormatError& error) {
      parseRefusal = error.what();
    }
    try {
      EXPECT_EQ(ProjectFileService::check(c.text), c.name);
    } catch (const ProjectFormatError& error) {
      checkRefusal = error.what();
    }
    // The same refusal; a text that is not JSON may be refused at another byte.
    EXPECT_EQ(checkRefusal.substr(0, checkRefusal.find(" (at byte")),
              parseRefusal.substr(0, parseRefusal.find(" (at byte")));
    // For a case that should be taken the expected start is empty and this holds for whatever
    // message came; the next line is what catches a wrong refusal.
    EXPECT_EQ(checkRefusal.substr(0, c.refusal.size()), c.refusal);
    EXPECT_EQ(checkRefusal.empty(), c.refusal.empty());
    // Asked of taken texts alone, since a refused one gives no name to compare.
    if (c.refusal.empty()) EXPECT_EQ(parsedName, c.name);
  }
}

TEST_F(ProjectFiles, SaveCreatesTheFolderAndLoadsBack) {
  const fs::path file = ProjectFileService::save(projectNamed("Villa Rosa"), "Villa Rosa");
  EXPECT_EQ(file, home.projectsFolder() / "villa-rosa.orbix");
  EXPECT_EQ(ProjectFileService::load(file), projectNamed("Villa Rosa"));
  EXPECT_FALSE(fs::exists(ProjectFileService::temporaryFileFor(file)));
  EXPECT_FALSE(fs::exists(ProjectFileService::backupFileFor(file)));  // nothing to back up yet
  // The project file is readable and writable by its owner and by nobody else.
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(ProjectFiles, ExistingFileIsSavedBackToItsOwnPath) {
  const fs::path elsewhere = home.path() / "elsewhere" / "My Project.ORBIX";
  // Given a path, save uses it as it stands: neither the differing name nor the capital extension
  // changes it, and the folder "elsewhere" is made on the way.
  const fs::path written = ProjectFileService::save(projectNamed("x"), "Another Name", elsewhere);
  EXPECT_EQ(written, elsewhere);
  EXPECT_EQ(ProjectFileService::load(elsewhere), projectNamed("x"));
}

TEST_F(ProjectFiles, BackupIsRefreshedAtMostEveryFifteenMinutes) {
  const fs::path file = ProjectFileService::save(projectNamed("P", 1), "P");
  const fs::path backup = ProjectFileService::backupFileFor(file);
  // The first save had nothing to keep; this one finds the state with marker 1 and makes the first
  // backup from it.
  ProjectFileService::save(projectNamed("P", 2), "P", file);
  ASSERT_TRUE(fs::exists(backup));
  EXPECT_EQ(ProjectFileService::parse(readBytes(backup))["marker"], 1);

  // Within 15 minutes of the backup: it keeps the first state.
  ageFile(backup, std::chrono::seconds(899));
  // The limit is 15 * 60 = 900 seconds, and the ages 899 and 901 lie on either side of it.
  ProjectFileService::save(projectNamed("P", 3), "P", file);
  EXPECT_EQ(ProjectFileService::parse(readBytes(backup))["marker"], 1);

  // 15 minutes or more: it takes the state before this save, and carries the time of the copy.
  ageFile(backup, std::chrono::seconds(901));
  ProjectFileService::save(projectNamed("P", 4), "P", file);
  // The file held marker 3 when the save of 4 began, so 3 is what was copied. The state with
  // marker 2 was replaced while the backup was young and so is in neither file.
  EXPECT_EQ(ProjectFileService::parse(readBytes(backup))["marker"], 3);
  // A backup that kept an older time would look due again at the next save, and the 15 minutes
  // would not hold.
  EXPECT_LT(ageOf(backup).count(), 60);
  EXPECT_EQ(fs::status(backup).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);

  // A backup dated in the future counts as young.
  fs::last_write_time(backup, fs::file_time_type::clock::now() + std::chrono::hours(2));
  // Its age is about minus two hours, which is below 900 seconds, so the backup keeps marker 3
  // while the file moves on to 5.
  ProjectFileService::save(projectNamed("P", 5), "P", file);
  EXPECT_EQ(ProjectFileService::parse(readBytes(backup))["marker"], 3);
  EXPECT_EQ(ProjectFileService::load(file)["marker"], 5);
}

TEST_F(ProjectFiles, DamagedTargetNeverReplacesAGoodBackupAndLoadsFromIt) {
  struct Case {
    const char* what;
    std::string content;
  };
  // None of these can be parsed: zero bytes, no bytes at all, and JSON cut off inside a key.
  const Case cases[] = {
      {"zeroed", std::string(4096, '\0')},
      {"empty", ""},
      {"truncated", "{\n  \"schema\": \"orbisane-configurator-glimmet\",\n  \"vers"},
  };
  for (const Case& c : cases) {
    const fs::path file = ProjectFileService::save(projectNamed("Tower", 1), "Tower");
    ProjectFileService::save(projectNamed("Tower", 2), "Tower", file);  // backup now holds marker 1
    const fs::path backup = ProjectFileService::backupFileFor(file);
    // Old enough to be due for a refresh, so the damage of the target is the one thing that keeps
    // the backup from being replaced.
    ageFile(backup, std::chrono::hours(1));
    const std::string goodBackup = readBytes(backup);

    writeBytes(file, c.content);
    EXPECT_EQ(ProjectFileService::load(file)["marker"], 1) << c.what;  // falls back silently
    // The damaged target does not stop the save either: it is replaced by the new content, without
    // being copied first.
    ProjectFileService::save(projectNamed("Tower", 3), "Tower", file);
    EXPECT_EQ(readBytes(backup), goodBackup) << c.what;  // a damaged file is never copied over it
    EXPECT_EQ(ProjectFileService::load(file)["marker"], 3) << c.what;
    // Takes the backup away too, so the next case starts again with a free name and no old state.
    ProjectFileService::remove(file);
  }
}

TEST_F(ProjectFiles, FormatErrorWithoutBackupIsPassedOn) {
  const fs::path file = home.projectsFolder() / "v2.orbix";
  writeBytes(file, R"({"schema":"orbisane-configurator-glimmet","version":2,"project":{}})");
  try {
    ProjectFileService::load(file);
    FAIL();
  } catch (const ProjectFormatError& error) {
    EXPECT_STREQ(error.what(), "Unsupported Orbisane Configurator project file.");
  }
  // The text is sound JSON of another version, so the fallback is not limited to torn files: with
  // a good backup beside it, the backup is loaded.
  writeBytes(ProjectFileService::backupFileFor(file), ProjectFileService::encode(projectNamed("old")));
  EXPECT_EQ(ProjectFileService::load(file), projectNamed("old"));
}

// The backup here is good and would load. A file that is gone is still an error, so a project
// whose file was deleted does not come back unnoticed from its backup.
TEST_F(ProjectFiles, MissingFileFailsWithoutTryingTheBackup) {
  const fs::path file = home.projectsFolder() / "gone.orbix";
  writeBytes(ProjectFileService::backupFileFor(file), ProjectFileService::encode(projectNamed("old")));
  EXPECT_THROW(ProjectFileService::load(file), ProjectFileError);
}

TEST_F(ProjectFiles, FailedSaveThrowsAndLeavesFileAndBackupIntact) {
  const fs::path file = ProjectFileService::save(projectNamed("Keep", 1), "Keep");
  ProjectFileService::save(projectNamed("Keep", 2), "Keep", file);
  const std::string fileBytes = readBytes(file);
  const std::string backupBytes = readBytes(ProjectFileService::backupFileFor(file));
  // Makes the backup due, so that finding its bytes unchanged below says something about the
  // failed save and not about the 15 minutes.
  ageFile(ProjectFileService::backupFileFor(file), std::chrono::hours(1));

  // The temporary file cannot be written (a folder stands in its place; this holds even for root).
  fs::create_directory(ProjectFileService::temporaryFileFor(file));
  // The original file system error reaches the caller as ProjectFileError.
  EXPECT_THROW(ProjectFileService::save(projectNamed("Keep", 3), "Keep", file), ProjectFileError);
  EXPECT_EQ(readBytes(file), fileBytes);
  EXPECT_EQ(readBytes(ProjectFileService::backupFileFor(file)), backupBytes);
  fs::remove(ProjectFileService::temporaryFileFor(file));

  // A folder that cannot be created.
  writeBytes(home.path() / "blocker", "x");
  // A plain file stands where the parent folder would have to be, so creating the folder fails for
  // the superuser as well.
  EXPECT_THROW(ProjectFileService::save(projectNamed("x"), "x", home.path() / "blocker" / "x.orbix"),
               ProjectFileError);
}

namespace {

// The backup's copy is first written under a temporary name of its own: a.orbix has the backup
// a.orbix.bak, and that is written as a.orbix.bak.tmp.
bool isBackupCopy(const fs::path& file) { return file.string().ends_with(".bak.tmp"); }

// The disk full for the backup's copy: every piece of the copy fails with that error.
ProjectFileService::WriteFault failingBackupCopy(std::errc code) {
  // The code is captured by value, since the function is called long after this one has returned.
  return [code](const fs::path& file) {
    if (isBackupCopy(file)) throw fs::filesystem_error("write", file, std::make_error_code(code));
  };
}

// A disk with room for one more file: a save's temporary file cannot grow while the other one is there.
ProjectFileService::WriteFault roomForOneFile(const fs::path& target) {
  // Whichever of the two files is being written, the other one's presence makes the write fail. A
  // save can therefore get through only by having the copy out of the way while it writes the new
  // file.
  return [target](const fs::path& file) {
    const fs::path newFile = ProjectFileService::temporaryFileFor(target);
    const fs::path copy = ProjectFileService::temporaryFileFor(ProjectFileService::backupFileFor(target));
    if (fs::exists(file == newFile ? copy : newFile)) {
      throw fs::filesystem_error("write", file, std::make_error_code(std::errc::no_space_on_device));
    }
  };
}

// The new file's first piece fails once, while the backup's copy is made beside it.
ProjectFileService::WriteFault newFileFailsOnce(const fs::path& target) {
  // Shared, so that copies of the returned function use one flag and the fault happens once in
  // total.
  auto failed = std::make_shared<bool>(false);
  return [target, failed](const fs::path& file) {
    // Other files and later writes pass, so a second attempt at the new file succeeds.
    if (file != ProjectFileService::temporaryFileFor(target) || *failed) return;
    *failed = true;
    throw fs::filesystem_error("write", file, std::make_error_code(std::errc::no_space_on_device));
  };
}

// Clears the fault however the test ends, also when a fatal assertion returns early, so that it
// cannot reach the tests that follow.
struct FaultClearer {
  ~FaultClearer() { ProjectFileService::setWriteFaultForTesting({}); }
};

}  // namespace

// A save succeeds wherever writing the new file alone succeeds: the backup's copy never costs it.
TEST_F(ProjectFiles, BackupThatCannotBeWrittenNeverFailsTheSave) {
  const FaultClearer clearer;
  struct Case {
    std::string what;
    std::function<ProjectFileService::WriteFault(const fs::path& target)> fault;
    bool backupRefreshed;  // else it stays as it was
  };
  // In the first three cases the copy is given up and the backup stays as it was. In the last the
  // failure hits the new file and is over after one time, so the save can still finish with its
  // backup refreshed.
  const Case cases[] = {
      {"the copy meets a full disk",
       [](const fs::path&) { return failingBackupCopy(std::errc::no_space_on_device); }, false},
      {"the copy meets an I/O error", [](const fs::path&) { return failingBackupCopy(std::errc::io_error); },
       false},
      {"room for one of the two files", roomForOneFile, false},
      {"the new file fails once beside the copy", newFileFailsOnce, true},
  };
  for (const Case& c : cases) {
    for (const bool hadBackup : {false, true}) {
      SCOPED_TRACE(c.what + (hadBackup ? ", old backup there" : ", no backup yet"));
      const fs::path file = home.path() / "full" / "Tower.orbix";
      const fs::path backup = ProjectFileService::backupFileFor(file);
      // Removes what the previous pass left, so that the save below finds no target and makes no
      // backup.
      fs::remove_all(file.parent_path());
      ProjectFileService::save(projectNamed("Tower", 1), "Tower", file);
      if (hadBackup) {
        // Marker 0 differs from the saved 1 and 2, so an untouched backup can be told from a
        // refreshed one.
        writeBytes(backup, ProjectFileService::encode(projectNamed("Tower", 0)));
        ageFile(backup, std::chrono::hours(1));  // due for a refresh
      }
      const std::string backupBefore = hadBackup ? readBytes(backup) : std::string();

      // Set after the preparing saves, so that the fault meets the tested save alone.
      ProjectFileService::setWriteFaultForTesting(c.fault(file));
      ASSERT_NO_THROW(ProjectFileService::save(projectNamed("Tower", 2), "Tower", file));
      ProjectFileService::setWriteFaultForTesting({});

      EXPECT_EQ(ProjectFileService::load(file)["marker"], 2);
      if (c.backupRefreshed) {
        // The refreshed backup holds the state before the tested save.
        EXPECT_EQ(ProjectFileService::parse(readBytes(backup))["marker"], 1);
      } else if (hadBackup) {
        EXPECT_EQ(readBytes(backup), backupBefore);
      } else {
        // A copy given up halfway must not be left under the backup's name, where a later load
        // could take it for a good one.
        EXPECT_FALSE(fs::exists(backup));
      }
      // Neither the given-up copy nor the first attempt at the new file may stay on the disk.
      EXPECT_FALSE(fs::exists(ProjectFileService::temporaryFileFor(file)));
      EXPECT_FALSE(fs::exists(ProjectFileService::temporaryFileFor(backup)));
    }
  }
}

// Where the new file cannot be written even alone, the save fails as before and changes nothing.
TEST_F(ProjectFiles, NewFileThatCannotBeWrittenFailsTheSaveWithItsBackupDue) {
  // Declared first, so that the fault is cleared even if a check leaves the test early.
  const FaultClearer clearer;
  const fs::path file = ProjectFileService::save(projectNamed("Full", 1), "Full");
  const fs::path backup = ProjectFileService::backupFileFor(file);
  const std::string fileBytes = readBytes(file);
  // Fails at each write of the new file, with or without the copy beside it, so trying again does
  // not help.
  ProjectFileService::setWriteFaultForTesting([&](const fs::path& written) {
    if (written == ProjectFileService::temporaryFileFor(file)) {
      throw fs::filesystem_error("write", written, std::make_error_code(std::errc::no_space_on_device));
    }
  });
  EXPECT_THROW(ProjectFileService::save(projectNamed("Full", 2), "Full", file), ProjectFileError);
  ProjectFileService::setWriteFaultForTesting({});
  EXPECT_EQ(readBytes(file), fileBytes);
  // A backup was due, as the target had none. The failed save leaves none behind, so the folder
  // looks as it did before.
  EXPECT_FALSE(fs::exists(backup));
  EXPECT_FALSE(fs::exists(ProjectFileService::temporaryFileFor(file)));
  EXPECT_FALSE(fs::exists(ProjectFileService::temporaryFileFor(backup)));
}

TEST_F(ProjectFiles, SaveIntoAReadOnlyFolderThrowsAndChangesNothing) {
  const fs::path file = ProjectFileService::save(projectNamed("Locked", 1), "Locked");
  const std::string before = readBytes(file);
  // Made after the first save, so that the projects folder and the file in it are handed over too;
  // otherwise the write below would be refused for their owner and not for the folder's mode.
  const AsOrdinaryUser user(home.path());
  // The user may write into the folder while it is writable: a refusal below is the folder's.
  EXPECT_NO_THROW(ProjectFileService::save(projectNamed("Open", 1), "Open"));
  // Reading and entering stay allowed, so the file can be found and what fails is the making of a
  // new file beside it.
  fs::permissions(home.projectsFolder(), fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_THROW(ProjectFileService::save(projectNamed("Locked", 2), "Locked", file), ProjectFileError);
  fs::permissions(home.projectsFolder(), fs::perms::owner_all);
  EXPECT_EQ(readBytes(file), before);
  EXPECT_FALSE(fs::exists(ProjectFileService::temporaryFileFor(file)));
}

TEST_F(ProjectFiles, NewFileNeverOverwritesAnotherProject) {
  const fs::path first = ProjectFileService::save(projectNamed("Villa Rosa", 1), "Villa Rosa");
  const std::string firstBytes = readBytes(first);
  // Both names give the stem villa-rosa. No path is passed, so this is a new project, and the
  // first free number, starting at 2, is added.
  const fs::path second = ProjectFileService::save(projectNamed("villa  ROSA", 2), "villa  ROSA");
  EXPECT_EQ(second, home.projectsFolder() / "villa-rosa-2.orbix");
  EXPECT_EQ(readBytes(first), firstBytes);
  // Asks for the name without creating the file; 3 is next because the first file and number 2
  // exist.
  EXPECT_EQ(ProjectFileService::freeFileFor("Villa Rosa", {}), home.projectsFolder() / "villa-rosa-3.orbix");
  EXPECT_EQ(ProjectFileService::freeFileFor("Other", {}), home.projectsFolder() / "other.orbix");
}

TEST_F(ProjectFiles, RemoveTakesTheBackupAlong) {
  const fs::path file = ProjectFileService::save(projectNamed("Gone", 1), "Gone");
  // A second save is needed for there to be a backup at all.
  ProjectFileService::save(projectNamed("Gone", 2), "Gone", file);
  ASSERT_TRUE(fs::exists(ProjectFileService::backupFileFor(file)));
  ProjectFileService::remove(file);
  EXPECT_FALSE(fs::exists(file));
  EXPECT_FALSE(fs::exists(ProjectFileService::backupFileFor(file)));

  // A later project with the same file name cannot fall back to the old backup.
  const fs::path again = ProjectFileService::save(projectNamed("Gone", 9), "Gone");
  writeBytes(again, std::string(64, '\0'));
  // Had the old backup stayed, the load would have fallen back to it and given the removed project
  // with marker 1.
  EXPECT_THROW(ProjectFileService::load(again), ProjectFormatError);
}

TEST_F(ProjectFiles, ListSaved) {
  // A projects folder that does not exist yet is an empty list and not an error.
  EXPECT_TRUE(ProjectFileService::listSaved().empty());  // no folder yet
  const fs::path folder = home.projectsFolder();
  writeBytes(folder / "a.orbix", "x");
  // The extension counts in any case. What is left out below is the backup, the temporary file,
  // files of other kinds, a folder named like a project, and files in subfolders.
  writeBytes(folder / "B.ORBIX", "x");
  writeBytes(folder / "a.orbix.bak", "x");
  writeBytes(folder / "a.orbix.tmp", "x");
  writeBytes(folder / ".app-settings.json", "{}");
  writeBytes(folder / "notes.txt", "x");
  fs::create_directories(folder / "folder.orbix");
  fs::create_directories(folder / "sub");
  writeBytes(folder / "sub" / "deep.orbix", "x");
  auto listed = ProjectFileService::listSaved();
  // Sorted so that the check does not depend on the order of the listing; the capital B sorts
  // before the small a.
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(listed, (std::vector<fs::path>{folder / "B.ORBIX", folder / "a.orbix"}));
}

// A file named in other letters is listed, and a failure names it in UTF-8, whatever the system's
// code page.
TEST_F(ProjectFiles, FileNamedInOtherLetters) {
  const fs::path file = home.projectsFolder() / fs::path(u8"J\u00fcrgen \u0416 \u6771.orbix");
  writeBytes(file, ProjectFileService::encode(projectNamed("Villa")));
  // Equal paths mean the name came back from the folder listing unharmed.
  EXPECT_EQ(ProjectFileService::listSaved(), std::vector<fs::path>{file});

  const fs::path missing = home.path() / fs::path(u8"J\u00fcrgen \u0416 \u6771") / "gone.orbix";
  try {
    ProjectFileService::load(missing);
    ADD_FAILURE() << "a missing file loaded";
  } catch (const ProjectFileError& error) {
    const std::string named =
        "Could not read \"" + home.path().string() + "/J\u00fcrgen \u0416 \u6771/gone.orbix\": ";
    // The start of the message is compared, as the reason after it comes from the system.
    EXPECT_EQ(std::string(error.what()).rfind(named, 0), 0u) << error.what();
  }
}

TEST_F(ProjectFiles, UniqueProjectName) {
  EXPECT_EQ(ProjectFileService::uniqueProjectName("Villa"), "Villa");
  // The content is no project: the file's presence alone makes the name taken.
  writeBytes(ProjectFileService::fileFor("Villa"), "x");
  EXPECT_EQ(ProjectFileService::uniqueProjectName("Villa"), "Villa (from gateway)");
  writeBytes(ProjectFileService::fileFor("Villa (from gateway)"), "x");
  // Numbers start at 2 and follow the suffix, so the name first becomes "(from gateway)" and then
  // "(from gateway) 2".
  EXPECT_EQ(ProjectFileService::uniqueProjectName("Villa"), "Villa (from gateway) 2");
  writeBytes(ProjectFileService::fileFor("Villa (from gateway) 2"), "x");
  EXPECT_EQ(ProjectFileService::uniqueProjectName("Villa"), "Villa (from gateway) 3");
  // Whether a name is taken depends on its file, and VILLA shares its files with Villa; the
  // letters as given are kept in the result.
  EXPECT_EQ(ProjectFileService::uniqueProjectName("VILLA"), "VILLA (from gateway) 3");
}

// The backup rule knows a target whole without reading it only while the target is the very file
// this process saved or read whole; a file changed since, or read through its backup, is not.
TEST_F(ProjectFiles, WholeFilesAreKnownOnlyUntilTheyChange) {
  const fs::path file = ProjectFileService::save(projectNamed("Known", 1), "Known");
  EXPECT_TRUE(WholeProjectFiles::isKnown(file));

  struct Case {
    const char* what;
    std::function<void()> change;
  };
  // The first two changes leave a whole project in place, one with a space added and one from
  // another file, so what ends the knowledge is the change itself and not damage.
  const Case cases[] = {
      {"rewritten in place", [&] { writeBytes(file, readBytes(file) + " "); }},
      {"replaced by another file",
       [&] {
         const fs::path other = home.path() / "other.orbix";
         writeBytes(other, ProjectFileService::encode(projectNamed("Other")));
         // The rename puts a different file under the old name without writing to the known one.
         fs::rename(other, file);
       }},
      {"deleted", [&] { fs::remove(file); }},
  };
  for (const Case& c : cases) {
    // Each pass saves again, so the file exists and is known before the next change, also after
    // the case that deletes it.
    ProjectFileService::save(projectNamed("Known", 2), "Known", file);
    ASSERT_TRUE(WholeProjectFiles::isKnown(file)) << c.what;
    c.change();
    EXPECT_FALSE(WholeProjectFiles::isKnown(file)) << c.what;
  }

  // Read whole, it is known again; read through its backup, it is not.
  ProjectFileService::save(projectNamed("Known", 3), "Known", file);
  // Written past the service, so the record of the last save no longer fits; the load below reads
  // the file whole and renews it.
  writeBytes(file, ProjectFileService::encode(projectNamed("Known", 4)));
  EXPECT_EQ(ProjectFileService::load(file)["marker"], 4);
  EXPECT_TRUE(WholeProjectFiles::isKnown(file));
  writeBytes(ProjectFileService::backupFileFor(file), ProjectFileService::encode(projectNamed("Known", 5)));
  writeBytes(file, "{\"torn");
  // Puts the torn file on record as whole, which is the state in which a later save would copy it
  // over the good backup if the failed read did not drop the record.
  WholeProjectFiles::remember(file);  // even a stale record of it is dropped by the failed read
  EXPECT_EQ(ProjectFileService::load(file)["marker"], 5);
  EXPECT_FALSE(WholeProjectFiles::isKnown(file));
  ProjectFileService::remove(file);
}

// A save written from a writer is the file a save of the same map writes.
TEST_F(ProjectFiles, SaveFromAWriterWritesTheFileOfTheMap) {
  const Json project = Json::parse(R"({"name":"Stream","list":[1,{"a":"é"}],"empty":{}})");
  const fs::path file = ProjectFileService::save(project, "Stream");
  const std::string fromMap = readBytes(file);
  // The writer gives the project's value alone; save puts the envelope around it, as it does for a
  // map.
  ProjectFileService::save([&](JsonStream& out) { out.value(project); }, "Stream", file);
  // The two saves happen at different moments, so their times are cut out before the files are
  // compared.
  const std::regex savedAt(R"("savedAt": "[^"]*")");
  EXPECT_EQ(std::regex_replace(readBytes(file), savedAt, ""), std::regex_replace(fromMap, savedAt, ""));
}

}  // namespace project_file_service_test
