#pragma once

#include <filesystem>
#include <system_error>

namespace orbisane::testing {

// The folder of the running test program. The build puts the files that the tests read beside the
// programs (fixtures/, test-fonts/), so that no test depends on the working folder or on how the
// compiler was told the source paths.
inline std::filesystem::path testProgramFolder() {
  std::error_code error;
  return std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
}

}  // namespace orbisane::testing
