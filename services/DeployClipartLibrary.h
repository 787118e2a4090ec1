#pragma once

#include <QFuture>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Json.h"
#include "models/CustomClipartImage.h"
#include "services/DeployInputs.h"

class QImage;
class QSize;

namespace orbisane {

// The images of a deploy: every clipart image that the payload's entries refer to, embedded once as a
// data URL, large PNG and JPEG images shrunk first.
class DeployClipartLibrary {
 public:
  // Data URLs shorter than this are sent as they are.
  static constexpr std::size_t kOptimizeFromLength = 153600;
  // The longest side of a shrunk image.
  static constexpr int kMaximumSide = 768;
  static constexpr int kJpegQuality = 88;

  // One entry {"id", "name", "dataUrl", "category"} per id that names a custom image of the project
  // (category "Custom") or a built-in image whose asset can be read, in the ids' order.
  static Json buildClipartLibrary(const std::vector<std::string>& ids,
                                  const std::vector<CustomClipartImage>& customClipart,
                                  const DeployEnvironment& environment);

  // The data URL with its PNG or JPEG image shrunk to kMaximumSide on its longer side, when it is at
  // least kOptimizeFromLength characters long and the shrunk image encodes to fewer bytes; any other
  // data URL, and any failure, gives the input unchanged. Logs one line for each image shrunk. Runs
  // on the calling thread: the payload is built on a worker.
  static std::string optimizeDeployImage(const std::string& dataUrl, const std::string& name,
                                         const DeployEnvironment& environment);
  // The same on a worker thread of its own, for a caller on the window's thread.
  static QFuture<std::string> optimizeDeployImageAsync(std::string dataUrl, std::string name,
                                                       DeployEnvironment environment);

  // The worker's part: decodes the Base64 data of an "image/png" or "image/jpeg" image, shrinks it
  // and encodes it again in the same type. None when it cannot be decoded, is small enough already,
  // or would not get smaller.
  static std::optional<std::string> downscaleBase64(std::string_view mimeType, std::string_view base64);

  // The image resized to the size with every target pixel the average of the source pixels it covers,
  // weighted by how much of each it covers (alpha-premultiplied).
  static QImage resizeAreaAverage(const QImage& image, const QSize& size);

  // The size an image of the given size is shrunk to: kMaximumSide on the width (also for a square)
  // or, for an image taller than wide, on the height; the other side in proportion, rounded.
  static QSize deployImageSize(const QSize& size);
};

}  // namespace orbisane
