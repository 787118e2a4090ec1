// The host's platform layer on systems other than Windows.
#include "host/Platform.h"

#include <fontconfig/fontconfig.h>

namespace orbisane::host {

void attachConsole() {}

void initialiseUiThread() {}

std::vector<std::string> argumentsAfterProgram(int argc, char* argv[]) {
  // The locale's encoding is UTF-8 on these systems; the arguments are passed on as they are.
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
  return arguments;
}

void applySystemTheme(std::uintptr_t) {}

void loadFontConfiguration() {
  // Loads the configuration once for the whole process; the toolkit's own call then finds it loaded.
  FcInit();
}

void finishUiThread() {}

}  // namespace orbisane::host
