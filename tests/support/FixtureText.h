#pragma once

#include <fstream>
#include <iterator>
#include <string>

#include "support/TestProgramFolder.h"

namespace orbisane::testing {

// The text of a file of tests/core/fixtures, or the empty text when it is missing.
inline std::string fixtureText(const std::string& name) {
  std::ifstream in(testProgramFolder() / "fixtures" / name);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace orbisane::testing
