// A group-address export as a user may pick it: the readers never fail, and the addresses come out
// one per address in address order, whatever the file's encoding.
#include "FuzzSupport.h"
#include "utils/KnxCsvReader.h"

using namespace orbisane;

namespace {
void readExport(std::string_view text) {
  const std::vector<KnxGroupAddress> addresses = parseKnxGroupAddressCsv(text);
  for (std::size_t i = 1; i < addresses.size(); ++i) {
    if (compareKnxGroupAddresses(addresses[i - 1].address(), addresses[i].address()) >= 0)
      fuzz::broken("one address each, in address order");
  }
  (void)parseKnxGroupNames(text);
}
}  // namespace

// The bytes as they are, and as the import decodes a picked file (UTF-16, UTF-8, Windows-1252).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = fuzz::textOf(data, size);
  readExport(bytes);
  readExport(knxExportTextFromBytes(bytes));
  return 0;
}
