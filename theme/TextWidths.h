#pragma once

#include <functional>

#include <QFont>
#include <QList>
#include <QString>

#include "orbisane_app_export.h"

namespace orbisane::theme {

// A text whose width the first frame's layout needs, in the font it is measured in; the font's line
// height is measured with it (an empty text asks for that alone).
struct TextWidthRequest {
  QFont font;
  QString text;
};

// The work that measures the texts, to be run on another thread: until it has measured a text,
// textWidth on the window's thread waits for it, and then reads it. The window's thread then loads no
// font only to measure a text that it draws in another (the toolbar's labels are measured bold, for
// the pending Save, and drawn regular).
ORBISANE_APP_EXPORT std::function<void()> measureTextAhead(const QList<TextWidthRequest>& requests);

// The advance width of the text in the font, as QFontMetrics gives it; measured ahead when it was
// asked for ahead.
ORBISANE_APP_EXPORT int textWidth(const QFont& font, const QString& text);

// The font's line height, as QFontMetrics gives it; measured ahead when a text in the font was asked
// for ahead.
ORBISANE_APP_EXPORT int lineHeight(const QFont& font);

}  // namespace orbisane::theme
