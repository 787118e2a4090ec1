// Reading a chosen Lutron project XML file: the text as it is, and the files it refuses with a
// message that says why (not a file, too large, not UTF-8).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "services/LutronProjectSource.h"
#include "support/AwaitFuture.h"
#include "support/TempHome.h"

namespace lutron_project_file_test {

using namespace orbisane;
namespace fs = std::filesystem;

namespace {

fs::path written(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
  return file;
}

LutronSourceResult read(const fs::path& file) {
  return orbisane::testing::await(readLutronProjectFile(file));
}

}  // namespace

TEST(LutronProjectFile, GivesTheTextAsItIs) {
  orbisane::testing::TempHome home;
  const std::string text = "\xEF\xBB\xBF<Project><Area Name=\"K\xC3\xBC\x63he\"/></Project>\r\n";
  const LutronSourceResult result = read(written(home.path() / "project.xml", text));
  ASSERT_TRUE(result.text.has_value());
  EXPECT_EQ(*result.text, text);
  EXPECT_FALSE(result.failure.has_value());
}

TEST(LutronProjectFile, RefusesWhatItCannotReadWithAMessage) {
  orbisane::testing::TempHome home;
  const fs::path large = home.path() / "large.xml";
  written(large, "");
  fs::resize_file(large, kMaxLutronProjectBytes + 1);  // sparse: nothing is written
  const fs::path atCap = home.path() / "cap.xml";
  written(atCap, "");
  fs::resize_file(atCap, kMaxLutronProjectBytes);
  const std::vector<std::pair<fs::path, std::string>> cases = {
      {home.path() / "missing.xml", "It is not a file that can be read."},
      {home.path(), "It is not a file that can be read."},
      {large, "The file is larger than 64 MiB, more than the tool reads."},
      {written(home.path() / "latin1.xml", "<Area Name=\"K\xFC\x63he\"/>"),
       "The file is not valid UTF-8 text."},
      {written(home.path() / "cut.xml", "<a>\xE2\x82"), "The file is not valid UTF-8 text."},
  };
  for (const auto& [file, message] : cases) {
    const LutronSourceResult result = read(file);
    EXPECT_FALSE(result.text.has_value()) << file;
    EXPECT_EQ(result.failure.value_or(""), message) << file;
  }
  // Zero bytes are valid UTF-8: a file at the cap is read.
  EXPECT_EQ(read(atCap).text.value_or("").size(), static_cast<std::size_t>(kMaxLutronProjectBytes));
}

}  // namespace lutron_project_file_test
