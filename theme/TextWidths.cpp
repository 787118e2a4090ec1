#include "theme/TextWidths.h"

#include <QFontMetrics>

#include "theme/Handover.h"

namespace orbisane::theme {

namespace {

QString widthKey(const QFont& font, const QString& text) { return font.key() + QChar(0x1F) + text; }

int measure(const QFont& font, const QString& text) { return QFontMetrics(font).horizontalAdvance(text); }

// Widths measured ahead on another thread; they stay for every later call.
Handover<int>& widthsMeasuredAhead() {
  static Handover<int> widths;
  return widths;
}

}  // namespace

std::function<void()> measureTextAhead(const QList<TextWidthRequest>& requests) {
  QStringList keys;
  for (const TextWidthRequest& request : requests) keys << widthKey(request.font, request.text);
  widthsMeasuredAhead().promise(keys);
  return [requests, keys] {
    for (qsizetype i = 0; i < requests.size(); ++i) {
      widthsMeasuredAhead().put(keys[i], measure(requests[i].font, requests[i].text));
    }
  };
}

int textWidth(const QFont& font, const QString& text) {
  if (const std::optional<int> ahead = widthsMeasuredAhead().read(widthKey(font, text))) return *ahead;
  return measure(font, text);
}

}  // namespace orbisane::theme
