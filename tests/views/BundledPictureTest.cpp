// The window's own pictures are read from their PNG files as they are.
#include <gtest/gtest.h>

#include <QImage>
#include <QImageReader>

#include <cstring>

#include "theme/Icons.h"

namespace bundled_picture_test {

namespace {

// The same size and pixels (the PNG's decoding also carries its colour space, which painting ignores).
bool samePixels(const QImage& first, const QImage& second) {
  const QImage a = first.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const QImage b = second.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  if (a.size() != b.size()) return false;
  for (int y = 0; y < a.height(); ++y) {
    if (std::memcmp(a.constScanLine(y), b.constScanLine(y), a.width() * 4) != 0) return false;
  }
  return true;
}

TEST(BundledPicture, EachPictureHasThePixelsOfItsPng) {
  for (const QString name : {"orbisane-icon-purple", "orbisane-configurator-logo-white"}) {
    SCOPED_TRACE(name.toStdString());
    const QImage picture = orbisane::theme::bundledPicture(name).toImage();
    ASSERT_FALSE(picture.isNull());
    const QImage png = QImageReader(":/assets/images/" + name + ".png").read();
    EXPECT_TRUE(samePixels(picture, png));
  }
}

TEST(BundledPicture, AnUnknownNameGivesNoPicture) {
  EXPECT_TRUE(orbisane::theme::bundledPicture("no-such-picture").isNull());
}

}  // namespace

}  // namespace bundled_picture_test
