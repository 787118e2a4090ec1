#include <gtest/gtest.h>

#include <fstream>

#include "services/PlatformFiles.h"
#include "support/FileBytes.h"
#include "support/TempHome.h"

namespace platform_files_test {

using namespace orbisane;
namespace fs = std::filesystem;

TEST(PlatformFiles, SamePathComparesAsTheFileSystemDoes) {
  orbisane::testing::TempHome home;
  const fs::path folder = home.path() / "Projects";
  fs::create_directories(folder / "sub");
  std::ofstream(folder / "a.orbix") << "x";
  const fs::path oldCurrent = fs::current_path();
  fs::current_path(folder);
  EXPECT_TRUE(platform::samePath("a.orbix", folder / "a.orbix"));
  EXPECT_TRUE(platform::samePath(folder / "sub" / ".." / "a.orbix", folder / "a.orbix"));
  EXPECT_TRUE(platform::samePath(folder / "missing.orbix", "./missing.orbix"));
  EXPECT_FALSE(platform::samePath(folder / "A.orbix", folder / "a.orbix"));  // names differ in case here
  EXPECT_FALSE(platform::samePath(folder / "b.orbix", folder / "a.orbix"));
  fs::current_path(oldCurrent);
}

// Windows opens the device for such a stem whatever extension follows it ("con.orbix" is the console);
// a stem that only begins like one is a file name like any other.
TEST(PlatformFiles, WindowsDeviceNamesAreKnownInAnyCase) {
  struct Case {
    const char* stem;
    bool device;
  };
  const Case cases[] = {
      {"con", true},      {"CON", true},   {"Prn", true},         {"aux", true},   {"nul", true},
      {"com0", true},     {"COM1", true},  {"com9", true},        {"lpt1", true},  {"LpT9", true},
      {"console", false}, {"com", false},  {"com10", false},      {"comx", false}, {"lpt", false},
      {"con-2", false},   {"con_", false}, {"nul-export", false}, {"xnul", false}, {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::isWindowsDeviceName(c.stem), c.device) << c.stem;
  // Other systems store such names as they are.
  EXPECT_EQ(platform::storableStem("con"), "con");
  EXPECT_EQ(platform::storableStem("com1"), "com1");
}

TEST(PlatformFiles, DocumentsFolderIsUnderHome) {
  orbisane::testing::TempHome home;
  EXPECT_EQ(platform::documentsFolder(), home.path() / "Documents");
}

TEST(PlatformFiles, DurableFileReplacesAndNarrowsAnExistingFile) {
  orbisane::testing::TempHome home;
  const fs::path file = home.path() / "f.txt";
  std::ofstream(file) << "old content that is longer";
  fs::permissions(file, fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
  {
    platform::DurableFile out(file);
    out.write("new ");
    out.write("text");
    out.commit();
  }
  EXPECT_EQ(orbisane::testing::readBytes(file), "new text");
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_THROW(platform::DurableFile(home.path() / "no-folder" / "f.txt"), fs::filesystem_error);
}

// A large file is sent to the disk piece by piece while it is written; the pieces end anywhere, inside
// a page or on its edge, and the file holds exactly what was written, in order.
TEST(PlatformFiles, DurableFileFlushedAheadHoldsEveryPieceInOrder) {
  orbisane::testing::TempHome home;
  const fs::path file = home.path() / "large.bin";
  const std::size_t pieceSizes[] = {1, 4095, 4096, 1, 8192, 4097, (1 << 20) + 3, 0, 7};
  std::string expected;
  {
    platform::DurableFile out(file);
    char fill = 'a';
    for (const std::size_t size : pieceSizes) {
      const std::string piece(size, fill++);
      out.write(piece);
      out.startFlush();
      out.startFlush();  // nothing new: nothing happens
      expected += piece;
    }
    out.commit();
  }
  EXPECT_TRUE(orbisane::testing::readBytes(file) == expected);
}

}  // namespace platform_files_test
