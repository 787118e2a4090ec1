/*
 * Reads a whole file in binary mode, so line endings stay as stored; an empty file gives an empty
 * string, not nullopt.
 */
#include "utils/WholeFile.h"

#include <fstream>
#include <iterator>

namespace orbisane {

std::optional<std::string> readWholeFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return std::nullopt;
  return bytes;
}

}  // namespace orbisane
