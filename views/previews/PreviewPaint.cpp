/*
 * Gives the object previews their shared building blocks for colours, images, single-line texts,
 * cards and wrapped layouts. Texts are handled in steps: a line is measured on a device, placed in
 * a box and then drawn at its baseline, while the eliding and shrinking variants measure and draw
 * in one call. Helpers that change the painter's state save and restore it, so calls can follow
 * one another in any order.
 */
#include "views/previews/PreviewPaint.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/SmartObject.h"
#include "models/ObjectTypeProperties.h"
#include "theme/QtColor.h"
#include "utils/ColorText.h"
#include "views/clipart/ClipartImageAsset.h"

namespace orbisane::views::previews {

using canvas::textProperty;

// ---- Colours -------------------------------------------------------------------------------------

QColor withOpacity(QColor color, double opacity) {
  // Replaces the alpha and does not multiply it, so a half-transparent colour given 0.6 ends at
  // 0.6 and not 0.3.
  color.setAlphaF(static_cast<float>(std::clamp(opacity, 0.0, 1.0)));
  return color;
}

std::optional<QColor> hexColorProperty(const SmartObject& object, std::string_view key) {
  const std::optional<Color> color = object_colors::parseHexColor(textProperty(object, key));
  // A text that does not parse gives none, which lets the caller tell a missing colour from a
  // stored one.
  return color ? std::optional(theme::qColorOf(*color)) : std::nullopt;
}

std::optional<QColor> rgbColorProperty(const SmartObject& object, std::string_view key) {
  const std::optional<Color> color = object_colors::parseRgb(textProperty(object, key));
  return color ? std::optional(theme::qColorOf(*color)) : std::nullopt;
}

QColor hexColorProperty(const SmartObject& object, const TextProperty& property) {
  // Three steps: the stored text, then the property's declared default, then a default-constructed
  // Color should that default not parse either.
  const std::optional<Color> color = object_colors::parseHexColor(property.stored(object));
  return theme::qColorOf(color ? *color
                               : object_colors::parseHexColor(property.fallback()).value_or(Color{}));
}

QColor rgbColorProperty(const SmartObject& object, const TextProperty& property) {
  const std::optional<Color> color = object_colors::parseRgb(property.stored(object));
  return theme::qColorOf(color ? *color : object_colors::parseRgb(property.fallback()).value_or(Color{}));
}

// ---- Images --------------------------------------------------------------------------------------

ImageFit controlImageFit(const std::optional<std::string>& fitting) {
  // An absent fitting compares unequal to each text and so falls through to Contain.
  if (fitting == "Cover") return ImageFit::Cover;
  if (fitting == "Fill") return ImageFit::Fill;
  if (fitting == "None") return ImageFit::Center;
  return ImageFit::Contain;
}

QRectF fittedImageRect(const QSizeF& natural, const QRectF& box, ImageFit fit) {
  // Without a usable natural size there is no aspect to keep, so the whole box is returned.
  if (natural.isEmpty() || fit == ImageFit::Fill) return box;
  QSizeF size = natural;
  // An image of 200 by 100 in a box of 100 by 100 becomes 100 by 50 here, and stays 200 by 100 for
  // Cover, reaching 50 past the box on either side.
  if (fit == ImageFit::Contain) size.scale(box.size(), Qt::KeepAspectRatio);
  if (fit == ImageFit::Cover) size.scale(box.size(), Qt::KeepAspectRatioByExpanding);
  if (fit == ImageFit::TopLeft) return {box.topLeft(), size};
  return {box.center().x() - size.width() / 2, box.center().y() - size.height() / 2, size.width(),
          size.height()};
}

void paintClipart(QPainter& painter, const QRectF& box, const QString& path, ImageFit fit) {
  if (path.isEmpty() || box.isEmpty()) return;
  const QSizeF natural = ClipartImageAsset::naturalSize(path);
  // With no natural size the scale below would divide by zero, so the asset paints straight into
  // the box and the fit is ignored.
  if (natural.isEmpty()) {
    ClipartImageAsset::paint(painter, box, path);
    return;
  }
  const QRectF target = fittedImageRect(natural, box, fit);
  painter.save();
  // The clip is set only when the image leaves the box, and is intersected so that the caller's
  // own clip still holds.
  if (!box.contains(target)) painter.setClipRect(box, Qt::IntersectClip);
  // The asset draws keeping its aspect: drawing it at its natural size through a scaling transform
  // lets one call serve every fit, stretching included.
  painter.translate(target.topLeft());
  // Stretching 200 by 100 into 100 by 100 gives factors of 0.5 across and 1 down, applied after
  // the origin has moved to the target's corner.
  painter.scale(target.width() / natural.width(), target.height() / natural.height());
  ClipartImageAsset::paint(painter, QRectF(QPointF(0, 0), natural), path);
  painter.restore();
}

QRectF centredSquare(const QRectF& box) {
  // A box with a negative side gives an empty square at its centre instead of a negative size.
  const double side = std::max(0.0, std::min(box.width(), box.height()));
  return {box.center().x() - side / 2, box.center().y() - side / 2, side, side};
}

// ---- Texts ---------------------------------------------------------------------------------------

const QPaintDevice& measuringDevice() {
  // Created once and kept for the life of the program, so the returned reference stays valid.
  static const QImage device(1, 1, QImage::Format_ARGB32_Premultiplied);
  return device;
}

TextLine measuredLine(const QString& text, const canvas::ResolvedFont& font, double pixels,
                      const QColor& color, const QPaintDevice& device) {
  // The font is sized for the same device that the metrics use below; mixing devices of different
  // resolution would make the measured width disagree with the drawn one.
  TextLine line{text, canvas::fontInPixels(font, pixels, device), color};
  const QFontMetricsF metrics(line.font, &device);
  line.width = metrics.horizontalAdvance(text);
  line.height = metrics.height();
  line.ascent = metrics.ascent();
  return line;
}

QRectF placedLineRect(const TextLine& line, const QRectF& box, Qt::Alignment horizontal) {
  double left = box.center().x() - line.width / 2;
  if (horizontal & Qt::AlignLeft) left = box.left();
  if (horizontal & Qt::AlignRight) left = box.right() - line.width;
  return {left, box.center().y() - line.height / 2, line.width, line.height};
}

void drawLine(QPainter& painter, const TextLine& line, const QRectF& rect) {
  if (line.text.isEmpty()) return;
  painter.save();
  painter.setFont(line.font);
  painter.setPen(line.color);
  // A baseline point: no layout or cutting beyond the one line.
  painter.drawText(QPointF(rect.left(), rect.top() + line.ascent), line.text);
  painter.restore();
}

Qt::Alignment valueTextAlignment(const SmartObject& object) {
  const std::string alignment = TextValueProperties::valueTextAlignment.read(object);
  if (alignment == "Left") return Qt::AlignLeft;
  if (alignment == "Right") return Qt::AlignRight;
  return Qt::AlignHCenter;
}

void drawElidedLine(QPainter& painter, const QRectF& box, const QString& text, const QFont& font,
                    const QColor& color, Qt::Alignment alignment) {
  if (text.isEmpty() || box.width() <= 0) return;
  // The metrics use the painter's device so that the cut is worked out at the resolution the text
  // is drawn in.
  const QFontMetricsF metrics(font, painter.device());
  const QString shown = metrics.elidedText(text, Qt::ElideRight, box.width());
  painter.save();
  painter.setFont(font);
  painter.setPen(color);
  // AlignVCenter is added here, so callers pass only the horizontal alignment.
  painter.drawText(box, static_cast<int>(alignment | Qt::AlignVCenter | Qt::TextSingleLine), shown);
  painter.restore();
}

void drawShrunkLine(QPainter& painter, const QRectF& box, const QString& text, const QFont& font,
                    const QColor& color) {
  if (text.isEmpty() || box.isEmpty()) return;
  const QFontMetricsF metrics(font, painter.device());
  const double width = metrics.horizontalAdvance(text);
  const double height = metrics.height();
  if (width <= 0 || height <= 0) return;
  // The smallest ratio wins and 1.0 caps it: a text of 200 by 20 in a box of 100 by 40 gives 1,
  // 0.5 and 2, so it is drawn at half size.
  const double fit = std::min({1.0, box.width() / width, box.height() / height});
  painter.save();
  // Moving the origin to the centre before scaling makes the text shrink towards the middle of the
  // box.
  painter.translate(box.center());
  painter.scale(fit, fit);
  painter.setFont(font);
  painter.setPen(color);
  // Starts half the unscaled width and height before the origin, then goes down by the ascent,
  // because drawText at a point expects the baseline.
  painter.drawText(QPointF(-width / 2, -height / 2 + metrics.ascent()), text);
  painter.restore();
}

// ---- Shapes --------------------------------------------------------------------------------------

void paintRoundedCard(QPainter& painter, const QRectF& box, double radius, const QColor& fill,
                      const std::optional<QColor>& border, double borderWidth) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(fill);
  painter.drawRoundedRect(box, radius, radius);
  if (border && borderWidth > 0) {
    // A pen straddles its path, so the path is moved in by half the width to keep the stroke
    // inside the box. With radius 10 and width 2 the path has radius 9, and the outer edge of the
    // stroke keeps the card's 10.
    const double half = borderWidth / 2;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(*border, borderWidth));
    const double inner = std::max(0.0, radius - half);
    painter.drawRoundedRect(box.adjusted(half, half, -half, -half), inner, inner);
  }
  painter.restore();
}

