#pragma once

#include <functional>
#include <optional>
#include <string>

#include "models/ClipartCatalogue.h"
#include "views/forms/Controls.h"

class QWidget;

// The button of one of the gate's two pictures: "Choose Open Image" while the slot has no picture,
// else "Open Image: " and the picture's label (cut with an ellipsis when too long). Its value is
// {"name": label, "path": asset path}; pressing it asks `choose` for a picture, handing it the current
// one, and a pick reports {"name", "path"} of the pick (nothing is reported when nothing was picked).
namespace orbisane::views::devices {

using ChoosePicture =
    std::function<std::optional<ClipartSelection>(QWidget* parent, const CurrentPicture& current)>;

forms::Control gatePictureButton(std::string slotName, ChoosePicture choose);

// Picks from the clipart gallery, which marks the current picture by its path, else by its label.
ChoosePicture galleryPicture();

}  // namespace orbisane::views::devices
