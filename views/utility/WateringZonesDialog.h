#pragma once

#include "orbisane_app_export.h"
#include "views/forms/ListDialog.h"
#include "views/utility/ConfigureListButtonForm.h"

namespace orbisane::views::utility {

// "Configure Zones": the watering manager's zones in a list with add, clone, remove and moves, and the
// selected zone's form. Opened on an empty list it holds a first zone ("Zone-1"), selected, and hands
// that list to the request's callback right after it is first shown (or when it closes first), so the
// project holds the zone even when the dialog is closed at once. Remove is offered only while more
// than one zone is left. The dialog works on its own copy of the list and hands the whole list to the
// callback after every change; its buttons only close it. Each zone keeps its form, and so what was
// typed in it, while the dialog is open.
class ORBISANE_APP_EXPORT WateringZonesDialog : public forms::ListDialog<WateringZone> {
  Q_OBJECT
 public:
  explicit WateringZonesDialog(const ConfigureListRequest<WateringZone>& request, QWidget* parent = nullptr);

  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void reportFirstZone();

  std::function<void(const std::vector<WateringZone>&)> onChanged_;
  bool firstZonePending_ = false;
};

}  // namespace orbisane::views::utility
