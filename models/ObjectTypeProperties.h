#pragma once

#include "models/ObjectProperty.h"

// The declared properties of the object types: those that code reads by name (the previews, the
// canvas rules) and those that several types share. The tables of ObjectTypeDescriptors.cpp list
// them, with the properties of one type that nothing reads by name, in each new object's key order.

namespace orbisane {

// Shared by many types.
struct CommonProperties {
  static constexpr TextProperty knxProtocol{"protocol", "KNX"};
  static constexpr TextProperty internalProtocol{"protocol", "Internal"};
  static constexpr TextProperty knxDataSource{"dataSource", "KNX"};
  static constexpr TextProperty groupAddress{"groupAddress", ""};
  static constexpr TextProperty feedbackAddress{"feedbackAddress", ""};
  static constexpr TextProperty valueAddress{"valueAddress", ""};
  static constexpr TextProperty valueFeedbackAddress{"valueFeedbackAddress", ""};
  static constexpr FlagProperty showLabel{"showLabel", true};
  static constexpr NumberProperty labelOffsetY{"labelOffsetY", 0};
  static constexpr TextProperty textColor{"textColor", "255,255,255"};
  static constexpr TextProperty fontFamily{"fontFamily", "Arial Regular"};
  static constexpr FlagProperty customFont{"customFont", false};
  static constexpr FlagProperty pinProtection{"pinProtection", false};
  static constexpr TextProperty voiceCommandPhrase{"voiceCommandPhrase", ""};
  static constexpr NumberProperty rotation{"rotation", 0};
  static constexpr TextProperty mirror{"mirror", "None"};
  static constexpr TextProperty imageFitting{"imageFitting", "Contain"};
  // The text of the types that show one (action switches, texts, gates, network objects).
  static constexpr NumberProperty textFontSize{"fontSize", 15};
  // The image a picture or an action button shows; none when empty.
  static constexpr TextProperty customImageAssetPath{"customImageAssetPath", ""};
};

// The caption hung under the frame of controls, pictures and graphic state actions.
struct CaptionProperties {
  static constexpr FlagProperty showLabel = CommonProperties::showLabel;
  static constexpr NumberProperty labelOffsetY = CommonProperties::labelOffsetY;
  static constexpr NumberProperty fontSize{"fontSize", 12};
};

// The seven device controls (switch, dimmer, RGB lamp, HVAC, ceiling fan, roller shutter, scene).
struct ControlProperties {
  static constexpr TextProperty imageDisplay{"imageDisplay", "Off image"};
  static constexpr TextProperty offImageAssetPath{"offImageAssetPath", ""};  // none when empty
  static constexpr TextProperty onImageAssetPath{"onImageAssetPath", ""};    // none when empty
  static constexpr TextProperty imageFitting = CommonProperties::imageFitting;
};

// What the device forms edit of a control beyond what a new control holds; a missing key reads as
// empty (no image, all users, no device).
struct DeviceFormProperties {
  static constexpr TextProperty onImageLabel{"onImageLabel", ""};
  static constexpr TextProperty offImageLabel{"offImageLabel", ""};
  // The third image, whatever a form calls it (dim, partial, low speed).
  static constexpr TextProperty dimImageLabel{"dimImageLabel", ""};
  static constexpr TextProperty dimImageAssetPath{"dimImageAssetPath", ""};
  static constexpr JsonProperty restrictedUserIds = JsonProperty::list("restrictedUserIds");  // none: all
  static constexpr TextProperty zigbeeDevice{"zigbeeDevice", ""};
  static constexpr TextProperty zigbeeValue{"zigbeeValue", ""};
  static constexpr TextProperty hueDevice{"hueDevice", ""};
  static constexpr TextProperty lutronDevice{"lutronDevice", ""};
  // Written only by the Hue and Lutron pickers, with the picked device.
  static constexpr JsonProperty fieldBindings = JsonProperty::map("fieldBindings");
  static constexpr TextProperty deviceId{"deviceId", ""};
};

struct SwitchProperties {
  static constexpr TextProperty switchingType{"switchingType", "on-off-normal-open"};
  static constexpr FlagProperty usePopup{"usePopup", false};
  static constexpr FlagProperty timeSchedule{"timeSchedule", false};
};

struct PictureProperties {
  static constexpr TextProperty customImageAssetPath = CommonProperties::customImageAssetPath;
  static constexpr TextProperty imageFitting = CommonProperties::imageFitting;
};

// Static text, analog value and system text: one line placed by its alignment, centred when the
// object has none.
struct TextValueProperties {
  static constexpr TextProperty valueTextAlignment =
      TextProperty{"valueTextAlignment", "Left"}.readAbsentAs("Center");
};

struct StaticTextProperties {
  static constexpr NumberProperty fontSize = CommonProperties::textFontSize;
};

struct AnalogValueProperties {
  // A new value shows 50 at 15 pixels; one without these keys shows 0 at 24.
  static constexpr NumberProperty displayValue = NumberProperty{"displayValue", 50}.readAbsentAs(0);
  static constexpr NumberProperty fontSize = CommonProperties::textFontSize.readAbsentAs(24);
  static constexpr NumberProperty decimalDigits = NumberProperty{"decimalDigits", 0}.clampedTo(0, 10);
  static constexpr FlagProperty sign{"sign", false};
  static constexpr TextProperty unitOfMeasure{"unitOfMeasure", ""};
};

struct SystemTextProperties {
  // The template; an empty one counts as this default too.
  static constexpr TextProperty extraText{"extraText", "Value: {value}"};
  static constexpr NumberProperty fontSize = CommonProperties::textFontSize;
};

// Action buttons (and generic commands, drawn alike).
struct ActionButtonProperties {
  static constexpr TextProperty displayType{"displayType", "Image"};
  static constexpr TextProperty extraText{"extraText", ""};
  static constexpr NumberProperty fontSize{"fontSize", 14};
  static constexpr TextProperty customImageAssetPath = CommonProperties::customImageAssetPath;
};

struct StateActionProperties {
  static constexpr TextProperty stateActionType{"stateActionType", "Graphic"};
  static constexpr NumberProperty fontSize = CaptionProperties::fontSize;
  static constexpr TextProperty previewStateId{"previewStateId", ""};
  static constexpr TextProperty imageDisplayState{"imageDisplayState", "State 0"};
  static constexpr JsonProperty feedbackStates = JsonProperty::list("feedbackStates");
  static constexpr TextProperty labelPosition{"labelPosition", "Bottom"};
  static constexpr TextProperty valueTextAlignment{"valueTextAlignment", "Left"};
};

// One map of a state action's "feedbackStates".
struct FeedbackStateProperties {
  static constexpr TextProperty id{"id", ""};
  static constexpr TextProperty name{"name", ""};
  static constexpr NumberProperty threshold{"threshold", 0};
  static constexpr TextProperty text{"text", ""};
  static constexpr NumberProperty fontSize = CaptionProperties::fontSize;
  static constexpr FlagProperty flashingState{"flashingState", false};
  static constexpr NumberProperty flashingTiming{"flashingTiming", 500};
};

struct ShapeProperties {
  static constexpr TextProperty fillColor{"shapeFillColor", "#3a7bd5"};
  static constexpr NumberProperty fillOpacity = NumberProperty{"shapeFillOpacity", 100}.clampedTo(0, 100);
  static constexpr TextProperty borderColor{"shapeBorderColor", "#1c3f66"};
  static constexpr NumberProperty borderWidth = NumberProperty{"shapeBorderWidth", 0}.clampedTo(0, 40);
};

struct LineProperties {
  static constexpr TextProperty color{"lineColor", "#3a7bd5"};
  static constexpr NumberProperty opacity = NumberProperty{"lineOpacity", 100}.clampedTo(0, 100);
};

struct EventActionsProperties {
  static constexpr JsonProperty eventActionIds = JsonProperty::list("eventActionIds");
  static constexpr FlagProperty showTime{"eventActionsShowTime", true};
  static constexpr FlagProperty showLabel = CommonProperties::showLabel;
  static constexpr NumberProperty fontSize = CommonProperties::textFontSize;
};

struct WeatherProperties {
  static constexpr FlagProperty showLabel = CommonProperties::showLabel;
  static constexpr TextProperty unit{"weatherUnit", "celsius"};
  static constexpr FlagProperty showDetails{"weatherShowDetails", true};
};

struct NetworkStatusProperties {
  static constexpr FlagProperty showLabel{"showLabel", false};  // not drawn
  static constexpr FlagProperty showDot{"networkShowDot", true};
  static constexpr FlagProperty colorText{"networkColorText", false};
  static constexpr TextProperty valueTextAlignment{"valueTextAlignment", "Left"};
  static constexpr NumberProperty fontSize = CommonProperties::textFontSize;
};

struct NetworkTreeProperties {
  static constexpr FlagProperty showLabel = CommonProperties::showLabel;
  // The size every text of the tree is drawn at; other sizes scale them all.
  static constexpr NumberProperty fontSize = CommonProperties::textFontSize;
};

struct IntercomProperties {
  static constexpr TextProperty deviceId{"intercomDeviceSipGatewayId", ""};
};

struct GateProperties {
  static constexpr TextProperty gateId{"gateId", ""};
  static constexpr TextProperty style{"gateStyle", "full"};
  static constexpr FlagProperty showLabel = CommonProperties::showLabel;
  static constexpr FlagProperty showState{"gateShowState", true};
  static constexpr FlagProperty showCountdown{"gateShowCountdown", true};
  static constexpr FlagProperty showButtons{"gateShowButtons", true};
  static constexpr NumberProperty fontSize = CommonProperties::textFontSize;
  static constexpr TextProperty onImageAssetPath = ControlProperties::onImageAssetPath;
  static constexpr TextProperty offImageAssetPath = ControlProperties::offImageAssetPath;
};

struct ClockProperties {
  static constexpr TextProperty dialColor{"clockDialColor", "#303030"};
  static constexpr TextProperty circleColor{"clockCircleColor", "#5A3FF0"};
  static constexpr TextProperty secondHandColor{"clockSecondHandColor", "#5A3FF0"};
  static constexpr NumberProperty secondHandThickness{"clockSecondHandThickness", 1.2};
  static constexpr FlagProperty secondHandRoundCap{"clockSecondHandRoundCap", true};
};

struct GraphProperties {
  static constexpr TextProperty xAxisLabel{"graphXAxisLabel", ""};
  static constexpr TextProperty yAxisLabel{"graphYAxisLabel", ""};
  static constexpr FlagProperty showLegend{"graphShowLegend", true};
  static constexpr JsonProperty series = JsonProperty::list("graphSeries");
  static constexpr TextProperty defaultView{"graphDefaultView", "day"};
  static constexpr FlagProperty hidden{"graphHidden", false};
};

struct CameraProperties {
  static constexpr FlagProperty useLocalConnection{"cameraUseLocalConnection", true};
};

struct WebBrowserProperties {
  static constexpr TextProperty url{"browserUrl", ""};
};

struct EnergyFlowProperties {
  static constexpr NumberProperty displayValue{"displayValue", 0};
  static constexpr TextProperty color{"energyFlowColor", "#36c5ff"};
  static constexpr TextProperty idleColor{"energyFlowIdleColor", "80,86,94"};
  static constexpr NumberProperty thickness = NumberProperty{"energyFlowThickness", 10}.clampedTo(2, 48);
  static constexpr NumberProperty speed = NumberProperty{"energyFlowSpeed", 1.4}.clampedTo(0.2, 8);
  static constexpr NumberProperty threshold{"energyFlowThreshold", 1};
  static constexpr TextProperty direction{"energyFlowDirection", "forward"};
  static constexpr NumberProperty bendPercent = NumberProperty{"energyFlowBendPercent", 50}.clampedTo(15, 85);
  static constexpr NumberProperty cornerRadius =
      NumberProperty{"energyFlowCornerRadius", 12}.clampedTo(0, 35);
  static constexpr TextProperty shape{"energyFlowShape", "straight"};
  static constexpr TextProperty orientation{"energyFlowOrientation", "horizontal"};
  static constexpr TextProperty style{"energyFlowStyle", "dashes"};
};

struct PowerFlowProperties {
  static constexpr TextProperty view{"powerFlowView", "now"};
  // The sample values the panel shows.
  static constexpr NumberProperty productionPower{"powerFlowProductionPower", 477.9};
  static constexpr NumberProperty consumingPower{"powerFlowConsumingPower", 159.02};
  static constexpr NumberProperty fromGridPower{"powerFlowFromGridPower", 182.31};
  static constexpr NumberProperty toGridPower{"powerFlowToGridPower", 82.64};
};

// The dashboard panels (AC, genset, UPS, solar, grid meter, generator, energy meter, …).
struct DashboardPanelProperties {
  static constexpr TextProperty textColor{"textColor", "105,113,122"};
  static constexpr JsonProperty fieldBindings = JsonProperty::map("fieldBindings");
  static constexpr JsonProperty customFields = JsonProperty::list("customFields");
  static constexpr JsonProperty additionalUnits = JsonProperty::list("additionalUnits");
  static constexpr NumberProperty generatorCapacityKw{"generatorCapacityKw", 15};
  static constexpr NumberProperty solarCapacityKw{"solarCapacityKw", 10};
  static constexpr TextProperty panelDescription{"panelDescription", "2 strings"};
  static constexpr TextProperty meterDescription{"meterDescription", "3 phase 4 wire"};
  static constexpr TextProperty meterPhaseType{"phaseType", "three"};
  static constexpr TextProperty upsPhaseType{"phaseType", "single"};
};

}  // namespace orbisane
