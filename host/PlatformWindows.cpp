// The host's platform layer on Windows (not built on other systems). It uses the Windows API and the
// standard library only, so that it is checked on every system with a cross compiler.
#include "host/Platform.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <dwmapi.h>
#include <io.h>
#include <objbase.h>
#include <shellapi.h>

#include <cstdio>
#include <iostream>

namespace orbisane::host {

namespace {

// Points a standard stream of the C runtime at the console. When the console cannot be opened, the
// stream shares standard output's descriptor instead.
void reopenOnConsole(FILE* stream, int descriptor) {
  FILE* reopened = nullptr;
  if (freopen_s(&reopened, "CONOUT$", "w", stream) != 0) _dup2(_fileno(stdout), descriptor);
}

// A program of the GUI subsystem starts without standard streams; those that the caller did not
// redirect (to a file or a pipe) are pointed at the console, and C++ streams follow them.
void connectStandardStreams(bool all) {
  if (all || _fileno(stdout) < 0) reopenOnConsole(stdout, 1);
  if (all || _fileno(stderr) < 0) reopenOnConsole(stderr, 2);
  std::ios::sync_with_stdio();
}

// A debugged run without a parent console gets a console of its own for its output.
void openDebugConsole() {
  if (!AllocConsole()) return;
  connectStandardStreams(true);
}

}  // namespace

void attachConsole() {
  if (AttachConsole(ATTACH_PARENT_PROCESS)) {
    connectStandardStreams(false);
  } else if (IsDebuggerPresent()) {
    openDebugConsole();
  }
}

void initialiseUiThread() { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }

// The system reads its fonts for the program as it needs them.
void loadFontConfiguration() {}

void finishUiThread() { CoUninitialize(); }

void applySystemTheme(std::uintptr_t nativeWindow) {
  DWORD lightTheme = 1;
  DWORD size = sizeof lightTheme;
  if (RegGetValueW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize",
                   L"AppsUseLightTheme", RRF_RT_REG_DWORD, nullptr, &lightTheme, &size) != ERROR_SUCCESS) {
    return;
  }
  const BOOL dark = lightTheme == 0;
  constexpr DWORD kUseImmersiveDarkMode = 20;
  DwmSetWindowAttribute(reinterpret_cast<HWND>(nativeWindow), kUseImmersiveDarkMode, &dark, sizeof dark);
}

std::vector<std::string> argumentsAfterProgram(int, char*[]) {
  std::vector<std::string> arguments;
  int count = 0;
  LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (wide == nullptr) return arguments;
  for (int i = 1; i < count; ++i) {
    const int units = static_cast<int>(wcsnlen(wide[i], 32767));
    const int length =
        WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, wide[i], units, nullptr, 0, nullptr, nullptr);
    std::string utf8(length > 0 ? length : 0, '\0');
    if (length > 0 && WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, wide[i], units, utf8.data(), length,
                                          nullptr, nullptr) != length) {
      utf8.clear();  // not valid text: passed on as an empty argument in its place
    }
    arguments.push_back(std::move(utf8));
  }
  LocalFree(wide);
  return arguments;
}

}  // namespace orbisane::host
