/*
 * Builds the editor's table of object types and answers lookups in it. The group functions each
 * append descriptors, chained together from shared property rows, and the order in which they run
 * becomes the order of the table. The table is made once, on the first call of
 * objectTypeDescriptors(), and isn't changed afterwards, so the lookups can hand out pointers into
 * it. A new object's map comes from its descriptor's held rows and then, if the type has one, its
 * completion function; rows that are merely read stay out of that map.
 */
#include <algorithm>
#include <initializer_list>
#include <string>

#include "models/FeedbackStates.h"
#include "models/LightProperties.h"
#include "models/ObjectTypeDescriptor.h"
#include "models/ObjectTypeProperties.h"

namespace orbisane {

namespace {

using C = CommonProperties;
using Group = AddMenuGroup;

// ---- Rows that nothing reads by name -------------------------------------------------------------

AnyProperty text(std::string_view key, std::string_view initial = "") { return TextProperty{key, initial}; }
AnyProperty flag(std::string_view key, bool initial) { return FlagProperty{key, initial}; }
// Whole numbers given here become doubles, so number("modeValueCool", 1) starts at 1.0.
AnyProperty number(std::string_view key, double initial) { return NumberProperty{key, initial}; }

// Text rows that a new object holds empty (mostly group addresses), in the given order.
PropertyTable emptyTexts(std::initializer_list<std::string_view> keys) {
  // The rows follow the order of the keys, and a repeated key isn't filtered out: it would give
  // two rows.
  PropertyTable rows;
  for (std::string_view key : keys) rows.push_back(text(key));
  return rows;
}

// ---- Rows that several types share ---------------------------------------------------------------

// The caption hung under a control, picture or clock, and its protection.
PropertyTable captionRows() {
  // The protection row is left to the callers, because the scene puts its custom font row between
  // these rows and the protection.
  return {CaptionProperties::showLabel, CaptionProperties::labelOffsetY, CaptionProperties::fontSize,
          C::textColor, C::fontFamily};
}
// Protection comes after the five caption rows. Row order matters here, since a descriptor's table
// is kept in key order.
PropertyTable protectedCaptionRows() { return captionRows() + PropertyTable{C::pinProtection}; }

// How a control's content is turned, mirrored and fitted, and which image it shows.
PropertyTable frameRows() {
  // The picture and the state action list the first three rows themselves, as they don't hold the
  // image display row.
  return {C::rotation, C::mirror, C::imageFitting, ControlProperties::imageDisplay};
}

// What a control holds only once its form wrote it: the image slots, the access list and the devices
// of the protocols.
PropertyTable controlFormRows() {
  using D = DeviceFormProperties;
  // control() passes these rows to reading(), not holding(), so newObjectProperties() leaves them
  // out. Moving one to the held rows would put its key into every new control of that type.
  return {ControlProperties::offImageAssetPath,
          ControlProperties::onImageAssetPath,
          D::onImageLabel,
          D::offImageLabel,
          D::dimImageLabel,
          D::dimImageAssetPath,
          D::restrictedUserIds,
          D::zigbeeDevice,
          D::zigbeeValue,
          D::hueDevice,
          D::lutronDevice,
          D::fieldBindings,
          D::deviceId};
}

// Each call makes a fresh table, which a panel can extend with + without affecting the other
// panels.
PropertyTable dashboardRows() { return {C::internalProtocol, DashboardPanelProperties::textColor}; }

// A control starts at 56 by 56 and can't be resized on the canvas, since the resize rule keeps its
// default. The group comes with the menu entry, which is how the scene can be a control in another
// group. The result is a temporary, so callers can go on chaining, for example with inspectedAs().
ObjectTypeDescriptor control(std::string_view id, std::string_view label, AddMenuEntry menu,
                             PropertyTable properties) {
  // The building methods can be called only on temporaries, and each moves the descriptor on into
  // its result. The chain therefore has to start from the call itself and not from a named
  // variable.
  return objectType(id, label)
      .offeredAs(menu)
      .sized(56, 56)
      .holding(std::move(properties))
      .reading(controlFormRows());
}

// A dashboard panel: as large as the page.
ObjectTypeDescriptor dashboard(std::string_view id, std::string_view label,
                               PropertyTable properties = dashboardRows(), PropertyTable alsoRead = {}) {
  // Without sized(), the size stays unset, which stands for the page's size. No menu entry is set
  // either: a panel that doesn't chain offeredAs() is in the table but in no menu.
  return objectType(id, label).holding(std::move(properties)).reading(std::move(alsoRead));
}

// ---- The state action's feedback states ----------------------------------------------------------

Json feedbackState(std::int64_t time, int number) {
  using F = FeedbackStateProperties;
  // The default map is built on the first call and then only copied, so what is written into one
  // state can't leak into the next.
  static const Json base = newPropertyMap(feedback_states::stateProperties());
  const std::string n = std::to_string(number);
  Json state = base;
  // With time 1700000000000000 and number 1, the id is "feedback-1700000000000000-1". The number
  // sets the two states of one object apart, the time those of different objects.
  state[std::string(F::id.key())] = "feedback-" + std::to_string(time) + "-" + n;
  state[std::string(F::name.key())] = "State " + n;
  // The threshold is stored as a number, while the text below holds the same digit as a string:
  // state 1 gets 1 and "1".
  state[std::string(F::threshold.key())] = number;
  state[std::string(F::text.key())] = n;
  return state;
}

// Two feedback states, "feedback-<time>-0" and "feedback-<time>-1"; the first is also the previewed one.
Json withFeedbackStates(Json map, std::int64_t time) {
  using S = StateActionProperties;
  // The first state is made once and used twice, so that the previewed id is the very id that
  // stands in the list.
  const Json first = feedbackState(time, 0);
  // The id is read back from the state instead of being put together again, so a change of the
  // id's format in feedbackState() needs no change here.
  map[std::string(S::previewStateId.key())] = first.at(std::string(FeedbackStateProperties::id.key()));
  // This replaces the default that the property table gave the key. State 0 comes first, then
  // state 1, matching their thresholds.
  map[std::string(S::feedbackStates.key())] = Json::array({first, feedbackState(time, 1)});
  return map;
}

// ---- The types, group by group of the add menus --------------------------------------------------
// Menu entries that show the same picture share a glyph (bolt, outlined bulb, sun); every other entry
// has a glyph of its own.

void addControls(std::vector<ObjectTypeDescriptor>& types) {
  // The label is left empty, so the menu shows the type's own label, and hidden stays false.
  const auto menu = [](std::string_view glyph) { return AddMenuEntry{Group::Controls, glyph}; };
  using L = RgbLampProperties;
  // switchObjectType() looks up this id and dereferences the result without a check, so the
  // descriptor must stay in the table under exactly this text.
  types.push_back(control("switch", "Switch", menu("bolt"),
                          PropertyTable{C::knxProtocol, C::groupAddress, SwitchProperties::switchingType,
                                        C::feedbackAddress, SwitchProperties::usePopup} +
                              protectedCaptionRows() +
                              PropertyTable{SwitchProperties::timeSchedule, C::voiceCommandPhrase} +
                              frameRows())
                      .inspectedAs({"Switch", "bolt", "SwitchPropertiesForm", "switch-properties-"}));
  // The form key prefix is written out and not derived from the type id: here it is
  // "dimmer-properties-" for "dimmer-light". Renaming one doesn't rename the other.
  types.push_back(
      control("dimmer-light", "Dimmer Light", menu("lightbulb_outline"),
              PropertyTable{C::knxProtocol, C::groupAddress, DimmerLightProperties::usePopup,
                            C::feedbackAddress, DimmerLightProperties::dimmingControlAddress, C::valueAddress,
                            C::valueFeedbackAddress, DimmerLightProperties::displayValue} +
                  protectedCaptionRows() + PropertyTable{C::voiceCommandPhrase} + frameRows())
          .inspectedAs({"Dimmer light", "lightbulb", "DimmerLightPropertiesForm", "dimmer-properties-"}));
  // Each of the four colour channels has an address row followed by its feedback row. Unlike the
  // switch and the dimmer, the lamp holds no common feedback address row.
  types.push_back(
      control("rgb-lamp", "RGB Lamp", menu("lightbulb_outline"),
              PropertyTable{C::knxProtocol, C::groupAddress, L::knxDataType, L::graphicType, L::rgbType,
                            L::rgbDataType, L::redAddress, L::redFeedbackAddress, L::greenAddress,
                            L::greenFeedbackAddress, L::blueAddress, L::blueFeedbackAddress, L::whiteAddress,
                            L::whiteFeedbackAddress, L::externalSwitch} +
                  protectedCaptionRows() + PropertyTable{C::voiceCommandPhrase} + frameRows())
          .inspectedAs({"RGB lamp", "lightbulb", "RgbLampPropertiesForm", "rgb-lamp-properties-"}));
  // The mode values run from 0 to 4 and the fan values from 0 to 3. They are two separate series
  // of defaults under separate keys, so the same number in both is no clash. This type holds no
  // voice command row, unlike the switch, the dimmer, the lamp and the fan.
  types.push_back(control("hvac", "HVAC", menu("thermostat"),
                          PropertyTable{C::knxProtocol,
                                        C::groupAddress,
                                        C::feedbackAddress,
                                        text("actualTempFeedbackAddress"),
                                        text("setpointAddress"),
                                        text("setpointFeedbackAddress"),
                                        number("hvacSetpointOffset", 0),
                                        text("modeAddress"),
                                        text("modeFeedbackAddress"),
                                        number("modeValueAuto", 0),
                                        number("modeValueCool", 1),
                                        number("modeValueHeat", 2),
                                        number("modeValueDry", 3),
                                        number("modeValueFan", 4),
                                        text("fanSpeedAddress"),
                                        text("fanSpeedFeedbackAddress"),
                                        number("fanValueAuto", 0),
                                        number("fanValueMin", 1),
                                        number("fanValueMiddle", 2),
                                        number("fanValueMax", 3),
                                        flag("hvacEnabled", true),
                                        number("hvacHysteresis", 0.5),
                                        text("onSetpointReachedAction", "switch-off")} +
                              protectedCaptionRows() + frameRows())
                      .inspectedAs({"HVAC", "thermostat", "HvacPropertiesForm", "hvac-properties-"}));
  // emptyTexts() puts its three rows between the value feedback address and the caption, in the
  // order written here.
  types.push_back(
      control("ceiling-fan", "Ceiling Fan", menu("air"),
              PropertyTable{C::knxProtocol, text("fanControllerType", "four-speed"), C::groupAddress,
                            C::feedbackAddress, C::valueAddress, C::valueFeedbackAddress} +
                  emptyTexts({"statusIndicationAddress", "valueReceivedAddress", "convertedSpeedAddress"}) +
                  protectedCaptionRows() + PropertyTable{C::voiceCommandPhrase} + frameRows())
          .inspectedAs({"Ceiling fan", "air", "CeilingFanPropertiesForm", "ceiling-fan-properties-"}));
  // The stop address is a row of its own, empty at first, beside the common group and value
  // addresses. As with the HVAC, there is no voice command row.
  types.push_back(
      control("roller-shutter", "Roller Shutter", menu("blinds"),
              PropertyTable{C::knxProtocol, C::groupAddress, text("shutterVisualType", "roller"),
                            text("shutterStopAddress"), C::valueAddress, C::valueFeedbackAddress} +
                  protectedCaptionRows() + frameRows())
          .inspectedAs(
              {"Roller shutter", "blinds", "RollerShutterPropertiesForm", "roller-shutter-properties-"}));
  using G = GateProperties;
  // The gate doesn't go through control(): it has its own size and its own caption rows, and of
  // the form-written rows it reads just its two image paths.
  types.push_back(
      objectType("gate", "Gate")
          .offeredAs(menu("sensor_door"))
          .sized(300, 120)
          .holding({C::internalProtocol, G::gateId, G::style, G::showLabel, G::showState, G::showCountdown,
                    G::showButtons, G::fontSize, C::textColor, C::fontFamily})
          .reading({G::onImageAssetPath, G::offImageAssetPath})
          .inspectedAs({"Gate", "sensor_door", "GateObjectPropertiesForm", "gate-object-properties-"}));
  using E = EventActionsProperties;
  // The type id and the label differ here. Objects are matched by "event-actions"; "Action
  // Switches" is display text.
  types.push_back(objectType("event-actions", "Action Switches")
                      .offeredAs(menu("toggle_on"))
                      .sized(320, 220)
                      .holding({C::internalProtocol, E::eventActionIds, E::showTime, E::showLabel,
                                E::fontSize, C::textColor, C::fontFamily})
                      .inspectedAs({"Action Switches", "toggle_on", "EventActionsPropertiesForm",
                                    "event-actions-properties-"}));
}

// This function, addPanels and addStatus fill one menu group between them, so their order in
// makeDescriptors() is also the order within that group.
void addValues(std::vector<ObjectTypeDescriptor>& types) {
  const auto menu = [](std::string_view glyph) { return AddMenuEntry{Group::ValuesAndPanels, glyph}; };
  using A = AnalogValueProperties;
  using T = TextValueProperties;
  // The defaults give a range of 0 to 100 with a factor of 1, and sending is off until it is
  // turned on.
  types.push_back(
      objectType("analog-value", "Analog Value")
          .offeredAs(menu("speed"))
          .sized(96, 32)
          .holding({C::valueAddress, C::knxProtocol, C::knxDataSource,
                    text("knxDataType", "1 byte (unsigned) - DPT 5"), flag("sendValue", false),
                    number("minValue", 0), number("maxValue", 100), number("factor", 1), A::displayValue,
                    A::unitOfMeasure, A::decimalDigits, A::sign, T::valueTextAlignment, A::fontSize,
                    C::textColor, C::fontFamily})
          .inspectedAs({"Analog value", "speed", "AnalogValuePropertiesForm", "analog-value-properties-"}));
  // The tree icon differs from the menu glyph here. The two are independent fields, so changing
  // one leaves the other as it is.
  types.push_back(
      objectType("system-text", "System Text")
          .offeredAs(menu("calendar_month"))
          .sized(240, 32)
          .holding({text("systemObjectSourceId"), text("systemObjectDisplayMode", "custom"),
                    SystemTextProperties::extraText, T::valueTextAlignment, SystemTextProperties::fontSize,
                    C::textColor, C::fontFamily, number("displayValue", 0)})
          .inspectedAs({"System text", "extension", "SystemTextPropertiesForm", "system-text-properties-"}));
  using Gr = GraphProperties;
  // Without resizedOnCanvas(), a graph starts at 640 by 360 and is resized only from its form.
  types.push_back(objectType("graph", "Graph")
                      .offeredAs(menu("bar_chart"))
                      .sized(640, 360)
                      .holding({C::internalProtocol, Gr::xAxisLabel, Gr::yAxisLabel, Gr::showLegend,
                                Gr::series, Gr::defaultView, Gr::hidden})
                      .inspectedAs({"Graph", "bar_chart", "GraphPropertiesForm", "graph-properties-"}));
  using Cl = ClockProperties;
  // The lists are wrapped in PropertyTable because a bare brace list can't be an operand of +.
  types.push_back(objectType("clock", "Clock")
                      .offeredAs(menu("schedule"))
                      .sized(240, 240)
                      .holding(PropertyTable{C::internalProtocol} + protectedCaptionRows() +
                               PropertyTable{Cl::dialColor, Cl::circleColor, Cl::secondHandColor,
                                             Cl::secondHandThickness, Cl::secondHandRoundCap} +
                               frameRows())
                      .inspectedAs({"Clock", "schedule", "ClockPropertiesForm", "clock-properties-"}));
}

void addPanels(std::vector<ObjectTypeDescriptor>& types) {
  // The optional label is for types whose menu text must differ from the label that a new object
  // gets.
  const auto menu = [](std::string_view glyph, std::string_view label = {}) {
    return AddMenuEntry{Group::ValuesAndPanels, glyph, label};
  };
  using D = DashboardPanelProperties;
  using P = PowerFlowProperties;
  // With no table passed, dashboard() falls back on the two common dashboard rows.
  types.push_back(dashboard("irrigation-panel", "Watering Panel")
                      .offeredAs(menu("water_drop"))
                      .inspectedAs({"Watering panel", "water_drop", "WateringPanelPropertiesForm",
                                    "watering-panel-properties-"}));
  // This panel has a fixed starting size and its own text colour default, so it is built without
  // dashboard() and dashboardRows().
  types.push_back(objectType("power-flow-panel", "Power Flow Panel")
                      .offeredAs(menu("show_chart"))
                      .sized(360, 480)
                      .holding({C::internalProtocol, text("textColor", "236,242,246"), P::view,
                                P::productionPower, P::consumingPower, P::fromGridPower, P::toGridPower})
                      .inspectedAs({"Power flow panel", "show_chart", "PowerFlowPanelPropertiesForm",
                                    "power-flow-panel-properties-"}));
  // The common rows are passed explicitly because the rows to be read come after them in the
  // parameter list. A new panel's map therefore has no key for additional units until something
  // writes one.
  types.push_back(dashboard("ac-panel", "AC Panel", dashboardRows(), {D::additionalUnits})
                      .offeredAs(menu("ac_unit"))
                      .inspectedAs({"AC panel", "ac_unit", "AcPanelPropertiesForm", "ac-panel-properties-"}));
  // The capacity and the field bindings are held rows, so a new generator panel has both keys with
  // their defaults from the start.
  types.push_back(dashboard("generator-panel", "Generator Panel",
                            dashboardRows() + PropertyTable{D::generatorCapacityKw, D::fieldBindings})
                      .offeredAs(menu("bolt"))
                      .inspectedAs({"Generator panel", "bolt", "GeneratorPanelPropertiesForm",
                                    "generator-panel-properties-"}));
  // No menu offers this type, yet findObjectTypeDescriptor() finds it, so an object that already
  // has it still gets its tree row and form. The form is shared with the UPS, solar and grid meter
  // panels; the key prefix is its own.
  types.push_back(dashboard("genset-panel", "Genset Panel")
                      .inspectedAs({"Genset panel", "electrical_services", "VisualPanelPropertiesForm",
                                    "genset-panel-properties-"}));
  // This type and "ups-panel" have the same label. Only this one is offered in the menus, so the
  // text isn't ambiguous there.
  types.push_back(dashboard("ups-generic-panel", "UPS Panel",
                            dashboardRows() + PropertyTable{D::upsPhaseType, D::fieldBindings})
                      .offeredAs(menu("battery_charging_full"))
                      .inspectedAs({"UPS panel", "battery_charging_full", "UpsGenericPanelPropertiesForm",
                                    "ups-generic-panel-properties-"}));
  // Like the genset panel, this type is known to the lookups but has no menu entry.
  types.push_back(dashboard("ups-panel", "UPS Panel", dashboardRows(), {D::customFields})
                      .inspectedAs({"UPS panel", "battery_charging_full", "VisualPanelPropertiesForm",
                                    "ups-panel-properties-"}));
  types.push_back(
      dashboard("solar-panel", "Solar Panel", dashboardRows(), {D::customFields})
          .offeredAs(menu("wb_sunny"))
          .inspectedAs({"Solar panel", "wb_sunny", "VisualPanelPropertiesForm", "solar-panel-properties-"}));
  // The type label equals that of "solar-panel", and both are offered, so the menu entry needs a
  // label of its own. A new object is still labelled "Solar Panel".
  types.push_back(dashboard("solar-generic-panel", "Solar Panel",
                            dashboardRows() + PropertyTable{D::solarCapacityKw, D::fieldBindings},
                            {D::panelDescription})
                      .offeredAs(menu("wb_sunny", "Solar Panel (Generic)"))
                      .inspectedAs({"Solar panel (generic)", "wb_sunny", "SolarGenericPanelPropertiesForm",
                                    "solar-generic-panel-properties-"}));
  // The entry is written out because the menu helper can't set the hidden flag. In contrast to a
  // type with no entry, this one has a group and a glyph, and only the flag keeps it out of the
  // menus.
  types.push_back(
      objectType("energy-meter", "Energy Meter")
          .offeredAs(AddMenuEntry{Group::ValuesAndPanels, "bolt", {}, true})
          .sized(1180, 900)
          .holding(dashboardRows() + PropertyTable{D::meterDescription, D::fieldBindings,
                                                   JsonProperty::map("energyHistorySource")})
          .reading({D::meterPhaseType})
          .inspectedAs({"Energy meter", "bolt", "EnergyMeterPropertiesForm", "energy-meter-properties-"}));
  // Custom fields are read but not held, as in the solar and UPS panels that share this form.
  types.push_back(dashboard("grid-meter-panel", "Grid Meter", dashboardRows(), {D::customFields})
                      .offeredAs(menu("electric_meter"))
                      .inspectedAs({"Grid meter", "electric_meter", "VisualPanelPropertiesForm",
                                    "grid-meter-panel-properties-"}));
}

void addStatus(std::vector<ObjectTypeDescriptor>& types) {
  const auto menu = [](std::string_view glyph, std::string_view label = {}) {
    return AddMenuEntry{Group::ValuesAndPanels, glyph, label};
  };
  using F = EnergyFlowProperties;
  // The menu says "Energy Flow Line" while a new object is labelled "Energy Flow". It starts at
  // 220 by 44 and can be dragged down to 24 by 12.
  types.push_back(
      objectType("energy-flow-line", "Energy Flow")
          .offeredAs(menu("timeline", "Energy Flow Line"))
          .sized(220, 44)
          .resizedOnCanvas(24, 12)
          .holding({C::knxProtocol, C::knxDataSource, text("knxDataType", "4 bytes floating point - DPT 14"),
                    C::valueAddress, C::groupAddress, F::displayValue, F::color, F::idleColor, F::thickness,
                    F::speed, F::threshold, flag("energyFlowReverse", false), F::direction, F::bendPercent,
                    F::cornerRadius, F::shape, F::orientation, text("labelPosition", "Disabled")})
          .reading({F::style})
          .inspectedAs({"Energy flow line", "timeline", "EnergyFlowLinePropertiesForm",
                        "energy-flow-line-properties-"}));
  using W = WeatherProperties;
  types.push_back(objectType("weather", "Weather")
                      .offeredAs(menu("wb_cloudy"))
                      .sized(220, 110)
                      .holding({C::internalProtocol, W::showLabel, W::unit, W::showDetails})
                      .inspectedAs({"Weather", "cloud", "WeatherPropertiesForm", "weather-properties-"}));
  using S = NetworkStatusProperties;
  // This type and the network tree share a form and a key prefix. The object id added to the
  // prefix is what tells their keys apart.
  types.push_back(objectType("network-status", "Network Status")
                      .offeredAs(menu("wifi"))
                      .sized(360, 32)
                      .holding({C::internalProtocol, S::showLabel, S::showDot, S::colorText,
                                S::valueTextAlignment, S::fontSize, C::textColor, C::fontFamily})
                      .inspectedAs({"Network status", "network_check", "NetworkObjectPropertiesForm",
                                    "network-object-properties-"}));
  using N = NetworkTreeProperties;
  // The log row is a flag that starts switched on, and the menu text "Network Tree" is longer than
  // the new object's label "Network".
  types.push_back(
      objectType("network-tree", "Network")
          .offeredAs(menu("lan", "Network Tree"))
          .sized(480, 360)
          .holding({C::internalProtocol, N::showLabel, flag("networkShowLog", true), N::fontSize,
                    C::textColor, C::fontFamily})
          .inspectedAs({"Network tree", "lan", "NetworkObjectPropertiesForm", "network-object-properties-"}));
}

void addCommunication(std::vector<ObjectTypeDescriptor>& types) {
  const auto menu = [](std::string_view glyph) { return AddMenuEntry{Group::CommunicationAndMedia, glyph}; };
  // All three flags start switched on, while the snapshot camera id starts empty.
  types.push_back(
      objectType("intercom", "Intercom")
          .offeredAs(menu("doorbell"))
          .sized(210, 96)
          .holding({C::internalProtocol, flag("systemSipGateway", true), IntercomProperties::deviceId,
                    flag("intercomShowUi", true), flag("intercomMissedCallSnapshotsEnabled", true),
                    text("intercomSnapshotCameraId")})
          .inspectedAs({"Intercom", "call", "IntercomPropertiesForm", "intercom-properties-"}));
  // The two ports are texts.
  types.push_back(
      objectType("camera", "Camera")
          .offeredAs(menu("videocam"))
          .sized(360, 230)
          .resizedOnCanvas(160, 80)
          .holding({C::internalProtocol, text("cameraType", "generic"), flag("cameraUseRtsp", true),
                    text("cameraStreamTransport", "rtsp-tcp"), text("cameraAudioMode", "Disabled"),
                    text("cameraImagePath", "Streaming/Channels/101"), text("cameraExternalAddress"),
                    text("cameraExternalPort", "81"), CameraProperties::useLocalConnection,
                    text("cameraLocalAddress"), text("cameraLocalPort", "554"),
                    text("cameraUsername", "admin"), text("cameraPassword"),
                    text("cameraImageDimension", "640 x 480"), text("cameraAddTimestamp", "Advanced"),
                    flag("cameraViewInPortrait", true)})
          .inspectedAs({"Camera", "videocam", "CameraPropertiesForm", "camera-properties-"}));
  // The minimum of 160 by 80 is the same as the camera's.
  types.push_back(
      objectType("web-browser", "Web Browser")
          .offeredAs(menu("language"))
          .sized(480, 320)
          .resizedOnCanvas(160, 80)
          .holding({C::internalProtocol, WebBrowserProperties::url})
          .inspectedAs({"Web Browser", "language", "WebBrowserPropertiesForm", "web-browser-properties-"}));
  // The scene gets the size and the form-written rows of a control although it stands in the
  // communication group. The data type row is made on the spot because its key has a different
  // default in each type that holds it: "1 Bit" here, a DPT 5 text for the analog value.
  types.push_back(control("scene", "Scene", menu("auto_awesome"),
                          PropertyTable{C::knxProtocol, text("knxDataType", "1 Bit"), C::groupAddress} +
                              captionRows() + PropertyTable{C::customFont, C::pinProtection} + frameRows())
                      .inspectedAs({"Scene", "filter", "ScenePropertiesForm", "scene-properties-"}));
}

void addActions(std::vector<ObjectTypeDescriptor>& types) {
  const auto menu = [](std::string_view glyph) { return AddMenuEntry{Group::Actions, glyph}; };
  using B = ActionButtonProperties;
  // An object with the type text "generic-command" is shown with this descriptor by
  // findInspectedType(), whereas findObjectTypeDescriptor() returns nullptr for that text.
  types.push_back(
      objectType("action-button", "Action Button")
          .offeredAs(menu("touch_app"))
          .sized(56, 56)
          .holding({C::internalProtocol, text("systemCommandCategory", "ui"),
                    text("systemCommandId", "change-ui-page-all"), JsonProperty::map("commandParameters"),
                    B::displayType, C::customFont, C::textColor, B::extraText, B::fontSize, C::fontFamily})
          .reading({B::customImageAssetPath})
          .inspectedAs(
              {"Action button", "smart_button", "ActionButtonPropertiesForm", "action-button-properties-"})
          .alsoFor({"generic-command"}));
  using S = StateActionProperties;
  // The preview id and the feedback states are ordinary held rows first; withFeedbackStates() then
  // overwrites both with values made for the one object. This is the only type with a completion
  // function, so elsewhere the creation time has no effect on the map.
  types.push_back(
      objectType("state-action", "State Action")
          .offeredAs(menu("change_circle"))
          .sized(96, 64)
          .holding({S::stateActionType, C::knxDataSource, text("knxDataType", "1 bit boolean - DPT 1"),
                    C::valueAddress, number("displayValue", 0), C::showLabel, S::fontSize, C::textColor,
                    C::fontFamily, C::rotation, C::mirror, C::imageFitting, S::previewStateId,
                    S::imageDisplayState, S::feedbackStates})
          .reading({S::labelPosition, CaptionProperties::labelOffsetY, S::valueTextAlignment})
          .completedBy(withFeedbackStates)
          .inspectedAs({"State Action", "rule", "StateActionPropertiesForm", "state-action-properties-"}));
}

void addLayout(std::vector<ObjectTypeDescriptor>& types) {
  const auto menu = [](std::string_view glyph, std::string_view label = {}) {
    return AddMenuEntry{Group::Layout, glyph, label};
  };
  // The empty label means that a new picture carries no label text. The menu label is required for
  // that reason: without it addMenuLabel() would return an empty string.
  types.push_back(
      objectType("picture", "")
          .offeredAs(menu("image", "Picture"))
          .sized(160, 120)
          .holding(protectedCaptionRows() + PropertyTable{C::rotation, C::mirror, C::imageFitting})
          .reading({PictureProperties::customImageAssetPath})
          .inspectedAs({"Picture", "image", "PicturePropertiesForm", "picture-properties-"}));
  types.push_back(objectType("static-text", "Static Text")
                      .offeredAs(menu("text_fields"))
                      .sized(100, 30)
                      .holding({StaticTextProperties::fontSize, C::textColor, C::fontFamily, C::pinProtection,
                                TextValueProperties::valueTextAlignment})
                      .inspectedAs({"Static text", "text_fields", "StaticTextPropertiesForm",
                                    "static-text-properties-"}));
  using Sh = ShapeProperties;
  // A shape can be dragged down to 16 by 16, well below the 40 by 40 that the resize rule has as
  // its default minimum.
  types.push_back(objectType("shape", "Shape")
                      .offeredAs(menu("category"))
                      .sized(240, 80)
                      .resizedOnCanvas(16, 16)
                      .holding({Sh::fillColor, Sh::fillOpacity, Sh::borderColor, Sh::borderWidth})
                      .inspectedAs({"Shape", "extension", "ShapePropertiesForm", "shape-properties-"}));
  // The minimum height of 2 has to be given, as the default minimum of 40 would be more than the
  // line's own starting height of 6.
  types.push_back(objectType("line", "Line")
                      .offeredAs(menu("horizontal_rule"))
                      .sized(160, 6)
                      .resizedOnCanvas(16, 2)
                      .holding({LineProperties::color, LineProperties::opacity})
                      .inspectedAs({"Line", "extension", "LinePropertiesForm", "line-properties-"}));
}

// Ids must be unique across all the group functions: the lookups return the first match, so a
// second descriptor with the same id would never be found.
std::vector<ObjectTypeDescriptor> makeDescriptors() {
  std::vector<ObjectTypeDescriptor> types;
  // The functions run in the order of kAddMenuGroups, with the three for values and panels side by
  // side. They must all have the same signature, or the type of the list can't be deduced.
  for (auto add : {addControls, addValues, addPanels, addStatus, addCommunication, addActions, addLayout}) {
    add(types);
  }
  return types;
}

}  // namespace

std::string_view addMenuGroupLabel(AddMenuGroup group) {
  // There is no default case, so a compiler that warns about unhandled enumerators can point here
  // when a group is added.
  switch (group) {
    case AddMenuGroup::Controls: return "Controls";
    case AddMenuGroup::ValuesAndPanels: return "Values & Panels";
    case AddMenuGroup::CommunicationAndMedia: return "Communication & Media";
    case AddMenuGroup::Actions: return "Actions";
    case AddMenuGroup::Layout: return "Layout";
  }
  // Reached only for a value that is none of the enumerators; the label is then empty.
  return {};
}

const std::vector<ObjectTypeDescriptor>& objectTypeDescriptors() {
  // The first call builds the table, and the language makes sure that concurrent first calls build
  // it just once. As the vector is const, its elements don't move, and pointers to them stay valid
  // until the program's static objects are destroyed.
  static const std::vector<ObjectTypeDescriptor> types = makeDescriptors();
  return types;
}

const ObjectTypeDescriptor* findObjectTypeDescriptor(std::string_view id) {
  const std::vector<ObjectTypeDescriptor>& types = objectTypeDescriptors();
  // The comparison is exact and case-sensitive: "switch" is found, "Switch" is not.
  const auto found = std::find_if(types.begin(), types.end(),
                                  [&](const ObjectTypeDescriptor& type) { return type.id == id; });
  // The result points into the shared table, so the caller must not delete it.
  return found == types.end() ? nullptr : &*found;
}

const ObjectTypeDescriptor* findInspectedType(std::string_view type) {
  // The type's own id wins over the older texts, so a text that is both an id and listed under
  // another type gives the descriptor with that id.
  if (const ObjectTypeDescriptor* own = findObjectTypeDescriptor(type)) return own;
  const std::vector<ObjectTypeDescriptor>& types = objectTypeDescriptors();
  // For "generic-command" the first lookup fails and this scan stops at the action button, whose
  // list holds that text. Most types have an empty list and are passed over.
  const auto found = std::find_if(types.begin(), types.end(), [&](const ObjectTypeDescriptor& described) {
    const auto& older = described.inspectedAlsoFor;
    return std::find(older.begin(), older.end(), type) != older.end();
  });
  return found == types.end() ? nullptr : &*found;
}

const ObjectTypeDescriptor& switchObjectType() {
  // The lookup runs once and the reference is kept. It relies on addControls() having added a
  // descriptor with this id, since a null result is not handled.
  static const ObjectTypeDescriptor& type = *findObjectTypeDescriptor("switch");
  return type;
}

std::string_view addMenuLabel(const ObjectTypeDescriptor& type) {
  // Three cases: the genset panel has no entry and gives its type label, the switch has an entry
  // without a label and also gives its type label, and the picture gives the entry's "Picture".
  // The menu is tested first because reading the label of an unset entry isn't allowed.
  return type.menu && !type.menu->label.empty() ? type.menu->label : type.label;
}

Json newObjectProperties(const ObjectTypeDescriptor& type, std::int64_t nowMicroseconds) {
  // Only the held rows go in. The rows in alsoRead are left out, so their keys are absent from a
  // new object.
  Json map = newPropertyMap(type.properties);
  // The completion runs last, because it replaces defaults that the table has just set; the map it
  // returns is the result.
  return type.completeNewMap ? type.completeNewMap(std::move(map), nowMicroseconds) : map;
}

}  // namespace orbisane
