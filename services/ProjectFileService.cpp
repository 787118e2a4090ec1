#include "services/ProjectFileService.h"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <future>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

#include "core/Identifiers.h"
#include "models/ProjectUser.h"
#include "services/PlatformFiles.h"
#include "services/ProjectTextSecrets.h"
#include "services/TemporaryFile.h"
#include "services/WholeProjectFiles.h"
#include "utils/JsonInput.h"
#include "utils/JsonRead.h"
#include "utils/JsonStream.h"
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
    : std::runtime_error("Could not " + std::string(action) + " \"" + platform::utf8OfPath(file) +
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
  return platform::storableStem(text::toLowerAscii(stem));
}

fs::path ProjectFileService::fileFor(std::string_view name) {
  return projectsDirectory() / (sanitizeFileName(name) + std::string(kExtension));
}

fs::path ProjectFileService::backupFileFor(const fs::path& file) { return withSuffix(file, ".bak"); }

fs::path ProjectFileService::temporaryFileFor(const fs::path& file) { return TemporaryFile::nameFor(file); }

fs::path ProjectFileService::freeFileFor(std::string_view name, const std::vector<ProjectEntry>& listed) {
  const auto isFree = [&listed](const fs::path& file) {
    std::error_code ignored;
    return !fs::exists(file, ignored) && !projectHoldingFile(listed, file, kNoProject);
  };
  const fs::path first = fileFor(name);
  if (isFree(first)) return first;
  const std::string stem = sanitizeFileName(name);
  for (int n = 2;; ++n) {
    fs::path candidate = projectsDirectory() / (stem + "-" + std::to_string(n) + std::string(kExtension));
    if (isFree(candidate)) return candidate;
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
void writeEnvelope(std::string& out, const ProjectFileService::ProjectWriter& writeProject,
                   const JsonStream::Drain& drain, std::int64_t savedAtMicros = nowMicroseconds()) {
  out += "{\n  \"schema\": \"";
  out += ProjectFileService::kSchema;
  out += "\",\n  \"version\": ";
  out += std::to_string(ProjectFileService::kVersion);
  out += ",\n  \"savedAt\": \"";
  out += ProjectFileService::formatSavedAt(savedAtMicros);
  out += "\",\n  \"project\": ";
  JsonStream project(out, 1, drain);
  writeProject(project);
  out += "\n}";
}

ProjectFileService::WriteFault& writeFault() {
  static ProjectFileService::WriteFault fault;
  return fault;
}

// Writes a large text in pieces, each sent on its way to the disk at once, so that the commit after
// them has little left to wait for.
void writeFlushing(TemporaryFile& out, std::string_view bytes) {
  for (std::size_t at = 0; at < bytes.size(); at += JsonStream::kChunkSize) {
    if (writeFault()) writeFault()(out.path());
    out.write(bytes.substr(at, JsonStream::kChunkSize));
    out.startFlush();
  }
}

// Writes the chunks of a file on a thread of its own, so that the next chunk is made while the last
// one is written. A write error is thrown to the next hand() or to finish().
class ChunkWriter {
 public:
  explicit ChunkWriter(TemporaryFile& out) : out_(out), thread_([this] { run(); }) {}
  ~ChunkWriter() {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
  }
  ChunkWriter(const ChunkWriter&) = delete;
  ChunkWriter& operator=(const ChunkWriter&) = delete;

  // Takes the chunk to be written; its place gets an empty buffer to fill next.
  void hand(std::string& chunk) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !pending_; });
    if (error_) std::rethrow_exception(error_);
    slot_.swap(chunk);
    chunk.clear();
    chunk.reserve(slot_.capacity());
    pending_ = true;
    changed_.notify_all();
  }

  // Writes the last chunk and waits until everything is written.
  void finish(std::string& last) {
    hand(last);
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !pending_; });
    if (error_) std::rethrow_exception(error_);
  }

 private:
  void run() {
    std::unique_lock lock(mutex_);
    for (;;) {
      changed_.wait(lock, [this] { return pending_ || stopping_; });
      if (!pending_) return;
      lock.unlock();
      std::exception_ptr error;
      try {
        writeFlushing(out_, slot_);
      } catch (...) {
        error = std::current_exception();
      }
      lock.lock();
      if (error && !error_) error_ = error;
      pending_ = false;
      changed_.notify_all();
    }
  }

  TemporaryFile& out_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::string slot_;
  bool pending_ = false;
  bool stopping_ = false;
  std::exception_ptr error_;
  std::thread thread_;  // last: it starts once everything it uses is made
};

