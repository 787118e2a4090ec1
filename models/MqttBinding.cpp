/*
 * Makes ids for MQTT bindings and gives a copied binding an id that its list does not hold yet.
 */
#include "models/MqttBinding.h"

#include "core/Identifiers.h"
#include "models/ListNumbering.h"
#include "models/TableRecordDefinitions.h"

namespace orbisane {

std::string newMqttBindingId() { return makeIdentifier("mqtt-binding"); }

MqttBinding withFreshId(const MqttBinding& binding, const std::vector<MqttBinding>& existing) {
  return binding.with(&MqttBinding::id, idNotAmong(textsOf(existing, &MqttBinding::id), newMqttBindingId));
}

template class TableRecord<MqttBinding, UnknownKeys::KeptAfter>;

}  // namespace orbisane
