/*
 * Gathers clipart for a deploy into a JSON array and shrinks large pictures on the way.
 * buildClipartLibrary looks each id up as custom or built-in, takes or builds its data URL and
 * passes that through optimizeDeployImage, which gives the base64 part to downscaleBase64 to
 * decode, average down and encode again. Shrinking is best effort: where it cannot be done or does
 * not pay, the data URL goes on unchanged. Asset reads and log messages go through the
 * DeployEnvironment passed in.
 */
#include "services/DeployClipartLibrary.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>
#include <QSize>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cmath>
#include <regex>

#include "models/ClipartCatalogue.h"

namespace orbisane {

namespace {

constexpr std::string_view kCustomPrefix = "custom:";

// How much of each source pixel one target pixel covers, as a share of the target pixel.
struct Tap {
  int source;
  float weight;
};

std::vector<std::vector<Tap>> coverage(int sourceLength, int targetLength) {
  std::vector<std::vector<Tap>> taps(static_cast<std::size_t>(targetLength));
  const double ratio = static_cast<double>(sourceLength) / targetLength;
  for (int target = 0; target < targetLength; ++target) {
    const double begin = target * ratio;
    // Rounding in the product could put the last end just past the source; the weights there would
    // then add up to less than 1 and darken the edge.
    const double end = std::min<double>((target + 1) * ratio, sourceLength);
    for (int source = static_cast<int>(begin); source < sourceLength && source < end; ++source) {
      const double covered = std::min<double>(end, source + 1) - std::max<double>(begin, source);
      if (covered > 0)
        taps[static_cast<std::size_t>(target)].push_back(
            {source, static_cast<float>(covered / (end - begin))});
    }
  }
  return taps;
}

// The four channels of a premultiplied pixel as numbers.
void addPixel(float* sum, QRgb pixel, float weight) {
  // Alpha comes first; resizeAreaAverage reads the sums back in this order.
  sum[0] += weight * static_cast<float>(qAlpha(pixel));
  sum[1] += weight * static_cast<float>(qRed(pixel));
  sum[2] += weight * static_cast<float>(qGreen(pixel));
  sum[3] += weight * static_cast<float>(qBlue(pixel));
}

int channel(float value) { return std::clamp(static_cast<int>(std::lround(value)), 0, 255); }

std::string base64Of(const QByteArray& bytes) { return bytes.toBase64().toStdString(); }

std::string dataUrl(std::string_view mimeType, const std::string& base64) {
  return "data:" + std::string(mimeType) + ";base64," + base64;
}

// Counts characters of the data URL, so the logged sizes include the base64 growth of about a
// third.
long kilobytes(std::size_t characters) { return std::lround(static_cast<double>(characters) / 1024.0); }

// Gives an empty array when the writer fails, which downscaleBase64 takes as no result.
QByteArray encode(const QImage& image, std::string_view mimeType) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  const bool png = mimeType == "image/png";
  QImageWriter writer(&buffer, png ? "png" : "jpeg");
  if (!png) writer.setQuality(DeployClipartLibrary::kJpegQuality);
  // JPEG stores no alpha, so the picture is brought to an opaque format before it is written.
  const QImage out = png ? image : image.convertToFormat(QImage::Format_RGB32);
  if (!writer.write(out)) return {};
  return bytes;
}

std::optional<Json> customEntry(const std::string& id, const std::vector<CustomClipartImage>& customClipart,
                                const DeployEnvironment& environment) {
  const auto image = customClipartInfoForId(id, customClipart);
  if (!image) return std::nullopt;
  Json entry = Json::object();
  entry["id"] = id;
  entry["name"] = image->name;
  entry["dataUrl"] = DeployClipartLibrary::optimizeDeployImage(image->dataUrl, image->name, environment);
  entry["category"] = "Custom";
  return entry;
}

std::optional<Json> builtInEntry(const std::string& id, const DeployEnvironment& environment) {
  const auto asset = clipartAssetInfoForId(id);
  if (!asset) return std::nullopt;
  const std::optional<std::string> bytes = environment.readAsset(asset->assetPath);
  if (!bytes) return std::nullopt;
  // An SVG passes through optimizeDeployImage untouched, since the pattern there accepts only PNG
  // and JPEG.
  const std::string_view mimeType = asset->assetPath.ends_with(".svg") ? "image/svg+xml" : "image/png";
  const std::string url = dataUrl(mimeType, base64Of(QByteArray::fromStdString(*bytes)));
  Json entry = Json::object();
  entry["id"] = id;
  entry["name"] = asset->name;
  entry["dataUrl"] = DeployClipartLibrary::optimizeDeployImage(url, asset->name, environment);
  entry["category"] = asset->category;
  return entry;
}

}  // namespace

// Entries follow the order of the ids. An id that is not found, or whose asset cannot be read, is
// left out without an error, so the array can be shorter than the list; an id given twice appears
// twice.
Json DeployClipartLibrary::buildClipartLibrary(const std::vector<std::string>& ids,
                                               const std::vector<CustomClipartImage>& customClipart,
                                               const DeployEnvironment& environment) {
  Json library = Json::array();
  for (const std::string& id : ids) {
    const std::optional<Json> entry = id.starts_with(kCustomPrefix)
                                          ? customEntry(id, customClipart, environment)
                                          : builtInEntry(id, environment);
    if (entry) library.push_back(*entry);
  }
  return library;
}

