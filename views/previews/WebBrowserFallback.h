#pragma once

#include <optional>

#include <QFont>
#include <QRectF>
#include <QString>
#include <QStringList>

#include "orbisane_app_export.h"

class QPainter;

// What the web-browser preview shows instead of the page: while the web view starts, without an
// address, and after any failure.
namespace orbisane::views::previews {

// "Could not load web page" with an error; otherwise the address, or "No URL configured" without one.
ORBISANE_APP_EXPORT QString webBrowserFallbackText(const QString& url, const std::optional<QString>& error);

// The text broken into at most `maxLines` lines of the width (anywhere when a word is too long), the
// last one cut with an ellipsis when the text goes on.
ORBISANE_APP_EXPORT QStringList wrappedLines(const QString& text, const QFont& font, double width,
                                             int maxLines);

// A dark box with a globe (an error symbol with an error) over the fallback text, centred in an
// 8-pixel padding and shrunk to fit.
ORBISANE_APP_EXPORT void paintWebBrowserFallback(QPainter& painter, const QRectF& box, const QString& url,
                                                 const std::optional<QString>& error);

}  // namespace orbisane::views::previews
