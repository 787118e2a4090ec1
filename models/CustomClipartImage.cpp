/*
 * Reads and writes one custom image as a JSON object of three texts, without checking that id or
 * name is unique.
 */
#include "models/CustomClipartImage.h"

#include "utils/JsonRead.h"

namespace orbisane {

CustomClipartImage CustomClipartImage::fromJson(const Json& map) {
  const JsonFields f(map);
  return {f.text("id"), f.text("name"), f.text("dataUrl")};
}

Json CustomClipartImage::toJson() const {
  Json out = Json::object();
  out["id"] = id;
  out["name"] = name;
  out["dataUrl"] = dataUrl;
  return out;
}

}  // namespace orbisane
