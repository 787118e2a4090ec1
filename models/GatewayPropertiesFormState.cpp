#include "models/GatewayPropertiesFormState.h"

namespace orbisane {

void GatewayPropertiesFormState::load(const std::optional<GatewaySeed>& seed) {
  shown = seed.value_or(GatewaySeed());
  users.clear();
  for (const Json& map : shown.users) users.push_back(SimpleUser::fromMap(map));
  shown.users.clear();
}

GatewaySeed GatewayPropertiesFormState::currentSnapshot() const {
  GatewaySeed snapshot = shown;
  for (const SimpleUser& user : users) snapshot.users.push_back(user.toMap());
  return snapshot;
}

}  // namespace orbisane
