#pragma once

#include <string>

#include "core/Json.h"
#include "support/RichProjectFixture.h"

namespace orbisane::testing {

// The rich project with a large drawing: its objects repeated into the given number, each under an
// id of its own and moved, with texts that need escapes and non-ASCII letters, coordinates read as
// whole numbers, fixed keys left out or in another order, and nested keys of their own.
inline Json largeProjectMap(int objectCount) {
  Json map = richProjectMap();
  const Json models = map["objects"];
  Json objects = Json::array();
  for (int n = 0; n < objectCount; ++n) {
    Json object = models[static_cast<std::size_t>(n) % models.size()];
    object["id"] = "object-large-" + std::to_string(n);
    object["label"] = "Lamp \"" + std::to_string(n) + "\"\tÄrger / 𝄞";
    if (n % 2 == 0) {
      object["x"] = n % 1200;  // a whole number, written back as a real
    } else {
      object["x"] = (n % 1200) + 0.25;
    }
    if (n % 4 == 0) {
      object.erase("scale");
      object.erase("label");
    }
    if (n % 5 == 0) object["notes"] = {{"text", "line\nnext\u0001"}, {"list", {1, 2.5, nullptr, true, "é"}}};
    if (n % 7 == 0) object.erase("pageId");
    objects.push_back(std::move(object));
  }
  map["objects"] = std::move(objects);
  return map;
}

}  // namespace orbisane::testing
