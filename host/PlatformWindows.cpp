// The host's platform layer on Windows (not built on other systems).
#include "host/Platform.h"

#include <dwmapi.h>
#include <objbase.h>
#include <shellapi.h>
#include <windows.h>

namespace orbisane::host {

void attachConsole() {
  if (!AttachConsole(ATTACH_PARENT_PROCESS) && IsDebuggerPresent()) AllocConsole();
}

void initialiseUiThread() { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }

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
