// The form of the gateway's Lutron service: its switch, label and system, the processor's address,
// port and login, the red line of an enabled service without an address, and the button that opens
// the devices dialog with the number of devices.
#include "views/lutron/LutronPropertiesForm.h"

#include <string>
#include <utility>

#include <QLabel>

#include "theme/Icons.h"
#include "utils/Text.h"
#include "views/forms/Controls.h"
#include "views/forms/EngineFormWith.h"
#include "views/forms/FieldControl.h"
#include "views/forms/PropertyFormRegistry.h"
#include "views/forms/RecordDialogRow.h"
#include "views/forms/RowRules.h"
#include "views/forms/ServiceLabelRow.h"
#include "views/lutron/LutronDialog.h"

namespace orbisane::views::lutron {

namespace {

using R = LutronSettings;

constexpr const char* kGeneralHelp =
    "Click any field below to see what it does. The gateway connects to your Lutron processor over the "
    "network and shows the lights, shades, keypad buttons and scenes you choose as values that Analog Value, "
    "State Action and Logic Studio can use. It sends commands (level, raise, lower, stop, button press, "
    "scene), and it can link lights, shades and keypad buttons to KNX group addresses. Deploy the project "
    "after any change.";
constexpr const char* kEnabledHelp =
    "Turns the Lutron service on or off. Off by default. When it is off the gateway does not connect to the "
    "Lutron processor.";
constexpr const char* kSystemHelp =
    "HomeWorks QS and RadioRA 2 use the same integration protocol with a login. RadioRA-SR (an older scene "
    "controller) has no login and a smaller set of commands.";
constexpr const char* kHostHelp =
    "The address of the Lutron processor (the HomeWorks QS processor or the RadioRA 2 main repeater). Give "
    "it a fixed address in the router. It must be reachable from the gateway.";
constexpr const char* kPortHelp = "The telnet port of the processor. The standard is 23.";
constexpr const char* kUserHelp =
    "The integration login of the Lutron software (a login for each third-party system is advised). Leave "
    "empty for a system without a login.";
constexpr const char* kPasswordHelp =
    "The password of that login. It is saved in the project file and sent to the gateway when you deploy.";
constexpr const char* kDevicesHelp =
    "The outputs, shades, shade groups, keypads and areas of the Lutron system that the project uses "
    "(import the project XML of the Lutron software, or add them by hand with their Integration ID), the "
    "virtual KNX outputs and the virtual KNX keys.";
constexpr const char* kNoHost = "The address of the Lutron processor is not set.";

std::vector<forms::Option> systemOptions() {
  std::vector<forms::Option> options;
  for (const auto& [value, label] : kLutronSystems)
    options.push_back({std::string(value), std::string(label)});
  return options;
}

// The field keeps the address as typed; the record gets it trimmed.
forms::FormRow<R> hostRow() {
  return forms::storedTrimmed(
      forms::row(&R::host, "IP address", forms::textField(), kHostHelp).named("host").hint("192.168.1.60"));
}

forms::Control problemLine() {
  return forms::customControl(
      [](forms::FieldEditor& editor) -> QWidget* {
        auto* label = new QLabel(kNoHost, editor.host());
        label->setObjectName(editor.objectName());
        label->setWordWrap(true);
        label->setStyleSheet("QLabel { color: #D93636; }");
        return label;
      },
      {}, false);
}

QString devicesText(std::size_t count) {
  return "Devices and KNX links (" + QString::number(count) + (count == 1 ? " device)" : " devices)");
}

// The outlined button that opens the devices dialog with the record the form shows; each record the
// dialog hands back, with the connection fields of that record put over it, becomes the form's
// record.
forms::FormRow<R> devicesRow(const forms::LiveFormContext& context, const OpenLutronDialog& openDialog) {
  return forms::recordDialogRow<&EngineBlockHolders::lutron>(
      context, &R::devices, "Devices and KNX links", kDevicesHelp,
      [](const R& settings) { return devicesText(settings.devices().size()); },
      theme::icon("lightbulb_outline", QColor(0x1A, 0x73, 0xE8), 18),
      [openDialog](const forms::RecordDialogPress<R>& press) {
        if (!openDialog) return;
        openDialog({press.shown, press.window, [take = press.take, shown = press.shown](const R& fromDialog) {
                      take(withConnectionOf(fromDialog, shown));
                    }});
      });
}

forms::FormTable<R> lutronTable(const forms::LiveFormContext& context, const OpenLutronDialog& openDialog) {
  using namespace forms;
  return {
      row(&R::enabled, "Enabled", enabledBox(), kEnabledHelp).named("enabled"),
      forms::serviceLabelRow<R>(),
      row(&R::system, "System", dropdown(systemOptions()), kSystemHelp).named("system"),
      hostRow(),
      row(&R::port, "Port", numberField(), kPortHelp).named("port").onlyWithin(1, 65535),
      row(&R::username, "User name", textField(), kUserHelp).named("user"),
      row(&R::password, "Password", textField({.obscure = true}), kPasswordHelp).named("password"),
      FormRow<R>(part("problem", "", problemLine())).shownWhen([](const R& record) {
        return record.enabled() && record.host().empty();
      }),
      devicesRow(context, openDialog),
  };
}

}  // namespace

LutronSettings withConnectionOf(const LutronSettings& fromDialog, const LutronSettings& shown) {
  return fromDialog.with(&R::enabled, shown.enabled())
      .with(&R::label, shown.label())
      .with(&R::system, shown.system())
      .with(&R::host, shown.host())
      .with(&R::port, shown.port())
      .with(&R::username, shown.username())
      .with(&R::password, shown.password());
}

forms::PropertyFormFactory lutronPropertiesForm(OpenLutronDialog openDialog) {
  return forms::engineFormWith<&EngineBlockHolders::lutron>({"lutron-properties", "Lutron", kGeneralHelp},
                                                            lutronTable, std::move(openDialog));
}

// The Lutron engine's form of the properties pane: its devices button opens the devices dialog
// modally, with the platform's file dialog and the processor read as the sources of its imports.
namespace {

void openDialog(const LutronDialogRequest& request) {
  LutronDialog dialog(request, LutronSources::standard(), request.parent);
  dialog.exec();
}

const bool registered =
    forms::registerPropertyForm("LutronPropertiesForm", [] { return lutronPropertiesForm(openDialog); });

}  // namespace

}  // namespace orbisane::views::lutron
