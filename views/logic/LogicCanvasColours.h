#pragma once

#include <cstdint>

#include <QColor>

// The colours of the Logic Studio editor.
namespace orbisane::views::logic {

// The accent: the selected block and wire, the wire being dragged, the port under it, the buttons.
inline QColor logicAccent() { return QColor(0x5A, 0x3F, 0xF0); }
// The accent at alpha 0x1A: the selected row and palette item.
inline QColor logicAccentTint() { return QColor(0x5A, 0x3F, 0xF0, 0x1A); }
inline QColor logicWireGrey() { return QColor(0x8C, 0x8C, 0x8C); }
inline QColor logicCanvasBorder() { return QColor(0xD9, 0xD9, 0xD9); }
// The grid's lines on the white canvas.
inline QColor logicGridLine() { return QColor(0xEC, 0xEC, 0xF1); }
inline QColor logicViewportGrey() { return QColor(0xF5, 0xF5, 0xF7); }
// An opaque 0xRRGGBB colour of the block catalogue.
inline QColor logicColour(std::uint32_t rgb) { return QColor::fromRgb(rgb); }

}  // namespace orbisane::views::logic
