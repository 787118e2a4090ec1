#pragma once

#include <memory>
#include <string>

#include "models/LutronKnxKey.h"
#include "views/lutron/LutronLinkCard.h"

namespace orbisane::views::lutron {

// The card of one virtual key ("lutron-key-<id>"): its name, keypad (any keypad, enabled or not),
// button of that keypad, function, LED behaviour and the remove icon, then the addresses the function
// and LED behaviour use: the scene address and scene number for a scene function, the switching
// address for the others, and the LED feedback address when the LED follows it. Hidden addresses are
// kept.
LutronLinkCard* lutronKeyCard(const std::string& id, LutronLinkCallbacks<LutronKnxKey> callbacks);

}  // namespace orbisane::views::lutron
