#pragma once

#include <functional>

#include "views/forms/ObjectForm.h"

// An object form whose table holds parts of its own beside the rows (the graph's series, the action
// button's command summary, the camera's stream address): objectForm with the few hooks those parts
// need, so that such a form is still one table in one file.
namespace orbisane::forms {

struct ObjectFormParts {
  // The form's table, made once for each form shown, over the site and the frame it is shown in (the
  // window a picker of the form sits over).
  std::function<ObjectFormTable(const PropertyFormSite& site, ObjectFormFrame& frame)> rows{};
  // After each edit of the form, before it is sent: the parts that show what the edit set.
  std::function<void(ObjectFormFrame& frame, const FieldEdits& edits)> edited{};
  // At each refresh of the pane while the form stays (with the selected object), after the frame took
  // the object when `spec` follows it: the parts that follow the object as stored, or the project.
  std::function<void(ObjectFormFrame& frame, const PropertyFormSite& again)> refreshed{};
};

// Makes the form of the selected object: the frame of `spec` over the rows of `parts`, every edit shown
// to `parts.edited` and then sent to the object's change callback of the site.
ORBISANE_APP_EXPORT PropertyFormFactory objectForm(ObjectFormSpec spec, ObjectFormParts parts);

}  // namespace orbisane::forms
