// File-system calls on Windows (built only there). It uses the Windows API and the standard library
// only, so that it is checked on every system with a cross compiler.
#include "services/PlatformFiles.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <cstdlib>
#include <cwctype>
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

std::wstring folded(const fs::path& path) {
  std::error_code ignored;
  std::wstring text = fs::weakly_canonical(fs::absolute(path), ignored).wstring();
  for (wchar_t& c : text) c = static_cast<wchar_t>(std::towlower(c));
  return text;
}

}  // namespace

fs::path documentsFolder() { return fs::path(L"C:\\Users\\" + userName() + L"\\Documents"); }

bool samePath(const fs::path& a, const fs::path& b) { return folded(a) == folded(b); }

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

std::int64_t fileTime(const LARGE_INTEGER& time) { return static_cast<std::int64_t>(time.QuadPart) * 100; }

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
