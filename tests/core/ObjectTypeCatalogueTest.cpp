/*
 * Checks the catalogue of object types against a table of expected entries: the label, size,
 * page-filling flag and starting property map of every type. A lookup by type gives a reference to
 * the catalogue's entry, or to one shared fallback entry if the type is unknown. From an entry,
 * newProperties gives the map for a new object: for a type such as clock that is the entry's own
 * constant map, while for state-action it is built from a number passed in. Maps are compared as
 * text, so key order and the difference between integers and reals count too.
 */
#include <gtest/gtest.h>

#include <set>

#include "models/ObjectTypeCatalogue.h"

namespace object_type_catalogue_test {

using namespace orbisane;

namespace {

// One expected entry. Rows are matched to the catalogue by type, so their order in the table
// doesn't matter, but a new type in the catalogue needs a row here or the first test stops.
struct CatalogueRow {
  const char* type;
  const char* label;
  // Left at 0 for types that fill the page; width and height are then not compared.
  double width;
  double height;
  bool fullCanvas;
  const char* properties;  // JSON in key order; nullptr for a map made per object
};

// Each row as the catalogue lists it. Whole numbers are integers, the others reals.
const CatalogueRow kRows[] = {
    {"switch", "Switch", 56, 56, false,
     R"json({"protocol": "KNX", "groupAddress": "", "switchingType": "on-off-normal-open",
        "feedbackAddress": "", "usePopup": false, "showLabel": true, "labelOffsetY": 0, "fontSize": 12,
        "textColor": "255,255,255", "fontFamily": "Arial Regular", "pinProtection": false,
        "timeSchedule": false, "voiceCommandPhrase": "", "rotation": 0, "mirror": "None",
        "imageFitting": "Contain", "imageDisplay": "Off image"})json"},
    {"dimmer-light", "Dimmer Light", 56, 56, false,
     R"json({"protocol": "KNX", "groupAddress": "", "usePopup": true, "feedbackAddress": "",
        "dimmingControlAddress": "", "valueAddress": "", "valueFeedbackAddress": "",
        "displayValue": 100, "showLabel": true, "labelOffsetY": 0, "fontSize": 12,
        "textColor": "255,255,255", "fontFamily": "Arial Regular", "pinProtection": false,
        "voiceCommandPhrase": "", "rotation": 0, "mirror": "None", "imageFitting": "Contain",
        "imageDisplay": "Off image"})json"},
    {"rgb-lamp", "RGB Lamp", 56, 56, false,
     R"json({"protocol": "KNX", "groupAddress": "", "knxDataType": "1 byte (unsigned) - DPT 5",
        "graphicType": "Color wheel (HSV)", "rgbType": "RGBW", "rgbDataType": "RGBW 1 byte per color",
        "redAddress": "", "redFeedbackAddress": "", "greenAddress": "", "greenFeedbackAddress": "",
        "blueAddress": "", "blueFeedbackAddress": "", "whiteAddress": "", "whiteFeedbackAddress": "",
        "externalSwitch": false, "showLabel": true, "labelOffsetY": 0, "fontSize": 12,
        "textColor": "255,255,255", "fontFamily": "Arial Regular", "pinProtection": false,
        "voiceCommandPhrase": "", "rotation": 0, "mirror": "None", "imageFitting": "Contain",
        "imageDisplay": "Off image"})json"},
    {"hvac", "HVAC", 56, 56, false,
     R"json({"protocol": "KNX", "groupAddress": "", "feedbackAddress": "", "actualTempFeedbackAddress": "",
        "setpointAddress": "", "setpointFeedbackAddress": "", "hvacSetpointOffset": 0,
        "modeAddress": "", "modeFeedbackAddress": "", "modeValueAuto": 0, "modeValueCool": 1,
        "modeValueHeat": 2, "modeValueDry": 3, "modeValueFan": 4, "fanSpeedAddress": "",
        "fanSpeedFeedbackAddress": "", "fanValueAuto": 0, "fanValueMin": 1, "fanValueMiddle": 2,
        "fanValueMax": 3, "hvacEnabled": true, "hvacHysteresis": 0.5,
        "onSetpointReachedAction": "switch-off", "showLabel": true, "labelOffsetY": 0, "fontSize": 12,
        "textColor": "255,255,255", "fontFamily": "Arial Regular", "pinProtection": false,
        "rotation": 0, "mirror": "None", "imageFitting": "Contain", "imageDisplay": "Off image"})json"},
    {"ceiling-fan", "Ceiling Fan", 56, 56, false,
     R"json({"protocol": "KNX", "fanControllerType": "four-speed", "groupAddress": "",
        "feedbackAddress": "", "valueAddress": "", "valueFeedbackAddress": "",
        "statusIndicationAddress": "", "valueReceivedAddress": "", "convertedSpeedAddress": "",
        "showLabel": true, "labelOffsetY": 0, "fontSize": 12, "textColor": "255,255,255",
        "fontFamily": "Arial Regular", "pinProtection": false, "voiceCommandPhrase": "", "rotation": 0,
        "mirror": "None", "imageFitting": "Contain", "imageDisplay": "Off image"})json"},
    {"roller-shutter", "Roller Shutter", 56, 56, false,
     R"json({"protocol": "KNX", "groupAddress": "", "shutterVisualType": "roller", "shutterStopAddress": "",
        "valueAddress": "", "valueFeedbackAddress": "", "showLabel": true, "labelOffsetY": 0,
        "fontSize": 12, "textColor": "255,255,255", "fontFamily": "Arial Regular",
        "pinProtection": false, "rotation": 0, "mirror": "None", "imageFitting": "Contain",
        "imageDisplay": "Off image"})json"},
    {"scene", "Scene", 56, 56, false,
     R"json({"protocol": "KNX", "knxDataType": "1 Bit", "groupAddress": "", "showLabel": true,
        "labelOffsetY": 0, "fontSize": 12, "textColor": "255,255,255", "fontFamily": "Arial Regular",
        "customFont": false, "pinProtection": false, "rotation": 0, "mirror": "None",
        "imageFitting": "Contain", "imageDisplay": "Off image"})json"},
    {"action-button", "Action Button", 56, 56, false,
     R"json({"protocol": "Internal", "systemCommandCategory": "ui", "systemCommandId": "change-ui-page-all",
        "commandParameters": {}, "displayType": "Image", "customFont": false,
        "textColor": "255,255,255", "extraText": "", "fontSize": 14, "fontFamily": "Arial Regular"})json"},
    {"state-action", "State Action", 96, 64, false, nullptr},  // made per object, tested below
    {"event-actions", "Action Switches", 320, 220, false,
     R"json({"protocol": "Internal", "eventActionIds": [], "eventActionsShowTime": true, "showLabel": true,
        "fontSize": 15, "textColor": "255,255,255", "fontFamily": "Arial Regular"})json"},
    {"analog-value", "Analog Value", 96, 32, false,
     R"json({"valueAddress": "", "protocol": "KNX", "dataSource": "KNX",
        "knxDataType": "1 byte (unsigned) - DPT 5", "sendValue": false, "minValue": 0, "maxValue": 100,
        "factor": 1, "displayValue": 50, "unitOfMeasure": "", "decimalDigits": 0, "sign": false,
        "valueTextAlignment": "Left", "fontSize": 15, "textColor": "255,255,255",
        "fontFamily": "Arial Regular"})json"},
    {"static-text", "Static Text", 100, 30, false,
     R"json({"fontSize": 15, "textColor": "255,255,255", "fontFamily": "Arial Regular",
        "pinProtection": false, "valueTextAlignment": "Left"})json"},
    {"system-text", "System Text", 240, 32, false,
     R"json({"systemObjectSourceId": "", "systemObjectDisplayMode": "custom", "extraText": "Value: {value}",
        "valueTextAlignment": "Left", "fontSize": 15, "textColor": "255,255,255",
        "fontFamily": "Arial Regular", "displayValue": 0})json"},
    {"picture", "", 160, 120, false,
     R"json({"showLabel": true, "labelOffsetY": 0, "fontSize": 12, "textColor": "255,255,255",
        "fontFamily": "Arial Regular", "pinProtection": false, "rotation": 0, "mirror": "None",
        "imageFitting": "Contain"})json"},
    {"graph", "Graph", 640, 360, false,
     R"json({"protocol": "Internal", "graphXAxisLabel": "", "graphYAxisLabel": "", "graphShowLegend": true,
        "graphSeries": [], "graphDefaultView": "day", "graphHidden": false})json"},
    {"clock", "Clock", 240, 240, false,
     R"json({"protocol": "Internal", "showLabel": true, "labelOffsetY": 0, "fontSize": 12,
        "textColor": "255,255,255", "fontFamily": "Arial Regular", "pinProtection": false,
        "clockDialColor": "#303030", "clockCircleColor": "#5A3FF0", "clockSecondHandColor": "#5A3FF0",
        "clockSecondHandThickness": 1.2, "clockSecondHandRoundCap": true, "rotation": 0,
        "mirror": "None", "imageFitting": "Contain", "imageDisplay": "Off image"})json"},
    {"weather", "Weather", 220, 110, false,
     R"json({"protocol": "Internal", "showLabel": true, "weatherUnit": "celsius",
        "weatherShowDetails": true})json"},
    {"gate", "Gate", 300, 120, false,
     R"json({"protocol": "Internal", "gateId": "", "gateStyle": "full", "showLabel": true,
        "gateShowState": true, "gateShowCountdown": true, "gateShowButtons": true, "fontSize": 15,
        "textColor": "255,255,255", "fontFamily": "Arial Regular"})json"},
    {"network-status", "Network Status", 360, 32, false,
     R"json({"protocol": "Internal", "showLabel": false, "networkShowDot": true, "networkColorText": false,
        "valueTextAlignment": "Left", "fontSize": 15, "textColor": "255,255,255",
        "fontFamily": "Arial Regular"})json"},
    {"network-tree", "Network", 480, 360, false,
     R"json({"protocol": "Internal", "showLabel": true, "networkShowLog": true, "fontSize": 15,
        "textColor": "255,255,255", "fontFamily": "Arial Regular"})json"},
    {"intercom", "Intercom", 210, 96, false,
     R"json({"protocol": "Internal", "systemSipGateway": true, "intercomDeviceSipGatewayId": "",
        "intercomShowUi": true, "intercomMissedCallSnapshotsEnabled": true,
        "intercomSnapshotCameraId": ""})json"},
    {"camera", "Camera", 360, 230, false,
     R"json({"protocol": "Internal", "cameraType": "generic", "cameraUseRtsp": true,
        "cameraStreamTransport": "rtsp-tcp", "cameraAudioMode": "Disabled",
        "cameraImagePath": "Streaming/Channels/101", "cameraExternalAddress": "",
        "cameraExternalPort": "81", "cameraUseLocalConnection": true, "cameraLocalAddress": "",
        "cameraLocalPort": "554", "cameraUsername": "admin", "cameraPassword": "",
        "cameraImageDimension": "640 x 480", "cameraAddTimestamp": "Advanced",
        "cameraViewInPortrait": true})json"},
    {"web-browser", "Web Browser", 480, 320, false, R"json({"protocol": "Internal", "browserUrl": ""})json"},
    {"shape", "Shape", 240, 80, false,
     R"json({"shapeFillColor": "#3a7bd5", "shapeFillOpacity": 100, "shapeBorderColor": "#1c3f66",
        "shapeBorderWidth": 0})json"},
    {"line", "Line", 160, 6, false, R"json({"lineColor": "#3a7bd5", "lineOpacity": 100})json"},
    {"energy-flow-line", "Energy Flow", 220, 44, false,
     R"json({"protocol": "KNX", "dataSource": "KNX", "knxDataType": "4 bytes floating point - DPT 14",
        "valueAddress": "", "groupAddress": "", "displayValue": 0, "energyFlowColor": "#36c5ff",
        "energyFlowIdleColor": "80,86,94", "energyFlowThickness": 10, "energyFlowSpeed": 1.4,
        "energyFlowThreshold": 1, "energyFlowReverse": false, "energyFlowDirection": "forward",
        "energyFlowBendPercent": 50, "energyFlowCornerRadius": 12, "energyFlowShape": "straight",
        "energyFlowOrientation": "horizontal", "labelPosition": "Disabled"})json"},
    {"power-flow-panel", "Power Flow Panel", 360, 480, false,
     R"json({"protocol": "Internal", "textColor": "236,242,246", "powerFlowView": "now",
        "powerFlowProductionPower": 477.9, "powerFlowConsumingPower": 159.02,
        "powerFlowFromGridPower": 182.31, "powerFlowToGridPower": 82.64})json"},
    {"energy-meter", "Energy Meter", 1180, 900, false,
     R"json({"protocol": "Internal", "textColor": "105,113,122", "meterDescription": "3 phase 4 wire",
        "fieldBindings": {}, "energyHistorySource": {}})json"},
    {"irrigation-panel", "Watering Panel", 0, 0, true,
     R"json({"protocol": "Internal", "textColor": "105,113,122"})json"},
    {"ac-panel", "AC Panel", 0, 0, true, R"json({"protocol": "Internal", "textColor": "105,113,122"})json"},
    {"genset-panel", "Genset Panel", 0, 0, true,
     R"json({"protocol": "Internal", "textColor": "105,113,122"})json"},
    {"ups-panel", "UPS Panel", 0, 0, true, R"json({"protocol": "Internal", "textColor": "105,113,122"})json"},
    {"solar-panel", "Solar Panel", 0, 0, true,
     R"json({"protocol": "Internal", "textColor": "105,113,122"})json"},
    {"grid-meter-panel", "Grid Meter", 0, 0, true,
     R"json({"protocol": "Internal", "textColor": "105,113,122"})json"},
    {"generator-panel", "Generator Panel", 0, 0, true,
     R"json({"protocol": "Internal", "textColor": "105,113,122", "generatorCapacityKw": 15,
        "fieldBindings": {}})json"},
    {"ups-generic-panel", "UPS Panel", 0, 0, true,
     R"json({"protocol": "Internal", "textColor": "105,113,122", "phaseType": "single", "fieldBindings": {}})json"},
    {"solar-generic-panel", "Solar Panel", 0, 0, true,
     R"json({"protocol": "Internal", "textColor": "105,113,122", "solarCapacityKw": 10, "fieldBindings": {}})json"},
};

