// The window's baked pictures hold exactly the pixels of their PNG files, and bytes that are not a
// baked picture read as no picture.
#include <gtest/gtest.h>

#include <QImage>
#include <QImageReader>

#include <cstring>

#include "theme/BakedPicture.h"
#include "theme/Icons.h"

using orbisane::theme::BakedPicture;

namespace {

QImage decoded(const QString& name) {
  return QImageReader(":/assets/images/" + name + ".png").read().convertToFormat(
      QImage::Format_ARGB32_Premultiplied);
}

// The same size and pixels (the PNG's decoding also carries its colour space, which painting ignores).
bool samePixels(const QImage& a, const QImage& b) {
  if (a.size() != b.size() || a.format() != b.format()) return false;
  for (int y = 0; y < a.height(); ++y) {
    if (std::memcmp(a.constScanLine(y), b.constScanLine(y), a.width() * 4) != 0) return false;
  }
  return true;
}

TEST(BakedPicture, EachBundledPictureHasThePixelsOfItsPng) {
  for (const QString name : {"orbisane-icon-purple", "orbisane-configurator-logo-white"}) {
    SCOPED_TRACE(name.toStdString());
    const QImage baked = BakedPicture::bundled(name);
    ASSERT_FALSE(baked.isNull());
    EXPECT_TRUE(samePixels(baked, decoded(name)));
    EXPECT_TRUE(samePixels(orbisane::theme::bundledPicture(name).toImage().convertToFormat(baked.format()), baked));
  }
  EXPECT_TRUE(BakedPicture::bundled("no-such-picture").isNull());
}

TEST(BakedPicture, BakingAndReadingGiveBackThePicture) {
  QImage picture(3, 2, QImage::Format_ARGB32);
  picture.fill(QColor(10, 20, 30, 128));
  picture.setPixel(2, 1, qRgba(255, 0, 0, 255));
  EXPECT_EQ(BakedPicture::read(BakedPicture::bake(picture)),
            picture.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

TEST(BakedPicture, BytesThatAreNoBakedPictureReadAsNone) {
  const QByteArray good = BakedPicture::bake(QImage(4, 4, QImage::Format_ARGB32_Premultiplied));
  QByteArray wrongMagic = good;
  wrongMagic[0] = 'X';
  QByteArray huge = good;
  huge[8] = '\xff', huge[9] = '\xff', huge[10] = '\xff', huge[11] = '\x7f';
  QByteArray zeroWide = good;
  zeroWide[8] = zeroWide[9] = zeroWide[10] = zeroWide[11] = 0;
  for (const QByteArray& bytes : {QByteArray(), good.left(12), good.chopped(1), good + "x", wrongMagic, huge,
                                  zeroWide}) {
    EXPECT_TRUE(BakedPicture::read(bytes).isNull()) << bytes.size();
  }
  EXPECT_FALSE(BakedPicture::read(good).isNull());
}

}  // namespace
