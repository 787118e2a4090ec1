#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/Json.h"

namespace orbisane::bench {

// A project map with panels x pages x objects, each object carrying a property map of the size the
// object-type catalogue gives (about 600 bytes of JSON per object).
Json makeProjectMap(int panels, int pagesPerPanel, int objectsPerPage);

// The two sizes the editor's benchmarks run at: a one-page project of 30 objects, and one of the size
// users reach, 25,000 objects in 40 pages (5 panels of 8 pages of 625) with 20,000 imported group
// addresses.
enum class ProjectSize { small, large };
inline constexpr ProjectSize kProjectSizes[] = {ProjectSize::small, ProjectSize::large};
std::string_view sizeName(ProjectSize size);
Json makeProjectMap(ProjectSize size);
// The 20,000 group addresses of a large ETS import, as the project keeps them.
Json largeKnxImportMap();

// Puts one object of every type the inspector shows a form for on the first page, in front of the
// others, each with the property map of a new object of its type; gives their ids in type order.
std::vector<std::string> addObjectOfEveryType(Json& project);

// A folder of this run under the system's temporary folder, made on the first call.
std::filesystem::path benchFolder();

}  // namespace orbisane::bench
