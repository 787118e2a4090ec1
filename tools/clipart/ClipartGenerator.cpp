// Draws the built-in clipart at build time: one image per catalogue entry, from a glyph of the
// Material Icons font in the colour the entry's name gives, as PNG or SVG by the file's extension,
// under the file name the catalogue lists. Also writes the resource file that compiles them into the
// application under "assets/clipart/".
//
//   clipart_generator <icon font .ttf> <output folder>
//
// Files whose content did not change are left untouched, so a rebuild recompiles nothing.

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRawFont>
#include <QRegularExpression>
#include <QTextLayout>
#include <QTransform>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "models/ClipartCatalogue.h"
#include "tools/clipart/ClipartArt.h"

namespace orbisane::clipart {

namespace {

// Everything is drawn in the icon set's own 24-unit square.
constexpr qreal kUnits = 24;
constexpr int kPngSize = 256;
constexpr int kSvgSize = 96;
const QColor kHalo(0, 0, 0, 80);  // a thin dark rim: white pictures stay visible on light cards
constexpr qreal kHaloWidth = 0.9;
const QColor kTrack(0x9A, 0xA0, 0xA6, 110);

// One filled area of a picture.
struct Shape {
  QPainterPath path;
  QColor color;
  bool halo = true;
};

// The outline of the glyph with that ligature name, fitted into the box.
QPainterPath glyphPath(const QString& family, const QString& name, const QRectF& box) {
  QFont font(family);
  font.setPixelSize(240);
  QTextLayout layout(name, font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  const QList<QGlyphRun> runs = layout.glyphRuns();
  if (runs.size() != 1 || runs.front().glyphIndexes().size() != 1) {
    throw std::runtime_error("the icon font has no glyph \"" + name.toStdString() + "\"");
  }
  const QGlyphRun& run = runs.front();
  const QRawFont raw = run.rawFont();
  const quint32 index = run.glyphIndexes().front();
  const QPainterPath outline = raw.pathForGlyph(index);
  if (index == 0 || outline.isEmpty()) {
    throw std::runtime_error("the icon font has no glyph \"" + name.toStdString() + "\"");
  }
  // The glyph's em square: its advance wide, one pixel size high, standing on the baseline.
  const qreal em = raw.pixelSize();
  const QRectF square(0, -em, em, em);
  QTransform fit;
  fit.translate(box.left(), box.top());
  fit.scale(box.width() / square.width(), box.height() / square.height());
  fit.translate(-square.left(), -square.top());
  return fit.map(outline);
}

QColor levelColor(int value, int steps) {
  const qreal t = steps > 0 ? qreal(value) / steps : 0;
  if (t <= 0.5) return QColor(0x3C, 0xC4, 0x5A);
  if (t <= 0.8) return QColor(0xFF, 0xA3, 0x1A);
  return QColor(0xF0, 0x44, 0x3A);
}

QPainterPath strokedArc(const QRectF& box, qreal startDegrees, qreal sweepDegrees, qreal width) {
  QPainterPath arc;
  arc.arcMoveTo(box, startDegrees);
  arc.arcTo(box, startDegrees, sweepDegrees);
  QPainterPathStroker stroker;
  stroker.setWidth(width);
  stroker.setCapStyle(Qt::FlatCap);
  return stroker.createStroke(arc);
}

// A 270-degree dial around the glyph, lit clockwise up to the level.
std::vector<Shape> arcMeter(const Meter& meter) {
  const QRectF ring(2, 2, 20, 20);
  constexpr qreal kStart = 225;
  constexpr qreal kSweep = -270;
  std::vector<Shape> shapes = {{strokedArc(ring, kStart, kSweep, 2.2), kTrack, false}};
  if (meter.value > 0) {
    shapes.push_back({strokedArc(ring, kStart, kSweep * meter.value / meter.steps, 2.2),
                      levelColor(meter.value, meter.steps)});
  }
  return shapes;
}

// A row of cells under the glyph, lit from the left up to the level.
std::vector<Shape> barMeter(const Meter& meter) {
  std::vector<Shape> shapes;
  const qreal cell = 20.0 / meter.steps;
  for (int i = 0; i < meter.steps; ++i) {
    QPainterPath path;
    path.addRect(QRectF(2 + i * cell + 0.2, 19.5, cell - 0.4, 2.5));
    const bool lit = i < meter.value;
    shapes.push_back({path, lit ? levelColor(i + 1, meter.steps) : kTrack, lit});
  }
  return shapes;
}

// Separate segments around the glyph, the first `value` of them lit.
std::vector<Shape> stageMeter(const Meter& meter) {
  std::vector<Shape> shapes;
  const QRectF ring(2, 2, 20, 20);
  const qreal segment = 270.0 / meter.steps;
  for (int i = 0; i < meter.steps; ++i) {
    const bool lit = i < meter.value;
    shapes.push_back({strokedArc(ring, 225 - i * segment - 2, -(segment - 4), 2.4),
                      lit ? levelColor(i + 1, meter.steps) : kTrack, lit});
  }
  return shapes;
}

std::vector<Shape> shapesOf(const ClipartArt& art, const QString& family) {
  std::vector<Shape> shapes;
  if (!art.glyphBehind.isEmpty()) {
    // A smaller glyph up right, partly covered by the main one down left.
    shapes.push_back({glyphPath(family, art.glyphBehind, QRectF(9, 0, 15, 15)), art.color});
    shapes.push_back({glyphPath(family, art.glyph, QRectF(0, 5, 20, 20)), art.color});
    return shapes;
  }
  if (!art.meter) {
    shapes.push_back({glyphPath(family, art.glyph, QRectF(1, 1, 22, 22)), art.color});
    return shapes;
  }
  switch (art.meter->kind) {
    case Meter::Kind::arc: shapes = arcMeter(*art.meter); break;
    case Meter::Kind::bar: shapes = barMeter(*art.meter); break;
    case Meter::Kind::stages: shapes = stageMeter(*art.meter); break;
  }
  const QRectF glyphBox = art.meter->kind == Meter::Kind::bar ? QRectF(4, 1, 16, 16) : QRectF(6, 6, 12, 12);
  shapes.push_back({glyphPath(family, art.glyph, glyphBox), art.color});
  return shapes;
}

QByteArray png(const std::vector<Shape>& shapes) {
  QImage image(kPngSize, kPngSize, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(kPngSize / kUnits, kPngSize / kUnits);
    // Each shape with its rim, in order: a shape in front keeps its rim over the one behind.
    const QPen rim(kHalo, kHaloWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    for (const Shape& shape : shapes) {
      if (shape.halo) painter.strokePath(shape.path, rim);
      painter.fillPath(shape.path, shape.color);
    }
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) throw std::runtime_error("PNG encoding failed");
  return bytes;
}

QString number(qreal value) { return QString::number(value, 'f', 3).remove(QRegularExpression("\\.?0+$")); }

// The path as SVG path data, in the 24-unit square.
QString pathData(const QPainterPath& path) {
  QString d;
  for (int i = 0; i < path.elementCount(); ++i) {
    const QPainterPath::Element e = path.elementAt(i);
    if (e.isMoveTo()) {
      if (i > 0) d += "Z";
      d += "M" + number(e.x) + " " + number(e.y);
    } else if (e.isLineTo()) {
      d += "L" + number(e.x) + " " + number(e.y);
    } else if (e.isCurveTo()) {
      const QPainterPath::Element c2 = path.elementAt(i + 1);
      const QPainterPath::Element end = path.elementAt(i + 2);
      d += "C" + number(e.x) + " " + number(e.y) + " " + number(c2.x) + " " + number(c2.y) + " " +
           number(end.x) + " " + number(end.y);
      i += 2;
    }
  }
  return d + "Z";
}

QByteArray svg(const std::vector<Shape>& shapes) {
  QString out = QStringLiteral(
                    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" viewBox=\"0 0 24 "
                    "24\">\n")
                    .arg(kSvgSize);
  for (const Shape& shape : shapes) {
    const QString d = pathData(shape.path);
    if (shape.halo) {
      out += QStringLiteral(
                 "<path d=\"%1\" fill=\"none\" stroke=\"#000000\" stroke-opacity=\"%2\" stroke-width=\"%3\" "
                 "stroke-linejoin=\"round\"/>\n")
                 .arg(d, number(kHalo.alphaF()), number(kHaloWidth));
    }
    const char* rule = shape.path.fillRule() == Qt::WindingFill ? "nonzero" : "evenodd";
    out += QStringLiteral("<path d=\"%1\" fill=\"%2\" fill-opacity=\"%3\" fill-rule=\"%4\"/>\n")
               .arg(d, shape.color.name(QColor::HexRgb), number(shape.color.alphaF()), rule);
  }
  return (out + "</svg>\n").toUtf8();
}

// Writes the bytes unless the file already holds exactly them.
void writeIfChanged(const QString& path, const QByteArray& bytes) {
  QFile existing(path);
  if (existing.open(QIODevice::ReadOnly) && existing.readAll() == bytes) return;
  existing.close();
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
    throw std::runtime_error("cannot write " + path.toStdString());
  }
}

QByteArray resourceFile() {
  QString qrc = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n  <qresource prefix=\"/\">\n";
  for (const ClipartEntry& entry : builtInClipart()) {
    const QString path = QString::fromStdString(entry.assetPath());
    qrc += QStringLiteral("    <file alias=\"%1\">%1</file>\n").arg(path);
  }
  return (qrc + "  </qresource>\n</RCC>\n").toUtf8();
}

void generate(const QString& fontFile, const QString& outputFolder) {
  const int fontId = QFontDatabase::addApplicationFont(fontFile);
  const QStringList families = QFontDatabase::applicationFontFamilies(fontId);
  if (families.isEmpty()) throw std::runtime_error("cannot load the icon font " + fontFile.toStdString());
  const QDir output(outputFolder);
  if (!output.mkpath(QString::fromUtf8(kClipartAssetFolder.data(), kClipartAssetFolder.size()))) {
    throw std::runtime_error("cannot create " + outputFolder.toStdString());
  }
  for (const ClipartEntry& entry : builtInClipart()) {
    const std::optional<ClipartArt> art = artFor(entry);
    if (!art) throw std::runtime_error("no picture for " + std::string(entry.id));
    const std::vector<Shape> shapes = shapesOf(*art, families.front());
    const QString path = output.filePath(QString::fromStdString(entry.assetPath()));
    writeIfChanged(path, entry.file.ends_with(".svg") ? svg(shapes) : png(shapes));
  }
  writeIfChanged(output.filePath("clipart.qrc"), resourceFile());
}

}  // namespace

}  // namespace orbisane::clipart

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <icon font> <output folder>\n", argv[0]);
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  try {
    orbisane::clipart::generate(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "clipart_generator: %s\n", error.what());
    return 1;
  }
  return 0;
}
