// The SIP gateway's form in the Server tree: its switch, its label, its port and the buttons that open
// its three list editors with the number of items of each list.
#include "views/sip/SipGatewayPropertiesForm.h"

#include <utility>

#include "models/EngineBlockHolders.h"
#include "views/forms/Controls.h"
#include "views/forms/DialogOpener.h"
#include "views/forms/EngineFormWith.h"
#include "views/forms/ListRequestRow.h"
#include "views/forms/PropertyFormRegistry.h"
#include "views/forms/ServiceLabelRow.h"
#include "views/sip/SipAccountsDialog.h"
#include "views/sip/SipIntercomDevicesDialog.h"
#include "views/sip/SipRingGroupsDialog.h"

namespace orbisane::views::sip {

namespace {

using R = SipGatewaySettings;

// Bounds for the port row, both inclusive: an entry of 0 becomes 1 and 70000 becomes 65535. Port
// numbers have 16 bits, which sets the upper bound.
constexpr int kLowestPort = 1;
constexpr int kHighestPort = 65535;

// Shown in two places, as the help of the whole form and as that of the Enabled row, so a change
// of wording has to suit both.
constexpr const char* kGeneralHelp =
    "The gateway's own SIP server: it carries the intercom and calling of the app and every SIP door "
    "station set up below. Click any field below to see what it does.";
constexpr const char* kPortHelp =
    "The port on which the gateway's own SIP server listens for signalling. Every SIP account and door "
    "station below registers with the gateway on this port; it is kept within 1 to 65535.";
constexpr const char* kAccountsHelp =
    "The service's own SIP accounts, each a label, an extension and a password with which a SIP client (a "
    "phone app, an intercom) registers. The app users' own SIP accounts are not listed here.";
constexpr const char* kRingGroupsHelp =
    "A ring group sends one incoming call to several SIP accounts at once (the app on every resident's "
    "phone, for example); it can also write a KNX telegram or bring a panel or page to every connected "
    "client the moment it rings.";
constexpr const char* kIntercomHelp =
    "The service's own door stations and door phones: each is a SIP account with which a door station "
    "registers, with its own behaviour on a call (a ringtone, a KNX trigger and the panel or page to show).";

// The pointer to member is a compile-time constant because it serves as a template argument. The
// form and its three list rows share it, so they address the same settings record.
constexpr auto kSip = &EngineBlockHolders::sipGateway;

// Each list row pairs a list of the record with the editor that takes the same item type, so
// accounts, ring groups and devices cannot be swapped without a type error. The names given here
// identify the rows apart from their visible captions.
forms::FormTable<R> sipGatewayTable(const forms::LiveFormContext& context, const SipListEditors& editors) {
  using namespace forms;
  return {
      row(&R::enabled, "Enabled", enabledBox(), kGeneralHelp),
      forms::serviceLabelRow<R>(),
      row(&R::sipPort, "SIP Port", numberField(), kPortHelp).clampedTo(kLowestPort, kHighestPort),
      listRequestRow<kSip>(context, &R::sipAccounts, "Configure SIP Accounts", kAccountsHelp,
                           editors.accounts)
          .named("configure-accounts"),
      listRequestRow<kSip>(context, &R::ringGroups, "Configure Ring Groups", kRingGroupsHelp,
                           editors.ringGroups)
          .named("configure-ring-groups"),
      listRequestRow<kSip>(context, &R::intercomDevices, "Configure Intercom Devices", kIntercomHelp,
                           editors.intercomDevices)
          .named("configure-intercom-devices"),
  };
}

}  // namespace

// The initialiser follows the field order of SipListOffers: accounts, panels, pages. The fields
// are vectors held by value, so the offers are a snapshot and do not follow later changes to the
// context.
SipListOffers SipListOffers::of(const forms::FormContext& now) {
  return {now.engines.sipGateway.sipAccounts(), now.panels, now.pages};
}

// The table function is passed uncalled, together with the editors, since it also needs a live
// form context that does not exist yet at this point.
forms::PropertyFormFactory sipGatewayPropertiesForm(SipListEditors editors) {
  return forms::engineFormWith<kSip>({"sip-gateway-properties", "SIP Gateway", kGeneralHelp}, sipGatewayTable,
                                     std::move(editors));
}

// The SIP gateway's form of the properties pane: its three buttons open the accounts, ring-group and intercom
// devices editors modally.
namespace {

// The constant exists for its initialiser, which makes the registration call while the program's
// static objects are set up. The factory is built inside the lambda, not as part of the call's
// arguments.
const bool registered = forms::registerPropertyForm("SipGatewayPropertiesForm", [] {
  return sipGatewayPropertiesForm({forms::openModally<SipAccountsDialog>,
                                   forms::openModally<SipRingGroupsDialog>,
                                   forms::openModally<SipIntercomDevicesDialog>});
});

}  // namespace

}  // namespace orbisane::views::sip
