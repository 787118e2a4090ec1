#pragma once

#include <optional>
#include <string>

#include <QDialog>

#include "orbisane_app_export.h"
#include "views/sip/SipGatewayPropertiesForm.h"

namespace orbisane::forms {
template <class Item>
class ListForm;
}

namespace orbisane::views::sip {

using SipIntercomDevicesRequest = SipListRequest<SipIntercomDevice>;

// "Intercom Devices Editor": the door stations in a list with Add, Clone, Remove, Up and Down, and the
// selected device's form over the request's panels, pages and group addresses. It works on its own
// copy of the list and hands the whole list to the request's callback after every change (selecting
// hands nothing, and showing a device writes nothing); the close icon, Cancel and Save Changes only
// close it.
class ORBISANE_APP_EXPORT SipIntercomDevicesDialog : public QDialog {
  Q_OBJECT
 public:
  explicit SipIntercomDevicesDialog(const SipIntercomDevicesRequest& request, QWidget* parent = nullptr);
  ~SipIntercomDevicesDialog() override;

  forms::ListForm<SipIntercomDevice>& list() const { return *list_; }
  std::optional<std::string> selectedId() const;

 private:
  forms::ListForm<SipIntercomDevice>* list_ = nullptr;
};

}  // namespace orbisane::views::sip