// "key=value" in key order: the dumped value tells integers (12) from reals (0.5) and texts ("12").
std::vector<std::string> entriesOf(const Json& map) {
  // The entries follow the order in which the map lists its keys. A nested map or list becomes one
  // entry with its whole text, so a difference deep inside shows up as one long differing string.
  std::vector<std::string> entries;
  for (const auto& [key, value] : map.items()) entries.push_back(key + "=" + value.dump());
  return entries;
}

}  // namespace

// Compares the sets of types first, then looks up each row's type and checks its entry. Sets drop
// repeats, so a type listed twice in the catalogue passes the first step and is caught by
// TypesAreUniqueAndLookedUpByExactText.
TEST(ObjectTypeCatalogue, EveryTypeWithItsLabelSizeAndPropertyMap) {
  std::set<std::string> types;
  for (const ObjectTypeDefaults& entry : objectTypeCatalogue()) types.insert(entry.type);
  std::set<std::string> expectedTypes;
  for (const CatalogueRow& row : kRows) expectedTypes.insert(row.type);
  // Fails both for a catalogue type without a row and for a row without a catalogue type. The test
  // stops here, as the checks below would otherwise compare a missing type's row with the fallback
  // entry.
  ASSERT_EQ(types, expectedTypes);
  for (const CatalogueRow& row : kRows) {
    const ObjectTypeDefaults& entry = objectTypeDefaults(row.type);
    SCOPED_TRACE(row.type);
    // A lookup that misses gives the fallback entry, whose type is another text, so this also
    // shows that the entry found is the type's own.
    EXPECT_EQ(entry.type, row.type);
    EXPECT_EQ(entry.label, row.label);
    EXPECT_EQ(entry.fullCanvas, row.fullCanvas);
    // A type that fills the page starts with the page's size, so whatever width and height the
    // catalogue gives it are left unchecked.
    if (!row.fullCanvas) {
      EXPECT_EQ(entry.width, row.width);
      EXPECT_EQ(entry.height, row.height);
    }
    // state-action is the one row without a map: its entry must have none either, and the rest of
    // the round is skipped because it dereferences the map.
    if (row.properties == nullptr) {
      EXPECT_EQ(entry.properties, nullptr);
      continue;
    }
    ASSERT_NE(entry.properties, nullptr);
    // Compares entry by entry with the dumped values, so an integer 12 stored as the real 12.0
    // fails although the numbers are equal. The order counts as well, as both sides are lists.
    EXPECT_EQ(entriesOf(*entry.properties), entriesOf(Json::parse(row.properties)));
    // The same maps as one text each, with quoting and nesting; parsing the expected text first
    // removes its line breaks and spacing.
    EXPECT_EQ(entry.properties->dump(), Json::parse(row.properties).dump());
  }
}

