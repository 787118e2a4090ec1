// File-system calls on Windows (built only there). It uses the Windows API and the standard library
// only, so that it is checked on every system with a cross compiler.
#include "services/PlatformFiles.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

namespace orbisane::platform {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void fail(const char* what, const fs::path& file) {
  throw fs::filesystem_error(what, file,
                             std::error_code(static_cast<int>(GetLastError()), std::system_category()));
}

std::wstring userName() {
  for (const wchar_t* variable : {L"USERNAME", L"USER"}) {
    if (const wchar_t* value = _wgetenv(variable); value != nullptr && *value != L'\0') return value;
  }
  return L"User";
}

// The full text of a path as Windows reads it: from the current folder, with "/" read as "\", "." and
// ".." resolved and the dots and blanks that end a name dropped. A leading "\\?\" (which turns that
// reading off) is dropped first. The text as it stands where the system cannot read it.
std::wstring fullPath(const fs::path& path) {
  std::wstring text = path.native();
  if (text.starts_with(L"\\\\?\\UNC\\")) {
    text = L"\\\\" + text.substr(8);
  } else if (text.starts_with(L"\\\\?\\")) {
    text = text.substr(4);
  }
  const DWORD size = GetFullPathNameW(text.c_str(), 0, nullptr, nullptr);
  if (size == 0) return text;
  std::wstring full(size, L'\0');
  const DWORD length = GetFullPathNameW(text.c_str(), size, full.data(), nullptr);
  if (length == 0 || length >= size) return text;
  full.resize(length);
  return full;
}

// The long name of an existing file or folder, each short (8.3) name in it spelt out; none when the
// path does not exist.
std::optional<std::wstring> longName(const std::wstring& path) {
  const DWORD size = GetLongPathNameW(path.c_str(), nullptr, 0);
  if (size == 0) return std::nullopt;
  std::wstring name(size, L'\0');
  const DWORD length = GetLongPathNameW(path.c_str(), name.data(), size);
  if (length == 0 || length >= size) return std::nullopt;
  name.resize(length);
  return name;
}

// A full path with the short names of its existing part spelt long; the part that does not exist
// stays as it is. The first `root` characters are the root ("C:\").
std::wstring withLongNames(const std::wstring& full, std::size_t root) {
  for (std::size_t end = full.size(); end > root;) {
    if (std::optional<std::wstring> head = longName(full.substr(0, end))) return *head + full.substr(end);
    end = full.rfind(L'\\', end - 1);
    if (end == std::wstring::npos) break;
  }
  return full;
}

// The name of a file as the file system compares it, but for letter case: a folder's name without
// the separator after it.
std::wstring comparableName(const fs::path& path) {
  std::wstring full = fullPath(path);
  const std::size_t root = fs::path(full).root_path().native().size();
  while (full.size() > root && full.back() == L'\\') full.pop_back();
  return withLongNames(full, root);
}

}  // namespace

// Without WC_ERR_INVALID_CHARS a lone surrogate becomes U+FFFD, where the standard library's own
// conversion throws.
std::string utf8OfPath(const fs::path& path) {
  const std::wstring& wide = path.native();
  if (wide.empty()) return {};
  const int units = static_cast<int>(wide.size());
  const int length = WideCharToMultiByte(CP_UTF8, 0, wide.data(), units, nullptr, 0, nullptr, nullptr);
  std::string text(length > 0 ? length : 0, '\0');
  if (length > 0) WideCharToMultiByte(CP_UTF8, 0, wide.data(), units, text.data(), length, nullptr, nullptr);
  return text;
}

std::string storableStem(std::string stem) {
  if (isWindowsDeviceName(stem)) stem += '_';
  return stem;
}

fs::path documentsFolder() { return fs::path(L"C:\\Users\\" + userName() + L"\\Documents"); }

bool samePath(const fs::path& a, const fs::path& b) {
  const std::wstring x = comparableName(a);
  const std::wstring y = comparableName(b);
  return CompareStringOrdinal(x.c_str(), static_cast<int>(x.size()), y.c_str(), static_cast<int>(y.size()),
                              TRUE) == CSTR_EQUAL;
}

