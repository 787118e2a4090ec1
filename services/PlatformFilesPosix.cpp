// File-system calls on POSIX systems.
#include "services/PlatformFiles.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <utility>

namespace orbisane::platform {

namespace fs = std::filesystem;

namespace {

// The error number is a parameter so that commit can save errno before its clean-up overwrites it,
// and readFile can report EISDIR without a failed call.
[[noreturn]] void fail(const char* what, const fs::path& file, int error) {
  throw fs::filesystem_error(what, file, std::error_code(error, std::generic_category()));
}

// An empty HOME counts as unset: taken as it is, it would make documentsFolder a path relative to
// the current folder.
fs::path homeFolder() {
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
  if (const passwd* entry = ::getpwuid(::getuid()); entry != nullptr && entry->pw_dir != nullptr) {
    // The entry may be overwritten by a later getpwuid; the returned path holds its own copy of
    // the text.
    return entry->pw_dir;
  }
  return fs::current_path();
}

// Owns a descriptor for one scope, exceptions included. A negative one stands for a failed open,
// which the caller must test; copying is deleted because two owners would close the same number
// twice.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

void syncFolderOf(const fs::path& file) {
  // Makes a rename durable; a folder that cannot be opened or synced is not an error of the save.
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  // Syncing the file covers its content, not its name: the name is an entry of the folder.
  if (fd.get() >= 0) ::fsync(fd.get());
}

// O_EXCL alone already refuses any existing name, a link included; O_NOFOLLOW says so twice.
int openFlags(Creation creation) {
  const int common = O_WRONLY | O_CREAT | O_CLOEXEC;
  // Without Exclusive an existing file is emptied at the open itself, before the first write.
  return creation == Creation::Exclusive ? common | O_EXCL | O_NOFOLLOW : common | O_TRUNC;
}

}  // namespace

std::string utf8OfPath(const fs::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

// The Windows version adds "_" to a device name; here the stem is kept as it is.
std::string storableStem(std::string stem) { return stem; }

fs::path documentsFolder() { return homeFolder() / "Documents"; }

// Links in the existing part are resolved and the rest is normalised as text, so a file not yet
// made can be compared too. Both paths are made absolute first, since a relative path with no
// existing part would stay relative. Letter case counts.
bool samePath(const fs::path& a, const fs::path& b) {
  std::error_code ignored;
  return fs::weakly_canonical(fs::absolute(a), ignored) == fs::weakly_canonical(fs::absolute(b), ignored);
}

DurableFile::DurableFile(const fs::path& file, Creation creation)
    : file_(file), handle_(::open(file.c_str(), openFlags(creation), 0600)) {
  if (handle_ < 0) fail("Could not create the file", file_, errno);
  // An existing file keeps its mode on open; it is narrowed to the owner like a new one.
  ::fchmod(static_cast<int>(handle_), 0600);
}

DurableFile::~DurableFile() {
  // The handle is still open here when commit was not called; the file is then closed without a
  // sync, and it is not deleted.
  if (handle_ >= 0) ::close(static_cast<int>(handle_));
}

void DurableFile::write(std::string_view bytes) {
  const int fd = static_cast<int>(handle_);
  const char* data = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    // One call may take fewer bytes than asked: if it takes 4096 of 10000, the next starts 4096
    // further on with 5904 left. EINTR means nothing was written, so the same piece is tried
    // again.
    const ssize_t written = ::write(fd, data, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      fail("Could not write the file", file_, errno);
    }
    data += written;
    left -= static_cast<std::size_t>(written);
    written_ += static_cast<std::uint64_t>(written);
  }
}

// Whole pages only: the page the next write continues is not sent twice.
void DurableFile::startFlush() {
#ifdef __linux__
  constexpr std::uint64_t kPage = 4096;
  // The mask needs kPage to be a power of two. With 10000 bytes written, end is 8192; at 12000 it
  // is still 8192 and nothing is sent; at 12288 the third page goes out.
  const std::uint64_t end = written_ & ~(kPage - 1);
  if (end <= flushed_) return;
  // A failure here shows again in commit's flush, which reports it.
  ::sync_file_range(static_cast<int>(handle_), static_cast<off_t>(flushed_),
                    static_cast<off_t>(end - flushed_), SYNC_FILE_RANGE_WRITE);
  flushed_ = end;
#endif
}

void DurableFile::commit() {
  // The handle is given up first, so that the destructor cannot close it again whichever step
  // below throws.
  const int fd = static_cast<int>(std::exchange(handle_, -1));
  if (::fsync(fd) != 0) {
    const int error = errno;
    ::close(fd);
    fail("Could not flush the file to disk", file_, error);
  }
  if (::close(fd) != 0) fail("Could not close the file", file_, errno);
}

void writeFileDurably(const fs::path& file, std::string_view bytes) {
  DurableFile out(file);
  out.write(bytes);
  out.commit();
}

std::string readFile(const fs::path& file) {
  FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) fail("Could not open the file", file, errno);
  struct stat status {};
  if (::fstat(fd.get(), &status) != 0) fail("Could not read the file", file, errno);
  if (S_ISDIR(status.st_mode)) fail("Could not read the file", file, EISDIR);
  std::string text;
  // The size is only a hint for the buffer. The loop reads until a count of 0, so a file that
  // grows meanwhile, or a pipe, is still read to its end.
  if (S_ISREG(status.st_mode)) text.reserve(static_cast<std::size_t>(status.st_size));
  char buffer[1 << 16];
  for (;;) {
    const ssize_t count = ::read(fd.get(), buffer, sizeof buffer);
    if (count == 0) return text;
    if (count < 0) {
      if (errno == EINTR) continue;
      fail("Could not read the file", file, errno);
    }
    text.append(buffer, static_cast<std::size_t>(count));
  }
}

namespace {

std::int64_t nanoseconds(const timespec& time) {
  // The seconds are widened before the product: 5 s and 250 ns give 5'000'000'250.
  return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

}  // namespace

// Device and inode tell a file renamed into place from the one before it; the change time also
// moves when the modification time is set back. Links are followed, and a failure gives none
// instead of throwing.
std::optional<FileStamp> fileStamp(const fs::path& file) {
  struct stat status {};
  if (::stat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  return FileStamp{static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino),
                   static_cast<std::uint64_t>(status.st_size), nanoseconds(status.st_mtim),
                   nanoseconds(status.st_ctim)};
}

void replaceFile(const fs::path& from, const fs::path& to) {
  // Content must be committed before this call, or a crash could leave the new name on unsaved
  // data. A rename across file systems fails.
  if (::rename(from.c_str(), to.c_str()) != 0) fail("Could not rename the file", from, errno);
  syncFolderOf(to);
}

}  // namespace orbisane::platform
