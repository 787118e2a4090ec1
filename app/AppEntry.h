#pragma once

#include <string>
#include <vector>

#include "app/AppExport.h"

namespace orbisane::app {

// The application's entry: the host hands it the command-line arguments after the program path, as
// UTF-8, once the toolkit's application object exists. Returns the exit code of the event loop.
ORBISANE_APP_EXPORT int runApplication(const std::vector<std::string>& arguments);

}  // namespace orbisane::app
