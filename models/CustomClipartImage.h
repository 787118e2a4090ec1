#pragma once

#include <string>

#include "core/Json.h"

namespace orbisane {

// One image imported into the project's custom clipart library, held whole as a data URL.
struct CustomClipartImage {
  std::string id;       // "custom:" and the microseconds of its import, unique within the library
  std::string name;     // the file name it was imported under, unique regardless of letter case
  std::string dataUrl;  // "data:<media type>;base64,<bytes>"

  // "id", "name" and "dataUrl": a missing or null key gives the empty text; another kind than text
  // throws JsonTypeError.
  static CustomClipartImage fromJson(const Json& map);
  Json toJson() const;

  bool operator==(const CustomClipartImage&) const = default;
};

}  // namespace orbisane
