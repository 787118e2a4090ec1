#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "services/PlatformFiles.h"

namespace orbisane {

// The temporary file of an atomic write ("<target>.tmp" and the like). It is created exclusively and
// never through a symbolic link: a file left at its name by an interrupted run is deleted first, and
// a link planted there can never redirect the write. It never outlives its operation: dropped before
// it was moved over its target, whether the operation failed or not, it is deleted.
class TemporaryFile {
 public:
  // The temporary file of a target: its path with ".tmp" appended.
  static std::filesystem::path nameFor(const std::filesystem::path& target);

  // Creates the file at that path. Throws std::filesystem::filesystem_error.
  explicit TemporaryFile(std::filesystem::path file);
  ~TemporaryFile();
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  const std::filesystem::path& path() const { return file_; }

  // Both throw std::filesystem::filesystem_error.
  void write(std::string_view bytes) { out_->write(bytes); }
  void startFlush() { out_->startFlush(); }
  void commit() { out_->commit(); }

  // Renames the committed file over the target in one step; it is then no longer this object's.
  // Throws std::filesystem::filesystem_error, and the file stays until this object is dropped.
  void moveOver(const std::filesystem::path& target);

  // Deletes a file of that name left by an earlier run; a folder of that name is not ours to delete.
  static void removeLeftover(const std::filesystem::path& file);

 private:
  std::filesystem::path file_;
  std::optional<platform::DurableFile> out_;  // closed before the file is deleted
  bool moved_ = false;
};

// Writes the bytes through the target's temporary file, renamed over the target.
// Throws std::filesystem::filesystem_error.
void replaceFileContent(const std::filesystem::path& target, std::string_view bytes);

}  // namespace orbisane