// CREATE_NEW fails for any existing name, a symbolic link or junction included; the reparse flag
// keeps the call from ever acting on a link's target.
DurableFile::DurableFile(const fs::path& file, Creation creation)
    : file_(file),
      handle_(reinterpret_cast<std::intptr_t>(
          CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr,
                      creation == Creation::Exclusive ? CREATE_NEW : CREATE_ALWAYS,
                      creation == Creation::Exclusive ? FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT
                                                      : FILE_ATTRIBUTE_NORMAL,
                      nullptr))) {
  if (reinterpret_cast<HANDLE>(handle_) == INVALID_HANDLE_VALUE) fail("Could not create the file", file_);
}

DurableFile::~DurableFile() {
  if (reinterpret_cast<HANDLE>(handle_) != INVALID_HANDLE_VALUE)
    CloseHandle(reinterpret_cast<HANDLE>(handle_));
}

void DurableFile::write(std::string_view bytes) {
  DWORD written = 0;
  if (!WriteFile(reinterpret_cast<HANDLE>(handle_), bytes.data(), static_cast<DWORD>(bytes.size()), &written,
                 nullptr) ||
      written != bytes.size()) {
    fail("Could not write the file", file_);
  }
}

// Windows has no flush that returns before the data is on the disk; commit does it all.
void DurableFile::startFlush() {}

void DurableFile::commit() {
  const HANDLE handle =
      reinterpret_cast<HANDLE>(std::exchange(handle_, reinterpret_cast<std::intptr_t>(INVALID_HANDLE_VALUE)));
  const bool flushed = FlushFileBuffers(handle);
  CloseHandle(handle);
  if (!flushed) fail("Could not flush the file to disk", file_);
}

void writeFileDurably(const fs::path& file, std::string_view bytes) {
  DurableFile out(file);
  out.write(bytes);
  out.commit();
}

// A folder cannot be opened without FILE_FLAG_BACKUP_SEMANTICS, so it fails here like any unreadable
// file.
std::string readFile(const fs::path& file) {
  const HANDLE handle = CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) fail("Could not open the file", file);
  std::string text;
  char buffer[1 << 16];
  for (;;) {
    DWORD count = 0;
    if (!ReadFile(handle, buffer, sizeof buffer, &count, nullptr)) {
      const DWORD error = GetLastError();
      CloseHandle(handle);
      SetLastError(error);
      fail("Could not read the file", file);
    }
    if (count == 0) break;
    text.append(buffer, count);
  }
  CloseHandle(handle);
  return text;
}

namespace {

// A file time counts 100-nanosecond steps from 1601, more than nanoseconds from then can count: it is
// taken from 1970 instead.
std::int64_t fileTime(const LARGE_INTEGER& time) {
  constexpr std::int64_t kStepsFrom1601To1970 = 116'444'736'000'000'000;
  return (static_cast<std::int64_t>(time.QuadPart) - kStepsFrom1601To1970) * 100;
}

}  // namespace

// The handle asks for no access at all, so that a file open elsewhere is still stamped.
std::optional<FileStamp> fileStamp(const fs::path& file) {
  const HANDLE handle = CreateFileW(file.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return std::nullopt;
  BY_HANDLE_FILE_INFORMATION information{};
  FILE_BASIC_INFO times{};
  const bool read = GetFileInformationByHandle(handle, &information) &&
                    GetFileInformationByHandleEx(handle, FileBasicInfo, &times, sizeof times);
  CloseHandle(handle);
  if (!read || (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return std::nullopt;
  return FileStamp{information.dwVolumeSerialNumber,
                   (static_cast<std::uint64_t>(information.nFileIndexHigh) << 32) | information.nFileIndexLow,
                   (static_cast<std::uint64_t>(information.nFileSizeHigh) << 32) | information.nFileSizeLow,
                   fileTime(times.LastWriteTime), fileTime(times.ChangeTime)};
}

void replaceFile(const fs::path& from, const fs::path& to) {
  if (!MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    fail("Could not rename the file", from);
  }
}

}  // namespace orbisane::platform
