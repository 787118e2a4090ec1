/*
 * Keeps one process-wide map from path to file stamp behind a mutex; a file counts as known only
 * while its current stamp equals the stored one.
 */
#include "services/WholeProjectFiles.h"

#include <map>
#include <mutex>

#include "services/PlatformFiles.h"

namespace orbisane {

namespace {

struct Register {
  std::mutex mutex;
  std::map<std::filesystem::path, platform::FileStamp> stamps;
};

Register& known() {
  static Register instance;
  return instance;
}

}  // namespace

void WholeProjectFiles::remember(const std::filesystem::path& file) {
  // Taken before the lock, so a slow disk does not hold up other threads.
  const std::optional<platform::FileStamp> stamp = platform::fileStamp(file);
  if (!stamp) return forget(file);
  Register& r = known();
  const std::lock_guard lock(r.mutex);
  r.stamps[file] = *stamp;
}

void WholeProjectFiles::rememberUnchangedSince(const std::filesystem::path& file,
                                               const std::optional<platform::FileStamp>& before) {
  // The empty case is tested first: two empty optionals compare equal, and *before would then be
  // read without a value.
  if (!before || platform::fileStamp(file) != before) return forget(file);
  Register& r = known();
  const std::lock_guard lock(r.mutex);
  r.stamps[file] = *before;
}

void WholeProjectFiles::forget(const std::filesystem::path& file) {
  Register& r = known();
  const std::lock_guard lock(r.mutex);
  // Erasing a path that was never remembered does nothing.
  r.stamps.erase(file);
}

bool WholeProjectFiles::isKnown(const std::filesystem::path& file) {
  const std::optional<platform::FileStamp> stamp = platform::fileStamp(file);
  if (!stamp) return false;
  Register& r = known();
  const std::lock_guard lock(r.mutex);
  const auto found = r.stamps.find(file);
  return found != r.stamps.end() && found->second == *stamp;
}

}  // namespace orbisane
