#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "utils/Text.h"

// The file-system calls that differ between Windows and other systems.
namespace orbisane::platform {

// A path from UTF-8 text, and the UTF-8 text of a path, alike on every system: a plain std::string
// would be read and written in the system's code page on Windows, not as UTF-8. A Windows name that
// holds a lone UTF-16 surrogate, which no text can, gives U+FFFD in its place.
inline std::filesystem::path pathOfUtf8(std::string_view text) {
  return std::filesystem::path(std::u8string(text.begin(), text.end()));
}
std::string utf8OfPath(const std::filesystem::path& path);

// True for the stem of a file name ("con" of "con.orbix") that Windows takes for a device whatever
// extension follows it: CON, PRN, AUX, NUL, COM0 to COM9 or LPT0 to LPT9, in any letter case.
inline bool isWindowsDeviceName(std::string_view stem) {
  const std::string name = text::toLowerAscii(stem);
  if (name == "con" || name == "prn" || name == "aux" || name == "nul") return true;
  return name.size() == 4 && (name.starts_with("com") || name.starts_with("lpt")) && name[3] >= '0' &&
         name[3] <= '9';
}

// The stem of a file name the tool makes, as the system can store it: on Windows a device name gets
// "_" appended, so that the file is a file; elsewhere the stem stays as it is.
std::string storableStem(std::string stem);

// The user's "Documents" folder: "C:\Users\<USERNAME|USER|User>\Documents" on Windows, $HOME/Documents
// elsewhere.
std::filesystem::path documentsFolder();

// True when both paths name the same file as the platform's file system compares names: exactly on
// Linux, without regard to letter case on Windows. Relative paths are taken from the current folder.
bool samePath(const std::filesystem::path& a, const std::filesystem::path& b);

// How a DurableFile comes to be.
enum class Creation {
  Replace,    // an existing file of that name is emptied and rewritten (through a link to it, as usual)
  Exclusive,  // a new file only: any entry of that name, a symbolic link above all, makes it fail
};

// A file readable by its owner only, written in pieces and flushed to the disk by commit(). Dropped
// without commit, it is closed and left as written. Every call throws
// std::filesystem::filesystem_error.
class DurableFile {
 public:
  explicit DurableFile(const std::filesystem::path& file, Creation creation = Creation::Replace);
  ~DurableFile();
  DurableFile(const DurableFile&) = delete;
  DurableFile& operator=(const DurableFile&) = delete;

  void write(std::string_view bytes);
  // Starts putting what was written so far on the disk and returns without waiting, so that commit
  // has less left to wait for when a large file is written in pieces. Does nothing where the system
  // has no such call.
  void startFlush();
  void commit();

 private:
  std::filesystem::path file_;
  std::intptr_t handle_;
  std::uint64_t written_ = 0;  // bytes written so far
  std::uint64_t flushed_ = 0;  // the bytes before this offset are on their way to the disk
};

// Writes the bytes as a DurableFile in one piece.
void writeFileDurably(const std::filesystem::path& file, std::string_view bytes);

// The whole content of a file. Throws std::filesystem::filesystem_error, also for a folder.
std::string readFile(const std::filesystem::path& file);

// What a file is known by without reading it: which file it is, its size and the times of its last
// changes. Two stamps of one path are equal only while nothing has written to the file or replaced it.
struct FileStamp {
  std::uint64_t device = 0;
  std::uint64_t identity = 0;  // the file's number on its device, where the system has one
  std::uint64_t size = 0;
  std::int64_t modified = 0;  // nanoseconds since 1970
  std::int64_t changed = 0;   // the last change of content or entry, where the system keeps one
  bool operator==(const FileStamp&) const = default;
};

// The stamp of a regular file; none for anything else or when it cannot be had.
std::optional<FileStamp> fileStamp(const std::filesystem::path& file);

// Renames over an existing target in one step and flushes the folder entry.
// Throws std::filesystem::filesystem_error.
void replaceFile(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace orbisane::platform
