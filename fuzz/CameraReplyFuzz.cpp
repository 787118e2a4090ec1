// A reply to the camera preview's session request as a broken or hostile gateway may send it: the
// start completes with a stream address or fails with an exception.
#include "ReplyFuzzSupport.h"
#include "services/CameraPreviewService.h"

using namespace orbisane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  testing::FakeGateway& gateway = fuzz::replyGateway();
  gateway.on("POST", "/api/cameras/preview-session", fuzz::replyOf(data, size));
  fuzz::settle(CameraPreviewService::startPreview(gateway.baseUri(), Json::object(), "Fuzz"));
  return 0;
}
