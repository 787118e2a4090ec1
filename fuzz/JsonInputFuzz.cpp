// The shared reader of outside JSON against the library's own parser: whatever it accepts, the
// library reads to the same value; whatever it refuses, except for the nesting limit and text with a
// raw NUL byte, the library refuses too.
#include "FuzzSupport.h"
#include "utils/JsonInput.h"

using namespace orbisane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::textOf(data, size);
  // The library copies nested values recursively; keep it to what its stack holds.
  if (size > 4096) return 0;
  try {
    const Json read = parseJsonInput(text);
    if (read.dump() != Json::parse(text).dump()) fuzz::broken("the same value as the library");
  } catch (const JsonInputError& error) {
    if (error.reason().starts_with("is nested")) return 0;
    // The library stops at a NUL byte and accepts what came before it; the reader refuses the text,
    // since valid JSON never holds a raw NUL.
    if (text.find('\0') != std::string_view::npos) return 0;
    if (Json::accept(text)) fuzz::broken("refuses only what the library refuses");
  }
  return 0;
}