// The nine types are named here and not read from kRows, so a flag changed in both the catalogue
// and kRows still fails.
TEST(ObjectTypeCatalogue, NineDashboardPanelsStartAsLargeAsThePage) {
  std::set<std::string> fullCanvas;
  for (const ObjectTypeDefaults& entry : objectTypeCatalogue()) {
    if (entry.fullCanvas) fullCanvas.insert(entry.type);
  }
  // Set equality works both ways: a tenth such type fails as much as one of the nine losing its
  // flag.
  EXPECT_EQ(fullCanvas, (std::set<std::string>{"irrigation-panel", "ac-panel", "genset-panel", "ups-panel",
                                               "solar-panel", "generator-panel", "ups-generic-panel",
                                               "solar-generic-panel", "grid-meter-panel"}));
  // These two have a starting size of their own, 360 by 480 and 1180 by 900 in kRows, so they must
  // stay outside the set.
  EXPECT_FALSE(objectTypeDefaults("power-flow-panel").fullCanvas);
  EXPECT_FALSE(objectTypeDefaults("energy-meter").fullCanvas);
}

TEST(ObjectTypeCatalogue, TypesAreUniqueAndLookedUpByExactText) {
  std::set<std::string> types;
  for (const ObjectTypeDefaults& entry : objectTypeCatalogue()) types.insert(entry.type);
  // The set keeps one of each type, so it is smaller than the catalogue as soon as a type is
  // repeated. A repeat would matter because a lookup by type returns a single entry.
  EXPECT_EQ(types.size(), objectTypeCatalogue().size());
  EXPECT_EQ(objectTypeDefaults("clock").label, "Clock");
  // "Clock" is a label and not a type: case counts in the lookup. Comparing addresses shows that
  // the shared fallback entry itself is returned, not a copy with the same content.
  EXPECT_EQ(&objectTypeDefaults("Clock"), &fallbackObjectType());
}

