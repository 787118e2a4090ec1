/*
 * Serves the help of the properties pane: a title and text for a gateway node or an object type,
 * and one text per field of a control's form. Two tables, keyed by node id and by object type, are
 * searched by find; the field maps are searched by fieldHelp. The tables and maps are
 * function-local statics, built on first use and constant afterwards, so returned references and
 * views outlive the call. Controls with an icon start from the rows of labelRows and add their
 * own. On a miss gatewayNodeHelp and fieldHelp return nothing, while objectTypeHelp falls back to
 * the switch's entry.
 */
#include "data/InspectorHelpTexts.h"

#include "data/SharedFieldHelp.h"

#include <algorithm>

namespace orbisane {

namespace {

// Both the RS485 and the RS232 row of the node table show this text, so an edit changes the help
// of both ports. It speaks of this serial bus without naming one; the title beside it in the table
// tells the two apart.
constexpr std::string_view kSerialPortText =
    "Configure this gateway's own real Modbus RTU master on this serial bus - baud rate/parity/data-stop "
    "bits, plus its own configured devices (Configure Devices, below). This configurator doesn't run a "
    "live serial connection itself, so these are the settings that apply once deployed; the gateway's "
    "own real Modbus master reads each device's own datapoints and (if enabled) publishes them to KNX.";

// For the static-text and picture types, whose field maps have no address or device rows; that is
// why it names just Require PIN and User access as stored data. The ceiling fan, roller shutter
// and switch do have such rows and use kDeviceFieldsStoredText.
constexpr std::string_view kNoLiveBusStoredText =
    "Click any field below to see what it does - this configurator doesn't connect to a live bus, so "
    "Require PIN/User access here just store data for the deployed system to use.";

// Reached in two ways: from the ceiling-fan and roller-shutter rows of the type table, and through
// switchObjectHelp. By the second way it is also what an object type without a row shows, so the
// wording must not name one kind of control.
constexpr std::string_view kDeviceFieldsStoredText =
    "Click any field below to see what it does - this configurator doesn't connect to a live bus, so "
    "every address/device field here just stores data for the deployed system to use.";

// Goes into every map built with labelRows, so it says "the icon" and names no control. The clock
// and the picture, which have no icon, word their own showLabel row elsewhere.
constexpr std::string_view kShowLabelText =
    "Toggles whether the Label text renders on the canvas at all - off hides it completely, leaving just "
    "the icon.";
// The shorter of two wordings, passed to labelRows by the HVAC, ceiling fan, shutter and scene
// maps. It does not say which sign moves the label up; kDetailedLabelPositionText does.
constexpr std::string_view kLabelPositionText =
    "Vertical offset (design pixels) applied to the label's position relative to its default spot "
    "directly under the icon.";
// Passed to labelRows by the HVAC, ceiling fan, shutter, RGB lamp and scene maps. The switch and
// the dimmer pass kScalingFontSizeText instead.
constexpr std::string_view kFontSizeText = "The label text's own font size, in design pixels.";
// Describes the written form of the color: decimal red, green and blue with commas between, so
// 255,0,0 is pure red. The text is not derived from the code that reads the field, so a change of
// that format needs a change here as well.
constexpr std::string_view kTextColorText =
    "The label text's color, as three comma-separated 0-255 numbers (red, green, blue) - use the swatch "
    "button to pick one visually instead of typing values by hand.";
// The five typefaces are named in the text itself, with no link to a list of fonts in code. When
// the choice of fonts changes, this sentence has to be edited by hand, and so do the texts of the
// static text, clock and picture forms, which name the same five.
constexpr std::string_view kFontFamilyText =
    "The label text's own typeface - resolves to a real installed system font (Arial, Times New Roman, "
    "Courier New, Georgia, Verdana), not just a stored label.";
// A local name for the shared text, not a second copy of it: editing the shared constant changes
// both. Being constexpr, it is fixed at compile time and does not depend on the order in which
// source files are initialized. The HVAC, ceiling fan and shutter maps use this name, the others
// the shared one, with the same result.
constexpr std::string_view kUserAccessText = sharedhelp::kObjectUserAccess;
// Another name for the shared uniform scale text. The switch's map names the shared constant
// directly, so giving this one a wording of its own would make the switch's scale help differ from
// that of the other controls.
constexpr std::string_view kSizeText = sharedhelp::kUniformScale;
// For the controls whose preview needs no further explanation. The switch and the dimmer write
// longer texts under the same key, so a change of how the preview toggles has three places to
// update.
constexpr std::string_view kImageDisplayText =
    "Which of the On/Off images is currently showing in the editor's own preview - a design-time toggle, "
    "not a live reading.";
// Adds the direction to kLabelPositionText: an offset of -10 lifts the label by 10 design pixels
// from its default spot, +10 lowers it by as much. The switch, dimmer and RGB lamp maps pass this
// one.
constexpr std::string_view kDetailedLabelPositionText =
    "Vertical offset (design pixels) applied to the label's position relative to its default spot "
    "directly under the icon - negative moves it up, positive moves it down.";
// Passed by the switch and the dimmer. It says more than kFontSizeText, namely that the size
// follows the canvas scaling, so a font of 12 design pixels on a canvas shown at half size appears
// as 6.
constexpr std::string_view kScalingFontSizeText =
    "The label text's own font size, in design pixels - scales with the canvas the same way every other "
    "on-canvas element does.";

// The label and its font: the head of the image-backed controls' maps.
FieldHelpMap labelRows(std::string_view labelText, std::string_view positionText,
                       std::string_view fontSizeText) {
  // Three of the six rows are the same for every control; the label, position and font size texts
  // come from the caller. The parameters are all string views in a row, so swapping two of them
  // compiles and silently puts a text under the wrong key. The rows keep views, not copies, of
  // what is passed in. That works because the callers hand over literals and constants; text from
  // a temporary string would be gone before the map is read.
  return {{"label", labelText},       {"showLabel", kShowLabelText}, {"labelOffsetY", positionText},
          {"fontSize", fontSizeText}, {"textColor", kTextColorText}, {"fontFamily", kFontFamilyText}};
}

}  // namespace

// Has to be asked for by name, because neither table has a row for the case of nothing being
// selected. Passing an empty type to objectTypeHelp would not lead here: it finds no row and
// answers with the switch's entry.
HelpEntry noSelectionHelp() {
  return {"Properties help",
          "Select a project item, page, object, or service to view and edit its properties."};
}

// A page is neither a gateway node nor an object type in the tables, so its entry stands alone.
// The text promises the same fields as the Create Page dialog, which ties the two: a field added
// to one but not the other makes this sentence untrue.
HelpEntry pageHelp() {
  return {"Page properties",
          "Set this page's own label, font, and size - the same fields the Create Page dialog collects."};
}

// A general wording for a canvas object. No lookup below returns it: gatewayNodeHelp gives an
// empty optional for an id it does not know, and objectTypeHelp answers with the switch's entry. A
// caller that wants this text on a miss has to choose it itself.
HelpEntry otherNodeHelp() {
  return {"Object properties",
          "Configure how this canvas object is displayed, controlled, and linked to bus or system data."};
}

// The key is the whole node id, a group and a name with a colon between, such as
// server-interface:rs485. The part before the colon is not looked up by itself, and the name alone
// finds nothing. Since the comparison is for equality, server-interface:mqtt and
// server-interface:mqtt-broker do not get in each other's way although one begins with the other.
// When a node's id changes in the tree, its row has to change with it, or gatewayNodeHelp returns
// an empty optional and the specific help disappears without an error.
const HelpTable& gatewayNodeHelpTable() {
  // Built once, on the first call, and C++ guarantees that callers arriving at the same time on
  // other threads wait for it. Each row is a key followed by a title and a text. A long text is
  // written as several literals that the compiler joins without adding anything, so a piece must
  // end in a space where a word follows; without it "the " and "project" would read as one word. A
  // comma between two pieces would end the text and start another initializer.
  static const HelpTable table = {
      {"server-gateway:main",
       {"Gateway properties",
        "These settings describe the physical gateway, network addresses, KNX address, and cloud connection "
        "policy."}},
      {"knx-engine:knx",
       {"KNX engine properties",
        "Configure this gateway's own KNX interface - its physical address on the bus, and how ETS can reach "
        "it for configuration and monitoring. This configurator doesn't run a live KNX connection itself, so "
        "these are the settings that apply once the gateway is deployed and connected."}},
      {"server-interface:zigbee",
       {"Zigbee properties",
        "Configure this gateway's own Zigbee coordinator - its PAN ID and radio channel - plus its own "
        "paired "
        "devices (Configure Devices, below), including a real live scan against the deployed gateway's own "
        "coordinator."}},
      {"solar-engine:solar-engine",
       {"Solar Engine properties",
        "This gateway's own location and master enable for sun/prayer/calendar events - Solar Events, Muslim "
        "Prayer Times, and Christian Events (below it in the tree) all share this same location and only "
        "fire "
        "once this master switch is on too."}},
      {"solar-engine:solar-events",
       {"Solar Events properties",
        "Dawn, Sunrise, Solar Noon, Sunset, and Dusk - each can trigger a KNX write once its calculated time "
        "(plus an optional offset) hits. This configurator does not calculate live sun times itself; the "
        "deployed gateway does, once Solar Engine and this component are both enabled."}},
      {"solar-engine:prayer-times",
       {"Muslim Prayer Times properties",
        "The 5 daily prayers plus Imsak, and the Islamic calendar events (Ramadan, Eid, Ashura, etc.) - each "
        "can trigger a KNX write. Calculation method, Asr madhab, and Isha method mirror the real gateway "
        "calculation exactly. This configurator does not calculate live prayer times itself; the deployed "
        "gateway does, once Solar Engine and this component are both enabled."}},
      {"solar-engine:christian-events",
       {"Christian Events properties",
        "The Christian liturgical calendar (fixed dates and Easter-relative dates) - each can trigger a KNX "
        "write. This configurator does not calculate live event dates itself; the deployed gateway does, "
        "once "
        "Solar Engine and this component are both enabled."}},
      {"server-interface:rs485", {"RS485 properties", kSerialPortText}},
      {"server-interface:rs232", {"RS232 properties", kSerialPortText}},
      {"server-interface:modbus-tcp",
       {"Modbus TCP properties",
        "Modbus devices on the network (host and port per device). Click a field to see what it does."}},
      {"server-interface:mqtt",
       {"MQTT Client properties",
        "Click any field below to see what it does. The MQTT Client connects the gateway to a broker and "
        "bridges topics to KNX group addresses and system values, with optional Home Assistant discovery. It "
        "reconnects by itself every 5 seconds if the broker is unreachable. Deploy the project after any "
        "change."}},
      {"server-interface:mqtt-broker",
       {"MQTT Broker properties",
        "Click any field below to see what it does. The MQTT Broker is the broker built into the gateway "
        "(plain TCP, no TLS, retained messages are kept in memory only). Deploying changed settings restarts "
        "the broker and disconnects every client."}},
      {"server-interface:can",
       {"CAN properties",
        "Click any field below to see what it does. The CAN interface opens the gateway's CAN port at the "
        "chosen bitrate, reads every frame, turns the signals you describe into values and sends the "
        "commands "
        "you describe (classic CAN, not CAN FD). The CAN tab of Diagnostics shows the port and its frames. "
        "Deploy the project after any change."}},
      {"server-interface:hue",
       {"Philips Hue properties",
        "Click any field below to see what it does. The gateway talks to your Hue bridge over the local "
        "network, reads the lights, rooms, scenes, sensors and switches you choose, and shows them as values "
        "that Analog Value, State Action and Logic Studio can use. It also sends commands: on and off, "
        "brightness, white tones, colour, and scenes. Deploy the project after any change."}},
      {"server-interface:bacnet",
       {"BACnet properties",
        "Click any field below to see what it does. The gateway reads the points (objects) of the BACnet/IP "
        "devices you choose and shows them as values that Analog Value, State Action and Logic Studio can "
        "use. "
        "Points that can be written (outputs and values) can be set from buttons and logic. Deploy the "
        "project "
        "after any change."}},
      {"server-interface:lutron",
       {"Lutron properties",
        "Click any field below to see what it does. The gateway connects to your Lutron processor over the "
        "network and shows the lights, shades, keypad buttons and scenes you choose as values that Analog "
        "Value, State Action and Logic Studio can use. It sends commands (level, raise, lower, stop, button "
        "press, scene), and it can link lights, shades and keypad buttons to KNX group addresses. Deploy the "
        "project after any change."}},
      {"server-interface:appletv",
       {"Apple TV properties",
        "Control the Apple TVs of the house from the app: the arrows, select, menu, home, play and pause, "
        "volume, power and launching an app, and see what is playing. The gateway finds an Apple TV on its "
        "network and pairs with it once; the pairing keys stay on the gateway. Apple has no public "
        "documentation for this and can change it with a tvOS update. Click any field below to see what it "
        "does. Deploy the project after any change."}},
      {"server-interface:ir",
       {"IR Control properties",
        "WiFi infrared blasters placed near the TV and the other devices, and the remotes you build for "
        "them. "
        "A remote is a page of buttons: each button sends the code the blaster learned from the real remote. "
        "The blasters connect to the MQTT broker of the gateway. Click any field below to see what it does. "
        "Deploy the project after any change."}},
      {"internal-service:switch-schedule",
       {"Switch Schedule Master properties",
        "Master enable for weekly timers on Switch, Dimmer Light and Roller Shutter objects (a shutter opens "
        "and closes). Each object's own Time Schedule on/off flag is set on that object's form here; the "
        "timers themselves (days, on and off times) are set on the deployed client's popup for that object, "
        "not in this tool."}},
      {"internal-service:voice-gateway",
       {"Voice Gateway properties",
        "A voice-assistant integration hub (Apple HomeKit/Siri, Amazon Alexa, Google Home, and the Orbisane "
        "app's own voice feature) for controlling voice-tagged canvas objects - not a voice-messaging "
        "system. "
        "Click any field below to see what it does."}},
      {"internal-service:watering-manager",
       {"Watering Manager properties",
        "Click any field below to see what it does - this configurator doesn't run a live watering cycle "
        "itself, so these are the settings that apply once deployed. Weekly watering schedules are not "
        "edited "
        "here either: they are set from the separate end-user app once deployed."}},
      {"internal-service:sip-gateway",
       {"SIP Gateway properties",
        "This gateway's own local SIP server (Kamailio/Asterisk) - powers the Orbisane app's own "
        "intercom/calling feature plus any real SIP door station wired up below. Click any field below to "
        "see "
        "what it does."}},
      {"internal-service:power-flow-manager",
       {"Power Flow Manager properties",
        "Click any field below to see what it does. The deployed gateway does not act on this service: none "
        "of its grid, solar, battery and load settings drives anything once deployed. The settings are still "
        "kept in the project and deployed with it."}},
      {"internal-service:network-io-gateway",
       {"Network I/O Gateway properties",
        "Click any field below to see what it does. Virtual Inputs read values from web services or from "
        "TCP/UDP messages; Network Outputs send commands to other devices. Deploy the project after any "
        "change."}},
      {"internal-service:automation",
       {"Automation properties",
        "Click any field below to see what it does. The automations run on the gateway once deployed: a KNX "
        "telegram on an automation's Trigger Group (matching its Trigger Value, if one is set) runs its "
        "ordered steps (Send KNX Value, Pause), and On Retrigger decides what happens when the trigger fires "
        "again during the sequence."}},
      {"internal-service:rule-gateway",
       {"Rule Gateway properties",
        "Click any field below to see what it does. On the gateway the trigger matching (each rule's Group "
        "and Data Type, gated by the Evaluation Mode) and all 9 condition operators work. Only the 13 "
        "knx-send "
        "write commands run as a condition's action; every other command category does nothing. A rule's "
        "Reusable Value ID is a label only, not a live value."}},
      {"internal-service:formula-engine",
       {"Formula Engine properties",
        "Click any field below to see what it does. The gateway evaluates each formula's arithmetic "
        "expression over its input variables, read from KNX telegrams, and writes the result to its Output "
        "Group."}},
      {"internal-service:logic-studio",
       {"Logic Studio properties",
        "Click any field below to see what it does. Most of the node-graph editor runs on the gateway once "
        "deployed: the Inputs, Logic, Math, Timers, Counters and Scripting blocks fully, the Analog and "
        "Outputs blocks mostly. The Trigger and Condition block categories have nothing behind them on the "
        "gateway."}},
      {"internal-service:history-recorder",
       {"History Recorder properties",
        "Click any field below to see what it does. The gateway samples each channel's value by its trigger "
        "policy, computes its value mode and applies its retention rules once a day. Whatever Storage Target "
        "is chosen, only local storage is used."}},
      {"internal-service:value-store",
       {"Value Store properties",
        "Click any field below to see what it does. The Value Store keeps chosen KNX values on the gateway "
        "so "
        "they survive a restart, answers reads on the bus and republishes them at startup, on a request or "
        "on "
        "a schedule."}},
      {"internal-service:water-tank-pump-control",
       {"Water Tank Pump Control properties",
        "Click any field below to see what it does. Every second the gateway reads each tank's water-level "
        "System Value, applies a hysteresis check and writes a KNX group telegram that commands the tank's "
        "pump."}},
      {"internal-service:solar-manager",
       {"Solar Manager properties",
        "Click any field below to see what it does. The gateway finds the configured Modbus RTU device on "
        "RS485 or RS232, polls its Fronius Tauro ECO SunSpec registers on every poll and publishes the "
        "inverter's readings as System Values. The Inverter Capacity (kW) setting is not read by the "
        "gateway."}},
      {"internal-service:ups-manager",
       {"UPS Manager properties",
        "Click any field below to see what it does. The gateway finds the configured Modbus RTU device on "
        "RS232 or RS485, polls its Socomec JBUS/Modbus registers on every poll and publishes the UPS "
        "readings "
        "as System Values."}},
      {"internal-service:grid-meter",
       {"Grid Meter properties",
        "Reads a KNX electricity meter by its group addresses. The gateway watches every mapped address (and "
        "asks the meter for the current value after a deploy or reconnect), decodes it by its data type and "
        "publishes it as System Values (grid:...), which the Grid Meter panel and the Energy Meter panel can "
        "show. Works offline in the Configurator - choose a KNX or a Modbus meter first, then map its "
        "values."}},
      {"internal-service:display-sensors",
       {"Display Sensors properties",
        "Each Orbisane Android wall display has a temperature and humidity sensor. List a display here (by "
        "the user it signs in with) and the gateway writes its readings to the KNX group addresses you give, "
        "so the display works as a room sensor on the bus. The readings are also published as System Values. "
        "The sensor sits inside the display, so check it against a normal thermometer first. Showing a "
        "reading on a page needs no setting here: bind an Analog Value to 'This Display - Temperature'."}},
      {"internal-service:genset-manager",
       {"Genset Manager properties",
        "Click any field below to see what it does. The gateway finds the configured Modbus RTU device, "
        "polls "
        "its Mebay DC6xD MK2 registers on every poll and publishes the genset's readings as System Values. "
        "The "
        "Genset Capacity (kW) setting is read only by the dashboard, to scale its gauges, not by the "
        "gateway."}},
      {"internal-service:ac-manager",
       {"AC Manager properties",
        "Click any field below to see what it does. The gateway finds the configured Modbus RTU device and "
        "addresses each indoor unit's Daikin D3net/VRV registers by the unit's Group and Unit on every poll, "
        "publishing System Values per unit."}},
  };
  return table;
}

// There is no row for the switch. objectTypeHelp supplies switchObjectHelp when the search fails,
// so going through this table alone misses that type. The action-button and generic-command types
// have equal titles and texts in two separate rows, and an edit to one has to be repeated in the
// other. Titles are not unique either: ups-panel and ups-generic-panel both read "UPS Panel
// properties", so code must tell types apart by the key and not by the title.
const HelpTable& objectTypeHelpTable() {
  static const HelpTable table = {
      {"static-text", {"Static Text properties", kNoLiveBusStoredText}},
      {"picture", {"Picture properties", kNoLiveBusStoredText}},
      {"dimmer-light",
       {"Dimmer Light properties",
        "Click any field below to see what it does - this configurator doesn't connect to a live bus, so "
        "every "
        "address/device field is just data entry for now, matching the rest of this project."}},
      {"rgb-lamp",
       {"RGB Lamp properties",
        "Click any field below to see what it does. With Protocol Zigbee the form shows one combined device "
        "picker; with any other protocol (KNX included) it shows the per-channel KNX group address fields "
        "instead - never both at once."}},
      {"hvac",
       {"HVAC properties",
        "Click any field below to see what it does. System Type is project-wide: it is shared by every HVAC "
        "object of the project, unlike every other field of this form."}},
      {"ceiling-fan", {"Ceiling Fan properties", kDeviceFieldsStoredText}},
      {"roller-shutter", {"Roller Shutter properties", kDeviceFieldsStoredText}},
      {"graph",
       {"Graph properties",
        "Click any field below to see what it does. Unlike the control objects, a graph has no Protocol or "
        "Group Address: every series binds to a configured History Recorder channel."}},
      {"clock",
       {"Clock properties",
        "Click any field below to see what it does. A clock has no Protocol or Group Address: it is a "
        "self-contained display of the device's local time."}},
      {"ac-panel",
       {"AC Panel properties",
        "A dashboard-style preview of the AC Manager's own configured indoor units. An \"Additional Units\" "
        "list adds indoor units of your own beside the built-in Daikin ones, each field bound to any "
        "configured System Object (an AC Manager reading, or a Modbus RTU, Zigbee or Network I/O datapoint "
        "for another brand). Click any field to see what it does."}},
      {"genset-panel",
       {"Genset Panel properties",
        "A dashboard preview tied to the Mebay DC6xD MK2 decoder of the project's Genset Manager service. "
        "The "
        "object has no properties beyond Label, Access Control and Geometry, and every readout and button of "
        "its canvas preview shows fixed sample values; the deployed dashboard reads the live values. Click "
        "any "
        "field to see what it does."}},
      {"ups-panel",
       {"UPS Panel properties",
        "A dashboard preview tied to the Socomec Netys/Itys/Masterys JBUS decoder of the project's UPS "
        "Manager "
        "service. The object has no properties beyond Label, Access Control and Geometry, and every readout "
        "and button of its canvas preview shows fixed sample values; the deployed dashboard reads the live "
        "values. Click any field to see what it does."}},
      {"solar-panel",
       {"Solar Panel properties",
        "A dashboard preview tied to the Fronius Tauro ECO SunSpec decoder of the project's Solar Manager "
        "service. The object has no properties beyond Label, Access Control and Geometry, and every readout "
        "and button of its canvas preview shows fixed sample values; the deployed dashboard reads the live "
        "values. Click any field to see what it does."}},
      {"generator-panel",
       {"Generator Panel properties",
        "The driver-agnostic sibling of Genset Panel - every readout below maps to ANY configured System "
        "Value "
        "(a Genset Manager reading or a plain Modbus RTU datapoint), not one fixed decoder. Click any field "
        "to "
        "see what it does."}},
      {"ups-generic-panel",
       {"UPS Panel properties",
        "Driver-agnostic UPS display - same per-field mapping shape as Generator Panel, plus a Phase Type "
        "toggle for single vs. three-phase output. The older single-phase UPS Panel is no longer offered in "
        "the Add Object menu and stays only so that objects already placed keep working. Click any field to "
        "see what it does."}},
      {"solar-generic-panel",
       {"Solar Panel (Generic) properties",
        "The driver-agnostic sibling of Solar Panel - same per-field mapping shape as Generator Panel, plus "
        "a "
        "real, gateway-recorded 14-day/current-month kWh history (see 'Solar production till date' below). "
        "Click any field to see what it does."}},
      {"energy-meter",
       {"Energy Meter properties",
        "A Orbisane object built to show a full voltage/current/load breakdown per phase plus a real, "
        "gateway-recorded 12-month kWh history - solving the real problem that neither KNX nor Modbus energy "
        "meters keep more than a month or two of history themselves. See 'History Source'/'Reading Type' "
        "below for how that actually works. Click any field to see what it does."}},
      {"grid-meter-panel",
       {"Grid Meter properties",
        "The live view of the Grid Meter internal service: import and export power, the consumed and "
        "generated energy for today, yesterday, this month, last month and in total, plus voltage, current, "
        "frequency and power factor. It has no per-field bindings - map the meter's KNX group addresses once "
        "under Server > Internal services > Grid Meter and enable it. Custom Fields can add any other System "
        "Value below the standard readouts."}},
      {"weather",
       {"Weather properties",
        "Click any field below to see what it does. The gateway reads the current weather for the project "
        "location (Gateway Properties > Latitude/Longitude) from Open-Meteo every 15 minutes and every "
        "dashboard shows it - the gateway needs internet access, and nothing needs to be bound. This tile "
        "shows sample values in the Configurator."}},
      {"network-status",
       {"Network Status properties",
        "One line with the health of the whole network, for example 'All nodes OK \u00b7 Internet OK' or "
        "'Switch 1 is down (12 unreachable) \u00b7 Internet OK'. It reads the live values of the Network "
        "Monitor internal service (Server > Internal services > Network Monitor, which must be Enabled and "
        "deployed). Every node that is down is named, and a line longer than the box scrolls sideways. "
        "Tapping it on a client opens the tree and the log. Click any field below to see what it does."}},
      {"gate",
       {"Gate properties",
        "The state of one gate (closed, opening, open, closing, stopped), the time left before it closes by "
        "itself, and the buttons to open, stop and close it. It reads the live values of the Gate Controller "
        "internal service (Server > Internal services > Gate Controller, which must be Enabled and "
        "deployed). "
        "Click any field below to see what it does."}},
      {"event-actions",
       {"Action Switches properties",
        "A list of the actions of your sun, prayer and Christian events (for example the call-to-prayer "
        "scene "
        "at Fajr) with a switch on each, so the people of the house can switch any of them off and on again "
        "from the app. The choice is kept on the gateway, survives a restart and a new deploy, and every "
        "client sees it. The actions themselves are still set in the Muslim Prayer Times, Solar events and "
        "Christian events editors. Click any field below to see what it does."}},
      {"network-tree",
       {"Network Tree properties",
        "The network tree you drew in the Network Monitor (router, switches, access points, cameras, "
        "printers...) with the live state of every node, a detail popup per node and the log of failures. It "
        "reads from the Network Monitor internal service (Server > Internal services > Network Monitor, "
        "which "
        "must be Enabled and deployed). The Configurator shows sample values. Click any field below to see "
        "what it does."}},
      {"scene",
       {"Scene properties",
        "Click any field below to see what it does. A scene has only the fields that every object has: "
        "Label, "
        "Access Control, Protocol and Group Address, and Geometry."}},
      {"analog-value",
       {"Analog Value properties",
        "Click any field below to see what it does - Display Value is what actually renders on the canvas "
        "here, since this configurator doesn't connect to a live bus."}},
      {"action-button",
       {"Action Button properties",
        "Click any field below to see what it does - this configurator doesn't connect to a live bus, so "
        "pressing this button in the deployed client is what actually runs its own Command."}},
      {"generic-command",
       {"Action Button properties",
        "Click any field below to see what it does - this configurator doesn't connect to a live bus, so "
        "pressing this button in the deployed client is what actually runs its own Command."}},
      {"state-action",
       {"State Action properties",
        "Click any field below to see what it does - this configurator doesn't connect to a live bus, so the "
        "canvas preview shows whichever Feedback State Image Display picks (below)."}},
      {"irrigation-panel",
       {"Watering Panel properties",
        "A dashboard summary of the single, global Watering Manager internal service (Server > Internal "
        "services > Watering Manager). Stop All, Enable/Disable and the Pump feedback and Rain detection "
        "readouts are not tied to live data yet. Click any field below to see what it does."}},
      {"power-flow-panel",
       {"Power Flow Panel properties",
        "A dashboard visual of Solar/Grid/Battery/Loads flow. Map Production, Consuming, From grid and To "
        "grid "
        "to live System Values under 'Live Values' and every dashboard shows them as they change; without a "
        "mapping it shows the typed values."}},
      {"energy-flow-line",
       {"Energy Flow Line properties",
        "An animated flow indicator between two points of a dashboard. The canvas preview always shows the "
        "manual Preview Value, never a live reading, and the pulse moves only while Run Test mode is on and "
        "the absolute Preview Value exceeds the Start Threshold. Click any field below to see what it "
        "does."}},
      {"intercom",
       {"Intercom properties",
        "Answers/declines a call from one specific configured SIP Gateway intercom device. Only the Answer "
        "and Decline buttons are shown. Click any field below to see what it does."}},
      {"camera",
       {"Camera properties",
        "A real RTSP camera source (address/credentials/stream settings). The object's Play button on the "
        "canvas starts a live MJPEG preview through the deployed gateway, and the object shows resize "
        "handles "
        "on the canvas while selected. Click any field below to see what it does."}},
      {"shape",
       {"Shape properties",
        "A plain resizable rectangle - a colored fill, and an optional colored border. Drag its own "
        "on-canvas handles to resize, or use Width/Height below for exact values. Click any field below to "
        "see what it does."}},
      {"line",
       {"Line properties",
        "A plain resizable colored bar - Width is its own length, Height is its own thickness, both freely "
        "drag-resizable on the canvas itself, or set exactly with the fields below. Click any field below to "
        "see what it does."}},
      {"web-browser",
       {"Web Browser properties",
        "Click any field below to see what it does. Shows a real web page inside the dashboard, live in both "
        "this Configurator's canvas preview and the Orbisane app."}},
  };
  return table;
}

// Serves two purposes: it is the switch's own entry and the default of objectTypeHelp. Changing
// the title for the switch therefore also changes what a type without a row shows. It builds a new
// entry on each call, so callers share nothing.
HelpEntry switchObjectHelp() { return {"Switch properties", kDeviceFieldsStoredText}; }

// The rows for all protocols are in the map at once: groupAddress for KNX, zigbeeDevice and
// zigbeeValue for Zigbee, deviceId for protocols with a plain identifier. The map knows nothing of
// the protocol selected; the form decides which field is visible, and its key decides the text. A
// protocol added to the form therefore needs its name in the protocol row and a row for any new
// field. Here the identifier's key is deviceId, whereas the RGB lamp and scene maps spell it
// device-id, and a lookup with the other spelling finds nothing.
const FieldHelpMap& switchFieldHelp() {
  // Several texts depend on one another. pinProtection applies when usePopup is on too, since the
  // PIN guards the popup. timeSchedule names three further conditions: Switch Schedule Master
  // enabled, the KNX protocol and a Group Address. By that text, a Zigbee switch with the flag on
  // follows no timer. The On and Off image rows describe the editor's preview, which imageDisplay
  // picks.
  static const FieldHelpMap own = {
      {"onImageLabel",
       "The icon/picture shown while this switch's own on/off preview is 'on' - opens the Clipart Gallery to "
       "pick one. Falls back to a generic bolt icon until you choose something."},
      {"offImageLabel",
       "The icon/picture shown while this switch's own on/off preview is 'off' - same picker as On Image."},
      {"pinProtection",
       "When on, opening this switch's control popup (if Use Popup is also enabled) asks for a PIN first. "
       "This configurator just stores that setting - the actual prompt and enforcement happen in the "
       "deployed client."},
      {"restrictedUserIds", sharedhelp::kObjectUserAccess},
      {"switchingType",
       "How a press/release on this switch is interpreted - a plain toggle (On/Off, either polarity) or a "
       "momentary press/release action that sends a fixed value."},
      {"usePopup",
       "When enabled, tapping this switch (in the deployed client) opens a small control popup instead of "
       "acting immediately."},
      {"timeSchedule",
       "Whether this switch follows a weekly on/off timer at all. The actual timers themselves (days, On/Off "
       "times) are configured on the deployed client's own popup for this switch, not here - this "
       "configurator only stores the on/off master flag. Gated by Switch Schedule Master's own Enabled "
       "switch (Server > Internal services) as well as this switch actually being KNX-protocol with a Group "
       "Address set."},
      {"protocol",
       "Which bus or system this switch talks to - KNX, Zigbee, WiFi, MQTT, Internal, Lutron or Hue. The "
       "fields below change with it; what you typed for another protocol is kept and comes back when you "
       "switch back to it."},
      {"groupAddress",
       "The KNX group address this switch sends its own on/off telegram to, e.g. 1/1/1. This configurator "
       "doesn't connect to a live KNX bus - this field just stores the address for the deployed system to "
       "use. Suggests from whatever's been imported under KNX Engine Properties' own Group Addresses "
       "section, if anything has."},
      {"feedbackAddress",
       "The KNX group address this switch listens to for its own current on/off STATE - separate from the "
       "address it sends commands to. Same as Group Address: stored here for the deployed system, not read "
       "live by this configurator - and also suggests from any imported Group Addresses."},
      {"zigbeeDevice",
       "The Zigbee device this switch controls. This configurator doesn't browse a live Zigbee network, so "
       "this is free-text instead of a device picker."},
      {"zigbeeValue",
       "Which attribute/value on that Zigbee device this switch actually sets (e.g. 'state') - same "
       "reasoning as Zigbee Device."},
      {"deviceId",
       "A plain identifier for whatever device this switch controls under the selected protocol - this "
       "configurator doesn't include a device picker for WiFi/MQTT/Internal, so it's free text."},
      {"voiceCommandPhrase",
       "The phrase a voice assistant would use to control this switch (e.g. 'light one'). This configurator "
       "just stores the phrase - voice recognition itself happens elsewhere in the product."},
      {"objectWidth",
       "This switch's own on-canvas width, in design pixels. The canvas has no resize handles for a switch, "
       "so this field is the only way to change its size."},
      {"objectHeight", "This switch's own on-canvas height, in design pixels."},
      {"x",
       "This switch's own horizontal position on the canvas, in design pixels from the left edge - the same "
       "value dragging it changes."},
      {"y", "This switch's own vertical position on the canvas, in design pixels from the top edge."},
      {"scale", sharedhelp::kUniformScale},
      {"rotation",
       "Rotates this switch (and its label) clockwise by this many degrees around its own center - a real "
       "transform, visible on the canvas immediately."},
      {"mirror",
       "Flips this switch's own icon horizontally, vertically, or both - useful for icons that visually "
       "imply a direction."},
      {"imageFitting",
       "How the On/Off image scales to fill this switch's own box - Contain keeps its whole aspect ratio "
       "visible, Cover fills the box and may crop, Fill stretches to match exactly."},
      {"imageDisplay",
       "Which of the On/Off images is currently showing in the editor's own preview - a design-time toggle "
       "(see Run Test in the canvas toolbar for the click-to-simulate version), not a live reading from the "
       "deployed system."},
  };
  // The six label rows are placed ahead of the switch's own. No key occurs in both parts, and it
  // must stay so: fieldHelp stops at the first match, so of two rows for one key one would never
  // be shown. This is a static like own above it and must come after it, because its initializer
  // reads own on the first call. Later calls skip both and go straight to the return.
  static const FieldHelpMap map = sharedhelp::joined(
      {labelRows(
           "The text caption shown below (or hidden by) this switch on the canvas - purely cosmetic, doesn't "
           "affect its KNX behavior.",
           kDetailedLabelPositionText, kScalingFontSizeText),
       own});
  return map;
}

// The protocol applies to the on/off command alone. The setpoint, mode, fan and feedback rows
// speak of KNX group addresses whatever is selected, so their texts must not be made to depend on
// it. Systems differ in one more way: with "Cooling & Heating" the modeValueHeat field is shown,
// with "Cooling Only" onSetpointReachedAction takes its place. Both rows are always in the map,
// and the form chooses between them. There are no usePopup, timeSchedule or voiceCommandPhrase
// rows, so those keys would find nothing here.
const FieldHelpMap& hvacFieldHelp() {
  // The mode and fan values are raw numbers that the installer enters, because actuators encode
  // them differently; the texts name meanings and give no numbers for that reason. The offset is
  // added to the raw setpoint: 22 degrees with an offset of 1.5 stands for 23.5. The hysteresis
  // works on the measured temperature instead: with a setpoint of 22 and a hysteresis of 1, the
  // control does not react again until the room is 1 degree past the setpoint.
  static const FieldHelpMap own = {
      {"onImageLabel",
       "The icon/picture shown while this control's own preview is 'on' - opens the Clipart Gallery to pick "
       "one. Falls back to a generic thermostat icon until you choose something."},
      {"offImageLabel",
       "The icon/picture shown while this control's own preview is 'off' - same picker as On Image."},
      {"pinProtection",
       "When on, opening this control's popup asks for a PIN first. This configurator just stores that "
       "setting - the actual prompt and enforcement happen in the deployed client."},
      {"restrictedUserIds", kUserAccessText},
      {"protocol",
       "Which bus or system this unit's ON/OFF command talks to - KNX, Zigbee, WiFi, MQTT or Internal. Only "
       "KNX gets a KNX address field here; the others get plain identifier fields. Every other field of the "
       "HVAC section (status, setpoint, mode, fan) is a KNX group address whatever the protocol."},
      {"groupAddress", "The KNX group address that switches this HVAC unit on and off, e.g. 1/1/1."},
      {"zigbeeDevice",
       "The Zigbee device this control's own ON/OFF command targets. This configurator doesn't browse a "
       "live Zigbee network, so this is free-text instead of a device picker."},
      {"zigbeeValue",
       "Which attribute/value on that Zigbee device this control's own ON/OFF command actually sets - same "
       "reasoning as Zigbee Device."},
      {"deviceId",
       "A plain identifier for this control's own ON/OFF command under the selected non-KNX/non-Zigbee "
       "protocol."},
      {"feedbackAddress",
       "The KNX group address this control listens to for its own current on/off STATE - separate from the "
       "ON/OFF command address above, and always real KNX-style regardless of Protocol."},
      {"actualTempFeedbackAddress",
       "The KNX group address this control reads the room's own live measured temperature from."},
      {"setpointAddress", "The KNX group address this control sends its own target temperature setpoint to."},
      {"setpointFeedbackAddress",
       "The KNX group address this control listens to for its own current setpoint value."},
      {"hvacSetpointOffset", "A fixed offset applied on top of the raw setpoint value, in degrees."},
      {"modeAddress",
       "The KNX group address this control sends its own operating mode (Auto/Cool/Heat/Dry/Fan) to."},
      {"modeFeedbackAddress",
       "The KNX group address this control listens to for its own current operating mode."},
      {"modeValueAuto",
       "The raw numeric value that means \"Auto\" on the Mode Group above - configurable since different "
       "KNX HVAC actuators use different numeric encodings."},
      {"modeValueCool", "The raw numeric value that means \"Cool\" on the Mode Group above."},
      {"modeValueHeat",
       "The raw numeric value that means \"Heat\" on the Mode Group above - only shown when System Type is "
       "\"Cooling & Heating\" (a site with no heating plant has no Heat mode to encode)."},
      {"modeValueDry", "The raw numeric value that means \"Dry\" (dehumidify) on the Mode Group above."},
      {"modeValueFan", "The raw numeric value that means \"Fan only\" on the Mode Group above."},
      {"fanSpeedAddress", "The KNX group address this control sends its own fan speed to."},
      {"fanSpeedFeedbackAddress",
       "The KNX group address this control listens to for its own current fan speed."},
      {"fanValueAuto", "The raw numeric value that means \"Auto\" fan speed on the Fan Speed Group above."},
      {"fanValueMin", "The raw numeric value that means the lowest fan speed on the Fan Speed Group above."},
      {"fanValueMiddle",
       "The raw numeric value that means the middle fan speed on the Fan Speed Group above."},
      {"fanValueMax", "The raw numeric value that means the highest fan speed on the Fan Speed Group above."},
      {"hvacEnabled",
       "A master on/off for this control's own automation logic - when off, its status/setpoint keep "
       "publishing but the deployed system never commands the unit automatically."},
      {"hvacHysteresis",
       "How far the measured temperature must drift past the setpoint before this control reacts again - "
       "avoids rapid on/off cycling right at the setpoint."},
      {"systemType",
       "Project-wide, not per object: every HVAC control of the project shares this one answer to whether "
       "the site has heating at all, since a site has one HVAC plant and not one per room. Changing it here "
       "changes it for every other HVAC object too."},
      {"onSetpointReachedAction",
       "What a Cooling Only system does once the setpoint is reached (no Heat mode to fall back to) - only "
       "shown when System Type is 'Cooling Only'."},
      {"objectWidth", "This control's own on-canvas width, in design pixels."},
      {"objectHeight", "This control's own on-canvas height, in design pixels."},
      {"x", "This control's own horizontal position on the canvas, in design pixels from the left edge."},
      {"y", "This control's own vertical position on the canvas, in design pixels from the top edge."},
      {"scale", kSizeText},
      {"rotation",
       "Rotates this control (and its label) clockwise by this many degrees around its own center."},
      {"mirror", "Flips this control's own icon horizontally, vertically, or both."},
      {"imageFitting", "How the On/Off image scales to fill this control's own box."},
      {"imageDisplay", kImageDisplayText},
  };
  // Uses the short position and font size wordings, which say neither the direction of the offset
  // nor how the font scales. Passing the detailed constants instead is enough to bring this form
  // in line with the switch; no row has to be written.
  static const FieldHelpMap map = sharedhelp::joined(
      {labelRows(
           "The text caption shown below (or hidden by) this HVAC control on the canvas - purely cosmetic, "
           "doesn't affect its own behavior.",
           kLabelPositionText, kFontSizeText),
       own});
  return map;
}

// fanControllerType decides which of the speed rows matter. The 4-speed regulator is written
// through speedPercentage, the Custom choice has convertedSpeedAddress in its place, and
// valueAddress is the absolute speed value. The texts are in the map for all three choices. Levels
// 1 to 4 stand for 25, 50, 75 and 100 %, and this mapping is spelled out in both the
// fanControllerType and the speedPercentage row, so a change of the steps touches two texts.
const FieldHelpMap& ceilingFanFieldHelp() {
  // The dim image covers speeds above 0 and up to 50%. With the four levels, 1 (25%) and 2 (50%)
  // show it, while 3 (75%) and 4 (100%) show the On Image; at 0 the fan is off. With no dim image
  // chosen, all four levels show the On Image. Feedback and speed rows are KNX addresses under
  // every protocol, and the protocol row says so.
  static const FieldHelpMap own = {
      {"onImageLabel",
       "The icon/picture shown while this fan's own preview is 'on' - opens the Clipart Gallery to pick one. "
       "Falls back to a generic fan icon until you choose something."},
      {"offImageLabel",
       "The icon/picture shown while this fan's own preview is 'off' - same picker as On Image."},
      {"dimImageLabel",
       "Optional third icon, shown instead of the On Image while the fan runs at half speed or less (a speed "
       "value above 0 and up to 50%). Leave it empty to show the On Image at every speed."},
      {"pinProtection",
       "When on, opening this fan's control popup asks for a PIN first. This configurator just stores that "
       "setting - the actual prompt and enforcement happen in the deployed client."},
      {"restrictedUserIds", kUserAccessText},
      {"protocol",
       "Which bus or system this fan talks to - KNX, Zigbee, WiFi, MQTT or Internal. Every OTHER fan field "
       "below (feedback/speed) is always real KNX-style, regardless of this setting."},
      {"fanControllerType",
       "The KNX device that drives this fan. 4-speed regulator: a fan regulator with ON/OFF, ON/OFF status, "
       "a Speed percentage and a Speed status object - the popup shows Off and levels 1 to 4 "
       "(25/50/75/100 %). TRIAC dimmer: a dimmer channel with On/Off, On/Off status, Speed percentage "
       "control and its status - the popup shows the slider plus the same 4 levels. Custom (all addresses): "
       "every status and value address of both, with a Converted Speed Address in place of the regulator's "
       "Speed object."},
      {"groupAddress",
       "The fan's ON/OFF object (1 bit, e.g. 0/3/50 on the regulator, 0/3/55 on the dimmer channel)."},
      {"speedPercentage",
       "The regulator's Speed object (1 byte percentage, e.g. 0/3/69) - the popup writes 25/50/75/100 % to "
       "it for levels 1 to 4. The regulator's Speed Status Indication below reports the level back."},
      {"zigbeeDevice",
       "The Zigbee device this fan controls. This configurator doesn't browse a live Zigbee network, so this "
       "is free-text instead of a device picker."},
      {"zigbeeValue",
       "Which attribute/value on that Zigbee device this fan actually sets - same reasoning as Zigbee "
       "Device."},
      {"deviceId", "A plain identifier for this fan under the selected non-KNX/non-Zigbee protocol."},
      {"feedbackAddress",
       "The KNX group address this fan listens to for its own current on/off STATE - separate from the Group "
       "Address it sends commands to, and always real KNX-style regardless of Protocol."},
      {"valueAddress", "The KNX group address this fan sends its own absolute speed value to."},
      {"valueFeedbackAddress", "The KNX group address this fan listens to for its own current speed value."},
      {"statusIndicationAddress",
       "A second, separate KNX group address this fan reports its own on/off status on."},
      {"valueReceivedAddress", "The KNX group address this fan reports its own current speed status on."},
      {"convertedSpeedAddress",
       "The KNX group address this fan publishes a converted/scaled speed value on."},
      {"voiceCommandPhrase",
       "The phrase a voice assistant would use to control this fan (e.g. 'bedroom fan'). This configurator "
       "just stores the phrase - voice recognition itself happens elsewhere in the product."},
      {"objectWidth", "This fan's own on-canvas width, in design pixels."},
      {"objectHeight", "This fan's own on-canvas height, in design pixels."},
      {"x", "This fan's own horizontal position on the canvas, in design pixels from the left edge."},
      {"y", "This fan's own vertical position on the canvas, in design pixels from the top edge."},
      {"scale", kSizeText},
      {"rotation", "Rotates this fan (and its label) clockwise by this many degrees around its own center."},
      {"mirror", "Flips this fan's own icon horizontally, vertically, or both."},
      {"imageFitting", "How the On/Off image scales to fill this fan's own box."},
      {"imageDisplay", kImageDisplayText},
  };
  // The part given by labelRows differs from the HVAC control's in the first argument alone, so
  // the two forms show the same help for the caption's position, size, color and font.
  static const FieldHelpMap map = sharedhelp::joined(
      {labelRows(
           "The text caption shown below (or hidden by) this ceiling fan on the canvas - purely cosmetic, "
           "doesn't affect its own behavior.",
           kLabelPositionText, kFontSizeText),
       own});
  return map;
}

// Positions run from 0% for fully open to 100% for fully closed, the reverse of what On and Off
// may suggest: the On Image belongs to closed, the Off Image to open. The third image covers what
// lies between. At 40% a shutter with a Partial Image shows that one, and without it the On Image,
// as at every position above 0. Movement has three separate commands, Move under groupAddress,
// Stop/Step under shutterStopAddress and an absolute position under valueAddress, and each text
// sets its own apart from the others.
const FieldHelpMap& rollerShutterFieldHelp() {
  // There is no feedbackAddress row, as the shutter reports a position under valueFeedbackAddress
  // and not an on/off state. The timeSchedule text differs from the switch's and the dimmer's
  // because a shutter's times can also follow the sun with an offset; the conditions it names are
  // the same: the master service, KNX and an address.
  static const FieldHelpMap own = {
      {"onImageLabel",
       "The icon/picture shown while this shutter's own preview is 'on' - opens the Clipart Gallery to pick "
       "one. In the apps it shows when the shutter is closed (100%); with no Partial Image chosen it shows "
       "at every position above 0. Falls back to a generic blinds icon until you choose something."},
      {"offImageLabel",
       "The icon/picture shown while this shutter's own preview is 'off', and in the apps when the shutter "
       "is fully open (0%) - same picker as On Image."},
      {"dimImageLabel",
       "Optional third icon, shown in the apps while the shutter is between fully open and fully closed (a "
       "position above 0 and below 100%). Leave it empty to show the On Image at every position above 0."},
      {"pinProtection",
       "When on, opening this shutter's control popup asks for a PIN first. This configurator just stores "
       "that setting - the actual prompt and enforcement happen in the deployed client."},
      {"restrictedUserIds", kUserAccessText},
      {"protocol",
       "Which bus or system this shutter's Move command talks to - KNX, Zigbee, WiFi, MQTT, Internal or a "
       "Lutron shade."},
      {"groupAddress", "The KNX group address this shutter sends its own Move Up/Down command to."},
      {"zigbeeDevice",
       "The Zigbee device this shutter's own Move command targets. This configurator doesn't browse a live "
       "Zigbee network, so this is free-text instead of a device picker."},
      {"zigbeeValue",
       "Which attribute/value on that Zigbee device this shutter's own Move command actually sets - same "
       "reasoning as Zigbee Device."},
      {"deviceId",
       "A plain identifier for this shutter's own Move command under the selected non-KNX/non-Zigbee "
       "protocol."},
      {"shutterVisualType",
       "Whether this shutter renders (and animates) as a roller blind that moves up/down, or a curtain that "
       "slides left/right."},
      {"timeSchedule",
       "Whether this shutter opens and closes by itself on a weekly schedule. The customer sets the days and "
       "the open/close times (a clock time, or sunrise/sunset/dawn/dusk with an offset) from the shutter's "
       "own popup in the app (Configure Time) - this only turns the feature on. Needs Switch Schedule Master "
       "(Server > Internal services) enabled, KNX protocol and a Move Group Up/Down address."},
      {"shutterStopAddress",
       "The KNX group address this shutter sends its own Stop/Step command to - a command of its own, beside "
       "Move and the absolute position value."},
      {"valueAddress",
       "The KNX group address this shutter sends its own absolute position value to (0-100%), as opposed to "
       "a relative Move/Stop command."},
      {"valueFeedbackAddress",
       "The KNX group address this shutter listens to for its own current position value."},
      {"objectWidth", "This shutter's own on-canvas width, in design pixels."},
      {"objectHeight", "This shutter's own on-canvas height, in design pixels."},
      {"x", "This shutter's own horizontal position on the canvas, in design pixels from the left edge."},
      {"y", "This shutter's own vertical position on the canvas, in design pixels from the top edge."},
      {"scale", kSizeText},
      {"rotation",
       "Rotates this shutter (and its label) clockwise by this many degrees around its own center."},
      {"mirror", "Flips this shutter's own icon horizontally, vertically, or both."},
      {"imageFitting", "How the On/Off image scales to fill this shutter's own box."},
      {"imageDisplay", kImageDisplayText},
  };
  // The label text names the shutter, so it is passed in here, while the rest of the caption help
  // is the common wording. A new control with an icon can follow this pattern: its own rows in one
  // static, then the joined map in a second.
  static const FieldHelpMap map = sharedhelp::joined(
      {labelRows("The text caption shown below (or hidden by) this shutter on the canvas - purely cosmetic, "
                 "doesn't affect its own behavior.",
                 kLabelPositionText, kFontSizeText),
       own});
  return map;
}

// Brightness can be set in two ways, and the texts keep them apart: dimmingControlAddress takes
// relative steps brighter or dimmer, valueAddress an absolute 0-100%. valueFeedbackAddress reports
// the level, feedbackAddress just on or off, so a lamp at 30% reports on through one and 30
// through the other. The KNX feedback, dimming and value rows stay valid when another protocol is
// picked, unlike groupAddress, which gives way to that protocol's identifier.
const FieldHelpMap& dimmerFieldHelp() {
  // dimImageLabel describes something the editor cannot show, since its preview knows On and Off
  // alone; the text says so to keep users from taking a missing preview for an error. The ceiling
  // fan uses the same key with a limit at 50%, whereas here it covers the whole range between 0
  // and 100%, so the two texts cannot be shared.
  static const FieldHelpMap own = {
      {"onImageLabel",
       "The icon/picture shown while this dimmer's own on/off preview is 'on' - opens the Clipart Gallery to "
       "pick one. Falls back to a generic lightbulb icon until you choose something."},
      {"offImageLabel",
       "The icon/picture shown while this dimmer's own on/off preview is 'off' - same picker as On Image."},
      {"dimImageLabel",
       "The icon/picture the deployed client shows while this dimmer's brightness is somewhere between 0 "
       "and 100% - same picker as On Image. The editor's own preview only switches between the On and Off "
       "images, so it never shows this one."},
      {"pinProtection",
       "When on, opening this dimmer's control popup (if Use Popup is also enabled) asks for a PIN first. "
       "This configurator just stores that setting - the actual prompt and enforcement happen in the "
       "deployed client."},
      {"restrictedUserIds", sharedhelp::kObjectUserAccess},
      {"protocol",
       "Which bus or system this dimmer talks to - KNX, Zigbee, WiFi, MQTT, Internal, Lutron or Hue. The "
       "fields right below change with it; the KNX feedback, dimming and value addresses further down stay "
       "under every protocol."},
      {"groupAddress",
       "The KNX group address this dimmer sends its own on/off telegram to, e.g. 1/1/1. This configurator "
       "doesn't connect to a live KNX bus - this field just stores the address for the deployed system to "
       "use. Suggests from whatever's been imported under KNX Engine Properties' own Group Addresses "
       "section, if anything has."},
      {"zigbeeDevice",
       "The Zigbee device this dimmer controls. This configurator doesn't browse a live Zigbee network, so "
       "this is free-text instead of a device picker."},
      {"zigbeeValue",
       "Which attribute/value on that Zigbee device this dimmer actually sets (e.g. 'brightness') - same "
       "reasoning as Zigbee Device."},
      {"deviceId",
       "A plain identifier for whatever device this dimmer controls under the selected protocol - this "
       "configurator doesn't include a device picker for WiFi/MQTT, so it's free text."},
      {"usePopup",
       "When enabled, tapping this dimmer (in the deployed client) opens a small brightness control popup "
       "instead of acting immediately."},
      {"timeSchedule",
       "Whether this dimmer follows a weekly on/off timer at all. The actual timers themselves (days, On/Off "
       "times) are configured on the deployed client's own popup for this dimmer, not here - this "
       "configurator only stores the on/off master flag. Gated by Switch Schedule Master's own Enabled "
       "switch (Server > Internal services) as well as this dimmer actually being KNX-protocol with a Group "
       "Address set."},
      {"feedbackAddress",
       "The KNX group address this dimmer listens to for its own current on/off STATE - separate from the "
       "address it sends commands to. Suggests from any imported Group Addresses too."},
      {"dimmingControlAddress",
       "The KNX group address this dimmer sends its own 4-bit relative dim (step brighter/dimmer) commands "
       "to - a different control style from setting an absolute brightness value directly. Suggests from "
       "any imported Group Addresses too."},
      {"valueAddress",
       "The KNX group address this dimmer sends its own absolute brightness value to (0-100%), as opposed "
       "to a relative step command. Suggests from any imported Group Addresses too."},
      {"valueFeedbackAddress",
       "The KNX group address this dimmer listens to for its own current brightness value - separate from "
       "the address it sends brightness commands to. Suggests from any imported Group Addresses too."},
      {"voiceCommandPhrase",
       "The phrase a voice assistant would use to control this dimmer (e.g. 'living room lights') - this "
       "configurator just stores the phrase; voice recognition itself happens elsewhere in the product."},
      {"objectWidth",
       "This dimmer's own on-canvas width, in design pixels. The canvas has no resize handles for a dimmer, "
       "so this field is the only way to change its size."},
      {"objectHeight", "This dimmer's own on-canvas height, in design pixels."},
      {"x",
       "This dimmer's own horizontal position on the canvas, in design pixels from the left edge - the same "
       "value dragging it changes."},
      {"y", "This dimmer's own vertical position on the canvas, in design pixels from the top edge."},
      {"scale", kSizeText},
      {"rotation",
       "Rotates this dimmer (and its label) clockwise by this many degrees around its own center - a real "
       "transform, visible on the canvas immediately."},
      {"mirror",
       "Flips this dimmer's own icon horizontally, vertically, or both - useful for icons that visually "
       "imply a direction."},
      {"imageFitting",
       "How the On/Off image scales to fill this dimmer's own box - Contain keeps its whole aspect ratio "
       "visible, Cover fills the box and may crop, Fill stretches to match exactly."},
      {"imageDisplay",
       "Which of the On/Off images is currently showing in the editor's own preview - a design-time toggle, "
       "not a live bus reading."},
  };
  // Takes the same detailed constants as the switch, so the caption help of both forms stays alike
  // when a constant is edited. The label text is the one part that names the dimmer and has to be
  // written here.
  static const FieldHelpMap map = sharedhelp::joined(
      {labelRows(
           "The text caption shown below (or hidden by) this dimmer on the canvas - purely cosmetic, doesn't "
           "affect its KNX behavior.",
           kDetailedLabelPositionText, kScalingFontSizeText),
       own});
  return map;
}

// One Zigbee light answers under a single key, zigbee-light, because picking it settles on/off,
// brightness and color together. KNX needs an address per channel, hence the separate red, green
// and blue rows, each with a feedback row. The white pair is meant for RGBW data types; the map
// has the two rows for every type, and the form decides when they show. busType merely repeats the
// protocol and stores nothing, so its text sends the reader back to the field above.
const FieldHelpMap& rgbLampFieldHelp() {
  // Three keys are written with hyphens: device-id, zigbee-light and switch-group-address. The
  // lookup has no notion of the same field under another spelling, so asking this map for
  // groupAddress or deviceId, the keys of the switch's form, returns nothing. The on/off address
  // here is switch-group-address, and there is no feedbackAddress row. When a row is moved over
  // from another control's map, its key must be adapted to this form, or the text is stored and
  // not shown.
  static const FieldHelpMap own = {
      {"onImageLabel",
       "The icon/picture shown while this lamp's own preview is 'on' - opens the Clipart Gallery to pick "
       "one. Falls back to a generic lamp icon until you choose something."},
      {"offImageLabel",
       "The icon/picture shown while this lamp's own preview is 'off' - same picker as On Image."},
      {"pinProtection",
       "When on, opening this lamp's control popup asks for a PIN first. This configurator just stores that "
       "setting - the actual prompt and enforcement happen in the deployed client."},
      {"restrictedUserIds", sharedhelp::kObjectUserAccess},
      {"protocol",
       "Which bus or system this lamp talks to - KNX, Zigbee, WiFi, MQTT, Internal, Hue or Lutron. The "
       "fields below change with it; what was set for another protocol stays in the lamp until something "
       "replaces it."},
      {"device-id",
       "A plain identifier for this lamp under the selected non-KNX/non-Zigbee protocol - this configurator "
       "doesn't include a device picker for WiFi/MQTT/Internal, so it's free text."},
      {"busType",
       "A read-only echo of the Protocol field above - it stores nothing and changes as soon as Protocol "
       "does."},
      {"zigbee-light",
       "The configured Zigbee RGB light device this lamp controls - picking one resolves its own on/off, "
       "brightness, AND color values together as one already-paired trio (a Zigbee light reports/accepts "
       "all three as one unit, unlike KNX's separate per-channel group addresses below)."},
      {"switch-group-address",
       "The KNX group address this lamp sends its own on/off telegram to, e.g. 1/1/1 - the address the KNX "
       "check reads as the lamp's switching address. This configurator doesn't connect to a live KNX bus - "
       "this field just stores the address for the deployed system to use. Suggests from any imported "
       "Group Addresses too."},
      {"rgbDataType",
       "The KNX datapoint encoding this lamp's own color value uses on the bus - RGB vs RGBW variants, "
       "byte-per-color vs the 3/6-byte DPT-232/251 packed formats, or single-channel White/HSV variants. "
       "Switching to an RGBW-prefixed type reveals the White group/feedback fields below."},
      {"graphicType",
       "Which color picker the deployed client shows for this lamp - a plain Color wheel, or a Color wheel "
       "with HSV sliders beside it. A design choice only; it changes nothing on the bus."},
      {"redAddress", "The KNX group address this lamp sends its own Red channel value to."},
      {"redFeedbackAddress",
       "The KNX group address this lamp listens to for its own current Red channel value."},
      {"greenAddress", "The KNX group address this lamp sends its own Green channel value to."},
      {"greenFeedbackAddress",
       "The KNX group address this lamp listens to for its own current Green channel value."},
      {"blueAddress", "The KNX group address this lamp sends its own Blue channel value to."},
      {"blueFeedbackAddress",
       "The KNX group address this lamp listens to for its own current Blue channel value."},
      {"whiteAddress",
       "The KNX group address this lamp sends its own White channel value to - only shown for an "
       "RGBW-prefixed RGB Data Type."},
      {"whiteFeedbackAddress",
       "The KNX group address this lamp listens to for its own current White channel value - only shown for "
       "an RGBW-prefixed RGB Data Type."},
      {"externalSwitch",
       "When enabled, this lamp's own on/off state is also driven by a separate physical switch outside this "
       "configurator's own control - a real, stored flag with no live bus in this configurator to reflect "
       "it."},
      {"voiceCommandPhrase",
       "The phrase a voice assistant would use to control this lamp (e.g. 'living room lamp'). This "
       "configurator just stores the phrase - voice recognition itself happens elsewhere in the product."},
      {"objectWidth", "This lamp's own on-canvas width, in design pixels."},
      {"objectHeight", "This lamp's own on-canvas height, in design pixels."},
      {"x", "This lamp's own horizontal position on the canvas, in design pixels from the left edge."},
      {"y", "This lamp's own vertical position on the canvas, in design pixels from the top edge."},
      {"scale", kSizeText},
      {"rotation", "Rotates this lamp (and its label) clockwise by this many degrees around its own center."},
      {"mirror", "Flips this lamp's own icon horizontally, vertically, or both."},
      {"imageFitting", "How the On/Off image scales to fill this lamp's own box."},
      {"imageDisplay", kImageDisplayText},
  };
  // Mixes the two sets of constants: the position text with the direction, as for the switch, and
  // the plain font size text, as for the HVAC control. labelRows takes each argument separately,
  // so either can be changed alone.
  static const FieldHelpMap map = sharedhelp::joined(
      {labelRows(
           "The text caption shown below (or hidden by) this lamp on the canvas - purely cosmetic, doesn't "
           "affect its own behavior.",
           kDetailedLabelPositionText, kFontSizeText),
       own});
  return map;
}

// A scene takes its width, height and position texts from the shared plain wordings, where the
// other controls write out their own. Editing those shared constants changes the scene's help
// along with that of any other form using them. The addressing rows follow the protocol:
// groupAddress for KNX, zigbeeDevice with zigbeeValue for Zigbee, and device-id for the rest.
const FieldHelpMap& sceneFieldHelp() {
  // The device-id key has a hyphen, as in the RGB lamp's map, while groupAddress and zigbeeDevice
  // are written as in the switch's. A row for a feedback address is absent, so that key falls
  // through to the form's general text.
  static const FieldHelpMap own = {
      {"onImageLabel",
       "The icon/picture shown while this object's own preview is 'on' - opens the Clipart Gallery to pick "
       "one. Falls back to a generic clapperboard icon until you choose something."},
      {"offImageLabel",
       "The icon/picture shown while this object's own preview is 'off' - same picker as On Image."},
      {"pinProtection",
       "When on, opening this object's control popup asks for a PIN first. This configurator just stores "
       "that setting - the actual prompt and enforcement happen in the deployed client."},
      {"restrictedUserIds", sharedhelp::kObjectUserAccess},
      {"protocol",
       "Which bus or system this scene's address talks to - KNX, Zigbee, WiFi, MQTT or Internal. KNX is the "
       "only protocol with a Group Address field; the others take a Zigbee device or a plain Device ID."},
      {"groupAddress", "The KNX group address this object's own Group Address field reads from/writes to."},
      {"zigbeeDevice",
       "The Zigbee device this scene targets. This configurator doesn't browse a live Zigbee network, so "
       "this is free-text instead of a device picker."},
      {"zigbeeValue",
       "Which attribute/value on that Zigbee device this scene uses (e.g. 'state') - free text, same "
       "reasoning as Zigbee Device."},
      {"device-id",
       "A plain identifier for this object's own Group Address field under the selected non-KNX/non-Zigbee "
       "protocol."},
      {"objectWidth", sharedhelp::kPlainWidth},
      {"objectHeight", sharedhelp::kPlainHeight},
      {"x", sharedhelp::kPlainX},
      {"y", sharedhelp::kPlainY},
      {"scale", kSizeText},
      {"rotation",
       "Rotates this object (and its label) clockwise by this many degrees around its own center."},
      {"mirror", "Flips this object's own icon horizontally, vertically, or both."},
      {"imageFitting", "How the On/Off image scales to fill this object's own box."},
      {"imageDisplay", kImageDisplayText},
  };
  // The scene passes the short wordings, like the HVAC control, ceiling fan and shutter. An edit
  // to kLabelPositionText or kFontSizeText therefore shows up on this form too and should be read
  // with all of them in mind.
  static const FieldHelpMap map = sharedhelp::joined(
      {labelRows(
           "The text caption shown below (or hidden by) this Scene object on the canvas - purely cosmetic, "
           "doesn't affect its own behavior.",
           kLabelPositionText, kFontSizeText),
       own});
  return map;
}

// The view refers to a string literal, so it stays valid after the call. Many texts in the two
// tables contain the same sentence as part of their own literals; they do not use this function,
// and a rewording here does not reach them.
std::string_view clickAnyFieldText() { return "Click any field below to see what it does."; }

// Compares the whole key, with case, against each row in turn and returns the text of the first
// match. For switchFieldHelp() and "usePopup" that is the popup text; "usepopup" or "use" gives an
// empty optional. A missing text is thus an ordinary result and not an error, and the caller has
// to check it before use and choose the form's general text. The returned view points at the text
// itself and not at the map, but the map passed in must be alive during the call.
std::optional<std::string_view> fieldHelp(const FieldHelpMap& map, std::string_view fieldKey) {
  // A linear search from the front. It needs no sorted rows, so they may stand in the order that
  // reads best, and with a few dozen short keys the scan is cheap. Its price is that a duplicate
  // key goes unnoticed: the earlier row hides the later one.
  const auto found =
      std::find_if(map.begin(), map.end(), [&](const auto& row) { return row.first == fieldKey; });
  // Must come before the dereference below, as end() refers to no row. An empty map ends here too,
  // because begin() and end() are then equal.
  if (found == map.end()) return std::nullopt;
  // Hands out the view without copying the text. An optional holding an empty view would differ
  // from no match, so a row with an empty text would count as found and keep a caller from using
  // its general text.
  return found->second;
}

namespace {

// The counterpart of fieldHelp for the two tables, whose rows carry a title and a text instead of
// a single string. It is local to this source file and serves gatewayNodeHelp and objectTypeHelp,
// which differ in what they make of a miss; keeping that decision out of here lets both share the
// search.
std::optional<HelpEntry> find(const HelpTable& table, std::string_view key) {
  // The key is captured by reference, which is fine because the lambda is used up within this
  // call. Equality of the full string is required, so a key that is a mere beginning of a row's
  // key does not match.
  const auto found =
      std::find_if(table.begin(), table.end(), [&](const auto& row) { return row.first == key; });
  if (found == table.end()) return std::nullopt;
  // The entry is returned by value, so the caller can change or keep its copy without touching the
  // shared table.
  return found->second;
}

}  // namespace

// Needs the complete id: "server-interface:rs232" gives the RS232 entry, while "rs232" gives an
// empty optional. Unlike objectTypeHelp it puts nothing in place of a missing row, so a caller
// must handle the empty case, for instance with otherNodeHelp. A new gateway node gets specific
// help by a new row in the table; this function needs no change.
std::optional<HelpEntry> gatewayNodeHelp(std::string_view nodeId) {
  return find(gatewayNodeHelpTable(), nodeId);
}

// Gives an entry for any string. "clock" returns the clock's row; "switch" has no row, so the
// search fails and the switch's entry is returned, which is right for that type. An unknown or
// empty type takes the same path and shows "Switch properties" as well, so a new object type
// without a row gives no error but a wrong title. A caller cannot tell the two cases apart from
// the result; whoever adds a type has to add its row too.
HelpEntry objectTypeHelp(std::string_view type) {
  // value_or needs its argument ready beforehand, so switchObjectHelp() runs on a hit as well and
  // its entry is then dropped. It has no side effects, so this changes nothing in the result.
  return find(objectTypeHelpTable(), type).value_or(switchObjectHelp());
}

}  // namespace orbisane
