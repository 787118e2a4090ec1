#pragma once

#include <array>
#include <string_view>

namespace orbisane {

// The font types a panel or page is written in, each stored and shown as its text, in menu order.
inline constexpr std::array<std::string_view, 4> kPanelFontTypes = {"Georgia Bold", "Arial Regular",
                                                                    "Arial Bold", "Verdana Regular"};

}  // namespace orbisane
