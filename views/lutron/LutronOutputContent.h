#pragma once

#include <memory>
#include <string>

#include "models/LutronKnxOutput.h"
#include "views/lutron/LutronLinkCard.h"

namespace orbisane::views::lutron {

// The card of one virtual output ("lutron-output-<id>"): its name, the Lutron output it links (any
// output, shade or shade group, enabled or not) and the remove icon, then one address per slot of the
// linked device: the slots of a shade for a shade or shade group, those of a light otherwise. Another
// device empties every address.
LutronLinkCard* lutronOutputCard(const std::string& id, LutronLinkCallbacks<LutronKnxOutput> callbacks);

}  // namespace orbisane::views::lutron
