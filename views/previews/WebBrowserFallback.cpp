/*
 * Chooses, wraps and paints the placeholder for a web page. The paint function takes its text from
 * webBrowserFallbackText and its lines from wrappedLines, measures the block of symbol and text,
 * and scales the whole block about the centre of the box. Nothing is kept between calls.
 */
#include "views/previews/WebBrowserFallback.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>

#include "theme/Fonts.h"
#include "theme/Icons.h"
#include "views/previews/PreviewPaint.h"

namespace orbisane::views::previews {

namespace {

constexpr QRgb kFill = 0xFF2A2A2A;
constexpr double kPadding = 8;
constexpr double kSymbolSize = 28;
constexpr double kGap = 6;
constexpr int kTextPixels = 11;
constexpr int kMaxLines = 2;

QFont fallbackFont() { return theme::pixelFont(kTextPixels); }

}  // namespace

QString webBrowserFallbackText(const QString& url, const std::optional<QString>& error) {
  if (error) return QStringLiteral("Could not load web page");
  return url.isEmpty() ? QStringLiteral("No URL configured") : url;
}

QStringList wrappedLines(const QString& text, const QFont& font, double width, int maxLines) {
  QStringList lines;
  if (text.isEmpty() || maxLines <= 0) return lines;
  // A width below one pixel is raised to one, so that the layout has a positive width to break at.
  width = std::max(1.0, width);
  QTextLayout layout(text, font);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    // With maxLines of 2, the first line is wrapped as usual; at the second, lines.size() is 1 and
    // the rest of the text goes there.
    if (lines.size() == maxLines - 1) {
      // The last line takes the rest of the text, cut to the width.
      const QString rest = text.mid(line.textStart());
      lines << QFontMetricsF(font).elidedText(rest, Qt::ElideRight, width);
      break;
    }
    lines << text.mid(line.textStart(), line.textLength()).trimmed();
  }
  layout.endLayout();
  return lines;
}

void paintWebBrowserFallback(QPainter& painter, const QRectF& box, const QString& url,
                             const std::optional<QString>& error) {
  painter.fillRect(box, QColor::fromRgba(kFill));
  const QRectF inner = box.adjusted(kPadding, kPadding, -kPadding, -kPadding);
  if (inner.width() <= 0 || inner.height() <= 0) return;
  const QFont font = fallbackFont();
  const QFontMetricsF metrics(font);
  const QStringList lines = wrappedLines(webBrowserFallbackText(url, error), font, inner.width(), kMaxLines);
  double textWidth = 0;
  for (const QString& line : lines) textWidth = std::max(textWidth, metrics.horizontalAdvance(line));
  const double width = std::max(kSymbolSize, textWidth);
  const double height = kSymbolSize + kGap + lines.size() * metrics.height();
  // The scale never exceeds 1, so the block shrinks but does not grow. With a text height of 14,
  // two lines make the block 28 + 6 + 28 = 62 high; an inner height of 31 then gives 0.5.
  const double fit = std::min({1.0, inner.width() / width, inner.height() / height});
  painter.save();
  // The origin moves to the centre before scaling, so the block is laid out from -height / 2
  // downwards and stays centred at each scale.
  painter.translate(inner.center());
  painter.scale(fit, fit);
  const double top = -height / 2;
  theme::paintIcon(painter, error ? QStringLiteral("error_outline") : QStringLiteral("public"),
                   QRectF(-kSymbolSize / 2, top, kSymbolSize, kSymbolSize), withOpacity(Qt::white, 0.54));
  painter.setFont(font);
  painter.setPen(withOpacity(Qt::white, 0.7));
  double y = top + kSymbolSize + kGap;
  for (const QString& line : lines) {
    painter.drawText(QRectF(-width / 2, y, width, metrics.height()), Qt::AlignHCenter | Qt::AlignTop, line);
    y += metrics.height();
  }
  painter.restore();
}

}  // namespace orbisane::views::previews
