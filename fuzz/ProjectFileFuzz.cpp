// A project file and its backup as a user may leave them: the input up to its first NUL byte is the
// project file, the rest (when there is a NUL) its backup. Loading ends in the project file's own
// errors only; a loaded project reads as a document or fails with a type error, writes back to a text
// that reads as the same project, and saves over the file with its backup.
#include <optional>

#include "FuzzSupport.h"
#include "models/ProjectDocument.h"
#include "services/ProjectFileService.h"
#include "utils/JsonRead.h"

using namespace orbisane;
namespace fs = std::filesystem;

namespace {

std::optional<Json> load(const fs::path& file) {
  try {
    return ProjectFileService::load(file);
  } catch (const ProjectFormatError&) {
  } catch (const ProjectFileError&) {
  }
  return std::nullopt;
}

void readAsDocument(const Json& map, const fs::path& file) {
  try {
    const ProjectDocument document = ProjectDocument::fromJson(map, file);
    (void)buildProjectJson(document.project, document.project.gateway(), document.panels, document.pages,
                           document.objects, document.engines);
  } catch (const JsonTypeError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input = fuzz::textOf(data, size);
  const fs::path file = fuzz::scratchHome() / "Documents" / "Orbisane Projects" / "fuzz.orbix";
  const fs::path backup = ProjectFileService::backupFileFor(file);
  const auto split = input.find('\0');
  fuzz::writeFile(file, input.substr(0, split));
  if (split == std::string_view::npos) {
    fs::remove(backup);
  } else {
    fuzz::writeFile(backup, input.substr(split + 1));
  }
  const std::optional<Json> map = load(file);
  if (!map) return 0;
  readAsDocument(*map, file);
  if (ProjectFileService::parse(ProjectFileService::encode(*map)) != *map)
    fuzz::broken("writes what it reads");
  ProjectFileService::save(*map, "Fuzz", file);
  if (ProjectFileService::load(file) != *map) fuzz::broken("saves what it reads");
  return 0;
}
