#pragma once

#include "orbisane_app_export.h"

#include <QFont>
#include <QString>

class QVBoxLayout;
class QWidget;

// Pieces the inspectors of the Logic Studio dialog share.
namespace orbisane::views::logic {

// The interface font at a size in logical pixels.
ORBISANE_APP_EXPORT QFont logicFont(double pixels, QFont::Weight weight = QFont::Normal);

// A caption (small grey monospaced text) 3 pixels above the control, with 10 pixels below the pair.
ORBISANE_APP_EXPORT QWidget* labeledField(const QString& caption, QWidget* control);
// The same pair made inside the parent, for a control to be made inside it (the column's widget): a
// control moved into its place once made is styled again.
ORBISANE_APP_EXPORT QVBoxLayout* labeledColumn(const QString& caption, QWidget* parent);

}  // namespace orbisane::views::logic
