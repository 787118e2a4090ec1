#pragma once

#include <functional>

class QString;

namespace orbisane::views {

// Shows a short message for a number of milliseconds on a window's message bar. The window's owner
// hands it to the views that tell the user something there, so that no view looks for the bar.
using ShowMessage = std::function<void(const QString& text, int milliseconds)>;

}  // namespace orbisane::views