std::string DeployClipartLibrary::optimizeDeployImage(const std::string& input, const std::string& name,
                                                      const DeployEnvironment& environment) {
  if (input.size() < kOptimizeFromLength) return input;
  static const std::regex pattern("^data:(image/(?:png|jpeg));base64,");
  std::smatch match;
  // Only the head is matched: the pattern is anchored and the data can be megabytes long.
  const std::string head = input.substr(0, 64);
  // The match points into head, which therefore has to be a named string that outlives the reads
  // of match below.
  if (!std::regex_search(head, match, pattern)) return input;
  const std::string mimeType = match[1].str();
  const std::string_view data = std::string_view(input).substr(static_cast<std::size_t>(match.length(0)));
  try {
    const std::optional<std::string> shrunk = downscaleBase64(mimeType, data);
    if (!shrunk) return input;
    std::string output = dataUrl(mimeType, *shrunk);
    environment.log("Deploy image optimized (" + name + "): " + std::to_string(kilobytes(input.size())) +
                    " KB -> " + std::to_string(kilobytes(output.size())) + " KB");
    return output;
  } catch (...) {
    // Whatever throws above, the log call included, ends with the original picture rather than a
    // failed deploy.
    return input;
  }
}

// The arguments are taken by value and moved into the task, so it owns them while it runs on a
// pool thread. The environment's log function is called on that thread too.
QFuture<std::string> DeployClipartLibrary::optimizeDeployImageAsync(std::string dataUrl, std::string name,
                                                                    DeployEnvironment environment) {
  return QtConcurrent::run(
      [dataUrl = std::move(dataUrl), name = std::move(name), environment = std::move(environment)] {
        return optimizeDeployImage(dataUrl, name, environment);
      });
}

std::optional<std::string> DeployClipartLibrary::downscaleBase64(std::string_view mimeType,
                                                                 std::string_view base64) {
  const auto decoded =
      QByteArray::fromBase64Encoding(QByteArray(base64.data(), static_cast<qsizetype>(base64.size())),
                                     QByteArray::AbortOnBase64DecodingErrors);
  if (!decoded) return std::nullopt;
  const QByteArray& bytes = *decoded;
  const QImage image = QImage::fromData(bytes, mimeType == "image/png" ? "PNG" : "JPEG");
  if (image.isNull()) return std::nullopt;
  // Only the longer side counts, and a picture already within the limit stops here, so nothing is
  // ever enlarged.
  if (std::max(image.width(), image.height()) <= kMaximumSide) return std::nullopt;
  QImage resized = resizeAreaAverage(image, deployImageSize(image.size()));
  // The resized picture always comes back with an alpha channel; dropping it for an opaque source
  // keeps a PNG from storing one it never had.
  if (!image.hasAlphaChannel()) resized = resized.convertToFormat(QImage::Format_RGB32);
  const QByteArray encoded = encode(resized, mimeType);
  // Both sizes are raw bytes before base64. A result that is not smaller is dropped, as it would
  // lose detail for no gain.
  if (encoded.isEmpty() || encoded.size() >= bytes.size()) return std::nullopt;
  return base64Of(encoded);
}

// Sets the longer side to kMaximumSide and scales the other to match: a picture twice as wide as
// tall becomes half of kMaximumSide high. For a very thin strip the short side can round to 0,
// which resizeAreaAverage raises to 1.
QSize DeployClipartLibrary::deployImageSize(const QSize& size) {
  if (size.width() < size.height()) {
    return {static_cast<int>(std::lround(static_cast<double>(size.width()) * kMaximumSide / size.height())),
            kMaximumSide};
  }
  return {kMaximumSide,
          static_cast<int>(std::lround(static_cast<double>(size.height()) * kMaximumSide / size.width()))};
}

// Averages in two passes, across and then down, which gives the same weighting as summing whole
// rectangles with far fewer additions. Working on premultiplied pixels keeps the colour of
// transparent ones from bleeding into the edges.
QImage DeployClipartLibrary::resizeAreaAverage(const QImage& image, const QSize& size) {
  const QImage source = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const int targetWidth = std::max(1, size.width());
  const int targetHeight = std::max(1, size.height());
  const auto columns = coverage(source.width(), targetWidth);
  const auto rows = coverage(source.height(), targetHeight);

  // Across first: every source row shrunk to the target width.
  std::vector<float> across(static_cast<std::size_t>(source.height()) * targetWidth * 4, 0.0f);
  for (int y = 0; y < source.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(source.constScanLine(y));
    float* out = &across[static_cast<std::size_t>(y) * targetWidth * 4];
    for (int x = 0; x < targetWidth; ++x) {
      for (const Tap& tap : columns[static_cast<std::size_t>(x)])
        addPixel(out + x * 4, line[tap.source], tap.weight);
    }
  }
  // Then down: the target rows from the shrunk source rows.
  QImage target(targetWidth, targetHeight, QImage::Format_ARGB32_Premultiplied);
  std::vector<float> sum(static_cast<std::size_t>(targetWidth) * 4);
  for (int y = 0; y < targetHeight; ++y) {
    std::fill(sum.begin(), sum.end(), 0.0f);
    for (const Tap& tap : rows[static_cast<std::size_t>(y)]) {
      const float* in = &across[static_cast<std::size_t>(tap.source) * targetWidth * 4];
      for (std::size_t i = 0; i < sum.size(); ++i) sum[i] += tap.weight * in[i];
    }
    auto* line = reinterpret_cast<QRgb*>(target.scanLine(y));
    for (int x = 0; x < targetWidth; ++x) {
      const float* p = &sum[static_cast<std::size_t>(x) * 4];
      const int alpha = channel(p[0]);
      // In a premultiplied pixel no colour may exceed alpha. The sums are floats rounded one by
      // one, so a colour could land one above it without this cap.
      line[x] = qRgba(std::min(channel(p[1]), alpha), std::min(channel(p[2]), alpha),
                      std::min(channel(p[3]), alpha), alpha);
    }
  }
  return target;
}

}  // namespace orbisane
