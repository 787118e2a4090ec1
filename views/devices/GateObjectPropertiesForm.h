#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "models/GateConfig.h"
#include "views/devices/GateFormPictureButton.h"
#include "views/forms/ObjectForm.h"
#include "views/forms/PropertyFormSite.h"

namespace orbisane::views::devices {

// The form of a gate tile: which gate of the gate controller it shows and drives (every gate, enabled
// or not, listed anew whenever the form is shown again), its style (choosing one resizes a tile that
// does not fit it, with the Width and Height fields showing the new size), its own open and closed
// pictures from the clipart gallery, its text style, which parts it shows, and the geometry. A gate id
// that no gate has shows "Choose a gate" and stays stored until the user picks; showing the form writes
// nothing.
class ORBISANE_APP_EXPORT GateObjectPropertiesForm : public forms::ObjectFormFrame {
  Q_OBJECT
 public:
  struct Inputs {
    std::function<std::vector<GateConfig>()> gates;  // the gate controller's gates as they are now
    // The object as the project holds it now (none once it is gone): the style reads its size there.
    std::function<std::optional<SmartObject>()> stored;
    ChoosePicture choosePicture;
  };

  GateObjectPropertiesForm(const SmartObject& object, Inputs inputs, Change onChange,
                           forms::HelpCallback onHelp, QWidget* parent = nullptr);

  // Lists the gates anew.
  void relist();

 private:
  Change followed(Change onChange);
  // After a style change that resized the tile: Width and Height show the new size.
  void follow(const FieldEdits& edits);
};

// The registration, with the gallery that picks the pictures.
forms::PropertyFormFactory gateObjectForm(ChoosePicture choosePicture);

}  // namespace orbisane::views::devices
