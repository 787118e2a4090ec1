#include "services/ProjectFileService.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>
#include <system_error>

#include "core/Identifiers.h"
#include "services/PlatformFiles.h"
#include "services/TemporaryFile.h"
#include "utils/JsonInput.h"
#include "utils/JsonWriter.h"
#include "utils/Text.h"

namespace orbisane {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void failFile(std::string_view action, const fs::path& file, const std::error_code& error) {
  throw ProjectFileError(action, file, error);
}

std::string readWholeFile(const fs::path& file) {
  try {
    return platform::readFile(file);
  } catch (const fs::filesystem_error& error) {
    failFile("read", file, error.code());
  }
}

bool isNameCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

fs::path withSuffix(const fs::path& file, std::string_view suffix) {
  fs::path out = file;
  out += std::string(suffix);
  return out;
}

}  // namespace

ProjectFileError::ProjectFileError(std::string_view action, const fs::path& file,
                                   const std::error_code& error)
    : std::runtime_error("Could not " + std::string(action) + " \"" + file.string() +
                         "\": " + error.message() + ".") {}

fs::path ProjectFileService::projectsDirectory() { return platform::documentsFolder() / "Orbisane Projects"; }

std::string ProjectFileService::sanitizeFileName(std::string_view name) {
  const std::string trimmed = text::trim(name);
  std::string stem;
  bool inRun = false;
  for (const char c : trimmed) {
    if (isNameCharacter(c)) {
      stem += c;
      inRun = false;
    } else if (!inRun) {
      stem += '-';
      inRun = true;
    }
  }
  const auto first = stem.find_first_not_of('-');
  if (first == std::string::npos) return "orbisane-project";
  stem = stem.substr(first, stem.find_last_not_of('-') - first + 1);
  return text::toLowerAscii(stem);
}

fs::path ProjectFileService::fileFor(std::string_view name) {
  return projectsDirectory() / (sanitizeFileName(name) + std::string(kExtension));
}

fs::path ProjectFileService::backupFileFor(const fs::path& file) { return withSuffix(file, ".bak"); }

fs::path ProjectFileService::temporaryFileFor(const fs::path& file) { return TemporaryFile::nameFor(file); }

fs::path ProjectFileService::freeFileFor(std::string_view name) {
  const fs::path first = fileFor(name);
  std::error_code ignored;
  if (!fs::exists(first, ignored)) return first;
  const std::string stem = sanitizeFileName(name);
  for (int n = 2;; ++n) {
    fs::path candidate = projectsDirectory() / (stem + "-" + std::to_string(n) + std::string(kExtension));
    if (!fs::exists(candidate, ignored)) return candidate;
  }
}

std::string ProjectFileService::formatSavedAt(std::int64_t micros) {
  const std::time_t seconds = static_cast<std::time_t>(micros / 1'000'000);
  const int fraction = static_cast<int>(micros % 1'000'000);
  std::tm local{};
  localtime_r(&seconds, &local);
  char buffer[48];
  const std::size_t length = std::strftime(buffer, sizeof buffer, "%Y-%m-%dT%H:%M:%S", &local);
  std::string out(buffer, length);
  std::snprintf(buffer, sizeof buffer, ".%03d", fraction / 1000);
  out += buffer;
  if (fraction % 1000 != 0) {
    std::snprintf(buffer, sizeof buffer, "%03d", fraction % 1000);
    out += buffer;
  }
  return out;
}

namespace {

// The envelope with the project map inside it; the drain may take the text out as it grows.
void writeEnvelope(std::string& out, const Json& project, const JsonWriter::Drain& drain) {
  out += "{\n  \"schema\": \"";
  out += ProjectFileService::kSchema;
  out += "\",\n  \"version\": ";
  out += std::to_string(ProjectFileService::kVersion);
  out += ",\n  \"savedAt\": \"";
  out += ProjectFileService::formatSavedAt(nowMicroseconds());
  out += "\",\n  \"project\": ";
  JsonWriter::appendIndented(out, project, 1, drain);
  out += "\n}";
}

// Streams the project file into the temporary file in chunks and flushes it to disk.
void writeProjectFile(TemporaryFile& out, const Json& project) {
  std::string buffer;
  buffer.reserve(JsonWriter::kChunkSize + (64 << 10));
  writeEnvelope(buffer, project, [&out](std::string& chunk) {
    out.write(chunk);
    chunk.clear();
  });
  out.write(buffer);
  out.commit();
}

}  // namespace

std::string ProjectFileService::encode(const Json& project) {
  std::string out;
  writeEnvelope(out, project, {});
  return out;
}

namespace {

// The envelope of a project file of any version: a JSON object with the project file's schema.
// Throws ProjectFormatError.
Json decodeEnvelope(std::string_view text) {
  Json envelope;
  try {
    envelope = parseJsonInput(text);
  } catch (const JsonInputError& error) {
    throw ProjectFormatError("Project file " + error.reason() + ".");
  }
  if (!envelope.is_object() || envelope.value("schema", Json()) != ProjectFileService::kSchema) {
    throw ProjectFormatError(std::string(ProjectFileService::kUnsupportedMessage));
  }
  return envelope;
}

}  // namespace

