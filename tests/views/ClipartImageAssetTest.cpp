/*
 * Checks how ClipartImageAsset turns a path or a data URL into pixels. Pictures are built in
 * memory, wrapped as Base64 data URLs and painted through one helper onto a white 40 x 40 canvas,
 * where single pixels tell whether and where something was drawn. Input that must be refused is
 * expected to leave the canvas white, or at least free of the colour that would betray it. The
 * picture cache is static and shared by the tests of one process, so its test measures growth
 * rather than absolute size.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include "support/DrawingNamingAFile.h"
#include "views/clipart/ClipartImageAsset.h"

namespace clipart_image_asset_test {

using orbisane::views::ClipartImageAsset;

namespace {

// Encodes through an in-memory buffer as PNG, which is lossless, so tests can compare exact
// colours. The default 8 x 4 size is not square, which makes the fitting visible.
QString pngDataUrl(const QColor& color, QSize size = {8, 4}) {
  QImage image(size, QImage::Format_ARGB32);
  image.fill(color);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return "data:image/png;base64," + QString::fromLatin1(bytes.toBase64());
}

// Draws the path into a white 40 x 40 image and returns it.
QImage drawn(const QString& path) {
  QImage canvas(40, 40, QImage::Format_ARGB32);
  canvas.fill(Qt::white);
  QPainter painter(&canvas);
  ClipartImageAsset::paint(painter, QRectF(0, 0, 40, 40), path);
  return canvas;
}

// Compares all four channels, as qRgb gives alpha 255. On a canvas from drawn(), true means that
// painting left no visible mark.
bool allWhite(const QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != qRgb(255, 255, 255)) return false;
    }
  }
  return true;
}

}  // namespace

TEST(ClipartImageAsset, RasterDataUrlIsFittedKeepingItsAspect) {
  const QImage image = drawn(pngDataUrl(Qt::red));  // 8 x 4 fitted into 40 x 40: 40 x 20, centred
  EXPECT_EQ(image.pixel(20, 20), qRgb(255, 0, 0));
  // The fitted picture covers rows 10 to 30, so rows 5 and 35 lie in the empty bands above and
  // below it.
  EXPECT_EQ(image.pixel(20, 5), qRgb(255, 255, 255));
  EXPECT_EQ(image.pixel(20, 35), qRgb(255, 255, 255));
  EXPECT_EQ(ClipartImageAsset::naturalSize(pngDataUrl(Qt::red)), QSizeF(8, 4));
}

TEST(ClipartImageAsset, SvgDataUrlIsDrawnAsAVector) {
  const QByteArray svg =
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10" fill="#00ff00"/></svg>)";
  const QImage image = drawn("data:image/svg+xml;base64," + QString::fromLatin1(svg.toBase64()));
  EXPECT_EQ(image.pixel(20, 20), qRgb(0, 255, 0));
  // A 10 x 10 drawing scales by four to the full canvas, so even the corner is green.
  EXPECT_EQ(image.pixel(1, 1), qRgb(0, 255, 0));
}

QString svgDataUrl(const QByteArray& svg) {
  return "data:image/svg+xml;base64," + QString::fromLatin1(svg.toBase64());
}

TEST(ClipartImageAsset, SvgDataUrlsDrawOnlyWhatTheyCarryInside) {
  const struct {
    const char* body;
    // Whether the green square reaches the centre. In the false rows the square itself is harmless
    // and comes after the image element, so a blank centre means the drawing was refused whole,
    // not just its outside reference.
    bool drawn;
  } cases[] = {
      {R"(<rect width="10" height="10" fill="#00ff00"/>)", true},
      {R"(<defs><rect id="r" width="10" height="10" fill="#00ff00"/></defs><use xlink:href="#r"/>)", true},
      {R"(<image width="10" height="10" xlink:href="file:///etc/hostname"/><rect width="10" height="10" fill="#00ff00"/>)",
       false},
      {R"(<image width="10" height="10" href = '/tmp/picture.png'/><rect width="10" height="10" fill="#00ff00"/>)",
       false},
      {R"(<image width="10" height="10" href="http://192.0.2.1/a.png"/><rect width="10" height="10" fill="#00ff00"/>)",
       false},
  };
  for (const auto& c : cases) {
    const QByteArray svg = QByteArray(R"(<svg xmlns="http://www.w3.org/2000/svg" )") +
                           R"(xmlns:xlink="http://www.w3.org/1999/xlink" width="10" height="10">)" + c.body +
                           "</svg>";
    EXPECT_EQ(drawn(svgDataUrl(svg)).pixel(20, 20) == qRgb(0, 255, 0), c.drawn) << c.body;
  }
  // The entity is declared but not used by the drawing: the declaration alone must be enough to
  // draw nothing.
  const QByteArray entity = R"(<?xml version="1.0"?><!DOCTYPE svg [<!ENTITY x "y">]>)"
                            R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
                            R"(<rect width="10" height="10" fill="#00ff00"/></svg>)";
  EXPECT_TRUE(allWhite(drawn(svgDataUrl(entity))));
}

// The bytes packed in the gzip format, as a packed ".svgz" drawing carries them.
QByteArray gzipped(const QByteArray& bytes) {
  // CRC-32 worked out bit by bit, as the gzip trailer needs it. In the inner loop 0u - (crc & 1u)
  // is all ones when the low bit is set and zero otherwise, so the polynomial is applied without a
  // branch.
  quint32 crc = 0xffffffffu;
  for (const char byte : bytes) {
    crc ^= static_cast<quint8>(byte);
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
  }
  crc = ~crc;
  // Lowest byte first, as gzip stores its numbers: 0x12345678 with a count of 4 gives 78 56 34 12.
  const auto little = [](quint32 value, int count) {
    QByteArray out;
    for (int i = 0; i < count; ++i) out.append(static_cast<char>((value >> (8 * i)) & 0xff));
    return out;
  };
  // qCompress gives a length, a zlib header, the deflate data and a checksum: the deflate data is kept.
  const QByteArray deflated = qCompress(bytes, 9).mid(6).chopped(4);
  // The header holds zero bytes, so its length of 10 is given; without it the text would end at
  // the first zero. The trailer is the checksum and the length of the unpacked bytes.
  return QByteArray("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\xff", 10) + deflated + little(crc, 4) +
         little(static_cast<quint32>(bytes.size()), 4);
}

TEST(ClipartImageAsset, DataUrlsNeverDrawAFileFromTheDisk) {
  const orbisane::testing::DrawingNamingAFile outside;
  // The checks in the loop pass on any pixel that is not red, so they would prove nothing without
  // a ready fixture.
  ASSERT_TRUE(outside.ready);
  const QByteArray& svg = outside.svg;
  // A drawing that carries the one above inside itself, as an embedded picture.
  const QByteArray nested =
      R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
      R"(width="10" height="10"><image width="10" height="10" xlink:href="data:image/svg+xml;base64,)" +
      svg.toBase64() + R"("/></svg>)";
  // The declared type and the real bytes disagree in the image/png rows, which covers a reader
  // that goes by the content instead of the label.
  const struct {
    const char* mediaType;
    QByteArray bytes;
  } cases[] = {
      {"image/svg+xml", gzipped(svg)},
      {"image/png", svg},
      {"image/png", gzipped(svg)},
      {"image/svg+xml", nested},
  };
  for (const auto& c : cases) {
    const QString url = QString("data:%1;base64,").arg(c.mediaType) + QString::fromLatin1(c.bytes.toBase64());
    EXPECT_NE(drawn(url).pixel(20, 20), qRgb(255, 0, 0))
        << c.mediaType << " " << c.bytes.left(2).toHex().data();
  }
  // A raster picture carried inside is still drawn.
  const QString green = pngDataUrl(QColor(0, 255, 0), {10, 10});
  const QByteArray carried =
      R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
      R"(width="10" height="10"><image width="10" height="10" xlink:href=")" +
      green.toLatin1() + R"("/></svg>)";
  EXPECT_EQ(drawn(svgDataUrl(carried)).pixel(20, 20), qRgb(0, 255, 0));
}

TEST(ClipartImageAsset, ApplicationAssetsAreDrawn) {
  EXPECT_FALSE(allWhite(drawn("assets/images/orbisane-icon-purple.png")));
  EXPECT_TRUE(allWhite(drawn("assets/images/missing.png")));
}

TEST(ClipartImageAsset, PathsOutsideTheAssetsDrawNothing) {
  // Some of these lead to a real file: "assets/../assets/images/orbisane-icon-purple.png" resolves
  // to the picture drawn in the test above. It is the form of the path that is refused, not a
  // missing file.
  for (const QString path :
       {"/etc/hostname", "../assets/images/orbisane-icon-purple.png",
        "assets/../assets/images/orbisane-icon-purple.png", "C:\\Windows\\x.png", "http://example.org/a.png",
        "file:///etc/hostname", ":/assets/images/orbisane-icon-purple.png", "images/orbisane-icon-purple.png",
        ""}) {
    EXPECT_FALSE(ClipartImageAsset::isSafeAssetPath(path)) << path.toStdString();
    EXPECT_TRUE(allWhite(drawn(path))) << path.toStdString();
  }
  EXPECT_TRUE(ClipartImageAsset::isSafeAssetPath("assets/clipart/lamp-on.png"));
}

TEST(ClipartImageAsset, BrokenDataUrlsDrawNothing) {
  EXPECT_TRUE(allWhite(drawn("data:image/png;base64")));       // no comma
  EXPECT_TRUE(allWhite(drawn("data:image/png;base64,@@@@")));  // not Base64
  EXPECT_TRUE(allWhite(drawn("data:image/png;base64,AAAA")));  // not an image
}

TEST(ClipartImageAsset, PayloadsWithLineBreaksAreRead) {
  QString url = pngDataUrl(Qt::blue);
  // Eight payload characters follow the comma before the break, so it falls between two whole
  // Base64 groups of four.
  url.insert(url.indexOf(',') + 9, "\r\n");
  EXPECT_EQ(drawn(url).pixel(20, 20), qRgb(0, 0, 255));
}

TEST(ClipartImageAsset, PicturesAreKeptOnceInOneBoundedCache) {
  // No other test here uses this colour and size, so the first draw has to decode it.
  const QString url = pngDataUrl(QColor(1, 2, 3), {64, 64});
  const qint64 before = ClipartImageAsset::cachedBytes();
  drawn(url);
  const qint64 once = ClipartImageAsset::cachedBytes();
  // 64 x 64 pixels of 4 bytes are 16384 bytes; the cache may grow by more than that.
  EXPECT_GE(once - before, 64 * 64 * 4);  // the decoded picture is kept
  for (int i = 0; i < 5; ++i) drawn(url);
  EXPECT_EQ(ClipartImageAsset::cachedBytes(), once);  // and not decoded again
  EXPECT_LE(ClipartImageAsset::cachedBytes(), ClipartImageAsset::kImageCacheBytes);
}

TEST(ClipartImageAsset, PayloadsAreDecodedOnce) {
  const QString payload = QString::fromLatin1(QByteArray("hello").toBase64());
  // Keeping this copy alive keeps its buffer allocated, so an equal address below can't come from
  // a freed buffer used again by a second decode.
  const QByteArray first = ClipartImageAsset::decodedDataUriBytes(payload);
  EXPECT_EQ(first, QByteArray("hello"));
  // The same payload gives the very same (implicitly shared) bytes.
  EXPECT_EQ(ClipartImageAsset::decodedDataUriBytes(payload).constData(), first.constData());
}

}  // namespace clipart_image_asset_test
