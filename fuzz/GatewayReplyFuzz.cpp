// A reply of the gateway's admin API as a broken or hostile gateway may send it: the call completes
// with the reply or fails with an exception.
#include "ReplyFuzzSupport.h"
#include "services/GatewayAdminCall.h"

using namespace orbisane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  testing::FakeGateway& gateway = fuzz::replyGateway();
  gateway.on("GET", "/api/fuzz", fuzz::replyOf(data, size));
  GatewayAdminRequest request;
  request.baseUri = gateway.baseUri();
  request.path = "/api/fuzz";
  request.notFoundMessage = "Not found.";
  fuzz::settle(gatewayAdminCall(request));
  return 0;
}
