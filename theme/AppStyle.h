#pragma once

#include <QColor>
#include <QString>

#include "orbisane_app_export.h"

// The one look of the tool: the palette and the style sheet that every window and dialog shares
// (inputs, drop-downs and their lists, scroll bars, buttons, hints).
namespace orbisane::theme {

// The colours of the shared look.
inline constexpr QRgb kText = 0xFF1F2129;
inline constexpr QRgb kInputBorder = 0xFFD5D8E2;

// The height of text inputs and drop-downs in forms and dialogs.
inline constexpr int kInputHeight = 40;

// The gaps of every form and dialog: between a field's caption and its input, between fields one
// under the other, and between fields side by side.
inline constexpr int kCaptionGap = 6;
inline constexpr int kFieldGap = 12;
inline constexpr int kFieldColumnGap = 16;

// The margins of every dialog: its title, fields and buttons start at the same left edge.
inline constexpr int kDialogSideMargin = 20;
inline constexpr int kDialogTopMargin = 16;
inline constexpr int kDialogBottomMargin = 18;

// The margins of every form in the properties pane: its left edge lines up with the pane's title.
inline constexpr int kFormSideMargin = 12;
inline constexpr int kFormTopMargin = 8;
inline constexpr int kFormBottomMargin = 12;

// The style sheet of the whole application.
ORBISANE_APP_EXPORT const QString& styleSheet();

// Gives the whole application the look: the Fusion style, the palette, the interface font and the
// style sheet. Called once, before the first window.
ORBISANE_APP_EXPORT void applyApplicationStyle();

}  // namespace orbisane::theme
