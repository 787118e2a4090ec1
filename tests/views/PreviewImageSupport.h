#pragma once

// Small images as data URLs for the preview tests, and pixel checks on rendered previews.

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QTextLayout>

#include "theme/Icons.h"

#include "views/RecordedPreview.h"

namespace orbisane::testing {

// A solid image of the size as a PNG data URL.
inline std::string solidPngDataUrl(QSize size, QColor color) {
  QImage image(size, QImage::Format_ARGB32);
  image.fill(color);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return "data:image/png;base64," + bytes.toBase64().toStdString();
}

// The preview rendered at a time of day, the other inputs as the run gives them.
inline QImage imageAt(const PreviewRun& run, const QRectF& box, qint64 timeMs) {
  QImage image(run.canvas, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                         QPainter::SmoothPixmapTransform);
  const views::canvas::PreviewContext context{run.object,         run.scale,          false, run.engines,
                                              run.gatewayAddress, run.panelFontColor, timeMs};
  views::canvas::previewFor(run.object.type).paint(painter, box, context);
  return image;
}

// How many pixels of the image are near the colour.
inline int pixelsNear(const QImage& image, QColor color, int tolerance = 6) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) count += near(image.pixelColor(x, y), color, tolerance) ? 1 : 0;
  }
  return count;
}

// True when the name is one glyph of the icon font (a ligature it knows); an unknown name is drawn
// letter by letter.
inline bool isIconGlyph(const QString& name) {
  QFont font(theme::iconFontFamily());
  font.setPixelSize(24);
  QTextLayout layout(name, font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  int glyphs = 0;
  for (const QGlyphRun& run : layout.glyphRuns()) glyphs += static_cast<int>(run.glyphIndexes().size());
  return glyphs == 1;
}

}  // namespace orbisane::testing
