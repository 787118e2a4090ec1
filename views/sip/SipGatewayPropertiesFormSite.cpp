// Where the SIP gateway's form is registered: its three buttons open the accounts, ring-group and
// intercom devices editors modally.
#include "views/forms/PropertyFormRegistry.h"
#include "views/sip/SipAccountsDialog.h"
#include "views/sip/SipGatewayPropertiesForm.h"
#include "views/sip/SipIntercomDevicesDialog.h"
#include "views/sip/SipRingGroupsDialog.h"

namespace orbisane::views::sip {

namespace {

template <class Dialog, class Item>
void openModally(const SipListRequest<Item>& request) {
  Dialog dialog(request, request.parent);
  dialog.exec();
}

SipListEditors modalEditors() {
  return {openModally<SipAccountsDialog, SipAccount>, openModally<SipRingGroupsDialog, SipRingGroup>,
          openModally<SipIntercomDevicesDialog, SipIntercomDevice>};
}

const bool registered =
    forms::registerPropertyForm("SipGatewayPropertiesForm", sipGatewayPropertiesForm(modalEditors()));

}  // namespace

}  // namespace orbisane::views::sip
