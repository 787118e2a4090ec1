// The form of the AC manager: its switch, then the gateway's label, make and Modbus device under
// "General" and the indoor units under "Units": their number and the button that opens their dialog.
#include "views/energy/AcManagerPropertiesForm.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <QLineEdit>

#include "models/AcManagerSettings.h"
#include "models/ManagerTypedNumbers.h"
#include "views/controls/DestructiveQuestion.h"
#include "views/controls/DialogParts.h"
#include "views/energy/AcUnitsDialog.h"
#include "views/energy/EnergyFormControls.h"
#include "views/energy/ModbusManagerFormRows.h"
#include "views/forms/Controls.h"
#include "views/forms/DialogOpener.h"
#include "views/forms/EngineFormWith.h"
#include "views/forms/FieldControl.h"
#include "views/forms/OptionsOf.h"
#include "views/forms/PropertyFormRegistry.h"
#include "views/forms/ServiceLabelRow.h"
#include "views/forms/StoredListRequestRow.h"
#include "views/forms/ValueRow.h"

namespace orbisane::views::energy {

namespace {

using A = AcManagerSettings;

// These indexes follow the order of the captions given to tabStrip in acTable; a new or moved tab
// must change both.
constexpr int kGeneralTab = 0;
constexpr int kUnitsTab = 1;

constexpr const char* kGeneralHelp =
    "Click any field below to see what it does. The gateway finds the configured Modbus device and, on "
    "every poll cycle, addresses each indoor unit's registers by its group and unit, publishing each "
    "unit's values as system values.";
constexpr const char* kMakeHelp =
    "The make of the air-conditioning gateway the indoor units are behind: Daikin (the D3net Modbus "
    "adapter), LG (the PMBUSB00A Modbus gateway), Samsung (the MIM-B19N Modbus interface module) or "
    "Toshiba (the TCB-IFMB641TLE Modbus interface). The units are shown the same on every dashboard "
    "whichever make it is. Changing it changes how the gateway reads and writes the units, so check the "
    "Modbus device and the group and unit numbers afterwards.";
constexpr const char* kDeviceHelp =
    "The configured Modbus device on the RS485 interface that this service reads and controls. The "
    "gateway polls every configured unit on this device on every poll cycle.";
constexpr const char* kCountHelp =
    "Sets the number of indoor units directly, once the number is entered (Enter, or leaving the field): "
    "raising it appends freshly numbered units, every sixteenth unit starting the next group; lowering it "
    "removes units from the end of the list, after asking.";
constexpr const char* kUnitsHelp =
    "The indoor units of this service, each with its group (1 to 4) and unit (0 to 15). The gateway "
    "combines group and unit into the flat index that addresses the unit's Modbus registers, polls and "
    "writes them on every poll cycle, publishes each unit's values as system values, and takes AC "
    "control, master and filter-reset commands for them.";

// Says which device to set up, by the make chosen in the record. A make that is none of the three
// tested gets the Daikin text, so a new make needs its own branch here.
std::string noDeviceText(const A& ac) {
  const std::string& make = ac.driver();
  if (make == "lg")
    return "Configure the LG Modbus gateway (the address of its first module) as a Modbus RTU device on "
           "the RS485 interface first.";
  if (make == "samsung")
    return "Configure the Samsung Modbus interface module as a Modbus RTU device on the RS485 interface "
           "first (9600 baud, 8 data bits, 1 stop bit, even parity).";
  if (make == "toshiba")
    return "Configure the Toshiba Modbus interface as a Modbus RTU device on the RS485 interface first "
           "(9600, 19200 or 38400 baud as set on the interface, 8 data bits, 1 stop bit, even parity).";
  return "Configure the Daikin adapter as a Modbus RTU device on the RS485 interface first.";
}

std::vector<forms::Option> makes() { return forms::optionsOf(kAcMakes, &AcMake::value, &AcMake::label); }

// The row shown only on its tab (and then by its own rule, if any).
forms::FormRow<A> onTab(forms::FormRow<A> row, std::shared_ptr<int> tab, int index) {
  // The row's own rule is moved into the new one before being replaced, so both must hold: a row
  // that hides itself stays hidden even on its tab, and a row without a rule depends on the tab
  // alone. The index is read through the shared pointer at each call, so the rule sees the tab
  // open at that time, and the rows keep the index alive.
  row.visible = [inner = std::move(row.visible), tab, index](const A& ac) {
    return *tab == index && (!inner || inner(ac));
  };
  return row;
}

// ---- The unit count -------------------------------------------------------------------------------

// Asks before units go; true when the user chose to remove them.
bool confirmRemoval(long long going, QWidget* parent) {
  // The same phrase serves the title and the text, so one unit must read in the singular: "Remove
  // 1 indoor unit?", against "Remove 4 indoor units?".
  const QString units =
      going == 1 ? QStringLiteral("1 indoor unit") : QString::number(going) + " indoor units";
  return confirmDestructive({"ac-unit-count-question", "Remove " + units + "?",
                             "Lowering the number of indoor units removes the last " + units +
                                 " of the list, with their names, locations, groups and units.",
                             "Remove", "ac-unit-count-cancel", "ac-unit-count-remove"},
                            parent);
}

// A number field filled once with the number of units; a number entered (Enter, or the field losing
// the focus) runs the count rule: unreadable text and the current number change nothing, a smaller
// number asks first.
class UnitCountControl : public forms::FieldControl {
 public:
  QWidget* build(forms::FieldEditor& editor) const override {
    auto* field = new QLineEdit(editor.host());
    field->setObjectName(editor.objectName());
    styleFieldInput(field);
    // Only a hint for on-screen keyboards; other characters can still be typed, so entered must
    // cope with unreadable text.
    field->setInputMethodHints(Qt::ImhDigitsOnly);
    fill(field, editor);
    // The editor is the context of the connection, so the slot, which holds a reference to it, is
    // not called after the editor is gone.
    QObject::connect(field, &QLineEdit::editingFinished, &editor,
                     [&editor, field] { entered(editor, field); });
    return field;
  }
  void fill(QWidget* built, forms::FieldEditor& editor) const override {
    const Json& count = editor.value();
    // A value that is not an integer leaves the field blank. The cast relies on the widget being
    // the one that build returned.
    static_cast<QLineEdit*>(built)->setText(count.is_number_integer() ? QString::number(count.get<int>())
                                                                      : "");
  }

