#include "views/inspector/PropertiesPaneForms.h"

#include "views/forms/PropertyFormRegistry.h"
#include "views/inspector/PropertiesPanePlaceholder.h"

namespace orbisane::views::inspector {

bool isWritten(const FormDescription& description) {
  return forms::registeredPropertyForm(description.form) != nullptr;
}

PaneForm makePaneForm(const PaneFormContext& context, const FormDescription& description) {
  if (const forms::PropertyFormFactory* make = forms::registeredPropertyForm(description.form)) {
    return (*make)(context);
  }
  return placeholderForm(context, description);
}

}  // namespace orbisane::views::inspector
