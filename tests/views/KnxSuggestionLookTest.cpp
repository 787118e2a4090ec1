// What a row of the group-address suggestions reads in each editor: the list dialogs of the engines
// show the address alone, while the inspector's own field (here the sun-times actions editor's) reads
// the address, the name and the datapoint type.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QDialog>
#include <QFrame>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include "models/SunActionRows.h"
#include "views/WidgetLookup.h"
#include "views/automation/AutomationsDialog.h"
#include "views/automation/FormulasDialog.h"
#include "views/can/CanCommandsDialog.h"
#include "views/can/CanSignalsDialog.h"
#include "views/controls/KnxAddressField.h"
#include "views/energy/PowerFlowLoadsDialog.h"
#include "views/forms/ListForm.h"
#include "views/mqtt/MqttBindingsDialog.h"
#include "views/suntimes/SunActionsEditorDialog.h"
#include "views/utility/GateControllerDialog.h"
#include "views/utility/HistoryChannelsDialog.h"
#include "views/utility/StoredValuesDialog.h"
#include "views/utility/TanksDialog.h"
#include "views/utility/WateringZonesDialog.h"

namespace knx_suggestion_look_test {

using namespace orbisane;
using namespace orbisane::views;

namespace {

constexpr const char* kAddressAlone = "1/1/1";
// The parts are the address, name and type that imported() passes in, joined by " - ", so a change
// to either has to be made in both.
constexpr const char* kAddressNamed = "1/1/1 - Boiler flow - 9.001";

// The one address each dialog gets to suggest. With a single entry, row 0 of an open suggestion
// list can be compared with a fixed text.
std::vector<KnxGroupAddress> imported() { return {KnxGroupAddress("1/1/1", "Boiler flow", "9.001")}; }

// Runs a fixed number of event passes rather than a timed wait: work queued by one pass can run in
// the next, but a timer that is not yet due is not waited for.
void settle() {
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

// A list dialog holding the one item, with the imported address, the item selected.
template <class Dialog, class Request>
std::unique_ptr<QDialog> listDialog(const Json& item) {
  Request request;
  // The item type is taken from the request's own items container, so a new editor needs no extra
  // template argument, only an items member whose element type has fromJson.
  request.items = {decltype(request.items)::value_type::fromJson(item)};
  request.knxGroupAddresses = imported();
  // The generic lambda accepts whatever single argument the request's callback passes, which lets
  // one helper serve requests with different item types.
  request.onChanged = [](const auto&) {};
  auto dialog = std::make_unique<Dialog>(request);
  // Has to happen while the pointer still has the concrete type, because list() is not a member of
  // the QDialog that is returned.
  dialog->list().select(0);
  return dialog;
}

std::unique_ptr<QDialog> sunActions() {
  const SunEventCatalogue& catalogue = solarEventCatalogue();
  // The action sits under "sunset" in the request below and carries a KNX send command, so that
  // its editor has an address to ask for.
  const KnxAction action =
      KnxAction{}.with(&KnxAction::id, "a1").with(&KnxAction::systemCommandId, "knx-send-bit-dpt-1");
  suntimes::SunActionsEditorRequest request{"Solar Events",       &catalogue, {},
                                            {{"sunset", action}}, imported(), nullptr};
  auto dialog = std::make_unique<suntimes::SunActionsEditorDialog>(request);
  if (auto* list = dialog->findChild<QListWidget*>("sun-actions-list")) list->setCurrentRow(0);
  return dialog;
}

// Clicks the chip of the first step. The automation case needs this because its second address
// field belongs to the send step, not to the trigger.
void pressStep(QDialog& dialog) {
  QTest::mouseClick(orbisane::testing::childNamed<QWidget>(dialog, "automation-steps-chip-0"),
                    Qt::LeftButton);
}

// The text of the first suggestion row of each address field shown, in the order found.
QStringList firstRows(QDialog& dialog) {
  QStringList rows;
  for (KnxAddressField* field : dialog.findChildren<KnxAddressField*>()) {
    // Fields on hidden pages or for other settings are left out, so the length of the result is
    // the number of address fields the user can see.
    if (!field->isVisible()) continue;
    field->edit()->clear();
    field->edit()->setFocus();
    settle();
    const QAbstractItemModel* model = field->suggestionView()->model();
    // A field without an open, filled suggestion list still adds an entry. The comparison then
    // shows which field failed instead of only a shorter list.
    rows << (field->suggestionList()->isVisible() && model->rowCount() > 0
                 ? model->index(0, 0).data().toString()
                 : QStringLiteral("(none)"));
    // Gives up the focus and lets the events run before the next field takes its turn, so one
    // field's suggestions are not still being handled while another is read.
    field->edit()->clearFocus();
    settle();
  }
  return rows;
}

// One editor to check: open builds the dialog, prepare runs once its window is active, and fields
// and row state how many visible address fields must each offer which first row.
struct LookCase {
  const char* editor;
  std::function<std::unique_ptr<QDialog>()> open;
  std::function<void(QDialog&)> prepare;
  int fields;
  const char* row;
};

const auto nothing = [](QDialog&) {};

}  // namespace

TEST(KnxSuggestionLook, ListDialogsShowTheAddressAloneAndTheInspectorFieldAddsNameAndType) {
  using namespace orbisane::views::utility;
  const std::vector<LookCase> cases = {
      {"MQTT bindings",
       [] {
         return listDialog<mqtt::MqttBindingsDialog, mqtt::MqttBindingsRequest>(
             Json{{"id", "b1"}, {"topic", "home/t1"}, {"sourceKind", "knx"}});
       },
       nothing, 1, kAddressAlone},
      {"automation trigger and send step",
       [] {
         return listDialog<automation::AutomationsDialog, automation::AutomationsRequest>(
             Json{{"id", "a1"},
                  {"name", "A"},
                  {"steps", Json::array({Json{{"id", "s1"}, {"kind", "send-knx-value"}}})}});
       },
       pressStep, 2, kAddressAlone},
      {"formula output and variable",
       [] {
         return listDialog<automation::FormulasDialog, automation::FormulasRequest>(Json{
             {"id", "f1"}, {"name", "F"}, {"variables", Json::array({Json{{"id", "v1"}, {"name", "a"}}})}});
       },
       nothing, 2, kAddressAlone},
      {"CAN signals",
       [] {
         return listDialog<can::CanSignalsDialog, can::CanSignalsRequest>(
             Json{{"id", "s1"}, {"name", "S"}, {"publishToKnx", true}});
       },
       nothing, 1, kAddressAlone},
      {"CAN commands",
       [] {
         return listDialog<can::CanCommandsDialog, can::CanCommandsRequest>(
             Json{{"id", "c1"}, {"name", "C"}});
       },
       nothing, 1, kAddressAlone},
      {"water tanks",
       [] {
         return listDialog<TanksDialog, TanksRequest>(Json{{"id", "t1"}, {"name", "T"}});
       },
       nothing, 3, kAddressAlone},
      {"gates: a KNX button and the two limit switches",
       [] {
         // Only the open input is given a source, yet three fields are expected: the toggle
         // command's address and one for each limit switch.
         return listDialog<GateControllerDialog, GatesRequest>(
             Json{{"id", "g1"},
                  {"name", "G"},
                  {"commands", {{"toggle", {{"commandId", "knx-send-bit-dpt-1"}}}}},
                  {"openInput", {{"source", "knx"}}}});
       },
       nothing, 3, kAddressAlone},
      {"history channels",
       [] {
         return listDialog<HistoryChannelsDialog, ConfigureListRequest<RecorderChannel>>(
             Json{{"id", "h1"}, {"name", "H"}, {"source", "knx"}});
       },
       nothing, 1, kAddressAlone},
      {"stored values",
       [] {
         return listDialog<StoredValuesDialog, ConfigureListRequest<StoredValue>>(
             Json{{"id", "v1"}, {"name", "V"}});
       },
       nothing, 1, kAddressAlone},
      {"watering zones",
       [] {
         return listDialog<WateringZonesDialog, ConfigureListRequest<WateringZone>>(
             Json{{"id", "z1"}, {"name", "Z"}});
       },
       nothing, 2, kAddressAlone},
      {"managed loads",
       [] {
         // Metering is switched on in the item, and the case expects two address fields for the
         // load.
         return listDialog<energy::PowerFlowLoadsDialog, energy::PowerFlowLoadsRequest>(
             Json{{"id", "l1"}, {"name", "L"}, {"protocol", "knx"}, {"meteringEnabled", true}});
       },
       nothing, 2, kAddressAlone},
      {"sun-times actions (the inspector's field)", sunActions, nothing, 1, kAddressNamed},
  };
  for (const LookCase& c : cases) {
    SCOPED_TRACE(c.editor);
    std::unique_ptr<QDialog> dialog = c.open();
    dialog->show();
    dialog->activateWindow();
    // Keyboard focus, which firstRows() relies on, needs an active window. A failure here ends the
    // whole test, so the remaining editors are not tried.
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    // Comes after the window is shown because a simulated click needs the chip on screen; the
    // events it causes are handled before the fields are collected.
    c.prepare(*dialog);
    settle();
    QStringList expected;
    // The expected row is repeated once per field, so two fields give "1/1/1 | 1/1/1" and one
    // comparison covers both the count and the texts.
    for (int i = 0; i < c.fields; ++i) expected << c.row;
    EXPECT_EQ(firstRows(*dialog).join(" | ").toStdString(), expected.join(" | ").toStdString());
  }
}

}  // namespace knx_suggestion_look_test
