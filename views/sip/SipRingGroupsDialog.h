#pragma once

#include "orbisane_app_export.h"
#include "views/sip/SipListDialogParts.h"

namespace orbisane::views::sip {

using SipRingGroupsRequest = SipListRequest<SipRingGroup>;

// "Ring Groups Editor": the ring groups in a list with Add, Clone, Remove, Up and Down, and the
// selected group's form: label, number, the accounts that ring (a chip for each account of the
// request), the ringtone and the action run when it rings with the fields that action uses. It works
// on its own copy of the list and hands the whole list to the request's callback after every change;
// the close icon, Cancel and Save Changes only close it.
class ORBISANE_APP_EXPORT SipRingGroupsDialog : public SipListDialog<SipRingGroup> {
  Q_OBJECT
 public:
  explicit SipRingGroupsDialog(const SipRingGroupsRequest& request, QWidget* parent = nullptr);
};

}  // namespace orbisane::views::sip
