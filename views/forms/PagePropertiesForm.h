#pragma once

#include <functional>

#include <QWidget>

#include "models/FieldEdit.h"
#include "models/PageSpec.h"
#include "orbisane_app_export.h"
#include "views/forms/FormTable.h"

namespace orbisane::forms {
class FormView;
}

namespace orbisane::views {

// The rows the page form and the create-page dialog share: the popup's window size (named
// "popup-size"), the page's font type and its font size.
ORBISANE_APP_EXPORT forms::FormRow<PageSpec> popupSizeRow();
ORBISANE_APP_EXPORT forms::FormRow<PageSpec> fontTypeRow();
ORBISANE_APP_EXPORT forms::FormRow<PageSpec> fontSizeRow();

// The properties of the selected page: its label, whether it opens as a popup and how large, its font
// type and size, and its index (shown only). Each edit is reported at once as a change of one field,
// by its key in the page's field table; the owner stores it (EditorShellPageState::updatePage). The form
// reads the page once: showPage with the same page id takes the newer page as the base of later edits and
// leaves every field as typed; another page id fills the fields from that page.
class ORBISANE_APP_EXPORT PagePropertiesForm : public QWidget {
  Q_OBJECT
 public:
  using Change = std::function<void(const FieldEdits&)>;

  PagePropertiesForm(const PageSpec& page, Change onChange, QWidget* parent = nullptr);

  // The page as the owner holds it after a redraw.
  void showPage(const PageSpec& page);

  forms::FormView* form() const { return form_; }

 private:
  forms::FormView* form_ = nullptr;
  Change onChange_;
};

}  // namespace orbisane::views
