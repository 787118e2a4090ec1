#include "utils/ReplyFields.h"

#include "utils/JsonRead.h"

namespace orbisane {

const Json* ReplyFields::present(std::string_view key) const {
  if (!object_.is_object()) return nullptr;
  const auto found = object_.find(key);
  return found == object_.end() || found->is_null() ? nullptr : &*found;
}

std::string ReplyFields::text(std::string_view key, std::string fallback) const {
  const Json* value = present(key);
  if (value == nullptr) return fallback;
  if (!value->is_string()) wrongKind(key, *value, "a text");
  return value->get<std::string>();
}

const Json* ReplyFields::list(std::string_view key) const {
  const Json* value = present(key);
  if (value != nullptr && !value->is_array()) wrongKind(key, *value, "a list");
  return value;
}

const Json* ReplyFields::number(std::string_view key) const {
  const Json* value = present(key);
  if (value != nullptr && !value->is_number()) wrongKind(key, *value, "a number");
  return value;
}

bool ReplyFields::flag(std::string_view key, bool fallback) const {
  const Json* value = present(key);
  if (value == nullptr) return fallback;
  if (!value->is_boolean()) wrongKind(key, *value, "true or false");
  return value->get<bool>();
}

void ReplyFields::wrongKind(std::string_view key, const Json& value, const char* expected) const {
  throw JsonTypeError("The gateway's " + std::string(integration_) + " reply has \"" + std::string(key) +
                      "\" as " + jsonKindName(value) + " instead of " + expected + ".");
}

}  // namespace orbisane
