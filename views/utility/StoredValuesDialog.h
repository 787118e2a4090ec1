#pragma once

#include <optional>
#include <string>

#include <QDialog>

#include "orbisane_app_export.h"
#include "views/utility/ConfigureListButtonForm.h"

namespace orbisane::forms {
template <class Item>
class ListForm;
}

namespace orbisane::views::utility {

// "Value Store": the stored values in a list with add and remove (the first remaining value is
// selected after a removal), and the selected value's form: its name, group address, data type, the
// five switches and, while it is both read and published at startup, the order of the two. The dialog
// works on its own copy of the list and hands the whole list to the request's callback after every
// change; its buttons only close it. Each value keeps its form, and what was typed in it, while the
// dialog is open.
class ORBISANE_APP_EXPORT StoredValuesDialog : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kWidth = 860;
  static constexpr int kHeight = 640;
  static constexpr int kListWidth = 260;

  explicit StoredValuesDialog(const ConfigureListRequest<StoredValue>& request, QWidget* parent = nullptr);
  ~StoredValuesDialog() override;

  forms::ListForm<StoredValue>& list() const { return *list_; }
  std::optional<std::string> selectedId() const;

 private:
  forms::ListForm<StoredValue>* list_ = nullptr;
};

// "2 - Boiler", or "2 - Value 2" for a value without a name.
ORBISANE_APP_EXPORT std::string storedValueRowText(const StoredValue& value, std::size_t index);

}  // namespace orbisane::views::utility
