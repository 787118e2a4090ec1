#pragma once

#include <string>

#include "views/forms/Controls.h"

class QWidget;

// The read-only box of a camera's generated stream address: one line, light grey with a thin border,
// cut with an ellipsis when too long, "(unavailable)" while the address is empty. Its value is the
// address text (already masked); it reports nothing.
namespace orbisane::views::devices {

forms::Control cameraStreamUrlBox();

// Shows the address in a box that cameraStreamUrlBox built.
void showCameraStreamUrl(QWidget* box, const std::string& url);

}  // namespace orbisane::views::devices
