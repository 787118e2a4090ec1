#pragma once

#include "models/RecorderChannel.h"
#include "views/forms/FormTable.h"

namespace orbisane::views::utility {

// The retention rows of a recorded value, as the row of its `retention` field: one row per age band
// in band order with the band's label, its action ("<name>-<band key>-action") and its interval in
// minutes ("<name>-<band key>-interval-minutes"), disabled while the action keeps or discards. A band
// the channel lacks shows the band's default rule; an edit sets the band's rule, copied from what it
// showed with the one change, in a copy of the channel's map. Each row keeps what was typed in it.
forms::FormRow<RecorderChannel> retentionRow();

}  // namespace orbisane::views::utility
