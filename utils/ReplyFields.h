#pragma once

#include <string>
#include <string_view>

#include "core/Json.h"

namespace orbisane {

// The fields of one object of a gateway reply, read strictly: a value present with another JSON kind
// than the field's throws JsonTypeError with a text for the user that names the integration
// ("The gateway's Hue reply has "name" as a number instead of a text."). Absent and null count as
// missing.
class ReplyFields {
 public:
  ReplyFields(const Json& object, std::string_view integration)
      : object_(object), integration_(integration) {}

  // The value under the key, or none when it is absent or null (or the object is no object).
  const Json* present(std::string_view key) const;
  std::string text(std::string_view key, std::string fallback = {}) const;
  // A list (none: absent or null).
  const Json* list(std::string_view key) const;
  // A number (none: absent or null).
  const Json* number(std::string_view key) const;
  // True or false (missing: the fallback).
  bool flag(std::string_view key, bool fallback = false) const;

  [[noreturn]] void wrongKind(std::string_view key, const Json& value, const char* expected) const;

 private:
  const Json& object_;
  std::string_view integration_;
};

}  // namespace orbisane
