#pragma once

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace orbisane::testing {

// Sets the C library's number format to German, whose decimal point is a comma, as a desktop session
// in that language hands it to the tool: the toolkit takes the session's locale into the C library when
// the application starts. Where the machine has no German locale built, one is built into a folder of
// its own for this process. Back to the "C" number format when it ends.
class CommaDecimalLocale {
 public:
  CommaDecimalLocale() {
    if (!use()) {
      build();
      use();
    }
    EXPECT_EQ(*std::localeconv()->decimal_point, ',') << "no German number format on this machine";
  }
  ~CommaDecimalLocale() {
    std::setlocale(LC_NUMERIC, "C");
    if (!folder_.empty()) {
      unsetenv("LOCPATH");
      std::error_code ignored;
      std::filesystem::remove_all(folder_, ignored);
    }
  }
  CommaDecimalLocale(const CommaDecimalLocale&) = delete;
  CommaDecimalLocale& operator=(const CommaDecimalLocale&) = delete;

 private:
  static constexpr const char* kName = "de_DE.UTF-8";

  static bool use() { return std::setlocale(LC_NUMERIC, kName) != nullptr; }

  void build() {
    std::string pattern = (std::filesystem::temp_directory_path() / "orbisane-locale-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return;
    folder_ = pattern;
    const std::string command =
        "localedef -i de_DE -f UTF-8 '" + (folder_ / kName).string() + "' >/dev/null 2>&1";
    [[maybe_unused]] const int status = std::system(command.c_str());  // warnings give a non-zero status
    setenv("LOCPATH", folder_.c_str(), 1);
  }

  std::filesystem::path folder_;
};

}  // namespace orbisane::testing
