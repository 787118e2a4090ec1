#pragma once

#include "orbisane_app_export.h"
#include "views/sip/SipListDialogParts.h"

namespace orbisane::views::sip {

using SipAccountsRequest = SipListRequest<SipAccount>;

// "SIP Accounts Editor": the accounts in a list with Add, Clone, Remove, Up and Down, and the selected
// account's label, extension and masked password. It works on its own copy of the list and hands the
// whole list to the request's callback after every change (selecting hands nothing); the close icon,
// Cancel and Save Changes only close it.
class ORBISANE_APP_EXPORT SipAccountsDialog : public SipListDialog<SipAccount> {
  Q_OBJECT
 public:
  explicit SipAccountsDialog(const SipAccountsRequest& request, QWidget* parent = nullptr);
};

}  // namespace orbisane::views::sip
