#pragma once

#include "orbisane_app_export.h"
#include "views/sip/SipListDialogParts.h"

namespace orbisane::views::sip {

using SipIntercomDevicesRequest = SipListRequest<SipIntercomDevice>;

// "Intercom Devices Editor": the door stations in a list with Add, Clone, Remove, Up and Down, and the
// selected device's form over the request's panels, pages and group addresses. It works on its own
// copy of the list and hands the whole list to the request's callback after every change (selecting
// hands nothing, and showing a device writes nothing); the close icon, Cancel and Save Changes only
// close it.
class ORBISANE_APP_EXPORT SipIntercomDevicesDialog : public SipListDialog<SipIntercomDevice> {
  Q_OBJECT
 public:
  explicit SipIntercomDevicesDialog(const SipIntercomDevicesRequest& request, QWidget* parent = nullptr);
};

}  // namespace orbisane::views::sip
