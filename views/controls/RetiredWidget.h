#pragma once

#include "orbisane_app_export.h"

class QLayout;
class QWidget;

namespace orbisane::views {

// Takes a widget out of sight at once and deletes it once the event that got here (perhaps a press
// inside it) is over. Until then it is hidden and it and its parts have no names, so nothing finds
// them; it keeps its parent, as taking it out of its window would restyle every control in it. The
// caller takes it out of its layout. Nothing for none.
ORBISANE_APP_EXPORT void retireWidget(QWidget* widget);

// Empties the layout, retiring every widget it held.
ORBISANE_APP_EXPORT void retireLayoutContents(QLayout* layout);

}  // namespace orbisane::views
