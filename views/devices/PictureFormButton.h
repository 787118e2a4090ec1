#pragma once

#include <functional>
#include <optional>
#include <string>

#include <QString>

#include "models/ClipartCatalogue.h"
#include "views/forms/FormTable.h"

class QPushButton;

// The Picture button of the picture's form. Its value is {"label": the stored picture label, or null
// while there is none; "path": the stored asset path}. It reads "Choose Picture" while the label is
// null and "Picture: " and the label otherwise (cut with an ellipsis when too long). Pressing it opens
// the clipart gallery marking the current picture by its path, else its label; a pick reports
// {"name": display name, "path": asset path or data URL}, closing the gallery reports nothing.
namespace orbisane::views::devices {

forms::Control pictureFormButton();

// A button of one picture slot, as the picture's and the gate's forms show it: "Choose <slot>" while the
// slot has no picture, else "<slot>: " and the picture's label (cut with an ellipsis when too long, the
// whole in the tool tip). Its value holds the label under labelKey and the path under "path"; pressing
// it asks `choose` for a picture, handing it the current one, and a pick reports {"name", "path"}.
struct PictureSlot {
  QString slotName;
  const char* labelKey;
  // Whether a null label (and only a null one) means no picture; else an empty label does.
  bool nullMeansNone;
  std::function<std::optional<ClipartSelection>(QPushButton* button, const CurrentPicture& current)> choose;
};
forms::Control pictureSlotButton(PictureSlot slot);

}  // namespace orbisane::views::devices
