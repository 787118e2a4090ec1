/*
 * Measures text widths and line heights for layout, and lets another thread do so before they are
 * needed. measureTextAhead promises the keys at once and returns the work that later puts a value
 * under each. textWidth and lineHeight look in that same shared store first, and measure on the
 * spot when it gives them nothing.
 */
#include "theme/TextWidths.h"

#include <QFontMetrics>

#include "theme/Handover.h"

namespace orbisane::theme {

namespace {

// The separator character keeps a width key apart from the font's bare height key, even when the
// text is empty.
QString widthKey(const QFont& font, const QString& text) { return font.key() + QChar(0x1F) + text; }

// A font's line height is kept under the font's own key.
QString heightKey(const QFont& font) { return font.key(); }

int measure(const QFont& font, const QString& text) { return QFontMetrics(font).horizontalAdvance(text); }

// Widths measured ahead on another thread; they stay for every later call.
Handover<int>& widthsMeasuredAhead() {
  static Handover<int> widths;
  return widths;
}

}  // namespace

std::function<void()> measureTextAhead(const QList<TextWidthRequest>& requests) {
  QStringList keys;
  QList<QFont> fonts;
  for (const TextWidthRequest& request : requests) {
    keys << widthKey(request.font, request.text);
    // Texts often share a font, so its height is promised and measured only once.
    if (!keys.contains(heightKey(request.font))) {
      keys << heightKey(request.font);
      fonts << request.font;
    }
  }
  // Promised before the work is handed back, so a reader that comes before the work has run
  // already finds the keys announced.
  widthsMeasuredAhead().promise(keys);
  return [requests, fonts] {
    for (const TextWidthRequest& request : requests) {
      widthsMeasuredAhead().put(widthKey(request.font, request.text), measure(request.font, request.text));
    }
    for (const QFont& font : fonts) widthsMeasuredAhead().put(heightKey(font), QFontMetrics(font).height());
  };
}

int textWidth(const QFont& font, const QString& text) {
  if (const std::optional<int> ahead = widthsMeasuredAhead().read(widthKey(font, text))) return *ahead;
  return measure(font, text);
}

int lineHeight(const QFont& font) {
  if (const std::optional<int> ahead = widthsMeasuredAhead().read(heightKey(font))) return *ahead;
  return QFontMetrics(font).height();
}

}  // namespace orbisane::theme