 private:
  // The name of a property set on the field itself. One control object serves through const
  // methods and holds no state, so the mark has to live with the field it concerns.
  static constexpr const char* kAsking = "asking";

  static void entered(forms::FieldEditor& editor, QLineEdit* field) {
    // Opening the question takes the focus from the field, which makes it report the end of
    // editing again. Without this check that second signal would ask the same question on top of
    // the first.
    if (field->property(kAsking).toBool()) return;
    const std::optional<int> wanted = unitCountFromText(field->text().toStdString());
    // The count is taken from the record at the moment of entry, not from when the field was
    // filled, since the units dialog may have changed the list meanwhile.
    const Json current = editor.fieldValue(editor.info().key);
    if (!wanted || !current.is_number_integer()) return;
    const int now = current.get<int>();
    if (*wanted == now) return;
    // Only lowering asks. With 16 units, entering 12 asks about removing 4, while entering 20 goes
    // straight to the report and entering 16 has already returned above.
    if (*wanted < now) {
      field->setProperty(kAsking, true);
      const bool confirmed = confirmRemoval(now - *wanted, field->window());
      // Cleared before the answer is looked at, so the field takes new entries after a refusal as
      // well.
      field->setProperty(kAsking, false);
      if (!confirmed) return;
    }
    // Hands on just the number; the row made by unitCountRow turns it into a changed list of
    // units.
    editor.report(Json(*wanted));
  }
};

// The count is not stored as a field of its own: it is read as the length of the unit list and
// written through withUnitCount, which returns the changed record. A value that is not an integer
// gives back the record as it was.
forms::FormRow<A> unitCountRow() {
  return forms::valueRow<A>(
             "unitCount", "Number of Indoor Units", std::make_shared<UnitCountControl>(), kCountHelp,
             [](const A& ac) { return Json(static_cast<int>(ac.units().size())); },
             [](const A& ac, const Json& value) {
               return value.is_number_integer() ? ac.withUnitCount(value.get<long long>()) : ac;
             })
      .named("unit-count");
}

// ---- The units button -----------------------------------------------------------------------------

constexpr auto kAcManager = &EngineBlockHolders::acManager;

using UnitsOpener = std::function<void(const AcUnitsRequest&)>;
using RecordStore = forms::RecordStore<kAcManager>;

// ---- The table ------------------------------------------------------------------------------------

forms::FormTable<A> generalRows(const forms::LiveFormContext& context, const std::shared_ptr<int>& tab) {
  using namespace forms;
  // Offers Modbus devices on the serial port as well as those reached over TCP.
  const OfferedPorts ports = {{OfferedPort::Port::Rs485}, {OfferedPort::Port::Tcp}};
  FormTable<A> rows = {
      forms::serviceLabelRow<A>(),
      row(&A::driver, "Gateway Make", dropdown(makes()), kMakeHelp).named("gateway-make"),
  };
  // The device choice yields several rows, which are moved one by one into the table to stand
  // after the make. noDeviceText is passed as a function, not as a text, because its wording
  // depends on the make in the record.
  for (FormRow<A>& device :
       deviceChoiceRows<A>(&A::modbusDeviceId, context, ports, noDeviceText, kDeviceHelp))
    rows.push_back(std::move(device));
  // Done once all the rows are gathered, so a row added above is tied to the General tab without
  // further code, and the device rows keep any visibility rule they came with.
  for (FormRow<A>& row : rows) row = onTab(std::move(row), tab, kGeneralTab);
  return rows;
}

forms::FormTable<A> acTable(const forms::LiveFormContext& context, const UnitsOpener& open,
                            const RecordStore& store) {
  using namespace forms;
  // Made anew for each table, so every form has its own open tab and starts on General. The tab
  // strip and the rows hold the same index, which is how choosing a tab decides the rows shown.
  auto tab = std::make_shared<int>(kGeneralTab);
  FormRow<A> tabs = part("tabs", "", tabStrip({"General", "Units"}, tab), "");
  tabs = tabs.helpTitled("AC Manager properties");
  // The button's count follows the record; each list the dialog hands back becomes the units of the
  // record as it stood when the button was pressed.
  FormRow<A> button = storedListRequestRow<kAcManager>(
      context, "configure-units", &A::units, listCountText<kAcManager>("Configure Units", &A::units),
      kUnitsHelp, open, store);
  // The switch and the tab strip do not pass through onTab, so they stay visible on both tabs.
  FormTable<A> table = {row(&A::enabled, "Enabled", enabledBox(), "").named("enabled"), tabs};
  for (FormRow<A>& row : generalRows(context, tab)) table.push_back(std::move(row));
  table.push_back(onTab(unitCountRow(), tab, kUnitsTab));
  // The button sits on the Units tab below the count. Both work on the same unit list, one by its
  // length and the other by its entries.
  table.push_back(onTab(button.helpTitled("Indoor Units"), tab, kUnitsTab));
  return table;
}

}  // namespace

// The caller decides how the units dialog is opened; the opener is passed on to acTable, which
// gives it to the button. acTable must therefore keep the parameters engineFormStoring calls it
// with: the context, the opener and the record store.
forms::PropertyFormFactory acManagerPropertiesForm(UnitsOpener openUnits) {
  return forms::engineFormStoring<kAcManager>({"ac-manager-properties", "AC Manager", kGeneralHelp}, acTable,
                                              std::move(openUnits), forms::engineReplace<kAcManager>);
}

// The AC manager's form of the properties pane, with the units dialog its button opens modally.
namespace {

// The value is not read anywhere; its initialiser is what matters, as it registers the form under
// this name while the program or library loads. The lambda puts off building the form's factory
// until it is called.
const bool registered = forms::registerPropertyForm(
    "AcManagerPropertiesForm", [] { return acManagerPropertiesForm(forms::openModally<AcUnitsDialog>); });

}  // namespace

}  // namespace orbisane::views::energy
