#pragma once

#include <memory>
#include <vector>

#include "models/KnxGroupAddress.h"
#include "views/forms/FormTable.h"

namespace orbisane::views::logic {

// The controls of a block's settings in the Logic Studio inspector, in monospaced text.

// A text field of one line, or of several lines with a multi-line keyboard; reports the whole text,
// as typed, on every change. The row's hint shows while it is empty.
forms::Control logicTextField(int lines = 1);

// A box of several lines that shows the value as text and cannot be edited; it follows the stored
// value and reports nothing.
forms::Control logicReadOnlyBox(int lines);

// A number field: a whole number (blanks around and a sign allowed) is reported as an integer, any
// other finite decimal number as a real, and any other text as null, for the row's fallback. A stored
// integer shows without a point, a real in its shortest form with ".0" after a whole one.
forms::Control logicNumberField();

// The KNX group-address field of the blocks: the shared field over the project's imported addresses,
// with suggestions that show the address alone and the browse button only when there are addresses.
forms::Control logicKnxAddressField(std::shared_ptr<const std::vector<KnxGroupAddress>> addresses);

}  // namespace orbisane::views::logic
