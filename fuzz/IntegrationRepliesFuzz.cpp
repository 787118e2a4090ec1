// The replies of the gateway's Hue and Apple TV calls as a broken or hostile gateway may send them:
// each reader gives its records or fails with JsonTypeError, whose text is for the user.
#include "FuzzSupport.h"
#include "models/AppleTvFound.h"
#include "models/AppleTvPairing.h"
#include "models/HueCatalog.h"
#include "models/HueFoundBridge.h"
#include "utils/JsonInput.h"
#include "utils/JsonRead.h"

using namespace orbisane;

namespace {

template <class Read>
void readOrRefuse(Read read) {
  try {
    read();
  } catch (const JsonTypeError& error) {
    if (std::string_view(error.what()).empty()) fuzz::broken("a failure with a text for the user");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 4096) return 0;
  Json reply;
  try {
    reply = parseJsonInput(fuzz::textOf(data, size));
  } catch (const JsonInputError&) {
    return 0;
  }
  if (!reply.is_object()) return 0;  // the admin call takes only an object
  readOrRefuse([&] { HueFoundBridge::listFromReply(reply); });
  readOrRefuse([&] { HueCatalog::fromJson(reply); });
  readOrRefuse([&] { AppleTvFound::listFromReply(reply); });
  readOrRefuse([&] { AppleTvPairing::fromJson(reply); });
  return 0;
}
