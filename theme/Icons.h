#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>

#include "app/AppExport.h"

namespace orbisane::theme {

// A line icon of the assets (":/assets/icons/<name>.svg"), drawn at the given logical size in the
// given colour, sharp on the given device pixel ratio.
ORBISANE_APP_EXPORT QPixmap iconPixmap(const QString& name, int size, const QColor& color,
                                       qreal devicePixelRatio);

}  // namespace orbisane::theme
