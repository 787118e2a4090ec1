#pragma once

#include <QFont>
#include <QString>

class QWidget;

// Pieces the inspectors of the Logic Studio dialog share.
namespace orbisane::views::logic {

// The interface font at a size in logical pixels.
QFont logicFont(double pixels, QFont::Weight weight = QFont::Normal);

// A caption (small grey monospaced text) 3 pixels above the control, with 10 pixels below the pair.
QWidget* labeledField(const QString& caption, QWidget* control);

}  // namespace orbisane::views::logic
