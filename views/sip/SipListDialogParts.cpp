/*
 * Gives list rows a readable text where an item's label is empty.
 */
#include "views/sip/SipListDialogParts.h"

namespace orbisane::views::sip {

std::string shownSipLabel(const std::string& label) { return label.empty() ? "(unnamed)" : label; }

}  // namespace orbisane::views::sip
