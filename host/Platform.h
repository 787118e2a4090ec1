#pragma once

#include <string>
#include <vector>

// The few calls of the host program that differ between Windows and other systems.
namespace orbisane::host {

// Attaches to the parent console so that console output is visible (a no-op where consoles need no
// attaching).
void attachConsole();

// Prepares the UI thread for the platform's component services (a no-op where there are none).
void initialiseUiThread();

// The command-line arguments after the program path, as UTF-8 texts.
std::vector<std::string> argumentsAfterProgram(int argc, char* argv[]);

}  // namespace orbisane::host
