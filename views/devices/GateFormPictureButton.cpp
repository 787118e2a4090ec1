/*
 * Builds the control of one picture slot on the general picture button, and offers the clipart
 * gallery as a ready chooser for it.
 */
#include "views/devices/GateFormPictureButton.h"

#include "views/devices/PictureFormButton.h"

#include <QPushButton>

#include "views/clipart/ClipartGalleryDialog.h"
#include "views/controls/MessageScope.h"

namespace orbisane::views::devices {

forms::Control gatePictureButton(std::string slotName, ChoosePicture choose) {
  return pictureSlotButton({QString::fromStdString(slotName), "name", false,
                            [choose = std::move(choose)](QPushButton* button, const CurrentPicture& current) {
                              // Calling an empty std::function throws, so without a chooser a
                              // press ends as if nothing had been picked.
                              if (!choose) return std::optional<ClipartSelection>();
                              return choose(button->window(), current);
                            }});
}

ChoosePicture galleryPicture() {
  return [](QWidget* parent, const CurrentPicture& current) {
    return ClipartGalleryDialog::pick(parent, current, MessageScope::of(parent));
  };
}

}  // namespace orbisane::views::devices
