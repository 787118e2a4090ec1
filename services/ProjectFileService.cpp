#include "services/ProjectFileService.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>
#include <system_error>

#include "core/Identifiers.h"
#include "services/PlatformFiles.h"
#include "utils/JsonWriter.h"
#include "utils/Text.h"

namespace orbisane {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void failFile(std::string_view action, const fs::path& file, const std::error_code& error) {
  throw ProjectFileError(action, file, error);
}

std::string readWholeFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) failFile("read", file, std::error_code(errno, std::generic_category()));
  std::string text;
  std::error_code sizeError;
  if (const auto size = fs::file_size(file, sizeError); !sizeError) text.reserve(size);
  text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (in.bad()) failFile("read", file, std::error_code(EIO, std::generic_category()));
  return text;
}

bool isNameCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

fs::path withSuffix(const fs::path& file, std::string_view suffix) {
  fs::path out = file;
  out += std::string(suffix);
  return out;
}

// Removes a left-over file; a folder of that name is not ours to remove.
void removeQuietly(const fs::path& file) {
  std::error_code ignored;
  if (fs::is_directory(fs::symlink_status(file, ignored))) return;
  fs::remove(file, ignored);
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

fs::path ProjectFileService::temporaryFileFor(const fs::path& file) { return withSuffix(file, ".tmp"); }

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
void writeProjectFile(const fs::path& file, const Json& project) {
  platform::DurableFile out(file);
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

Json ProjectFileService::parse(std::string_view text) {
  Json envelope;
  try {
    envelope = Json::parse(text);
  } catch (const Json::parse_error& error) {
    throw ProjectFormatError("Project file is not valid JSON (at byte " + std::to_string(error.byte) + ").");
  }
  const auto version = envelope.is_object() ? envelope.find("version") : envelope.end();
  const bool supported = envelope.is_object() && envelope.value("schema", Json()) == kSchema &&
                         version != envelope.end() && version->is_number() &&
                         version->get<double>() == kVersion;
  if (!supported) throw ProjectFormatError(std::string(kUnsupportedMessage));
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
  const fs::path temporary = temporaryFileFor(target);
  try {
    writeProjectFile(temporary, project);
  } catch (const fs::filesystem_error& error) {
    removeQuietly(temporary);
    failFile("save", target, error.code());
  }
  refreshBackup(target);
  try {
    platform::replaceFile(temporary, target);
  } catch (const fs::filesystem_error&) {
    // Rename refused: copy the temporary file over the target instead, then delete it.
    try {
      platform::writeFileDurably(target, readWholeFile(temporary));
    } catch (const fs::filesystem_error& error) {
      failFile("save", target, error.code());
    }
    removeQuietly(temporary);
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
  removeQuietly(temporaryFileFor(file));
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
    // Only a file that reads as a project replaces the backup: a target torn by an interrupted
    // write never overwrites a good backup. The copy is written afresh, so the backup carries the
    // time of the copy.
    const std::string current = readWholeFile(file);
    parse(current);
    const fs::path temporary = temporaryFileFor(backup);
    platform::writeFileDurably(temporary, current);
    platform::replaceFile(temporary, backup);
  } catch (const std::exception&) {
    // The backup stays as it was and the save goes on.
  }
}

}  // namespace orbisane
