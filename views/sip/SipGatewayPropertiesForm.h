#pragma once

#include <vector>

#include "models/PageSpec.h"
#include "models/PanelSpec.h"
#include "models/SipGatewaySettings.h"
#include "orbisane_app_export.h"
#include "views/forms/ListRequest.h"
#include "views/forms/PropertyFormSite.h"

namespace orbisane::views::sip {

// What the SIP gateway's list editors offer beside the list and the imported group addresses: the
// accounts for the ring groups' chips, the panels and pages a door station can open.
struct SipListOffers {
  std::vector<SipAccount> accounts;
  std::vector<PanelSpec> panels;
  std::vector<PageSpec> pages;

  static SipListOffers of(const forms::FormContext& now);
};

// What one of the SIP gateway's list editors is opened with: the list as the project holds it, the
// imported group addresses, the offers, the window to sit over and the callback that takes every new
// list.
template <class Item>
using SipListRequest = forms::ListRequest<Item, SipListOffers>;

template <class Item>
using OpenSipList = forms::OpenListRequest<Item, SipListOffers>;

// The three editors the form's buttons open.
struct SipListEditors {
  OpenSipList<SipAccount> accounts;
  OpenSipList<SipRingGroup> ringGroups;
  OpenSipList<SipIntercomDevice> intercomDevices;
};

// The SIP gateway's form of the Server tree ("sip-gateway-properties"): the enabled box, the label,
// the SIP port and the buttons that open the accounts, ring-group and intercom devices editors
// (wired where the form is registered). Each edit hands the editing state one field of the record.
ORBISANE_APP_EXPORT forms::PropertyFormFactory sipGatewayPropertiesForm(SipListEditors editors);

}  // namespace orbisane::views::sip
