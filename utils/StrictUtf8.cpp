#include "utils/StrictUtf8.h"

#include <cstddef>

namespace orbisane {

namespace {

// The length of the sequence that the lead byte starts and the range of its second byte; 0 for a
// byte that starts none.
struct Lead {
  std::size_t length = 0;
  unsigned char secondMin = 0x80;
  unsigned char secondMax = 0xBF;
};

Lead leadOf(unsigned char byte) {
  if (byte >= 0xC2 && byte <= 0xDF) return {2};
  if (byte == 0xE0) return {3, 0xA0, 0xBF};  // no overlong form
  if (byte == 0xED) return {3, 0x80, 0x9F};  // no surrogate
  if (byte >= 0xE1 && byte <= 0xEF) return {3};
  if (byte == 0xF0) return {4, 0x90, 0xBF};
  if (byte >= 0xF1 && byte <= 0xF3) return {4};
  if (byte == 0xF4) return {4, 0x80, 0x8F};  // nothing past U+10FFFF
  return {};
}

}  // namespace

bool isStrictUtf8(std::string_view bytes) {
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t size = bytes.size();
  std::size_t at = 0;
  while (at < size) {
    if (data[at] < 0x80) {
      ++at;
      continue;
    }
    const Lead lead = leadOf(data[at]);
    if (lead.length == 0 || at + lead.length > size) return false;
    if (data[at + 1] < lead.secondMin || data[at + 1] > lead.secondMax) return false;
    for (std::size_t i = 2; i < lead.length; ++i) {
      if (data[at + i] < 0x80 || data[at + i] > 0xBF) return false;
    }
    at += lead.length;
  }
  return true;
}

}  // namespace orbisane
