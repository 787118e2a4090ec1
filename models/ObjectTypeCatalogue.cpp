#include "models/ObjectTypeCatalogue.h"

#include <algorithm>

namespace orbisane {

namespace {

// Each map in the key order of the project file. Whole numbers are integers, the others reals.

Json switchMap() {
  return {{"protocol", "KNX"},
          {"groupAddress", ""},
          {"switchingType", "on-off-normal-open"},
          {"feedbackAddress", ""},
          {"usePopup", false},
          {"showLabel", true},
          {"labelOffsetY", 0},
          {"fontSize", 12},
          {"textColor", "255,255,255"},
          {"fontFamily", "Arial Regular"},
          {"pinProtection", false},
          {"timeSchedule", false},
          {"voiceCommandPhrase", ""},
          {"rotation", 0},
          {"mirror", "None"},
          {"imageFitting", "Contain"},
          {"imageDisplay", "Off image"}};
}

Json dimmerMap() {
  return {{"protocol", "KNX"},
          {"groupAddress", ""},
          {"usePopup", true},
          {"feedbackAddress", ""},
          {"dimmingControlAddress", ""},
          {"valueAddress", ""},
          {"valueFeedbackAddress", ""},
          {"displayValue", 100},
          {"showLabel", true},
          {"labelOffsetY", 0},
          {"fontSize", 12},
          {"textColor", "255,255,255"},
          {"fontFamily", "Arial Regular"},
          {"pinProtection", false},
          {"voiceCommandPhrase", ""},
          {"rotation", 0},
          {"mirror", "None"},
          {"imageFitting", "Contain"},
          {"imageDisplay", "Off image"}};
}

Json rgbLampMap() {
  return {{"protocol", "KNX"},
          {"groupAddress", ""},
          {"knxDataType", "1 byte (unsigned) - DPT 5"},
          {"graphicType", "Color wheel (HSV)"},
          {"rgbType", "RGBW"},
          {"rgbDataType", "RGBW 1 byte per color"},
          {"redAddress", ""},
          {"redFeedbackAddress", ""},
          {"greenAddress", ""},
          {"greenFeedbackAddress", ""},
          {"blueAddress", ""},
          {"blueFeedbackAddress", ""},
          {"whiteAddress", ""},
          {"whiteFeedbackAddress", ""},
          {"externalSwitch", false},
          {"showLabel", true},
          {"labelOffsetY", 0},
          {"fontSize", 12},
          {"textColor", "255,255,255"},
          {"fontFamily", "Arial Regular"},
          {"pinProtection", false},
          {"voiceCommandPhrase", ""},
          {"rotation", 0},
          {"mirror", "None"},
          {"imageFitting", "Contain"},
          {"imageDisplay", "Off image"}};
}

Json hvacMap() {
  return {{"protocol", "KNX"},
          {"groupAddress", ""},
          {"feedbackAddress", ""},
          {"actualTempFeedbackAddress", ""},
          {"setpointAddress", ""},
          {"setpointFeedbackAddress", ""},
          {"hvacSetpointOffset", 0},
          {"modeAddress", ""},
          {"modeFeedbackAddress", ""},
          {"modeValueAuto", 0},
          {"modeValueCool", 1},
          {"modeValueHeat", 2},
          {"modeValueDry", 3},
          {"modeValueFan", 4},
          {"fanSpeedAddress", ""},
          {"fanSpeedFeedbackAddress", ""},
          {"fanValueAuto", 0},
          {"fanValueMin", 1},
          {"fanValueMiddle", 2},
          {"fanValueMax", 3},
          {"hvacEnabled", true},
          {"hvacHysteresis", 0.5},
          {"onSetpointReachedAction", "switch-off"},
          {"showLabel", true},
          {"labelOffsetY", 0},
          {"fontSize", 12},
          {"textColor", "255,255,255"},
          {"fontFamily", "Arial Regular"},
          {"pinProtection", false},
          {"rotation", 0},
          {"mirror", "None"},
          {"imageFitting", "Contain"},
          {"imageDisplay", "Off image"}};
}

Json ceilingFanMap() {
  return {{"protocol", "KNX"},
          {"fanControllerType", "four-speed"},
          {"groupAddress", ""},
          {"feedbackAddress", ""},
          {"valueAddress", ""},
          {"valueFeedbackAddress", ""},
          {"statusIndicationAddress", ""},
          {"valueReceivedAddress", ""},
          {"convertedSpeedAddress", ""},
          {"showLabel", true},
          {"labelOffsetY", 0},
          {"fontSize", 12},
          {"textColor", "255,255,255"},
          {"fontFamily", "Arial Regular"},
          {"pinProtection", false},
          {"voiceCommandPhrase", ""},
          {"rotation", 0},
          {"mirror", "None"},
          {"imageFitting", "Contain"},
          {"imageDisplay", "Off image"}};
}

Json rollerShutterMap() {
  return {{"protocol", "KNX"},
          {"groupAddress", ""},
          {"shutterVisualType", "roller"},
          {"shutterStopAddress", ""},
          {"valueAddress", ""},
          {"valueFeedbackAddress", ""},
          {"showLabel", true},
          {"labelOffsetY", 0},
          {"fontSize", 12},
          {"textColor", "255,255,255"},
          {"fontFamily", "Arial Regular"},
          {"pinProtection", false},
          {"rotation", 0},
          {"mirror", "None"},
          {"imageFitting", "Contain"},
          {"imageDisplay", "Off image"}};
}

Json sceneMap() {
  return {{"protocol", "KNX"},
          {"knxDataType", "1 Bit"},
          {"groupAddress", ""},
          {"showLabel", true},
          {"labelOffsetY", 0},
          {"fontSize", 12},
          {"textColor", "255,255,255"},
          {"fontFamily", "Arial Regular"},
          {"customFont", false},
          {"pinProtection", false},
          {"rotation", 0},
          {"mirror", "None"},
          {"imageFitting", "Contain"},
          {"imageDisplay", "Off image"}};
}

Json actionButtonMap() {
  return {{"protocol", "Internal"},
          {"systemCommandCategory", "ui"},
          {"systemCommandId", "change-ui-page-all"},
          {"commandParameters", Json::object()},
          {"displayType", "Image"},
          {"customFont", false},
          {"textColor", "255,255,255"},
          {"extraText", ""},
          {"fontSize", 14},
          {"fontFamily", "Arial Regular"}};
}

Json eventActionsMap() {
  return {{"protocol", "Internal"},
          {"eventActionIds", Json::array()},
          {"eventActionsShowTime", true},
          {"showLabel", true},
          {"fontSize", 15},
          {"textColor", "255,255,255"},
          {"fontFamily", "Arial Regular"}};
}

Json analogValueMap() {
  return {{"valueAddress", ""},
          {"protocol", "KNX"},
          {"dataSource", "KNX"},
          {"knxDataType", "1 byte (unsigned) - DPT 5"},
          {"sendValue", false},
          {"minValue", 0},
          {"maxValue", 100},
          {"factor", 1},
          {"displayValue", 50},
          {"unitOfMeasure", ""},
          {"decimalDigits", 0},
          {"sign", false},
          {"valueTextAlignment", "Left"},
          {"fontSize", 15},
          {"textColor", "255,255,255"},
          {"fontFamily", "Arial Regular"}};
}

Json staticTextMap() {
  return {{"fontSize", 15},
          {"textColor", "255,255,255"},
          {"fontFamily", "Arial Regular"},
          {"pinProtection", false},
          {"valueTextAlignment", "Left"}};
}

Json systemTextMap() {
  return {{"systemObjectSourceId", ""},
          {"systemObjectDisplayMode", "custom"},
          {"extraText", "Value: {value}"},
          {"valueTextAlignment", "Left"},
          {"fontSize", 15},
          {"textColor", "255,255,255"},
          {"fontFamily", "Arial Regular"},
          {"displayValue", 0}};
}

Json pictureMap() {
  return {{"showLabel", true},
          {"labelOffsetY", 0},
          {"fontSize", 12},
          {"textColor", "255,255,255"},
          {"fontFamily", "Arial Regular"},
          {"pinProtection", false},
          {"rotation", 0},
          {"mirror", "None"},
          {"imageFitting", "Contain"}};
}

Json graphMap() {
  return {{"protocol", "Internal"},  {"graphXAxisLabel", ""},        {"graphYAxisLabel", ""},
          {"graphShowLegend", true}, {"graphSeries", Json::array()}, {"graphDefaultView", "day"},
          {"graphHidden", false}};
}

Json clockMap() {
  return {{"protocol", "Internal"},
          {"showLabel", true},
          {"labelOffsetY", 0},
          {"fontSize", 12},
          {"textColor", "255,255,255"},
          {"fontFamily", "Arial Regular"},
          {"pinProtection", false},
          {"clockDialColor", "#303030"},
          {"clockCircleColor", "#5A3FF0"},
          {"clockSecondHandColor", "#5A3FF0"},
          {"clockSecondHandThickness", 1.2},
          {"clockSecondHandRoundCap", true},
          {"rotation", 0},
          {"mirror", "None"},
          {"imageFitting", "Contain"},
          {"imageDisplay", "Off image"}};
}

Json weatherMap() {
  return {{"protocol", "Internal"},
          {"showLabel", true},
          {"weatherUnit", "celsius"},
          {"weatherShowDetails", true}};
}

Json gateMap() {
  return {{"protocol", "Internal"},     {"gateId", ""},
          {"gateStyle", "full"},        {"showLabel", true},
          {"gateShowState", true},      {"gateShowCountdown", true},
          {"gateShowButtons", true},    {"fontSize", 15},
          {"textColor", "255,255,255"}, {"fontFamily", "Arial Regular"}};
}

Json networkStatusMap() {
  return {{"protocol", "Internal"},     {"showLabel", false},           {"networkShowDot", true},
          {"networkColorText", false},  {"valueTextAlignment", "Left"}, {"fontSize", 15},
          {"textColor", "255,255,255"}, {"fontFamily", "Arial Regular"}};
}

Json networkTreeMap() {
  return {{"protocol", "Internal"}, {"showLabel", true},          {"networkShowLog", true},
          {"fontSize", 15},         {"textColor", "255,255,255"}, {"fontFamily", "Arial Regular"}};
}

Json intercomMap() {
  return {{"protocol", "Internal"},
          {"systemSipGateway", true},
          {"intercomDeviceSipGatewayId", ""},
          {"intercomShowUi", true},
          {"intercomMissedCallSnapshotsEnabled", true},
          {"intercomSnapshotCameraId", ""}};
}

Json cameraMap() {
  return {{"protocol", "Internal"},
          {"cameraType", "generic"},
          {"cameraUseRtsp", true},
          {"cameraStreamTransport", "rtsp-tcp"},
          {"cameraAudioMode", "Disabled"},
          {"cameraImagePath", "Streaming/Channels/101"},
          {"cameraExternalAddress", ""},
          {"cameraExternalPort", "81"},
          {"cameraUseLocalConnection", true},
          {"cameraLocalAddress", ""},
          {"cameraLocalPort", "554"},
          {"cameraUsername", "admin"},
          {"cameraPassword", ""},
          {"cameraImageDimension", "640 x 480"},
          {"cameraAddTimestamp", "Advanced"},
          {"cameraViewInPortrait", true}};
}

Json webBrowserMap() { return {{"protocol", "Internal"}, {"browserUrl", ""}}; }

Json shapeMap() {
  return {{"shapeFillColor", "#3a7bd5"},
          {"shapeFillOpacity", 100},
          {"shapeBorderColor", "#1c3f66"},
          {"shapeBorderWidth", 0}};
}

Json lineMap() { return {{"lineColor", "#3a7bd5"}, {"lineOpacity", 100}}; }

Json energyFlowMap() {
  return {{"protocol", "KNX"},
          {"dataSource", "KNX"},
          {"knxDataType", "4 bytes floating point - DPT 14"},
          {"valueAddress", ""},
          {"groupAddress", ""},
          {"displayValue", 0},
          {"energyFlowColor", "#36c5ff"},
          {"energyFlowIdleColor", "80,86,94"},
          {"energyFlowThickness", 10},
          {"energyFlowSpeed", 1.4},
          {"energyFlowThreshold", 1},
          {"energyFlowReverse", false},
          {"energyFlowDirection", "forward"},
          {"energyFlowBendPercent", 50},
          {"energyFlowCornerRadius", 12},
          {"energyFlowShape", "straight"},
          {"energyFlowOrientation", "horizontal"},
          {"labelPosition", "Disabled"}};
}

Json powerFlowMap() {
  return {{"protocol", "Internal"},
          {"textColor", "236,242,246"},
          {"powerFlowView", "now"},
          {"powerFlowProductionPower", 477.9},
          {"powerFlowConsumingPower", 159.02},
          {"powerFlowFromGridPower", 182.31},
          {"powerFlowToGridPower", 82.64}};
}

Json dashboardBaseMap() { return {{"protocol", "Internal"}, {"textColor", "105,113,122"}}; }

Json generatorMap() {
  return {{"protocol", "Internal"},
          {"textColor", "105,113,122"},
          {"generatorCapacityKw", 15},
          {"fieldBindings", Json::object()}};
}

Json genericUpsMap() {
  return {{"protocol", "Internal"},
          {"textColor", "105,113,122"},
          {"phaseType", "single"},
          {"fieldBindings", Json::object()}};
}

Json genericSolarMap() {
  return {{"protocol", "Internal"},
          {"textColor", "105,113,122"},
          {"solarCapacityKw", 10},
          {"fieldBindings", Json::object()}};
}

Json energyMeterMap() {
  return {{"protocol", "Internal"},
          {"textColor", "105,113,122"},
          {"meterDescription", "3 phase 4 wire"},
          {"fieldBindings", Json::object()},
          {"energyHistorySource", Json::object()}};
}

Json feedbackState(std::int64_t time, int number) {
  const std::string n = std::to_string(number);
  return {{"id", "feedback-" + std::to_string(time) + "-" + n},
          {"name", "State " + n},
          {"threshold", number},
          {"text", n},
          {"fontSize", 12},
          {"customFont", false},
          {"fontFamily", "Arial Regular"},
          {"textColor", "255,255,255"},
          {"flashingState", false},
          {"flashingTiming", 500},
          {"command", ""},
          {"holdPressFunction", false}};
}

std::shared_ptr<const Json> shared(Json map) { return std::make_shared<const Json>(std::move(map)); }

ObjectTypeDefaults sized(std::string type, std::string label, double width, double height, Json map) {
  return {std::move(type), std::move(label), width, height, false, shared(std::move(map))};
}

ObjectTypeDefaults pageSized(std::string type, std::string label, std::shared_ptr<const Json> map) {
  return {std::move(type), std::move(label), 0, 0, true, std::move(map)};
}

std::vector<ObjectTypeDefaults> makeCatalogue() {
  const std::shared_ptr<const Json> dashboardBase = shared(dashboardBaseMap());
  return {
      sized("switch", "Switch", 56, 56, switchMap()),
      sized("dimmer-light", "Dimmer Light", 56, 56, dimmerMap()),
      sized("rgb-lamp", "RGB Lamp", 56, 56, rgbLampMap()),
      sized("hvac", "HVAC", 56, 56, hvacMap()),
      sized("ceiling-fan", "Ceiling Fan", 56, 56, ceilingFanMap()),
      sized("roller-shutter", "Roller Shutter", 56, 56, rollerShutterMap()),
      sized("scene", "Scene", 56, 56, sceneMap()),
      sized("action-button", "Action Button", 56, 56, actionButtonMap()),
      {"state-action", "State Action", 96, 64, false, nullptr},
      sized("event-actions", "Action Switches", 320, 220, eventActionsMap()),
      sized("analog-value", "Analog Value", 96, 32, analogValueMap()),
      sized("static-text", "Static Text", 100, 30, staticTextMap()),
      sized("system-text", "System Text", 240, 32, systemTextMap()),
      sized("picture", "", 160, 120, pictureMap()),
      sized("graph", "Graph", 640, 360, graphMap()),
      sized("clock", "Clock", 240, 240, clockMap()),
      sized("weather", "Weather", 220, 110, weatherMap()),
      sized("gate", "Gate", 300, 120, gateMap()),
      sized("network-status", "Network Status", 360, 32, networkStatusMap()),
      sized("network-tree", "Network", 480, 360, networkTreeMap()),
      sized("intercom", "Intercom", 210, 96, intercomMap()),
      sized("camera", "Camera", 360, 230, cameraMap()),
      sized("web-browser", "Web Browser", 480, 320, webBrowserMap()),
      sized("shape", "Shape", 240, 80, shapeMap()),
      sized("line", "Line", 160, 6, lineMap()),
      sized("energy-flow-line", "Energy Flow", 220, 44, energyFlowMap()),
      sized("power-flow-panel", "Power Flow Panel", 360, 480, powerFlowMap()),
      sized("energy-meter", "Energy Meter", 1180, 900, energyMeterMap()),
      pageSized("irrigation-panel", "Watering Panel", dashboardBase),
      pageSized("ac-panel", "AC Panel", dashboardBase),
      pageSized("genset-panel", "Genset Panel", dashboardBase),
      pageSized("ups-panel", "UPS Panel", dashboardBase),
      pageSized("solar-panel", "Solar Panel", dashboardBase),
      pageSized("grid-meter-panel", "Grid Meter", dashboardBase),
      pageSized("generator-panel", "Generator Panel", shared(generatorMap())),
      pageSized("ups-generic-panel", "UPS Panel", shared(genericUpsMap())),
      pageSized("solar-generic-panel", "Solar Panel", shared(genericSolarMap())),
  };
}

}  // namespace

Json stateActionProperties(std::int64_t timeMicroseconds) {
  const Json first = feedbackState(timeMicroseconds, 0);
  return {{"stateActionType", "Graphic"},
          {"dataSource", "KNX"},
          {"knxDataType", "1 bit boolean - DPT 1"},
          {"valueAddress", ""},
          {"displayValue", 0},
          {"showLabel", true},
          {"fontSize", 12},
          {"textColor", "255,255,255"},
          {"fontFamily", "Arial Regular"},
          {"rotation", 0},
          {"mirror", "None"},
          {"imageFitting", "Contain"},
          {"previewStateId", first.at("id")},
          {"imageDisplayState", "State 0"},
          {"feedbackStates", Json::array({first, feedbackState(timeMicroseconds, 1)})}};
}

std::shared_ptr<const Json> ObjectTypeDefaults::newProperties(std::int64_t nowMicroseconds) const {
  return properties ? properties : shared(stateActionProperties(nowMicroseconds));
}

const std::vector<ObjectTypeDefaults>& objectTypeCatalogue() {
  static const std::vector<ObjectTypeDefaults> catalogue = makeCatalogue();
  return catalogue;
}

const ObjectTypeDefaults& fallbackObjectType() {
  static const ObjectTypeDefaults fallback{"", "Switch", 56,
                                           56, false,    objectTypeCatalogue().front().properties};
  return fallback;
}

const ObjectTypeDefaults& objectTypeDefaults(std::string_view type) {
  const std::vector<ObjectTypeDefaults>& catalogue = objectTypeCatalogue();
  const auto found = std::find_if(catalogue.begin(), catalogue.end(),
                                  [&](const ObjectTypeDefaults& entry) { return entry.type == type; });
  return found == catalogue.end() ? fallbackObjectType() : *found;
}

}  // namespace orbisane
