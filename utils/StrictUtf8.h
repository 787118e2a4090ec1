#pragma once

#include <string_view>

namespace orbisane {

// Whether the bytes are well-formed UTF-8: no stray continuation byte, no sequence cut short, no
// overlong form, no surrogate and nothing past U+10FFFF.
bool isStrictUtf8(std::string_view bytes);

}  // namespace orbisane
