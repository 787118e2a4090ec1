#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "models/TableRecord.h"

namespace orbisane {

// "mqtt-binding-", the time in microseconds, "-" and a counter of its own. Bindings that are new,
// cloned or read without an id all take their ids from here.
std::string newMqttBindingId();

// One topic binding of the MQTT client: a topic bridged to a KNX group address or to a gateway value,
// in one direction. Both kinds of target are always kept. Read strictly; a binding without an id gets
// a fresh one (an empty id stays empty); the QoS is cut to a whole number and clamped to 0 to 2;
// option texts are kept as stored.
struct MqttBinding : TableRecord<MqttBinding, UnknownKeys::KeptAfter> {
  ReadOnly<std::string> id;
  ReadOnly<std::string> topic;
  ReadOnly<std::string> direction{"subscribe"};  // "subscribe" or "publish"
  ReadOnly<int> qos;
  ReadOnly<std::string> sourceKind{"knx"};  // "knx" or "system-value"
  ReadOnly<std::string> groupAddress;
  ReadOnly<std::string> dpt{"1.001"};
  ReadOnly<std::string> valueId;
  ReadOnly<std::string> payloadFormat{"raw"};  // "raw" or "json-path"
  ReadOnly<std::string> jsonPath;

  template <class R = MqttBinding>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("id", &R::id).freshWhenMissing(newMqttBindingId),
        field("topic", &R::topic),
        field("direction", &R::direction),
        field("qos", &R::qos).clampedTo(0, 2),
        field("sourceKind", &R::sourceKind),
        field("groupAddress", &R::groupAddress),
        field("dpt", &R::dpt),
        field("valueId", &R::valueId),
        field("payloadFormat", &R::payloadFormat),
        field("jsonPath", &R::jsonPath),
    };
    return table;
  }
};

// A copy of the binding under a new id that none of the listed bindings has.
MqttBinding withFreshId(const MqttBinding& binding, const std::vector<MqttBinding>& existing);

// Instantiated once, in MqttBinding.cpp.
extern template class TableRecord<MqttBinding, UnknownKeys::KeptAfter>;

}  // namespace orbisane
