#pragma once

#include <string>

#include "orbisane_app_export.h"
#include "views/forms/ListDialog.h"
#include "views/utility/ConfigureListButtonForm.h"

namespace orbisane::views::utility {

// "Value Store": the stored values in a list with add and remove (the first remaining value is
// selected after a removal), and the selected value's form: its name, group address, data type, the
// five switches and, while it is both read and published at startup, the order of the two. The dialog
// works on its own copy of the list and hands the whole list to the request's callback after every
// change; its buttons only close it. Each value keeps its form, and what was typed in it, while the
// dialog is open.
class ORBISANE_APP_EXPORT StoredValuesDialog : public forms::ListDialog<StoredValue> {
  Q_OBJECT
 public:
  explicit StoredValuesDialog(const ConfigureListRequest<StoredValue>& request, QWidget* parent = nullptr);
};

// "2 - Boiler", or "2 - Value 2" for a value without a name.
ORBISANE_APP_EXPORT std::string storedValueRowText(const StoredValue& value, std::size_t index);

}  // namespace orbisane::views::utility
