/*
 * Builds the table of object type defaults from the descriptors on first use and answers lookups
 * in it. Types with equal property maps share one immutable map; a type that completes its map per
 * object has none and gets a new one on each request. Unknown types resolve to a copy of the
 * switch entry.
 */
#include "models/ObjectTypeCatalogue.h"

#include <algorithm>

#include "models/ObjectTypeDescriptor.h"

namespace orbisane {

namespace {

// The shared map of a new object of the type: one already made when it is equal, so that the types
// of one map (the dashboard panels) share it.
std::shared_ptr<const Json> sharedMap(const ObjectTypeDescriptor& type,
                                      std::vector<std::shared_ptr<const Json>>& made) {
  // The empty pointer is the signal by which newProperties knows to build a map for each object.
  if (type.completeNewMap) return nullptr;
  Json map = newPropertyMap(type.properties);
  const auto equal = std::find_if(made.begin(), made.end(), [&](const auto& known) { return *known == map; });
  if (equal != made.end()) return *equal;
  return made.emplace_back(std::make_shared<const Json>(std::move(map)));
}

ObjectTypeDefaults defaultsOf(const ObjectTypeDescriptor& type,
                              std::vector<std::shared_ptr<const Json>>& made) {
  ObjectTypeDefaults defaults;
  defaults.type = type.id;
  defaults.label = type.label;
  defaults.fullCanvas = !type.size.has_value();
  defaults.width = type.size ? type.size->width : 0;
  defaults.height = type.size ? type.size->height : 0;
  defaults.properties = sharedMap(type, made);
  // The address is kept for the rest of the program, so the descriptors must live as long and stay
  // in place.
  defaults.descriptor = &type;
  return defaults;
}

std::vector<ObjectTypeDefaults> makeCatalogue() {
  std::vector<ObjectTypeDefaults> catalogue;
  // Needed only while building: afterwards the entries' shared pointers keep the maps alive.
  std::vector<std::shared_ptr<const Json>> made;
  for (const ObjectTypeDescriptor& type : objectTypeDescriptors())
    catalogue.push_back(defaultsOf(type, made));
  return catalogue;
}

}  // namespace

Json stateActionProperties(std::int64_t timeMicroseconds) {
  // The lookup result is used unchecked, so a descriptor with this id must exist.
  return newObjectProperties(*findObjectTypeDescriptor("state-action"), timeMicroseconds);
}

std::shared_ptr<const Json> ObjectTypeDefaults::newProperties(std::int64_t nowMicroseconds) const {
  if (properties) return properties;
  return std::make_shared<const Json>(newObjectProperties(*descriptor, nowMicroseconds));
}

const std::vector<ObjectTypeDefaults>& objectTypeCatalogue() {
  // Made once, on the first call, so references to the entries stay valid afterwards.
  static const std::vector<ObjectTypeDefaults> catalogue = makeCatalogue();
  return catalogue;
}

const ObjectTypeDefaults& fallbackObjectType() {
  static const ObjectTypeDefaults fallback = [] {
    // The catalogue must contain "switch": without it this lookup would come back here while the
    // static is still being made.
    ObjectTypeDefaults switchDefaults = objectTypeDefaults("switch");
    switchDefaults.type.clear();
    return switchDefaults;
  }();
  return fallback;
}

const ObjectTypeDefaults& objectTypeDefaults(std::string_view type) {
  const std::vector<ObjectTypeDefaults>& catalogue = objectTypeCatalogue();
  const auto found = std::find_if(catalogue.begin(), catalogue.end(),
                                  [&](const ObjectTypeDefaults& entry) { return entry.type == type; });
  return found == catalogue.end() ? fallbackObjectType() : *found;
}

}  // namespace orbisane
