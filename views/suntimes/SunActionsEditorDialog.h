#pragma once

#include <optional>
#include <vector>

#include <QDialog>
#include <QPointer>

#include "orbisane_app_export.h"
#include "views/suntimes/SunActionsFormRequest.h"

namespace orbisane::forms {
template <class Item>
class ListForm;
class FormView;
}  // namespace orbisane::forms

namespace orbisane::views::suntimes {

// The KNX actions of one section's events, in a list with Add, Clone, Remove, Up and Down, and the
// selected action's fields beside it. It works on its own copy of the rows and reports nothing while
// open: OK closes it with the rows in their order (rows()), Cancel and any other close with nothing. A
// click outside does not close it. Up and Down swap only rows of one event.
class ORBISANE_APP_EXPORT SunActionsEditorDialog : public QDialog {
  Q_OBJECT
 public:
  explicit SunActionsEditorDialog(const SunActionsEditorRequest& request, QWidget* parent = nullptr);
  ~SunActionsEditorDialog() override;

  const std::vector<SunActionRow>& rows() const;
  forms::ListForm<SunActionRow>& list() const { return *list_; }

 private:
  QWidget* buildDetail(const SunActionRow& row);
  void replaceSelected(const SunActionRow& next);
  QWidget* buildFooter();

  SunActionsEditorRequest request_;
  forms::ListForm<SunActionRow>* list_ = nullptr;
  QPointer<forms::FormView> detail_;
};

// Shows the editor modally over the request's window and waits: the rows on OK, none otherwise.
ORBISANE_APP_EXPORT std::optional<std::vector<SunActionRow>> runSunActionsEditor(
    const SunActionsEditorRequest& request);

}  // namespace orbisane::views::suntimes