// Streams the project file into the temporary file in chunks and flushes it to disk.
void writeProjectFile(TemporaryFile& out, const ProjectFileService::ProjectWriter& writeProject) {
  std::string buffer;
  buffer.reserve(JsonStream::kChunkSize + (64 << 10));
  ChunkWriter writer(out);
  writeEnvelope(buffer, writeProject, [&writer](std::string& chunk) { writer.hand(chunk); });
  writer.finish(buffer);
  out.commit();
}

ProjectFileService::ProjectWriter writerOf(const Json& project) {
  return [&project](JsonStream& out) { out.value(project); };
}

}  // namespace

std::string ProjectFileService::encode(const Json& project) { return encode(project, nowMicroseconds()); }

std::string ProjectFileService::encode(const Json& project, std::int64_t savedAtMicros) {
  std::string out;
  writeEnvelope(out, writerOf(project), {}, savedAtMicros);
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

namespace {

// The backup due when the target looks intact and the backup is missing or at least 15 minutes old
// (one dated in the future counts as young). Decided from the files' status and the target's first
// bytes.
bool backupIsDue(const fs::path& file, const fs::path& backup) {
  std::error_code error;
  if (!fs::is_regular_file(file, error) || fs::file_size(file, error) == 0 || error ||
      !ProjectFileService::looksIntact(file))
    return false;
  if (!fs::exists(backup, error)) return true;
  const auto age = fs::file_time_type::clock::now() - fs::last_write_time(backup, error);
  return error || age >= std::chrono::seconds(ProjectFileService::kBackupMaxAgeSeconds);
}

// The refresh of a target's backup for one save: when it is due, a thread of its own copies the
// target into the backup's temporary file while the save writes the new file, and install() puts the
// copy in place before the new file replaces the target. Only a whole project file is copied: a
// target torn by an interrupted write never overwrites a good backup. Its version does not matter:
// a file of a newer version, which this one cannot open, is kept in the backup before the save
// replaces it. A target this process wrote or read whole and nothing changed since is known whole
// from its stamp; any other is parsed on that thread, never on the caller's. The copy is written
// afresh, so the backup carries the time of the copy. File-system errors leave the backup as it
// was. A refresh dropped without install() (the save failed) deletes its copy.
class BackupRefresh {
 public:
  explicit BackupRefresh(const fs::path& file) : backup_(ProjectFileService::backupFileFor(file)) {
    if (!backupIsDue(file, backup_)) return;
    // Its own thread, never a pool's: waiting for a pool's task may run it on the waiting thread.
    copying_ = std::async(std::launch::async, [this, file] { copy(file); });
  }
  ~BackupRefresh() {
    if (copying_.valid()) copying_.wait();
  }
  BackupRefresh(const BackupRefresh&) = delete;
  BackupRefresh& operator=(const BackupRefresh&) = delete;

  // True when a copy was started beside the save.
  bool wasDue() const { return copying_.valid(); }

  void install() {
    if (!copying_.valid()) return;
    copying_.wait();
    if (!copy_) return;
    try {
      copy_->moveOver(backup_);
    } catch (const std::exception&) {
      // The backup stays as it was and the save goes on.
    }
    copy_.reset();
  }

 private:
  void copy(const fs::path& file) {
    try {
      const bool known = WholeProjectFiles::isKnown(file);
      std::string current = platform::readFile(file);
      if (!known) decodeEnvelope(current);
      // A file of an older version that kept app users' secrets in clear is backed up with them hashed.
      if (std::optional<std::string> sealed = ProjectTextSecrets::sealed(current))
        current = std::move(*sealed);
      auto copy = std::make_unique<TemporaryFile>(ProjectFileService::temporaryFileFor(backup_));
      writeFlushing(*copy, current);
      copy->commit();
      copy_ = std::move(copy);
    } catch (const std::exception&) {
      // No copy: the backup stays as it was.
    }
  }

  fs::path backup_;
  std::unique_ptr<TemporaryFile> copy_;
  std::future<void> copying_;
};

// Renames the written temporary file over the target; where the rename is refused, copies it over.
void moveOverTarget(TemporaryFile& temporary, const fs::path& target) {
  try {
    temporary.moveOver(target);
  } catch (const fs::filesystem_error&) {
    try {
      platform::writeFileDurably(target, readWholeFile(temporary.path()));
    } catch (const fs::filesystem_error& error) {
      WholeProjectFiles::forget(target);
      failFile("save", target, error.code());
    }
  }
  WholeProjectFiles::remember(target);
}

// Writes the new file into its temporary file, made afresh. Throws std::filesystem::filesystem_error.
void writeNewFile(std::optional<TemporaryFile>& temporary, const fs::path& target,
                  const ProjectFileService::ProjectWriter& writeProject) {
  temporary.reset();
  temporary.emplace(ProjectFileService::temporaryFileFor(target));
  writeProjectFile(*temporary, writeProject);
}

// Writes the new file while the backup's copy is made beside it, and puts the copy in place once the
// new file is on the disk. The copy must never cost the save: where the new file could not be
// written while the copy was made (on a disk with room for one of them, the copy takes the room), the
// copy is dropped and the new file is written again alone; then the backup is refreshed after it,
// with its errors ignored, as a save without the overlap does.
void writeBesideBackup(std::optional<TemporaryFile>& temporary, const fs::path& target,
                       const ProjectFileService::ProjectWriter& writeProject) {
  {
    BackupRefresh backup(target);
    try {
      writeNewFile(temporary, target, writeProject);
      backup.install();
      return;
    } catch (const fs::filesystem_error& error) {
      if (!backup.wasDue()) failFile("save", target, error.code());
    }
  }  // the copy is dropped here, and the room it took is free again
  try {
    writeNewFile(temporary, target, writeProject);
  } catch (const fs::filesystem_error& error) {
    failFile("save", target, error.code());
  }
  BackupRefresh(target).install();
}

}  // namespace

void ProjectFileService::setWriteFaultForTesting(WriteFault fault) { writeFault() = std::move(fault); }

fs::path ProjectFileService::save(const Json& project, std::string_view name,
                                  const std::optional<fs::path>& existingFile) {
  return save(writerOf(project), name, existingFile);
}

fs::path ProjectFileService::save(const ProjectWriter& writeProject, std::string_view name,
                                  const std::optional<fs::path>& existingFile) {
  const fs::path target = existingFile ? *existingFile : freeFileFor(name, {});
  if (target.has_parent_path()) {
    std::error_code error;
    fs::create_directories(target.parent_path(), error);
    if (error) failFile("create the folder", target.parent_path(), error);
  }
  // The temporary file is deleted on every way out of here but the rename.
  std::optional<TemporaryFile> temporary;
  writeBesideBackup(temporary, target, writeProject);
  moveOverTarget(*temporary, target);
  return target;
}

Json ProjectFileService::load(const fs::path& file) {
  const std::optional<platform::FileStamp> before = platform::fileStamp(file);
  const std::string text = readWholeFile(file);
  try {
    Json project = parse(text);
    WholeProjectFiles::rememberUnchangedSince(file, before);
    return project;
  } catch (const ProjectFormatError&) {
    WholeProjectFiles::forget(file);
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
    if (it->is_regular_file(kindError) &&
        text::endsWithIgnoringAsciiCase(platform::utf8OfPath(it->path().filename()), kExtension)) {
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
  WholeProjectFiles::forget(file);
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

void ProjectFileService::refreshBackup(const fs::path& file) { BackupRefresh(file).install(); }

namespace {

bool keepsItsFile(const ProjectEntry& entry, std::string_view newName) {
  const fs::path& file = *entry.file;
  if (platform::samePath(ProjectFileService::fileFor(newName), file)) return true;
  return ProjectFileService::sanitizeFileName(newName) == ProjectFileService::sanitizeFileName(entry.name) &&
         platform::samePath(file.parent_path(), ProjectFileService::projectsDirectory());
}

}  // namespace

fs::path ProjectFileService::renameProject(const ProjectEntry& entry, std::string_view newName,
                                           const std::vector<ProjectEntry>& listed) {
  const fs::path oldFile = *entry.file;
  Json project = load(oldFile);
  project["name"] = std::string(newName);
  hashClearUserSecretsOfProject(project);
  if (keepsItsFile(entry, newName)) return save(project, newName, oldFile);
  const fs::path written = save(project, newName, freeFileFor(newName, listed));
  try {
    std::error_code ignored;
    if (fs::exists(oldFile, ignored)) remove(oldFile);
  } catch (...) {
    try {
      remove(written);
    } catch (const std::exception&) {
      // The old file is the one that counts; an extra copy is better than a lost project.
    }
    throw;
  }
  return written;
}

ProjectEntry ProjectFileService::cloneProject(const ProjectEntry& source, std::string_view newName,
                                              const std::vector<ProjectEntry>& listed) {
  Json project = load(*source.file);
  project["name"] = std::string(newName);
  hashClearUserSecretsOfProject(project);
  const fs::path written = save(project, newName, freeFileFor(newName, listed));
  return {std::string(newName), source.ownerName, source.ownerEmail, std::chrono::system_clock::now(),
          written};
}

ProjectEntry ProjectFileService::importProject(const fs::path& file, const std::vector<ProjectEntry>& listed) {
  Json project = load(file);
  hashClearUserSecretsOfProject(project);
  const JsonFields fields(project);
  std::string name = text::trim(fields.text("name"));
  if (name.empty()) name = "Imported project";
  ProjectEntry entry{name, fields.text("ownerName"), fields.text("ownerEmail"),
                     std::chrono::system_clock::now(), std::nullopt};
  entry.file = save(project, name, freeFileFor(name, listed));
  return entry;
}

fs::path ProjectFileService::exportSuggestion(std::string_view name) {
  return projectsDirectory() / (sanitizeFileName(name) + "-export" + std::string(kExtension));
}

const ProjectEntry* ProjectFileService::projectHoldingFile(const std::vector<ProjectEntry>& projects,
                                                           const fs::path& destination, std::size_t except) {
  for (std::size_t i = 0; i < projects.size(); ++i) {
    if (i != except && projects[i].file && platform::samePath(*projects[i].file, destination))
      return &projects[i];
  }
  return nullptr;
}

void ProjectFileService::exportProject(const fs::path& from, const fs::path& to) {
  if (to.has_parent_path()) fs::create_directories(to.parent_path());
  std::error_code notThere;
  if (fs::equivalent(from, to, notThere)) return;  // already the file itself
  std::string bytes = platform::readFile(from);
  // A file of an older version that kept app users' secrets in clear is exported with them hashed.
  if (std::optional<std::string> sealed = ProjectTextSecrets::sealed(bytes)) bytes = std::move(*sealed);
  replaceFileContent(to, bytes);
}

}  // namespace orbisane
