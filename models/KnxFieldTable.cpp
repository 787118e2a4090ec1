/*
 * Lists, for each object type, the properties that hold group addresses, with their labels and
 * expected datapoint types. The table is built on the first lookup and shared by all later ones. A
 * row's order is the order of examination, so moving an entry changes the order in which its field
 * is checked.
 */
#include "models/KnxFieldTable.h"

#include <map>
#include <string>

namespace orbisane {

namespace {

using Rows = std::map<std::string_view, std::vector<KnxAddressField>>;

// The rows copy these lists, so the first lookup must not happen before this file's globals are
// initialised. An empty list switches the type test off.
const KnxMainTypes kNone{};
const KnxMainTypes kBit{1};
const KnxMainTypes kStep{3};
const KnxMainTypes kScaled{5};
const KnxMainTypes kFloat{9};
const KnxMainTypes kScene{17, 18};

std::vector<KnxAddressField> valueFromObject() {
  // The empty type list goes with typeFromObject set: the expected type comes from the object's
  // own "knxDataType".
  return {{"valueAddress", "Value Group Address", kNone, true}};
}

Rows buildRows() {
  // The keys are views of string literals, which live as long as the program; a key made from a
  // temporary string would dangle.
  Rows rows;
  rows["switch"] = {{"groupAddress", "Group Address", kBit},
                    {"feedbackAddress", "Feedback Group Address", kBit}};
  rows["dimmer-light"] = {
      {"groupAddress", "Switch Group Address", kBit},
      {"feedbackAddress", "Switch Feedback Group Address", kBit},
      {"dimmingControlAddress", "Dimming Control Group Address", kStep},
      {"valueAddress", "Value Group Address", kScaled},
      {"valueFeedbackAddress", "Value Feedback Group Address", kScaled},
  };
  // Only the switch address has a fixed type here; the colour channels accept any datapoint type.
  rows["rgb-lamp"] = {
      {"groupAddress", "Switch Group Address", kBit},
      {"redAddress", "Red Group Address", kNone},
      {"redFeedbackAddress", "Red Feedback Group Address", kNone},
      {"greenAddress", "Green Group Address", kNone},
      {"greenFeedbackAddress", "Green Feedback Group Address", kNone},
      {"blueAddress", "Blue Group Address", kNone},
      {"blueFeedbackAddress", "Blue Feedback Group Address", kNone},
      {"whiteAddress", "White Group Address", kNone},
      {"whiteFeedbackAddress", "White Feedback Group Address", kNone},
  };
  rows["hvac"] = {
      {"groupAddress", "On/Off Group Address", kBit},
      {"feedbackAddress", "On/Off Feedback Group Address", kBit},
      {"actualTempFeedbackAddress", "Actual Temperature Group Address", kFloat},
      {"setpointAddress", "Setpoint Group Address", kFloat},
      {"setpointFeedbackAddress", "Setpoint Feedback Group Address", kFloat},
      {"modeAddress", "Mode Group Address", kNone},
      {"modeFeedbackAddress", "Mode Feedback Group Address", kNone},
      {"fanSpeedAddress", "Fan Speed Group Address", kNone},
      {"fanSpeedFeedbackAddress", "Fan Speed Feedback Group Address", kNone},
  };
  // The speed fields reuse the "valueAddress" keys of other types, but without a type test,
  // whereas a dimmer's value must be main type 5.
  rows["ceiling-fan"] = {
      {"groupAddress", "Group Address", kBit},
      {"feedbackAddress", "Feedback Group Address", kBit},
      {"valueAddress", "Speed Group Address", kNone},
      {"valueFeedbackAddress", "Speed Feedback Group Address", kNone},
      {"statusIndicationAddress", "Status Indication Group Address", kNone},
      {"valueReceivedAddress", "Value Received Group Address", kNone},
      {"convertedSpeedAddress", "Converted Speed Group Address", kNone},
  };
  rows["roller-shutter"] = {
      {"groupAddress", "Move Group Address", kBit},
      {"shutterStopAddress", "Stop Group Address", kBit},
      {"valueAddress", "Position Group Address", kScaled},
      {"valueFeedbackAddress", "Position Feedback Group Address", kScaled},
  };
  // The two flags are typeFromObject, left off, and alsoStoredType, so main types 17 and 18 are
  // accepted along with the type the scene states.
  rows["scene"] = {{"groupAddress", "Group Address", kScene, false, true}};
  rows["energy-meter"] = {{"groupAddress", "Group Address", kNone}};
  for (std::string_view type : {"analog-value", "state-action", "energy-flow-line"})
    rows[type] = valueFromObject();
  return rows;
}

}  // namespace

const std::vector<KnxAddressField>& knxAddressFieldsOf(std::string_view objectType) {
  // Nothing changes the rows after they are built, so the returned references stay valid between
  // calls.
  static const Rows rows = buildRows();
  const auto found = rows.find(objectType);
  // The "switch" row must stay in the table: at() throws for a missing key, and every unlisted
  // type ends up here.
  return found != rows.end() ? found->second : rows.at("switch");
}

}  // namespace orbisane
