#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "orbisane_app_export.h"

namespace orbisane::app {

// The application's entry: the host hands it the command-line arguments after the program path, as
// UTF-8, once the toolkit's application object exists. Returns the exit code of the event loop.
// applySystemTheme, when given, styles the window's title bar after the user's light or dark mode; it
// is called when the window is shown and whenever the system's theme changes. awaitFontConfiguration,
// when given, returns once the host has read the system's font configuration (it may be called from any
// thread): the fonts are prepared, and the window built, after it, so that the configuration is read
// once.
ORBISANE_APP_EXPORT int runApplication(const std::vector<std::string>& arguments,
                                       std::function<void(std::uintptr_t nativeWindow)> applySystemTheme = {},
                                       std::function<void()> awaitFontConfiguration = {});

// Prepares the embedded web views; the host calls it before it makes the toolkit's application
// object. The web engine itself is loaded only when the first web view is made.
ORBISANE_APP_EXPORT void prepareWebViews();

// The first argument, in command-line order, whose lower-cased text ends with ".orbix" and that names
// an existing file (relative paths are taken from the current folder); none when no argument does.
ORBISANE_APP_EXPORT std::optional<std::filesystem::path> projectFileFromArguments(
    const std::vector<std::string>& arguments);

}  // namespace orbisane::app
