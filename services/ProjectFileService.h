#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "core/Json.h"
#include "models/ProjectEntry.h"

namespace orbisane {

class JsonStream;

// A project file whose content is not a project: not JSON, a wrong envelope, no project data.
// Loading falls back to the backup only for these.
class ProjectFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A file that cannot be read, written, renamed or listed. Its text is the message for the user.
class ProjectFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  // "Could not <action> "<file>": <reason>."
  ProjectFileError(std::string_view action, const std::filesystem::path& file, const std::error_code& error);
};

// Everything on disk about projects: the projects folder, file names, the envelope, the atomic save
// with its backup, loading with the fall-back to the backup, the listing, unique names, and the
// project manager's rename, clone, import and export. Of the project's content it knows only the
// name and the owner.
class ProjectFileService {
 public:
  static constexpr std::string_view kSchema = "orbisane-configurator-glimmet";
  static constexpr int kVersion = 1;
  static constexpr std::string_view kExtension = ".orbix";
  static constexpr std::string_view kUnsupportedMessage = "Unsupported Orbisane Configurator project file.";
  static constexpr std::string_view kMissingProjectMessage = "Project file is missing its project data.";
  static constexpr int kBackupMaxAgeSeconds = 900;

  // Writes the project map into the stream as its one value.
  using ProjectWriter = std::function<void(JsonStream& out)>;

  // "<Documents>/Orbisane Projects" (not created here).
  static std::filesystem::path projectsDirectory();

  // Trimmed, runs of characters other than A-Z, a-z, 0-9, "-" and "_" replaced by one "-", hyphens at
  // both ends removed, lower-cased; "orbisane-project" when nothing is left. A name Windows keeps for a
  // device ("con", "nul", "com1") gets "_" appended there (platform::storableStem).
  static std::string sanitizeFileName(std::string_view name);

  static std::filesystem::path fileFor(std::string_view name);
  static std::filesystem::path backupFileFor(const std::filesystem::path& file);
  static std::filesystem::path temporaryFileFor(const std::filesystem::path& file);

  // fileFor(name) when that file is free; otherwise the first free "<stem>-2.orbix", "<stem>-3.orbix" ...
  // so that a new project never takes over another project's file. A file is free when it is not on
  // the disk and none of the listed projects holds it: a listed project whose file was deleted outside
  // the tool still writes to that file at its next save.
  static std::filesystem::path freeFileFor(std::string_view name, const std::vector<ProjectEntry>& listed);

  // The project-file text: the envelope with "savedAt" taken now.
  static std::string encode(const Json& project);
  // The same with "savedAt" taken from the given moment.
  static std::string encode(const Json& project, std::int64_t savedAtMicros);
  // The local time as "YYYY-MM-DDTHH:MM:SS.mmm", plus "uuu" when the microseconds are not zero.
  static std::string formatSavedAt(std::int64_t microsecondsSinceEpoch);

  // The project map inside an envelope; throws ProjectFormatError, also for JSON that no reader of
  // outside input accepts (nested too deep, a number out of range).
  static Json parse(std::string_view text);
  // Checks the text as parse does, refusing the same texts with the same ProjectFormatError (text
  // that is not JSON may be refused at another byte), but builds nothing of the project: a large
  // file costs its text alone. Gives the project's "name" when it is a text.
  static std::optional<std::string> check(std::string_view text);

  // Writes the project atomically and returns the file written. The target is existingFile when given
  // (a project is saved back to the file it came from); otherwise freeFileFor(name) among the files on
  // the disk alone. The temporary file
  // is made afresh (never through a link planted at its name) and is gone when save returns.
  // Throws ProjectFileError; the old file and its backup are then untouched.
  static std::filesystem::path save(const Json& project, std::string_view name,
                                    const std::optional<std::filesystem::path>& existingFile = std::nullopt);
  // The same with the project map written by the writer, so that a large project is written straight
  // from its records. The backup is copied on a thread of its own meanwhile (see refreshBackup); a
  // copy that fails is ignored, and one that may have kept the new file from being written is dropped
  // and made after it. The writer is then called a second time, so it must write the same map again.
  static std::filesystem::path save(const ProjectWriter& writeProject, std::string_view name,
                                    const std::optional<std::filesystem::path>& existingFile = std::nullopt);

