// The form of the gateway's BACnet engine: the engine switch, label, UDP port and poll time, the MS/TP
// line on a serial port, and the button with the summary of the chosen devices that opens the devices
// dialog. Registered for the properties pane under the name "BacnetPropertiesForm".
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QLabel>
#include <QPushButton>

#include "models/BacnetSettings.h"
#include "utils/Numbers.h"
#include "utils/Text.h"
#include "views/bacnet/BacnetFormDevicesButton.h"
#include "views/forms/Controls.h"
#include "views/forms/EngineForm.h"
#include "views/forms/FieldControl.h"
#include "views/forms/PropertyFormRegistry.h"
#include "views/forms/ValueRow.h"

namespace orbisane::views::bacnet {

namespace {

using R = BacnetSettings;
using Line = BacnetMstpSettings;

// The ranges and choices in these texts are typed by hand. Change them together with the limits in
// the rows below, such as 0 to 127 for the MAC address.
constexpr const char* kGeneralHelp =
    "Click any field below to see what it does. The gateway reads the points (objects) of the BACnet/IP "
    "devices you choose and shows them as values that Analog Value, State Action and Logic Studio can use. "
    "Points that can be written (outputs and values) can be set from buttons and logic. Deploy the project "
    "after any change.";
constexpr const char* kEnabledHelp =
    "Turns the BACnet service on or off. Off by default. When it is off the gateway reads and writes no "
    "BACnet device.";
constexpr const char* kLabelHelp =
    "The name of this BACnet service, kept in the project file only. The Server tree always shows it as "
    "BACnet, and the gateway does not use it.";
constexpr const char* kPortHelp =
    "The port the gateway uses for BACnet/IP. The standard is 47808. Change it only if another program on "
    "the gateway uses it, or to match a device that answers on another port.";
constexpr const char* kPollHelp =
    "How often the gateway reads the points of every device. A shorter time shows changes sooner, but "
    "loads the devices and the network more.";
constexpr const char* kDevicesHelp =
    "The BACnet devices of the project and their points. Scan finds the devices on the network (or on the "
    "MS/TP line); Read points lists what a device has.";
constexpr const char* kLineHelp =
    "Turns on BACnet MS/TP, the RS-485 line many controllers use. The gateway is a master on the line: it "
    "finds the other masters, takes its turn with the token and reads and writes the devices there (their "
    "address is mstp:<MAC>). It needs its own serial port - not the one Modbus uses.";
constexpr const char* kSerialHelp =
    "The gateway serial port the MS/TP line is wired to, for example /dev/ttyS3. The RS-485 adapter must "
    "switch between sending and receiving by itself.";
// The menu takes its rates from the model's list, so a rate added there must be added to this text
// as well.
constexpr const char* kBaudHelp =
    "The speed of the line. Every device on it must use the same: 9600, 19200, 38400 (the usual), 57600, "
    "76800 or 115200.";
constexpr const char* kMacHelp =
    "The gateway's own address on the line (0 to 127). Every master on the line needs a different one; do "
    "not use the address of a device.";
constexpr const char* kMaxMasterHelp =
    "The highest master address on the line. The gateway looks for other masters up to it, so a lower "
    "number finds a new device sooner. Leave 127 if you do not know.";

// The first value of each entry is the number of seconds stored in the record and the second is
// only its label, so "5 minutes" stores 300.
std::vector<forms::Option> pollOptions() {
  return {{2, "2 seconds"},   {5, "5 seconds"}, {10, "10 seconds"},
          {30, "30 seconds"}, {60, "1 minute"}, {300, "5 minutes"}};
}

std::vector<forms::Option> baudOptions() {
  std::vector<forms::Option> options;
  for (int rate : Line::kBaudRates) options.push_back({rate, std::to_string(rate)});
  return options;
}

// A stored value outside a menu shows as its own entry ("15 seconds") until the user picks another.
std::string secondsText(const Json& value) {
  // A fraction is cut off in the label only, and a value that is no number gives an empty text.
  return value.is_number() ? std::to_string(value.get<long long>()) + " seconds" : std::string();
}

// The whole number the control reported, when it lies within min ... max.
std::optional<int> wholeWithin(const Json& value, int min, int max) {
  // Only JSON integers pass: text, null and even a floating 5.0 give none, which makes lineRow
  // keep the record.
  if (!value.is_number_integer()) return std::nullopt;
  // Read as long long so that a number too large for int fails the range test instead of being cut
  // to fit.
  const long long number = value.get<long long>();
  if (number < min || number > max) return std::nullopt;
  return static_cast<int>(number);
}

// A row of a field of the MS/TP line: shown while the line is on (its value kept while hidden);
// `take` turns the control's value into the field's, or none to keep the record.
template <class T>
forms::FormRow<R> lineRow(ReadOnly<T> Line::*member, std::string name, std::string caption,
                          forms::Control control, std::string help,
                          std::function<std::optional<T>(const Json&)> take) {
  // The row reads and writes through the member pointer, so one template serves the bool, text and
  // number fields of the line. All rows share the block name "mstp" and are told apart by the name
  // given at the end.
  forms::FormRow<R> row =
      forms::valueRow<R>(
          "mstp", std::move(caption), std::move(control), std::move(help),
          [member](const R& record) { return Json((record.mstp().*member)()); },
          [member, take](const R& record, const Json& value) {
            // Records are changed by copy: the line gets the new field, then the settings get the
            // new line, and the line's other fields are kept. With none taken the same record
            // comes back, so a refused value changes nothing.
            const std::optional<T> taken = take(value);
            return taken ? record.with(&R::mstp, record.mstp().with(member, *taken)) : record;
          })
          .named(std::move(name));
  // Follows the field's type exactly: true for the int rows, false for the switch and the serial
  // device.
  row.info.integral = std::is_same_v<T, int>;
  return row;
}

// Condition of the rows that only matter while the line is on. The switch row must not use it, or
// a line that is off could not be turned on again.
bool lineOn(const R& record) { return record.mstp().enabled(); }

// Each case uses lineRow with its field's type, yet all give the same row type and so fit one
// table. The indexes must match the calls in bacnetTable; any index above 3 gives the row of the
// highest master.
forms::FormRow<R> mstpRows(int index) {
  using namespace forms;
  // Makes the check for one range. The bounds are captured by value because the returned function
  // is used after this call has ended.
  const auto whole = [](int min, int max) {
    return [min, max](const Json& value) { return wholeWithin(value, min, max); };
  };
  switch (index) {
    case 0:
      // Only a real JSON boolean switches the line; a 0 or 1 is refused and keeps the record.
      return lineRow<bool>(
          &Line::enabled, "mstp-enabled", "MS/TP line", enabledBox(), kLineHelp,
          [](const Json& v) { return v.is_boolean() ? std::optional(v.get<bool>()) : std::nullopt; });
    case 1:
      return lineRow<std::string>(&Line::device, "mstp-device", "Serial device", textField(), kSerialHelp,
                                  [](const Json& v) {
                                    // Blanks around the path are cut, so a field of blanks only is
                                    // stored as empty and brings up the problem row.
                                    return v.is_string() ? std::optional(text::trim(v.get<std::string>()))
                                                         : std::nullopt;
                                  })
          .hint("/dev/ttyS3")
          .shownWhen(lineOn);
    case 2:
      // The range is merely a wide one that fits an int (1 << 30 is 1073741824). The menu is what
      // limits the choice of rates.
      return lineRow<int>(&Line::baudRate, "mstp-baud", "Baud rate", dropdown(baudOptions()), kBaudHelp,
                          whole(0, 1 << 30))
          .shownWhen(lineOn);
    case 3:
      // 0 is a valid address here, while 128 is refused and leaves the stored one in place.
      return lineRow<int>(&Line::mac, "mstp-mac", "Gateway MAC address (0-127)", numberField(), kMacHelp,
                          whole(0, 127))
          .hint("1")
          .helpTitled("Gateway MAC address")
          .shownWhen(lineOn);
    default:
      // Starts at 1 where the MAC address starts at 0, so a typed 0 keeps the old value.
      return lineRow<int>(&Line::maxMaster, "mstp-max", "Highest master address (1-127)", numberField(),
                          kMaxMasterHelp, whole(1, 127))
          .hint("127")
          .helpTitled("Highest master")
          .shownWhen(lineOn);
  }
}

forms::Control problemText() {
  return forms::customControl(
      [](forms::FieldEditor& editor) -> QWidget* {
        // The text is fixed and the label holds no logic: whether it shows is decided by the
        // condition on its row in bacnetTable.
        auto* label = new QLabel("The serial device is not set.", editor.host());
        label->setObjectName(editor.objectName());
        label->setStyleSheet("QLabel { color: #D97706; }");
        return label;
      },
      {}, false);
}

// The context is captured by reference and kept by the button, so it must outlive the controls
// made from this row.
forms::FormRow<R> devicesRow(const forms::LiveFormContext& context) {
  forms::Control button = forms::customControl(
      [&context](forms::FieldEditor& editor) -> QWidget* {
        // The button takes the editor's host as its Qt parent, which deletes it.
        auto* button = new BacnetFormDevicesButton(context, editor);
        button->setObjectName(editor.objectName());
        return button;
      },
      {}, false);
  // The row reads and writes with the same pair of conversions the button uses for its reports, so
  // a change to the JSON form must be made in both.
  return forms::valueRow<R>(
             "devices", "Devices", std::move(button), kDevicesHelp,
             [](const R& record) { return BacnetFormDevicesButton::devicesJson(record.devices()); },
             [](const R& record, const Json& value) {
               // The reported list replaces the old one whole, so a device missing from it is
               // removed from the record.
               return record.with(&R::devices, BacnetFormDevicesButton::devicesOf(value));
             })
      .named("properties-open");
}

// Builds the rows for one context. The rows of the line stand under their own section with the
// switch first, as it decides whether the rest show, and the problem row follows them. Only the
// devices row needs the context, for the live summary on its button.
forms::FormTable<R> bacnetTable(const forms::LiveFormContext& context) {
  using namespace forms;
  return {
      row(&R::enabled, "Enabled", enabledBox(), kEnabledHelp).named("properties-enabled"),
      row(&R::label, "Label", textField(), kLabelHelp).named("properties-label"),
      row(&R::port, "UDP port", numberField(), kPortHelp)
          .named("properties-port")
          .hint("47808")
          .onlyWithin(1024, 65535),
      row(&R::pollSec, "Read every", dropdown(pollOptions(), secondsText), kPollHelp)
          .named("properties-poll"),
      section("MS/TP (RS-485)"),
      mstpRows(0),
      mstpRows(1),
      mstpRows(2),
      mstpRows(3),
      mstpRows(4),
      FormRow<R>(part("mstp-problem", "", problemText())).shownWhen([](const R& record) {
        // With the line on and no device the warning shows; entering /dev/ttyS3 or turning the
        // line off hides it.
        return record.mstp().enabled() && record.mstp().device().empty();
      }),
      devicesRow(context),
  };
}

// The frame's names are "bacnet", so that the fields are "bacnet-properties-…" and "bacnet-mstp-…".
const bool registered = forms::registerPropertyForm("BacnetPropertiesForm", [] {
  // Registration happens while the program's statics are initialised, and the constant exists only
  // to make that call. The form is built when this function is called, and the member pointer
  // picks the BACnet block it edits.
  return forms::engineForm<&EngineBlockHolders::bacnet>({"bacnet", "BACnet", kGeneralHelp}, bacnetTable);
});

}  // namespace

}  // namespace orbisane::views::bacnet
