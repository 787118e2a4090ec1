#pragma once

#include <vector>

#include "orbisane_app_export.h"

class QBoxLayout;
class QWidget;

namespace orbisane::views {

// Puts the rows into the layout inside a box of their own, laid out once when the box comes on screen.
// Rows added one at a time to a layout already on screen are each shown on their own, and each lays out
// the whole list again, which grows with the square of the rows. The rows keep the layout's spacing
// between them. The box goes in at `index` (-1: at the end); no rows add nothing. Returns the box, or
// null for no rows.
ORBISANE_APP_EXPORT QWidget* addRowsTogether(QBoxLayout* layout, const std::vector<QWidget*>& rows,
                                             int index = -1);

}  // namespace orbisane::views
