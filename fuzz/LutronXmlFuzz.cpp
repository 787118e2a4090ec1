// A Lutron project XML as a user may pick it or a processor may serve it: the scan never fails, every
// item is of a known kind with a name and an Integration ID of 0 or more, only keypads have buttons,
// and no two items share a family and an Integration ID.
#include <set>
#include <utility>

#include "FuzzSupport.h"
#include "models/LutronDevice.h"
#include "utils/LutronProjectScan.h"

using namespace orbisane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<LutronImportItem> items = parseLutronProjectXml(fuzz::textOf(data, size));
  std::set<std::pair<std::string, std::int64_t>> keys;
  for (const LutronImportItem& item : items) {
    bool known = false;
    for (const auto& [kind, label] : kLutronDeviceKinds) known = known || kind == item.kind;
    if (!known) fuzz::broken("a known kind");
    if (item.name.empty()) fuzz::broken("a name for every item");
    if (item.integrationId < 0) fuzz::broken("no negative Integration ID");
    if (item.kind != "keypad" && !item.buttons.empty()) fuzz::broken("buttons only on keypads");
    if (item.kind == "keypad" && item.buttons.empty()) fuzz::broken("a keypad has buttons");
    const std::string family = item.kind == "shade" ? "output" : item.kind;
    if (!keys.insert({family, item.integrationId}).second) fuzz::broken("one item per family and id");
  }
  (void)decodeLutronXmlText(fuzz::textOf(data, size));
  return 0;
}
