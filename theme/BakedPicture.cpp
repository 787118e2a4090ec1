/*
 * Turns a picture into a flat block of bytes and back, so that loading copies pixels and decodes
 * nothing. The bake step writes a fixed header and then the rows without gaps; read accepts
 * exactly that layout, and bundled feeds it the compiled-in resources. A change of layout has to
 * be made in both directions, and the pictures baked again.
 */
#include "theme/BakedPicture.h"

#include <QResource>
#include <QtEndian>

#include <cstring>

namespace orbisane::theme {

namespace {

constexpr char kMagic[] = "ORBARGB1";
constexpr qsizetype kMagicBytes = sizeof kMagic - 1;
constexpr qsizetype kHeaderBytes = kMagicBytes + 8;
// Far beyond any picture of the window; keeps a broken size from asking for gigabytes.
constexpr quint32 kLargestSide = 8192;

}  // namespace

QByteArray BakedPicture::bake(const QImage& picture) {
  const QImage pixels = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QByteArray bytes(kMagic, kMagicBytes);
  bytes.resize(kHeaderBytes + qsizetype(pixels.width()) * pixels.height() * 4);
  qToLittleEndian<quint32>(pixels.width(), bytes.data() + kMagicBytes);
  qToLittleEndian<quint32>(pixels.height(), bytes.data() + kMagicBytes + 4);
  char* out = bytes.data() + kHeaderBytes;
  for (int y = 0; y < pixels.height(); ++y) {
    const auto* row = reinterpret_cast<const quint32*>(pixels.constScanLine(y));
    for (int x = 0; x < pixels.width(); ++x, out += 4) qToLittleEndian<quint32>(row[x], out);
  }
  return bytes;
}

QImage BakedPicture::read(const QByteArray& bytes) {
  if (bytes.size() < kHeaderBytes || std::memcmp(bytes.constData(), kMagic, kMagicBytes) != 0) return {};
  const quint32 width = qFromLittleEndian<quint32>(bytes.constData() + kMagicBytes);
  const quint32 height = qFromLittleEndian<quint32>(bytes.constData() + kMagicBytes + 4);
  // The sides are limited first, and the cast to qsizetype keeps the product out of 32-bit
  // arithmetic. A picture of 2 by 3 pixels must be exactly 16 + 2 * 3 * 4 = 40 bytes long.
  if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide ||
      bytes.size() != kHeaderBytes + qsizetype(width) * height * 4) {
    return {};
  }
  QImage picture(int(width), int(height), QImage::Format_ARGB32_Premultiplied);
  const char* in = bytes.constData() + kHeaderBytes;
  for (int y = 0; y < picture.height(); ++y) {
    auto* row = reinterpret_cast<quint32*>(picture.scanLine(y));
    for (int x = 0; x < picture.width(); ++x, in += 4) row[x] = qFromLittleEndian<quint32>(in);
  }
  return picture;
}

QImage BakedPicture::bundled(const QString& name) {
  // An unknown name has no bytes and fails read's length check. The image returned owns its pixels
  // and does not point into the resource.
  const QResource resource(":/baked/" + name + ".argb");
  // Compiled in uncompressed: the bytes are read where they lie.
  return read(QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), resource.size()));
}

}  // namespace orbisane::theme
