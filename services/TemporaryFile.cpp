/*
 * Replaces a file's content by writing a temporary file beside it, committing that and renaming it
 * over the target, so a failure before the rename leaves the target as it was.
 */
#include "services/TemporaryFile.h"

#include <system_error>
#include <utility>

namespace orbisane {

namespace fs = std::filesystem;

fs::path TemporaryFile::nameFor(const fs::path& target) {
  fs::path name = target;
  name += ".tmp";
  return name;
}

TemporaryFile::TemporaryFile(fs::path file) : file_(std::move(file)) {
  removeLeftover(file_);
  out_.emplace(file_, platform::Creation::Exclusive);
}

TemporaryFile::~TemporaryFile() {
  // Closed first, because Windows may refuse to delete a file that is still open.
  out_.reset();
  if (moved_) return;
  std::error_code ignored;
  fs::remove(file_, ignored);
}

void TemporaryFile::moveOver(const fs::path& target) {
  platform::replaceFile(file_, target);
  moved_ = true;
}

void TemporaryFile::removeLeftover(const fs::path& file) {
  std::error_code ignored;
  // symlink_status does not follow links, so a link to a folder is still removed.
  if (fs::is_directory(fs::symlink_status(file, ignored))) return;
  fs::remove(file, ignored);
}

void replaceFileContent(const fs::path& target, std::string_view bytes) {
  TemporaryFile temporary(TemporaryFile::nameFor(target));
  temporary.write(bytes);
  temporary.commit();
  temporary.moveOver(target);
}

}  // namespace orbisane
