// The host's platform layer on Windows (not built on other systems).
#include "host/Platform.h"

#include <objbase.h>
#include <shellapi.h>
#include <windows.h>

namespace orbisane::host {

void attachConsole() {
  if (!AttachConsole(ATTACH_PARENT_PROCESS) && IsDebuggerPresent()) AllocConsole();
}

void initialiseUiThread() { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }

std::vector<std::string> argumentsAfterProgram(int, char*[]) {
  std::vector<std::string> arguments;
  int count = 0;
  LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (wide == nullptr) return arguments;
  for (int i = 1; i < count; ++i) {
    const int length = WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, nullptr, 0, nullptr, nullptr);
    std::string utf8(length > 0 ? length - 1 : 0, '\0');
    if (length > 1) WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, utf8.data(), length, nullptr, nullptr);
    arguments.push_back(std::move(utf8));
  }
  LocalFree(wide);
  return arguments;
}

}  // namespace orbisane::host
