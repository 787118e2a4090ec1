#pragma once

#include "views/devices/GateFormPictureButton.h"
#include "views/forms/PropertyFormSite.h"

namespace orbisane::views::devices {

// The form of a gate tile: which gate of the gate controller it shows and drives (every gate, enabled
// or not, listed anew whenever the form is shown again), its style (choosing one resizes a tile that
// does not fit it, with the Width and Height fields showing the new size), its own open and closed
// pictures from the clipart gallery, its text style, which parts it shows, and the geometry. A gate id
// that no gate has shows "Choose a gate" and stays stored until the user picks; showing the form writes
// nothing. `choosePicture` is the gallery that picks the pictures.
forms::PropertyFormFactory gateObjectForm(ChoosePicture choosePicture);

}  // namespace orbisane::views::devices
