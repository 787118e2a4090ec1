#pragma once

#include <filesystem>

#include "core/Json.h"

namespace orbisane::bench {

// A project map with panels x pages x objects, each object carrying a property map of the size the
// object-type catalogue gives (about 600 bytes of JSON per object).
Json makeProjectMap(int panels, int pagesPerPanel, int objectsPerPage);

// A folder of this run under the system's temporary folder, made on the first call.
std::filesystem::path benchFolder();

}  // namespace orbisane::bench
