// A reply of the gateway's IR calls as a broken or hostile gateway may send it: the learn, info and
// restore readers give a value or fail with the reading error, nothing else.
#include "FuzzSupport.h"
#include "models/IrBlasterInfo.h"
#include "models/IrRestoreResult.h"
#include "services/IrClient.h"
#include "utils/JsonRead.h"

using namespace orbisane;

namespace {

template <class Read>
void readOrRefuse(const Json& reply, Read read) {
  try {
    read(reply);
  } catch (const JsonTypeError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 65536) return 0;
  const Json reply = Json::parse(fuzz::textOf(data, size), nullptr, false);
  if (reply.is_discarded() || !reply.is_object()) return 0;
  readOrRefuse(reply, [](const Json& r) { IrClient::learnedCode(r); });
  readOrRefuse(reply, [](const Json& r) { IrBlasterInfo::fromReply(r); });
  readOrRefuse(reply, [](const Json& r) { IrRestoreResult::fromReply(r); });
  return 0;
}
