#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace orbisane::testing {

// A fresh temporary folder set as HOME for the life of the object, so that the projects folder of a
// test never touches the real one. HOME is restored afterwards.
class TempHome {
 public:
  TempHome() {
    std::string pattern = (std::filesystem::temp_directory_path() / "orbisane-test-XXXXXX").string();
    const char* made = ::mkdtemp(pattern.data());
    if (made == nullptr) throw std::runtime_error("mkdtemp failed");
    root_ = made;
    if (const char* home = std::getenv("HOME")) oldHome_ = home;
    ::setenv("HOME", root_.c_str(), 1);
  }
  ~TempHome() {
    if (oldHome_) {
      ::setenv("HOME", oldHome_->c_str(), 1);
    } else {
      ::unsetenv("HOME");
    }
    std::error_code ignored;
    std::filesystem::permissions(root_, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(root_, ignored);
  }
  TempHome(const TempHome&) = delete;
  TempHome& operator=(const TempHome&) = delete;

  const std::filesystem::path& path() const { return root_; }
  std::filesystem::path projectsFolder() const { return root_ / "Documents" / "Orbisane Projects"; }

 private:
  std::filesystem::path root_;
  std::optional<std::string> oldHome_;
};

}  // namespace orbisane::testing
