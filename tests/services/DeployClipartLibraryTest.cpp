/*
 * Checks how clipart is prepared for a deploy: long PNG and JPEG data URLs are scaled so that the
 * longer side is 768 pixels, other images pass through unchanged, and a list of ids becomes
 * library entries. Test images are made in memory: noise() or a gradient gives the pixels,
 * encoded() the file bytes and dataUrl() the text under test, while decodedImage() goes the way
 * back to read the resulting size. The loops take a fresh FixedDeployEnvironment for each case, so
 * log lines of one case never count in the next.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageWriter>

#include <random>

#include "services/DeployClipartLibrary.h"
#include "services/DeployPayloadTestSupport.h"

namespace deploy_clipart_library_test {

using namespace orbisane;
using orbisane::testing::FixedDeployEnvironment;

namespace {

// An image of random colours: it compresses badly, so its data URL is long.
QImage noise(int width, int height, unsigned seed = 7) {
  // RGB32 stores one 32-bit QRgb per pixel, which is what allows a scan line to be written through
  // a QRgb pointer below. The seed is fixed, so a run repeats the same image.
  QImage image(width, height, QImage::Format_RGB32);
  std::mt19937 random(seed);
  for (int y = 0; y < height; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < width; ++x) line[x] = qRgb(random() & 0xFF, random() & 0xFF, random() & 0xFF);
  }
  return image;
}

QByteArray encoded(const QImage& image, const char* format, int quality = -1) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format);
  writer.setQuality(quality);
  writer.write(image);
  return bytes;
}

std::string dataUrl(const char* mimeType, const QByteArray& bytes) {
  return "data:" + std::string(mimeType) + ";base64," + bytes.toBase64().toStdString();
}

// QImage finds the format from the bytes, not from the MIME type in the URL. Bytes that are no
// image give a null image of size 0 x 0, so a size check on the result also fails for a broken
// URL.
QImage decodedImage(const std::string& url) {
  const std::size_t comma = url.find(',');
  return QImage::fromData(QByteArray::fromBase64(QByteArray::fromStdString(url.substr(comma + 1))));
}

// A JPEG whose data URL is exactly the given length: comment segments fill it up.
std::string jpegDataUrlOfLength(const QImage& image, std::size_t length) {
  const std::size_t prefix = std::string("data:image/jpeg;base64,").size();
  // Four Base64 characters carry three bytes, so the length less the 23 prefix characters must be
  // a multiple of 4 to be met exactly. A length of 423 gives (423 - 23) / 4 * 3 = 300 bytes, which
  // encode to 400 characters again.
  const std::size_t byteCount = (length - prefix) / 4 * 3;  // no Base64 padding
  QByteArray bytes = encoded(image, "jpeg", 50);
  QByteArray filler;
  // The subtraction is unsigned: the encoded image must not be larger than byteCount, and the gap
  // must be zero or at least 4 bytes, the size of an empty comment segment.
  std::size_t remaining = byteCount - static_cast<std::size_t>(bytes.size());
  while (remaining > 0) {
    std::size_t total = std::min<std::size_t>(65537, remaining);  // marker, length and body
    // A rest of 1 to 3 bytes could not hold another segment's marker and length, so this segment
    // gives up 4 bytes. With 65539 remaining, 65537 would leave 2; taking 65533 leaves 6, a last
    // segment with a 2-byte body.
    if (remaining - total > 0 && remaining - total < 4) total -= 4;
    const std::size_t body = total - 4;
    filler += QByteArray("\xFF\xFE", 2);
    // The length field is big-endian and counts its own two bytes but not the marker. The largest
    // body, 65537 - 4 = 65533, gives 65535, the most that 16 bits can hold.
    filler += static_cast<char>((body + 2) >> 8);
    filler += static_cast<char>((body + 2) & 0xFF);
    filler += QByteArray(static_cast<qsizetype>(body), 'x');
    remaining -= total;
  }
  bytes.insert(2, filler);  // after the start-of-image marker
  return dataUrl("image/jpeg", bytes);
}

}  // namespace

TEST(DeployClipartLibrary, LargeImagesShrinkToTheLongerSide) {
  struct Case {
    const char* what;
    std::string url;
    QSize size;
  };
  const Case cases[] = {
      {"wide PNG", dataUrl("image/png", encoded(noise(1000, 500), "png")), {768, 384}},
      {"tall PNG", dataUrl("image/png", encoded(noise(700, 3000), "png")), {179, 768}},
      {"square JPEG", dataUrl("image/jpeg", encoded(noise(2000, 2000), "jpeg", 95)), {768, 768}},
  };
  for (const Case& c : cases) {
    FixedDeployEnvironment fixed;
    // The case must reach the length limit first; a shorter URL would come back unchanged and the
    // size checks would fail for the wrong reason.
    ASSERT_GE(c.url.size(), DeployClipartLibrary::kOptimizeFromLength) << c.what;
    const std::string out = DeployClipartLibrary::optimizeDeployImage(c.url, "roof.png", fixed.environment);
    // Fifteen characters cover "data:image/png;" and "data:image/jpeg", so the comparison shows
    // that the format is kept.
    EXPECT_EQ(out.substr(0, 15), c.url.substr(0, 15)) << c.what;
    EXPECT_LT(out.size(), c.url.size()) << c.what;
    EXPECT_EQ(decodedImage(out).size(), c.size) << c.what;
    ASSERT_EQ(fixed.logLines->size(), 1u) << c.what;
    // The sizes in the log are lengths of the data URL text, not of the decoded bytes, divided by
    // 1024 and rounded to the nearest whole number: 1536 characters would read as 2 KB.
    const std::string expected =
        "Deploy image optimized (roof.png): " + std::to_string(std::lround(c.url.size() / 1024.0)) +
        " KB -> " + std::to_string(std::lround(out.size() / 1024.0)) + " KB";
    EXPECT_EQ(fixed.logLines->front(), expected);
  }
}

TEST(DeployClipartLibrary, ImagesTravelUnchangedWhenNotWorthShrinking) {
  QImage big(2000, 2000, QImage::Format_RGB32);
  for (int y = 0; y < big.height(); ++y) {
    // Coordinates up to 1999 divided by 8 stay at or below 249, within a colour byte. The smooth
    // gradient compresses well, which leaves room for the filler that sets the exact length.
    for (int x = 0; x < big.width(); ++x) big.setPixel(x, y, qRgb(x / 8, y / 8, 128));
  }
  // The two lengths lie 4 characters apart, one Base64 group, so the helper can meet both exactly.
  // They fall on either side of the limit with the same picture, so only the length decides.
  const std::string justShort = jpegDataUrlOfLength(big, DeployClipartLibrary::kOptimizeFromLength - 1);
  const std::string longEnough = jpegDataUrlOfLength(big, DeployClipartLibrary::kOptimizeFromLength + 3);
  ASSERT_EQ(justShort.size(), DeployClipartLibrary::kOptimizeFromLength - 1);
  ASSERT_EQ(longEnough.size(), DeployClipartLibrary::kOptimizeFromLength + 3);
  FixedDeployEnvironment fixed;
  EXPECT_TRUE(DeployClipartLibrary::optimizeDeployImage(justShort, "a", fixed.environment) == justShort);
  EXPECT_EQ(
      decodedImage(DeployClipartLibrary::optimizeDeployImage(longEnough, "a", fixed.environment)).size(),
      QSize(768, 768));

  // A JPEG saved at a low quality grows when encoded again at 88: it travels as it was.
  const std::string lowQuality = dataUrl("image/jpeg", encoded(noise(800, 800, 3), "jpeg", 30));
  // The URL has to be long enough, or it would be returned for its length and the comparison of
  // old and new size would go untested.
  ASSERT_GE(lowQuality.size(), DeployClipartLibrary::kOptimizeFromLength);
  // Long enough, but 700 pixels already fit within 768, so there is nothing to scale.
  const std::string small = dataUrl("image/png", encoded(noise(700, 700), "png"));
  ASSERT_GE(small.size(), DeployClipartLibrary::kOptimizeFromLength);
  const std::string upperCase =
      "data:image/PNG;base64," + encoded(noise(1000, 1000), "png").toBase64().toStdString();
  // The bytes are a PNG that could be shrunk; only the label says GIF. The declared type therefore
  // decides, and for upperCase above it is compared with its case.
  const std::string gif = dataUrl("image/gif", encoded(noise(1000, 1000), "png"));
  // Length and type both qualify here, but the letters decode to zero bytes, which are no image.
  // The input must come back as it was instead of an error or an empty result.
  const std::string broken =
      "data:image/png;base64," + std::string(DeployClipartLibrary::kOptimizeFromLength, 'A');
  for (const std::string& url : {lowQuality, small, upperCase, gif, broken}) {
    FixedDeployEnvironment quiet;
    EXPECT_EQ(DeployClipartLibrary::optimizeDeployImage(url, "b", quiet.environment), url)
        << url.substr(0, 30);
    EXPECT_TRUE(quiet.logLines->empty());
  }
}

// Every target pixel is the average of the source pixels it covers: one-pixel stripes of black and
// white become an even grey, which sampling single pixels would not give.
TEST(DeployClipartLibrary, ResizeAveragesTheCoveredArea) {
  const auto stripes = [](int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) image.setPixel(x, y, x % 2 == 0 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    }
    return image;
  };
  // Two source pixels per target pixel: every one is the same grey.
  const QImage half = DeployClipartLibrary::resizeAreaAverage(stripes(1536, 800), {768, 400});
  ASSERT_EQ(half.size(), QSize(768, 400));
  for (int x = 0; x < half.width(); ++x) {
    // The exact mean of 0 and 255 is 127.5, so the tolerance accepts 127 and 128, whichever way
    // the value is rounded.
    EXPECT_NEAR(qRed(half.pixel(x, 200)), 127.5, 0.6) << x;
    EXPECT_NEAR(qBlue(half.pixel(x, 0)), 127.5, 0.6) << x;
  }
  // 1.3 source pixels per target pixel: each pixel mixes its share, and a row keeps the source's mean.
  const QImage out = DeployClipartLibrary::resizeAreaAverage(stripes(1000, 500), {768, 384});
  double sum = 0;
  for (int x = 0; x < out.width(); ++x) {
    const int grey = qGreen(out.pixel(x, 100));
    // A target pixel covers 1000 / 768 = 1.302 columns, at most one full stripe plus 0.302 of the
    // other colour. The darkest grey is thus 0.302 / 1.302 * 255, about 59, and the brightest
    // about 196; picking single pixels would give 0 or 255.
    EXPECT_GT(grey, 40) << x;
    EXPECT_LT(grey, 215) << x;
    sum += grey;
  }
  EXPECT_NEAR(sum / out.width(), 127.5, 1.0);

  QImage red(1200, 800, QImage::Format_ARGB32);
  // An even colour must survive a ratio of 1.5625 exactly, alpha included: weights that did not
  // add up to one would shift it.
  red.fill(qRgba(200, 40, 10, 255));
  EXPECT_EQ(DeployClipartLibrary::resizeAreaAverage(red, {768, 512}).pixel(400, 300),
            qRgba(200, 40, 10, 255));
}

TEST(DeployClipartLibrary, DeployImageSizes) {
  EXPECT_EQ(DeployClipartLibrary::deployImageSize({2000, 2000}), QSize(768, 768));
  // The shorter side follows the ratio: 700 * 768 / 3000 = 179.2 becomes 179. The last case is the
  // wide counterpart, with 179.456 also giving 179.
  EXPECT_EQ(DeployClipartLibrary::deployImageSize({700, 3000}), QSize(179, 768));
  EXPECT_EQ(DeployClipartLibrary::deployImageSize({1000, 500}), QSize(768, 384));
  EXPECT_EQ(DeployClipartLibrary::deployImageSize({3000, 701}), QSize(768, 179));
}

// Built-in images come from the program's own assets: SVG and PNG by the file's extension.
TEST(DeployClipartLibrary, LibraryEntriesOfBuiltInAndCustomImages) {
  DeployEnvironment environment = DeployEnvironment::system();
  const std::vector<CustomClipartImage> custom = {{"custom:1", "roof.png", "data:image/png;base64,cm9vZg=="}};
  const Json library = DeployClipartLibrary::buildClipartLibrary(
      {"default:dashboard-gas-gauge", "custom:1", "custom:2", "default:nothing", "default:alert-grey"},
      custom, environment);
  // Five ids go in. custom:2 has no image in the list and default:nothing has no entry, so both
  // are left out without an error, and the other three keep the order of the request.
  ASSERT_EQ(library.size(), 3u);
  QFile svg(":/assets/clipart/inline-dashboard-gas-gauge.svg");
  ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
  EXPECT_EQ(library[0]["dataUrl"], "data:image/svg+xml;base64," + svg.readAll().toBase64().toStdString());
  EXPECT_EQ(library[0]["category"], "Other");
  EXPECT_EQ(library[0]["name"], "Dashboard - Gas Gauge");
  EXPECT_EQ(
      library[1].dump(),
      R"({"id":"custom:1","name":"roof.png","dataUrl":"data:image/png;base64,cm9vZg==","category":"Custom"})");
  EXPECT_EQ(library[2]["id"], "default:alert-grey");
  EXPECT_TRUE(library[2]["dataUrl"].get<std::string>().starts_with("data:image/png;base64,iVBOR"));

  // With no asset readable, the built-in entry drops out, while the custom one stays because its
  // data comes from the list passed in.
  environment.readAsset = [](const std::string&) -> std::optional<std::string> { return std::nullopt; };
  EXPECT_EQ(DeployClipartLibrary::buildClipartLibrary({"default:alert-grey", "custom:1"}, custom, environment)
                .size(),
            1u);
}

}  // namespace deploy_clipart_library_test
