// A project file and its backup as a user may leave them: the input up to its first NUL byte is the
// project file, the rest (when there is a NUL) its backup. The check that builds nothing agrees with
// the parse on the project file. Loading ends in the project file's own errors only; a loaded project
// reads as a document or fails with a type error, writes back to a text that reads as the same
// project, and saves over the file with its backup.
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

// The check that builds nothing refuses what parse refuses, with the same message up to the byte
// it names, and reads the same name.
void checkAsParse(std::string_view text) {
  std::optional<std::string> parsed;
  std::optional<std::string> checked;
  std::optional<std::string> name;
  try {
    const Json project = ProjectFileService::parse(text);
    const auto found = project.find("name");
    if (found != project.end() && found->is_string()) name = found->get<std::string>();
  } catch (const ProjectFormatError& error) {
    parsed = error.what();
  }
  try {
    if (ProjectFileService::check(text) != name) fuzz::broken("checks the name that parse reads");
  } catch (const ProjectFormatError& error) {
    checked = error.what();
  }
  const auto withoutByte = [](const std::optional<std::string>& message) {
    return message ? std::optional(message->substr(0, message->find(" (at byte"))) : std::nullopt;
  };
  if (withoutByte(checked) != withoutByte(parsed)) fuzz::broken("checks as parse does");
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
  checkAsParse(input.substr(0, split));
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
