#pragma once

// Every test program pins the parts of its environment that would otherwise make results depend on
// the machine, before anything reads them: the time zone, the locale, Qt's platform, scaling and
// theme, and the fonts: only those that tools/setup.sh installs, through the fontconfig file that
// the build writes beside the test programs (cmake/TestFonts.cmake). Scaling is 1 unless a test entry
// names a display scale in ORBISANE_TEST_SCALE_FACTOR.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <system_error>

#include "support/TestProgramFolder.h"

namespace orbisane::testing {

inline void pinTestFonts() {
  const std::filesystem::path config = testProgramFolder() / "test-fonts" / "fonts.conf";
  if (std::error_code error; !std::filesystem::exists(config, error)) {
    std::cerr << "warning: " << config << " is missing: the tests see the machine's own fonts\n";
    return;
  }
  ::setenv("FONTCONFIG_FILE", config.c_str(), 1);
  ::unsetenv("FONTCONFIG_PATH");
}

inline void pinTestEnvironment() {
  ::setenv("TZ", "UTC", 1);
  ::setenv("LC_ALL", "C.UTF-8", 1);
  ::unsetenv("LANGUAGE");
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  for (const char* name :
       {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI", "QT_ENABLE_HIGHDPI_SCALING",
        "QT_SCALE_FACTOR_ROUNDING_POLICY", "QT_USE_PHYSICAL_DPI", "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE",
        "QT_QPA_FONTDIR"}) {
    ::unsetenv(name);
  }
  pinTestFonts();
  // A test entry of its own runs the window code at a display scale (as on a monitor set to 150 %).
  if (const char* scale = std::getenv("ORBISANE_TEST_SCALE_FACTOR")) ::setenv("QT_SCALE_FACTOR", scale, 1);
}

}  // namespace orbisane::testing