// A type the catalogue doesn't list still gets a usable entry, so the lookup can return a
// reference and callers have no null to test for. They can tell the case by comparing the address
// with fallbackObjectType().
TEST(ObjectTypeCatalogue, AnUnknownTypeGetsTheSwitchDefaults) {
  const ObjectTypeDefaults& fallback = objectTypeDefaults("generic-command");
  EXPECT_EQ(&fallback, &fallbackObjectType());
  EXPECT_EQ(fallback.type, "");
  // Label, size and map agree with the switch row, 56 by 56, but the entry is separate from the
  // switch's own, which has the type "switch".
  EXPECT_EQ(fallback.label, "Switch");
  EXPECT_EQ(fallback.width, 56);
  EXPECT_EQ(fallback.height, 56);
  EXPECT_FALSE(fallback.fullCanvas);
  // Dereferenced on both sides, so the contents are compared; whether the two entries share one
  // map isn't settled here.
  EXPECT_EQ(*fallback.properties, *objectTypeDefaults("switch").properties);
  EXPECT_EQ(&objectTypeDefaults(""), &fallbackObjectType());
}

// A constant map is handed out by pointer, not copied. An edit in place would therefore reach
// other objects holding it, even of another type, as the ac-panel and ups-panel entries share one
// map; whoever changes an object's properties needs a copy first.
TEST(ObjectTypeCatalogue, NewObjectsShareTheConstantMap) {
  const ObjectTypeDefaults& clock = objectTypeDefaults("clock");
  // The number passed has no effect on a type with a constant map: 1 and 2 both give the pointer
  // stored in the entry.
  EXPECT_EQ(clock.newProperties(1), clock.properties);
  EXPECT_EQ(clock.newProperties(2), clock.properties);
  EXPECT_EQ(objectTypeDefaults("ac-panel").properties, objectTypeDefaults("ups-panel").properties);
}

