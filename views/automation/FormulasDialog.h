#pragma once

#include <string>

#include "orbisane_app_export.h"
#include "views/automation/FormulaEnginePropertiesForm.h"
#include "views/forms/ListDialog.h"

namespace orbisane::views::automation {

// "Formula Engine": the formulas in a list with Add, Clone, Remove, Up and Down, and the selected
// formula's details with its variable cards. The dialog works on its own copy of the formulas and
// hands the whole list to the request's callback once after every change (selecting a formula changes
// nothing); the close icon, Cancel, Save Changes and a click beside it only close it.
class ORBISANE_APP_EXPORT FormulasDialog : public forms::ListDialog<FormulaExpression> {
  Q_OBJECT
 public:
  explicit FormulasDialog(const FormulasRequest& request, QWidget* parent = nullptr);

  // The list entry of the formula at index (counted from 0): "2 - Heating (Enabled)", "Formula" for
  // an empty name.
  static std::string rowText(const FormulaExpression& formula, std::size_t index);
  // The copy that Clone inserts after its source: made through its JSON, with a new id for the
  // formula and for every variable, and " Copy" after the name.
  static FormulaExpression cloned(const FormulaExpression& source);
};

}  // namespace orbisane::views::automation
