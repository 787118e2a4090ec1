// The form of the gateway's own Zigbee coordinator: its switch, label, PAN ID and radio channel, the
// fixed hardware line and the button that opens the devices dialog.
#include "views/zigbee/ZigbeePropertiesForm.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "models/ZigbeeSettings.h"
#include "views/controls/DialogParts.h"
#include "views/forms/Controls.h"
#include "views/forms/DialogOpener.h"
#include "views/forms/EngineFormWith.h"
#include "views/forms/FieldControl.h"
#include "views/forms/HandedBackRow.h"
#include "views/forms/ListEditorButton.h"
#include "views/forms/PropertyFormRegistry.h"
#include "views/forms/RowRules.h"
#include "views/zigbee/ZigbeeDevicesDialog.h"

namespace orbisane::views::zigbee {

namespace {

using R = ZigbeeSettings;

// The help texts: kGeneralHelp goes with the whole form, each of the others with one row of
// zigbeeTable.
constexpr const char* kGeneralHelp =
    "Click any field below to see what it does - this configurator doesn't run a live Zigbee radio itself, "
    "so "
    "these are the settings that apply once the coordinator is deployed.";
constexpr const char* kEnabledHelp =
    "The master switch for this gateway's own Zigbee coordinator - turning it off is what the Server tree's "
    "own "
    "Enabled/Disabled badge reflects. This configurator doesn't run the coordinator itself; this only "
    "controls "
    "the stored setting and the tree badge.";
constexpr const char* kLabelHelp =
    "This Zigbee interface node's own display name in the Server tree - purely cosmetic, doesn't affect any "
    "radio setting below.";
constexpr const char* kPanIdHelp =
    "The coordinator's own Personal Area Network ID, in hex (e.g. 0x1a62) - every device paired to this "
    "coordinator shares this same PAN ID. Changing it after devices are already paired would require "
    "re-pairing them.";
constexpr const char* kChannelHelp =
    "The 2.4GHz radio channel the coordinator operates on - 11, 15, 20, and 25 are the four channels that "
    "don't overlap with common WiFi channels (1/6/11), the usual reason to pick one over another.";
constexpr const char* kHardwareHelp =
    "The physical radio chip this gateway's own Zigbee coordinator uses - a fixed hardware fact, not "
    "something "
    "this configurator can change.";
constexpr const char* kDevicesHelp =
    "Opens the real device-pairing dialog - scan for new devices against the deployed gateway's own live "
    "coordinator, or add/clone/remove devices by hand, then set each one's own type and KNX bridging "
    "addresses.";
constexpr const char* kHardware = "Silicon Labs EmberZNet (MG24-based)";

std::vector<forms::Option> channelOptions() {
  // The value is a JSON number and the text is made from it: 15 is stored as 15 and reads "Channel
  // 15".
  std::vector<forms::Option> options;
  for (const int channel : {11, 15, 20, 25})
    options.push_back({Json(channel), "Channel " + std::to_string(channel)});
  return options;
}

// A stored channel outside the four shows as its own entry until the user picks one.
std::string otherChannel(const Json& value) {
  // A stored 13 reads "Channel 13"; a value that is no integer gives an empty text.
  return value.is_number_integer() ? "Channel " + std::to_string(value.get<std::int64_t>()) : std::string();
}

// The PAN ID in hexadecimal, shown once from the record and then kept as typed; every change reports
// the text, which the row reads as a PAN ID or ignores.
forms::Control panIdField() {
  return forms::customControl([](forms::FieldEditor& editor) -> QWidget* {
    // A value that is no integer is shown as PAN ID 0.
    const std::int64_t panId = editor.value().is_number_integer() ? editor.value().get<std::int64_t>() : 0;
    auto* field = new QLineEdit(QString::fromStdString(zigbeePanIdText(panId)), editor.host());
    field->setObjectName(editor.objectName());
    field->setPlaceholderText(QString::fromStdString(editor.info().hint));
    styleFieldInput(field);
    // textEdited comes only from the user's typing, not from text set by code. The editor is the
    // context of the connection, so the lambda is not run with its reference once the editor is
    // gone.
    QObject::connect(field, &QLineEdit::textEdited, &editor,
                     [&editor](const QString& text) { editor.report(Json(text.toStdString())); });
    return field;
  });
}

// Text that is no PAN ID leaves the record as it is.
forms::FormRow<R> panIdRow() {
  // The field reports text while the record holds an integer, so takenAs is given the conversion
  // between the two.
  return forms::takenAs(forms::row(&R::panId, "PAN ID", panIdField(), kPanIdHelp),
                        [](const R& record, const Json& value) {
                          // Both a value that is no string and a string that zigbeePanIdFromText
                          // turns down end as nullopt.
                          const std::optional<std::int64_t> panId =
                              value.is_string() ? zigbeePanIdFromText(value.get<std::string>())
                                                : std::nullopt;
                          // Without a readable PAN ID the result is the one already stored: a
                          // record with 0x1a62 gets 6754, the same number, again.
                          return Json(panId.value_or(record.panId()));
                        })
      .named("pan-id")
      .hint("0x1a62");
}

// A row without a value: its control reports nothing and only shows the fixed text.
forms::Control hardwareLine() {
  return forms::customControl(
      [](forms::FieldEditor& editor) -> QWidget* {
        QLabel* label = mutedLabel(kHardware);
        // The parent owns the label from here on and deletes it together with itself.
        label->setParent(editor.host());
        label->setObjectName(editor.objectName());
        // A label has no input to react to, so the editor is told to watch it for touches.
        editor.watchTouches(label);
        return label;
      },
      {});
}

// Three devices give "Configure Devices (3)".
QString devicesButtonText(std::size_t count) { return "Configure Devices (" + QString::number(count) + ")"; }

using HandedDevices = forms::HandedBack<std::vector<ZigbeeDevice>>;

// The outlined button that opens the devices dialog; each list the dialog hands back becomes the
// devices of the record, reported alone.
forms::Control devicesButton(const forms::LiveFormContext& context, OpenZigbeeDevices openDevices,
                             const HandedDevices& back) {
  // The text function counts the devices in the context it is passed, not in one captured when the
  // form was built, so the number can follow the list. The press function holds `context` by
  // reference, so the context has to outlive the button; the opener and `back` are copies.
  return forms::listEditorButton(
      context,
      [](const forms::FormContext& now) { return devicesButtonText(now.engines.zigbee.devices().size()); },
      [&context, openDevices, back](QWidget* window, forms::FieldEditor& editor) {
        // Calling an empty std::function throws, so without an opener the press does nothing.
        if (!openDevices) return;
        // Read at the press, so the dialog starts from the devices, group addresses and gateway
        // settings as they are at that moment.
        const forms::FormContext& now = context.current();
        const std::optional<GatewaySeed>& gateway = now.gatewaySettings;
        // The request has vectors of its own, so edits in the dialog do not touch the record. They
        // come back only through the callback made by back.to(editor).
        ZigbeeDevicesRequest request{now.engines.zigbee.devices(), now.engines.knxGroupAddresses,
                                     GatewayLink::of(gateway), window, back.to(editor)};
        openDevices(request);
      });
}

forms::FormRow<R> devicesRow(const forms::LiveFormContext& context, const OpenZigbeeDevices& openDevices) {
  // The row passes `back` to the function that makes its button, which ties the lists the dialog
  // returns to the devices field named here.
  return forms::handedListRow(
             &R::devices, "Configure Devices",
             [&context, openDevices](const HandedDevices& back) {
               return devicesButton(context, openDevices, back);
             },
             kDevicesHelp)
      .named("configure-devices");
}

forms::FormTable<R> zigbeeTable(const forms::LiveFormContext& context, const OpenZigbeeDevices& openDevices) {
  using namespace forms;
  // Most rows bind a field of the record to a control. The hardware line is made with part()
  // instead, as no field of the record stands behind it; the PAN ID and devices rows come from
  // functions of their own because their values need converting or handing back.
  return {
      row(&R::enabled, "Zigbee Coordinator Enabled", enabledBox("Zigbee Coordinator"), kEnabledHelp)
          .named("enabled"),
      row(&R::label, "Label", textField(), kLabelHelp),
      section("COORDINATOR"),
      panIdRow(),
      row(&R::channel, "Channel", dropdown(channelOptions(), otherChannel), kChannelHelp),
      FormRow<R>(part("hardware", "Coordinator hardware", hardwareLine(), kHardwareHelp)),
      devicesRow(context, openDevices),
  };
}

}  // namespace

forms::PropertyFormFactory zigbeePropertiesForm(OpenZigbeeDevices openDevices) {
  // The member pointer picks the Zigbee block out of the engine blocks, and the opener travels
  // along as the extra argument that zigbeeTable takes after the context.
  return forms::engineFormWith<&EngineBlockHolders::zigbee>({"zigbee-properties", "Zigbee", kGeneralHelp},
                                                            zigbeeTable, std::move(openDevices));
}

// The Zigbee coordinator's form of the properties pane: its "Configure Devices" button opens the devices
// dialog modally.
namespace {

const bool registered = forms::registerPropertyForm(
    "ZigbeePropertiesForm", [] { return zigbeePropertiesForm(forms::openModally<ZigbeeDevicesDialog>); });

}  // namespace

}  // namespace orbisane::views::zigbee
