/*
 * Shows the SIP gateway form over a small project and lets a test work its list editors without a
 * modal loop. Opening a project sets up callbacks that only keep the request; accounts, ringGroups
 * and intercomDevices then click the form's button and build the dialog from what was kept. The
 * other helpers act on that one dialog, so an editor must be opened first. Its changes are counted
 * in reports and passed on to the form, and savedList runs the autosave before it reads the file.
 */
#include "views/SipGatewayPane.h"

#include <QComboBox>
#include <QTest>

#include "views/WidgetLookup.h"

namespace orbisane::testing {

namespace {

template <class Item>
views::sip::SipListRequest<Item> counted(views::sip::SipListRequest<Item> request, int& reports) {
  // The old callback is copied into the lambda before the assignment replaces it. The counter is
  // held by reference and must outlive the dialog.
  request.onChanged = [inner = request.onChanged, &reports](const std::vector<Item>& items) {
    ++reports;
    inner(items);
  };
  return request;
}

Json page(const char* id, const char* panel, const char* name, int index, bool popup = false) {
  return Json{{"id", id}, {"panelId", panel}, {"name", name}, {"index", index}, {"isPopup", popup}};
}

}  // namespace

Json sipProjectMap(Json sipGateway) {
  // Pages are out of order on purpose of no single rule: index 2 precedes 1, two pages of panel-b
  // share index 1, and panel-c has none.
  Json map =
      Json{{"name", "Villa"},
           {"panels", Json::array({Json{{"id", "panel-a"}, {"name", "Ground Floor"}},
                                   Json{{"id", "panel-b"}, {"name", "Upstairs"}},
                                   Json{{"id", "panel-c"}, {"name", "Garage"}}})},
           {"pages",
            Json::array({page("a-2", "panel-a", "Lights", 2), page("a-pop", "panel-a", "Door popup", 0, true),
                         page("a-1", "panel-a", "Blinds", 1), page("b-first", "panel-b", "Bedroom", 1),
                         page("b-second", "panel-b", "Bath", 1)})},
           {"knxGroupAddresses", Json::array({Json{{"address", "1/4/1"}, {"name", "Door opener"}},
                                              Json{{"address", "0/0/7"}, {"name", "Bell light"}}})}};
  // A null block leaves the key out, which differs from storing null.
  if (!sipGateway.is_null()) map["sipGateway"] = std::move(sipGateway);
  return map;
}

void SipGatewayPane::TearDown() {
  // The dialog's callbacks lead into the form, so it goes before the base class tears down.
  dialog.reset();
  EngineFormPane::TearDown();
}

void SipGatewayPane::open(Json sipGateway) { openMap(sipProjectMap(std::move(sipGateway))); }

void SipGatewayPane::openMap(Json projectMap) {
  dialog.reset();
  askedAccounts.reset();
  askedRingGroups.reset();
  askedDevices.reset();
  reports = 0;
  views::sip::SipListEditors editors;
  editors.accounts = [this](const auto& request) { askedAccounts = request; };
  editors.ringGroups = [this](const auto& request) { askedRingGroups = request; };
  editors.intercomDevices = [this](const auto& request) { askedDevices = request; };
  show(std::move(projectMap), "Villa", views::sip::sipGatewayPropertiesForm(editors));
}

views::sip::SipAccountsDialog& SipGatewayPane::accounts() {
  QTest::mouseClick(named("sip-gateway-properties-configure-accounts"), Qt::LeftButton);
  EXPECT_TRUE(askedAccounts.has_value());
  // Replaces the dialog opened before, so references to that one end here.
  dialog = std::make_unique<views::sip::SipAccountsDialog>(counted(*askedAccounts, reports));
  dialog->show();
  settle();
  return static_cast<views::sip::SipAccountsDialog&>(*dialog);
}

views::sip::SipRingGroupsDialog& SipGatewayPane::ringGroups() {
  QTest::mouseClick(named("sip-gateway-properties-configure-ring-groups"), Qt::LeftButton);
  EXPECT_TRUE(askedRingGroups.has_value());
  dialog = std::make_unique<views::sip::SipRingGroupsDialog>(counted(*askedRingGroups, reports));
  dialog->show();
  settle();
  return static_cast<views::sip::SipRingGroupsDialog&>(*dialog);
}

views::sip::SipIntercomDevicesDialog& SipGatewayPane::intercomDevices() {
  QTest::mouseClick(named("sip-gateway-properties-configure-intercom-devices"), Qt::LeftButton);
  EXPECT_TRUE(askedDevices.has_value());
  dialog = std::make_unique<views::sip::SipIntercomDevicesDialog>(counted(*askedDevices, reports));
  dialog->show();
  settle();
  return static_cast<views::sip::SipIntercomDevicesDialog&>(*dialog);
}

void SipGatewayPane::click(const QString& name) {
  if (QWidget* target = inDialog(name)) QTest::mouseClick(target, Qt::LeftButton);
  settle();
}

void SipGatewayPane::type(const QString& name, const QString& text) {
  typeOver(*dialog, name, text);
  settle();
}

void SipGatewayPane::choose(const QString& name, const QString& entry) {
  auto* box = inDialog<QComboBox>(name);
  if (box == nullptr) return;
  const int at = box->findText(entry);
  ASSERT_NE(at, -1) << entry.toStdString();
  box->setCurrentIndex(at);
  // Qt sends activated only for a user's choice, not for setCurrentIndex, so it is sent by hand.
  emit box->activated(at);
  settle();
}

Json SipGatewayPane::savedList(const char* key) {
  state.autosaveNow();
  return saved()[key];
}

}  // namespace orbisane::testing
