/*
 * Checks the quick reading of a project file's head, which gives the project's name, ownerName and
 * ownerEmail as a small map without needing the rest of the file. Files are written by hand or by
 * ProjectFileService::save and then passed to ProjectFileHeader::read. A file that cannot be taken
 * as a project gives nullopt and not an exception, while a key that is absent or not a text is
 * just left out of the map.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "services/ProjectFileHeader.h"
#include "services/ProjectFileService.h"
#include "support/TempHome.h"

namespace project_file_header_test {

using namespace orbisane;
namespace fs = std::filesystem;
using orbisane::testing::TempHome;

namespace {

// Successive calls replace the same head.orbix, so a returned path is good until the next call.
fs::path writeFile(const TempHome& home, const std::string& bytes) {
  const fs::path file = home.path() / "head.orbix";
  std::ofstream(file, std::ios::binary) << bytes;
  return file;
}

// Ends where the project's value begins: a case adds that value and the closing brace of the
// envelope.
const char* const kEnvelope = R"({"schema": "orbisane-configurator-glimmet", "version": 1, "project": )";

}  // namespace

// The head of a saved project: its name and owner, whatever follows them.
TEST(ProjectFileHeader, ReadsTheNameAndOwnerOfASavedProject) {
  TempHome home;
  Json project{{"name", "Villa"},     {"notes", "n"},
               {"ownerName", "Ada"},  {"ownerEmail", "ada@example.org"},
               {"ownerCity", "Lyon"}, {"objects", Json::array({Json{{"name", "inner"}}})}};
  const fs::path file = ProjectFileService::save(project, "Villa");
  const std::optional<Json> head = ProjectFileHeader::read(file);
  ASSERT_TRUE(head.has_value());
  // The notes and ownerCity stay out, and the "inner" name of a nested object does not take the
  // place of the project's own.
  EXPECT_EQ(*head, (Json{{"name", "Villa"}, {"ownerName", "Ada"}, {"ownerEmail", "ada@example.org"}}));
}

TEST(ProjectFileHeader, CasesOfFiles) {
  struct Case {
    const char* what;
    std::string bytes;
    std::optional<Json> head;
  };
  const std::string envelope = kEnvelope;
  const Json all{{"name", "V"}, {"ownerName", "A"}, {"ownerEmail", "e"}};
  // Reading may end once all three keys are found. The first case breaks off after them and still
  // has a head; the last has two of the three when the text ends, so it has none. The envelope may
  // also follow the project, so its check cannot depend on coming first.
  const Case cases[] = {
      // The file is read only as far as its head: what follows it is not looked at.
      {"damaged after the head",
       envelope + R"({"name": "V", "ownerName": "A", "ownerEmail": "e", "objects": [{)", all},
      {"keys after a large value",
       envelope + R"({"objects": [{"name": "x"}], "ownerEmail": "e", "ownerName": "A",
        "name": "V"}})",
       Json{{"ownerEmail", "e"}, {"ownerName", "A"}, {"name", "V"}}},
      {"missing keys", envelope + R"({"name": "V", "gateway": {"ownerName": "inner"}}})",
       Json{{"name", "V"}}},
      {"values that are not texts", envelope + R"({"name": 5, "ownerName": null, "ownerEmail": "e"}})",
       Json{{"ownerEmail", "e"}}},
      {"version written as a decimal",
       R"({"schema": "orbisane-configurator-glimmet", "version": 1.0, "project": {"name": "V", "ownerName": "A",
        "ownerEmail": "e"}})",
       all},
      {"envelope after the project",
       R"({"project": {"name": "V", "ownerName": "A", "ownerEmail": "e"}, "version": 1,
        "schema": "orbisane-configurator-glimmet"})",
       all},
      {"not JSON", "not a project", std::nullopt},
      {"empty", "", std::nullopt},
      {"another schema", R"({"schema": "other", "version": 1, "project": {"name": "V"}})", std::nullopt},
      {"schema not a text", R"({"schema": ["orbisane-configurator-glimmet"], "version": 1, "project": {}})",
       std::nullopt},
      {"another version",
       R"({"schema": "orbisane-configurator-glimmet", "version": 2, "project": {"name": "V"}})",
       std::nullopt},
      {"version as a text", R"({"schema": "orbisane-configurator-glimmet", "version": "1", "project": {}})",
       std::nullopt},
      {"no version", R"({"schema": "orbisane-configurator-glimmet", "project": {"name": "V"}})",
       std::nullopt},
      {"project not a map", envelope + R"(["name", "V"]})", std::nullopt},
      {"no project", R"({"schema": "orbisane-configurator-glimmet", "version": 1})", std::nullopt},
      {"nested deeper than outside JSON may be",
       envelope + R"({"name": "V", "deep": )" + std::string(600, '[') + std::string(600, ']') + "}}",
       std::nullopt},
      {"damaged before the head is complete", envelope + R"({"name": "V", "ownerName": "A", "objects": [)",
       std::nullopt},
  };
  TempHome home;
  for (const Case& c : cases) {
    // The expected map is compared whole, so a key too many fails as well as one too few.
    EXPECT_EQ(ProjectFileHeader::read(writeFile(home, c.bytes)), c.head) << c.what;
  }
}

TEST(ProjectFileHeader, AMissingFileHasNoHead) {
  TempHome home;
  // A file that is not there is answered like one that is no project, so a caller needs no
  // separate handling.
  EXPECT_EQ(ProjectFileHeader::read(home.path() / "missing.orbix"), std::nullopt);
}

}  // namespace project_file_header_test
