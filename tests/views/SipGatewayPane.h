#pragma once

// The SIP gateway's form on an open project (EngineFormPane) whose panels and pages are out of
// index order, with popups and a panel without pages, and with imported group addresses. Its three
// buttons hand their requests to the test, which makes the real dialogs from them and keeps them
// instead of running them modally.
#include <memory>
#include <optional>
#include <string>

#include <QDialog>

#include "views/EngineFormPane.h"
#include "views/sip/SipAccountsDialog.h"
#include "views/sip/SipIntercomDevicesDialog.h"
#include "views/sip/SipRingGroupsDialog.h"

namespace orbisane::testing {

// The project: panel-a "Ground Floor" with the pages a-2 (index 2), a-pop (a popup, index 0) and
// a-1 (index 1), in this order; panel-b "Upstairs" with b-first and b-second, both index 1;
// panel-c "Garage" without pages; the group addresses 1/4/1 "Door opener" and 0/0/7 "Bell light".
// The SIP block under "sipGateway" (none: without one).
Json sipProjectMap(Json sipGateway = nullptr);

class SipGatewayPane : public EngineFormPane {
 public:
  SipGatewayPane() : EngineFormPane("sipGateway", "internal-service:sip-gateway") {}
  void TearDown() override;

  void open(Json sipGateway = nullptr);
  // The same with a project map of the test's own.
  void openMap(Json projectMap);
  // Presses the form's button and shows the dialog of its request.
  views::sip::SipAccountsDialog& accounts();
  views::sip::SipRingGroupsDialog& ringGroups();
  views::sip::SipIntercomDevicesDialog& intercomDevices();

  template <class T = QWidget>
  T* inDialog(const QString& name) {
    return childNamed<T>(*dialog, name);
  }
  void click(const QString& name);
  void type(const QString& name, const QString& text);
  // Picks the entry with this text in the dialog's drop-down.
  void choose(const QString& name, const QString& entry);
  // The list as the editing state holds it, and as the saved file holds it after an autosave.
  Json heldList(const char* key) { return held()[key]; }
  Json savedList(const char* key);

  std::optional<views::sip::SipListRequest<SipAccount>> askedAccounts;
  std::optional<views::sip::SipListRequest<SipRingGroup>> askedRingGroups;
  std::optional<views::sip::SipListRequest<SipIntercomDevice>> askedDevices;
  std::unique_ptr<QDialog> dialog;
  int reports = 0;  // lists the dialog handed back
};

}  // namespace orbisane::testing