  // The project map of the file; on a format error, the backup's when there is one.
  // A missing or unreadable file (a folder, say) throws ProjectFileError without trying the backup.
  static Json load(const std::filesystem::path& file);

  // The ".orbix" files directly in the projects folder, in listing order; empty when there is no folder.
  static std::vector<std::filesystem::path> listSaved();

  // The name when its file does not exist; else "<name> (from gateway)", then "<name> (from gateway) 2",
  // " 3", ... the first whose file does not exist.
  static std::string uniqueProjectName(std::string_view name);

  // Deletes a project's file together with its backup and any temporary file an interrupted save
  // left (its own or its backup's), so that a later project with the same file name never loads a
  // stranger's backup.
  static void remove(const std::filesystem::path& file);

  // The backup policy of save: copies the target over its backup when the target looks intact and
  // is a whole project file of any version (a newer version, which this one cannot open, included),
  // and the backup is missing or at least 15 minutes old. File-system errors are ignored. The target
  // is known whole without reading it when this process wrote or read it whole and it has not
  // changed since; any other target is parsed on a thread of its own. App users' passwords and PINs
  // that the target holds in clear are hashed in the copy (ProjectTextSecrets).
  static void refreshBackup(const std::filesystem::path& file);
  // True when one of the first 64 bytes of the file is not zero.
  static bool looksIntact(const std::filesystem::path& file);

  // For tests: called with the file about to be written before each piece a save writes, the new
  // file's and the backup's copy alike, on the thread that writes it; a std::filesystem::filesystem_error
  // it throws fails that write as the disk would. Set it only while no save runs; empty for none.
  using WriteFault = std::function<void(const std::filesystem::path& file)>;
  static void setWriteFaultForTesting(WriteFault fault);

  // The operations of the project manager on a saved project. Each throws on a failure; its text
  // is the reason shown to the user. The project each writes holds its app users' passwords and PINs
  // as hashes, also when the file read kept them in clear (an older version's).

  // Writes the project of the entry (which has a file) under the new name and returns the file that
  // now holds it. The project keeps its file when the new name leads to that same file or has the
  // same file-name stem as the old name (a project that had to take "<stem>-2.orbix" stays there);
  // otherwise it takes a free file among the listed projects (freeFileFor), never another project's,
  // and the old file and its backup go only once the new one is written. The new file is taken back
  // when the old one cannot be deleted.
  static std::filesystem::path renameProject(const ProjectEntry& entry, std::string_view newName,
                                             const std::vector<ProjectEntry>& listed);
  // A copy of the source's project (which has a file) under the new name, in a free file among the
  // listed projects, with the source's owner; modified now.
  static ProjectEntry cloneProject(const ProjectEntry& source, std::string_view newName,
                                   const std::vector<ProjectEntry>& listed);
  // The project of the file written into a free file of the projects folder among the listed
  // projects, named by its trimmed "name" ("Imported project" when blank) with its "ownerName" and
  // "ownerEmail"; modified now.
  static ProjectEntry importProject(const std::filesystem::path& file, const std::vector<ProjectEntry>& listed);
  // The destination proposed for an export: "<projects folder>/<stem>-export.orbix".
  static std::filesystem::path exportSuggestion(std::string_view name);
  // The project other than the one at index `except` (kNoProject: none left out) whose file is the
  // destination; none when there is none. An export never writes over another project's file.
  static constexpr std::size_t kNoProject = static_cast<std::size_t>(-1);
  static const ProjectEntry* projectHoldingFile(const std::vector<ProjectEntry>& projects,
                                                const std::filesystem::path& destination, std::size_t except);
  // Copies the project file byte for byte, creating the destination's folders and replacing a file
  // that is there; the copy goes through a temporary file, made afresh as save makes its own, so
  // that a failed write leaves no torn file and nothing standing at its name is written through. A
  // file whose app users hold a password or PIN in clear is copied with them hashed
  // (ProjectTextSecrets). Throws std::filesystem::filesystem_error.
  static void exportProject(const std::filesystem::path& from, const std::filesystem::path& to);
};

}  // namespace orbisane