// The number becomes part of the two state ids: 1734180000000123 gives feedback-1734180000000123-0
// and feedback-1734180000000123-1. previewStateId repeats the id of the first state and
// imageDisplayState its name, so a change to how either is formed has to be made in both places.
TEST(ObjectTypeCatalogue, StateActionMapWithItsTwoFeedbackStates) {
  const char* expected = R"json({"stateActionType": "Graphic", "dataSource": "KNX",
      "knxDataType": "1 bit boolean - DPT 1", "valueAddress": "", "displayValue": 0, "showLabel": true,
      "fontSize": 12, "textColor": "255,255,255", "fontFamily": "Arial Regular", "rotation": 0,
      "mirror": "None", "imageFitting": "Contain", "previewStateId": "feedback-1734180000000123-0",
      "imageDisplayState": "State 0", "feedbackStates": [
        {"id": "feedback-1734180000000123-0", "name": "State 0", "threshold": 0, "text": "0",
         "fontSize": 12, "customFont": false, "fontFamily": "Arial Regular", "textColor": "255,255,255",
         "flashingState": false, "flashingTiming": 500, "command": "", "holdPressFunction": false},
        {"id": "feedback-1734180000000123-1", "name": "State 1", "threshold": 1, "text": "1",
         "fontSize": 12, "customFont": false, "fontFamily": "Arial Regular", "textColor": "255,255,255",
         "flashingState": false, "flashingTiming": 500, "command": "", "holdPressFunction": false}]})json";
  const Json map = stateActionProperties(1734180000000123);
  EXPECT_EQ(entriesOf(map), entriesOf(Json::parse(expected)));
  // The check above already covers both states, but as one entry with the whole list's text. Here
  // the keys of state 0 and state 1 are compared one by one, so a failure points to the differing
  // key.
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(entriesOf(map["feedbackStates"][i]), entriesOf(Json::parse(expected)["feedbackStates"][i]));
  }
}

// state-action has no constant map in its entry, so newProperties builds one at each call. Two
// objects must not share it, as their states carry ids of their own.
TEST(ObjectTypeCatalogue, EachStateActionGetsAFreshMap) {
  const ObjectTypeDefaults& stateAction = objectTypeDefaults("state-action");
  // The numbers differ by one, which is enough for distinct ids. The number is the part of an id
  // that varies between objects, so passing the same one twice would repeat the ids.
  const auto first = stateAction.newProperties(1734180000000001);
  const auto second = stateAction.newProperties(1734180000000002);
  // Compares the pointers, which differ even for maps of equal content.
  EXPECT_NE(first, second);
  EXPECT_EQ((*first)["previewStateId"], "feedback-1734180000000001-0");
  EXPECT_EQ((*second)["feedbackStates"][1]["id"], "feedback-1734180000000002-1");
}

}  // namespace object_type_catalogue_test
