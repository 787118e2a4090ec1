#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "models/ProjectEntry.h"

namespace orbisane {

// What the save dialog of an export is opened with.
struct ExportSaveRequest {
  std::string title;             // "Export project"
  std::filesystem::path folder;  // where it starts: the user's documents, above the projects folder
  std::string fileName;          // the name it suggests, one the export accepts there
};

// Asks the user where to write; none when the user cancelled. The editor passes the native save
// dialog (which asks before it replaces a file); tests pass a path of their own.
using ExportPathChooser = std::function<std::optional<std::filesystem::path>(const ExportSaveRequest&)>;

// Writes a project-file text where the user chooses: the export of the open project and the save of
// a project downloaded from a gateway.
class ProjectExportService {
 public:
  static constexpr const char* kDialogTitle = "Export project";

  // The sanitised project name with ".orbix": "Villa Nord" gives "villa-nord.orbix".
  static std::string fileNameFor(std::string_view projectName);

  // The save dialog's request for a project of that name: `fileNameFor` in the user's documents
  // folder, outside the projects folder, so that accepting the suggestion writes a file the export
  // takes. Where that file is the file of one of `projects` (opened from there), the name gets
  // "-export", then "-export-2", "-export-3"...
  static ExportSaveRequest requestFor(std::string_view projectName,
                                      const std::vector<ProjectEntry>& projects = {});

  // The message that refuses the destination, none when the export may write there.
  static std::optional<std::string> refusalOf(const std::filesystem::path& destination,
                                              const std::vector<ProjectEntry>& projects);

  // Asks for a destination and writes the text there atomically (through a temporary file renamed
  // over it); gives the file written, none when the user cancelled. A destination that is the file of
  // a project (one of `projects`, or any project file in the projects folder) is refused, so that an
  // export never overwrites a project, the open one included. Throws with the user's message.
  static std::optional<std::filesystem::path> saveText(std::string_view text, std::string_view projectName,
                                                       const ExportPathChooser& choose,
                                                       const std::vector<ProjectEntry>& projects);

  // Throws when the destination is the file of a project: one of `projects`, or any project file in
  // the projects folder.
  static void refuseProjectFile(const std::filesystem::path& destination,
                                const std::vector<ProjectEntry>& projects);
};

}  // namespace orbisane
