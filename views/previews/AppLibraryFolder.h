#pragma once

#include <filesystem>

// The folder of the application library (the shared library this code is built into; in a test
// program, the program itself), where the plug-ins it loads sit beside it: in the build tree and in an
// installed layout alike. Empty when the system cannot tell. Plain C++ over the system's calls, one
// file per system.
namespace orbisane::views::previews {

std::filesystem::path appLibraryFolder();

}  // namespace orbisane::views::previews
