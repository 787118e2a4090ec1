/*
 * Converts between a GatewaySeed and the form's editable state: load unpacks the user maps into
 * records, and currentSnapshot packs them again.
 */
#include "models/GatewayPropertiesFormState.h"

namespace orbisane {

void GatewayPropertiesFormState::load(const std::optional<GatewaySeed>& seed) {
  shown = seed.value_or(GatewaySeed());
  users.clear();
  for (const Json& map : shown.users()) users.push_back(SimpleUser::fromMap(map));
  // Emptied so that `users` stays the one list being edited.
  shown = shown.with(&GatewaySeed::users, {});
}

GatewaySeed GatewayPropertiesFormState::currentSnapshot() const {
  std::vector<Json> maps;
  maps.reserve(users.size());
  for (const SimpleUser& user : users) maps.push_back(user.toMap());
  return shown.with(&GatewaySeed::users, std::move(maps));
}

}  // namespace orbisane
