#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The few calls of the host program that differ between Windows and other systems.
namespace orbisane::host {

// Attaches to the parent console, or opens one for a debugged run without it, and points the standard
// streams at it so that console output is visible (a no-op where consoles need no attaching).
void attachConsole();

// Prepares the UI thread for the platform's component services (a no-op where there are none).
void initialiseUiThread();

// The command-line arguments after the program path, as UTF-8 texts (an argument that is not valid
// text is passed on as an empty one).
std::vector<std::string> argumentsAfterProgram(int argc, char* argv[]);

// Gives the window's title bar the user's light or dark app mode (where the platform draws it).
void applySystemTheme(std::uintptr_t nativeWindow);

// Reads the system's font configuration (its matching rules and its list of fonts), which the toolkit
// would otherwise read on the window's thread at the first text it measures; a no-op where the system's
// fonts need no such reading. Safe to run on a thread of its own.
void loadFontConfiguration();

// Undoes initialiseUiThread when the program ends.
void finishUiThread();

}  // namespace orbisane::host
