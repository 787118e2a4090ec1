#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Json.h"

namespace orbisane {

struct ObjectTypeDescriptor;

// What a new object of one type starts with: its label, its size in design pixels and its property
// map, written to the project file in the map's key order. Made from the type's descriptor
// (ObjectTypeDescriptor.h).
struct ObjectTypeDefaults {
  std::string type;
  std::string label;
  double width = 56;
  double height = 56;
  // The dashboard panels start as large as the page; width and height are then not used.
  bool fullCanvas = false;
  // The one map every new object of the type shares (maps are never changed in place); types with
  // equal maps share one. None for the state action, whose feedback states get ids of their own for
  // every new object.
  std::shared_ptr<const Json> properties;
  const ObjectTypeDescriptor* descriptor = nullptr;

  // The property map of a new object made at the given time (microseconds since 1970-01-01).
  std::shared_ptr<const Json> newProperties(std::int64_t nowMicroseconds) const;
};

// Every known object type, in the order of the descriptors.
const std::vector<ObjectTypeDefaults>& objectTypeCatalogue();

// The defaults of a type the catalogue does not know: those of a switch. Its type is empty, since
// such an object keeps its own type text.
const ObjectTypeDefaults& fallbackObjectType();

// The catalogue's entry of the type, or the fallback.
const ObjectTypeDefaults& objectTypeDefaults(std::string_view type);

// The state action's map with its two feedback states, "feedback-<time>-0" and "feedback-<time>-1";
// the first is also the previewed state.
Json stateActionProperties(std::int64_t timeMicroseconds);

}  // namespace orbisane
