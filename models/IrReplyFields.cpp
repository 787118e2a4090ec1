/*
 * Reads single fields of a gateway reply: present treats missing and null alike, text and whole
 * build on it, and wrongKind raises their common error.
 */
#include "models/IrReplyFields.h"

#include "utils/JsonRead.h"

namespace orbisane::ir_reply {

const Json* present(const Json& map, std::string_view key) {
  // A reply that is no object counts as one without fields, so its readers give defaults instead
  // of throwing.
  if (!map.is_object()) return nullptr;
  const auto found = map.find(key);
  return found == map.end() || found->is_null() ? nullptr : &*found;
}

void wrongKind(std::string_view key, const Json& value, const char* expected) {
  throw JsonTypeError("The gateway's IR reply has \"" + std::string(key) + "\" as " + jsonKindName(value) +
                      " instead of " + expected + ".");
}

std::string text(const Json& map, std::string_view key) {
  const Json* value = present(map, key);
  if (value == nullptr) return {};
  // wrongKind does not return, so the conversion below only meets a string.
  if (!value->is_string()) wrongKind(key, *value, "a text");
  return value->get<std::string>();
}

int whole(const Json& map, std::string_view key) {
  const Json* value = present(map, key);
  if (value == nullptr) return 0;
  if (!value->is_number()) wrongKind(key, *value, "a number");
  return saturatingInteger<int>(*value);
}

}  // namespace orbisane::ir_reply
