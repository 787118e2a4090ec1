/*
 * Exports a project's text to a file the user picks, while keeping project files from being
 * overwritten. One test, refusalOf, serves both ends: requestFor uses it to find a name worth
 * suggesting, and saveText applies it again to the path that comes back, since the user may have
 * picked another. Only then is the text written. The class keeps no state; the caller passes the
 * known projects each time.
 */
#include "services/ProjectExportService.h"

#include <stdexcept>

#include "services/PlatformFiles.h"
#include "services/ProjectFileService.h"
#include "services/TemporaryFile.h"

namespace orbisane {

namespace fs = std::filesystem;

namespace {

std::string inQuotes(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace

std::string ProjectExportService::fileNameFor(std::string_view projectName) {
  return ProjectFileService::sanitizeFileName(projectName) + std::string(ProjectFileService::kExtension);
}

ExportSaveRequest ProjectExportService::requestFor(std::string_view projectName,
                                                   const std::vector<ProjectEntry>& projects) {
  const fs::path folder = ProjectFileService::projectsDirectory().parent_path();
  const std::string stem = ProjectFileService::sanitizeFileName(projectName);
  const std::string extension(ProjectFileService::kExtension);
  std::string fileName = stem + extension;
  // The plain name is tested before the body first runs. If it is refused, n = 1 gives "-export"
  // and n = 2 gives "-export-2". Only project files are skipped: a name held by an ordinary file
  // is still suggested.
  for (int n = 1; refusalOf(folder / fileName, projects); ++n)
    fileName = stem + "-export" + (n == 1 ? std::string() : "-" + std::to_string(n)) + extension;
  return {kDialogTitle, folder, fileName};
}

std::optional<std::string> ProjectExportService::refusalOf(const fs::path& destination,
                                                           const std::vector<ProjectEntry>& projects) {
  using Files = ProjectFileService;
  // The listed projects come first because their entry gives a name for the message, and they may
  // lie outside the projects folder. kNoProject leaves none of them out, so the open project is
  // tested too.
  if (const ProjectEntry* holder = Files::projectHoldingFile(projects, destination, Files::kNoProject))
    return platform::utf8OfPath(destination) + " is the file of the project " + inQuotes(holder->name) +
           ". Choose another file.";
  // Finds project files on disk that the list does not hold. An error in listing the folder is
  // thrown, so the export stops rather than going on unchecked.
  for (const fs::path& file : ProjectFileService::listSaved()) {
    if (platform::samePath(file, destination))
      return platform::utf8OfPath(destination) + " is the file of another project. Choose another file.";
  }
  return std::nullopt;
}

void ProjectExportService::refuseProjectFile(const fs::path& destination,
                                             const std::vector<ProjectEntry>& projects) {
  if (const std::optional<std::string> refusal = refusalOf(destination, projects))
    throw std::runtime_error(*refusal);
}

std::optional<fs::path> ProjectExportService::saveText(std::string_view text, std::string_view projectName,
                                                       const ExportPathChooser& choose,
                                                       const std::vector<ProjectEntry>& projects) {
  const std::optional<fs::path> destination = choose(requestFor(projectName, projects));
  if (!destination) return std::nullopt;
  refuseProjectFile(*destination, projects);
  try {
    replaceFileContent(*destination, text);
  } catch (const fs::filesystem_error& error) {
    // The message names the file the user chose, whatever path the caught error carries.
    throw ProjectFileError("write", *destination, error.code());
  }
  return destination;
}

}  // namespace orbisane
