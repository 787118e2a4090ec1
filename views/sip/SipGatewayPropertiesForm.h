#pragma once

#include <functional>
#include <vector>

#include "models/KnxGroupAddress.h"
#include "models/PageSpec.h"
#include "models/PanelSpec.h"
#include "models/SipGatewaySettings.h"
#include "orbisane_app_export.h"
#include "views/forms/PropertyFormSite.h"

class QWidget;

namespace orbisane::views::sip {

// What one of the SIP gateway's list editors is opened with: the list as the project holds it, what
// its forms offer (the accounts for the ring groups' chips, the imported group addresses, the panels
// and pages a door station can open), the window to sit over and the callback that takes every new
// list.
template <class Item>
struct SipListRequest {
  std::vector<Item> items;
  std::vector<SipAccount> accounts;
  std::vector<KnxGroupAddress> knxGroupAddresses;
  std::vector<PanelSpec> panels;
  std::vector<PageSpec> pages;
  QWidget* parent = nullptr;
  std::function<void(const std::vector<Item>&)> onChanged;
};

template <class Item>
using OpenSipList = std::function<void(const SipListRequest<Item>&)>;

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
