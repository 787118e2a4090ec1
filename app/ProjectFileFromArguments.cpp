/*
 * Picks the first argument that ends in .orbix, in any letter case, and names an existing regular
 * file.
 */
#include <system_error>

#include "app/AppEntry.h"
#include "services/PlatformFiles.h"
#include "utils/Text.h"

namespace orbisane::app {

std::optional<std::filesystem::path> projectFileFromArguments(const std::vector<std::string>& arguments) {
  for (const std::string& argument : arguments) {
    if (!text::endsWith(text::toLowerCase(argument), ".orbix")) continue;
    const std::filesystem::path file = platform::pathOfUtf8(argument);  // the host hands over UTF-8
    // With an error code passed, a failed lookup gives false instead of throwing, so the search
    // goes on.
    std::error_code ignored;
    if (std::filesystem::is_regular_file(file, ignored)) return file;
  }
  return std::nullopt;
}

}  // namespace orbisane::app