void paintInnerBorder(QPainter& painter, const QRectF& box, double width, const QColor& color) {
  if (width <= 0 || box.isEmpty()) return;
  // Four fills: exact edges and cheaper than a stroked path.
  const double w = std::min(width, box.width() / 2), h = std::min(width, box.height() / 2);
  // The top and bottom strips take the full width and the side strips only the height between
  // them, so no corner is painted twice and a translucent colour stays even. Each thickness is
  // capped at half the box, so opposite strips meet but never overlap.
  painter.fillRect(QRectF(box.left(), box.top(), box.width(), h), color);
  painter.fillRect(QRectF(box.left(), box.bottom() - h, box.width(), h), color);
  painter.fillRect(QRectF(box.left(), box.top() + h, w, box.height() - 2 * h), color);
  painter.fillRect(QRectF(box.right() - w, box.top() + h, w, box.height() - 2 * h), color);
}

// ---- Layout --------------------------------------------------------------------------------------

std::vector<QRectF> wrapLayout(const std::vector<QSizeF>& sizes, double maxWidth, double spacing,
                               double runSpacing, bool centreInLine) {
  std::vector<QRectF> rects;
  rects.reserve(sizes.size());
  std::size_t lineStart = 0;
  double x = 0, top = 0, lineHeight = 0;
  // Tops can be set only once the line's tallest item is known, so items get a provisional top of
  // 0 and are moved here when their line ends. It also resets the state for the next line.
  const auto closeLine = [&](std::size_t lineEnd) {
    for (std::size_t i = lineStart; i < lineEnd; ++i) {
      const double offset = centreInLine ? (lineHeight - rects[i].height()) / 2 : 0;
      rects[i].moveTop(top + offset);
    }
    top += lineHeight + runSpacing;
    lineStart = lineEnd;
    x = 0;
    lineHeight = 0;
  };
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    const QSizeF size = sizes[i];
    // With maxWidth 100, spacing 10, runSpacing 5 and three items of 40 by 10, the second ends at
    // 90 and stays; the third would end at 140, so it starts a new line at (0, 15). The test
    // against lineStart keeps an item that is too wide from closing an empty line.
    if (i > lineStart && x + spacing + size.width() > maxWidth) closeLine(i);
    // Must follow the wrap test, since closeLine changes both lineStart and x.
    const double left = i > lineStart ? x + spacing : 0;
    rects.emplace_back(left, 0, size.width(), size.height());
    x = left + size.width();
    lineHeight = std::max(lineHeight, size.height());
  }
  // The last line has no following item to close it; an empty list skips this and returns no
  // rectangles.
  if (lineStart < sizes.size()) closeLine(sizes.size());
  return rects;
}

}  // namespace orbisane::views::previews
