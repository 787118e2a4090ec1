#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "utils/WholeFile.h"

namespace orbisane::testing {

// The whole content of a file ("" when it cannot be read).
inline std::string readBytes(const std::filesystem::path& file) { return readWholeFile(file).value_or(""); }

// Writes the bytes as the whole file, creating its folder.
inline void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

}  // namespace orbisane::testing
