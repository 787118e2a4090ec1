#pragma once

#include <map>
#include <string>

#include "data/SunEventCatalogue.h"
#include "models/SunActionRows.h"
#include "views/forms/FormTable.h"

namespace orbisane::views::suntimes {

// The fields of one action of the actions editor: name, sun event (an id outside the catalogue is a
// last entry of its own), the action's delay with the note that names its event's own delay, command,
// group address and the value editor of the command's kind.
forms::FormTable<SunActionRow> sunActionRowForm(const SunEventCatalogue& catalogue,
                                                const std::map<std::string, int>& eventOffsets);

// "3-Porch light  ·  Sunset": the place (from 1), the name or "(no name)" and the event's label.
std::string sunActionRowText(const SunActionRow& row, std::size_t index, const SunEventCatalogue& catalogue);

}  // namespace orbisane::views::suntimes