Json ProjectFileService::parse(std::string_view text) {
  Json envelope = decodeEnvelope(text);
  const auto version = envelope.find("version");
  if (version == envelope.end() || !version->is_number() || version->get<double>() != kVersion) {
    throw ProjectFormatError(std::string(kUnsupportedMessage));
  }
  const auto project = envelope.find("project");
  if (project == envelope.end() || !project->is_object()) {
    throw ProjectFormatError(std::string(kMissingProjectMessage));
  }
  return std::move(*project);
}

fs::path ProjectFileService::save(const Json& project, std::string_view name,
                                  const std::optional<fs::path>& existingFile) {
  const fs::path target = existingFile ? *existingFile : freeFileFor(name);
  if (target.has_parent_path()) {
    std::error_code error;
    fs::create_directories(target.parent_path(), error);
    if (error) failFile("create the folder", target.parent_path(), error);
  }
  // The temporary file is deleted on every way out of here but the rename.
  std::optional<TemporaryFile> temporary;
  try {
    temporary.emplace(temporaryFileFor(target));
    writeProjectFile(*temporary, project);
  } catch (const fs::filesystem_error& error) {
    failFile("save", target, error.code());
  }
  refreshBackup(target);
  try {
    temporary->moveOver(target);
  } catch (const fs::filesystem_error&) {
    // Rename refused: copy the temporary file over the target instead.
    try {
      platform::writeFileDurably(target, readWholeFile(temporary->path()));
    } catch (const fs::filesystem_error& error) {
      failFile("save", target, error.code());
    }
  }
  return target;
}

Json ProjectFileService::load(const fs::path& file) {
  const std::string text = readWholeFile(file);
  try {
    return parse(text);
  } catch (const ProjectFormatError&) {
    const fs::path backup = backupFileFor(file);
    std::error_code ignored;
    if (!fs::exists(backup, ignored)) throw;
    return parse(readWholeFile(backup));
  }
}

std::vector<fs::path> ProjectFileService::listSaved() {
  const fs::path folder = projectsDirectory();
  std::error_code error;
  if (!fs::exists(folder, error)) return {};
  std::vector<fs::path> files;
  fs::directory_iterator it(folder, error);
  if (error) failFile("list", folder, error);
  for (; it != fs::directory_iterator(); it.increment(error)) {
    std::error_code kindError;
    if (it->is_regular_file(kindError) && text::endsWithIgnoringAsciiCase(it->path().string(), kExtension)) {
      files.push_back(it->path());
    }
  }
  if (error) failFile("list", folder, error);
  return files;
}

std::string ProjectFileService::uniqueProjectName(std::string_view name) {
  std::error_code ignored;
  if (!fs::exists(fileFor(name), ignored)) return std::string(name);
  const std::string fromGateway = std::string(name) + " (from gateway)";
  if (!fs::exists(fileFor(fromGateway), ignored)) return fromGateway;
  for (int n = 2;; ++n) {
    std::string candidate = fromGateway + " " + std::to_string(n);
    if (!fs::exists(fileFor(candidate), ignored)) return candidate;
  }
}

void ProjectFileService::remove(const fs::path& file) {
  TemporaryFile::removeLeftover(temporaryFileFor(file));
  TemporaryFile::removeLeftover(temporaryFileFor(backupFileFor(file)));
  for (const fs::path& each : {backupFileFor(file), file}) {
    std::error_code error;
    fs::remove(each, error);
    if (error) failFile("delete", each, error);
  }
}

bool ProjectFileService::looksIntact(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  char head[64] = {};
  in.read(head, sizeof head);
  const std::streamsize count = in.gcount();
  for (std::streamsize i = 0; i < count; ++i) {
    if (head[i] != 0) return true;
  }
  return false;
}

void ProjectFileService::refreshBackup(const fs::path& file) {
  try {
    std::error_code error;
    if (!fs::is_regular_file(file, error) || fs::file_size(file, error) == 0 || error || !looksIntact(file))
      return;
    const fs::path backup = backupFileFor(file);
    if (fs::exists(backup, error)) {
      const auto age = fs::file_time_type::clock::now() - fs::last_write_time(backup, error);
      // A backup younger than 15 minutes (or dated in the future) is kept.
      if (!error && age < std::chrono::seconds(kBackupMaxAgeSeconds)) return;
    }
    // Only a whole project file replaces the backup: a target torn by an interrupted write never
    // overwrites a good backup. Its version does not matter: a file of a newer version, which this
    // one cannot open, is kept in the backup before this save replaces it. The copy is written
    // afresh, so the backup carries the time of the copy.
    const std::string current = readWholeFile(file);
    decodeEnvelope(current);
    replaceFileContent(backup, current);
  } catch (const std::exception&) {
    // The backup stays as it was and the save goes on.
  }
}

}  // namespace orbisane
