/*
 * Makes the ids of Zigbee devices, gangs and function bindings, and the value ids built from a
 * device's name and id. A slug comes first and is then put into the value id, so a renamed device
 * gets other value ids if they are built anew.
 */
#include "models/ZigbeeValueIds.h"

#include "core/Identifiers.h"
#include "utils/Text.h"

namespace orbisane {

namespace {
constexpr std::string_view kSequence = "zigbee";

bool isSlugCharacter(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

// The last `count` characters of a UTF-8 text, or the whole text when it has fewer: a character is
// never cut from its continuation bytes.
std::string_view lastCharacters(std::string_view text, std::size_t count) {
  std::size_t start = text.size();
  while (start > 0 && count > 0) {
    --start;
    // Continuation bytes have the form 10xxxxxx and do not count, so the walk stops only on the
    // first byte of a character.
    if ((static_cast<unsigned char>(text[start]) & 0xC0) != 0x80) --count;
  }
  return text.substr(start);
}
}  // namespace

std::string newZigbeeDeviceId() { return makeIdentifier("zigbee-device", kSequence); }
std::string newZigbeeGangId() { return makeIdentifier("zigbee-gang", kSequence); }
std::string newZigbeeFunctionBindingId() { return makeIdentifier("zigbee-function-binding", kSequence); }

std::string deviceValueSlug(std::string_view name, std::string_view id) {
  const std::string lower = text::toLowerAscii(text::trim(name));
  std::string slug;
  bool pendingHyphen = false;
  for (const char c : lower) {
    if (!isSlugCharacter(c)) {
      pendingHyphen = true;
      continue;
    }
    // The hyphen waits for the next kept character: " #" in "Room #2" gives one hyphen, a leading
    // run none because the slug is still empty, and a trailing run none because nothing follows.
    if (pendingHyphen && !slug.empty()) slug += '-';
    pendingHyphen = false;
    slug += c;
  }
  if (slug.empty()) slug = "device";
  return slug + "_" + std::string(lastCharacters(id, 8));
}

std::string zigbeeValueId(std::string_view slug, std::string_view function) {
  return "zigbee:" + std::string(slug) + "." + std::string(function);
}

std::string zigbeeGangValueId(std::string_view slug, int gangNumber) {
  return zigbeeValueId(slug, "onOff" + std::to_string(gangNumber));
}

}  // namespace orbisane
