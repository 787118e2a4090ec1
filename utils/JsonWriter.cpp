/*
 * Writes one whole Json value through a short-lived JsonStream.
 */
#include "utils/JsonWriter.h"

namespace orbisane {

void JsonWriter::appendIndented(std::string& out, const Json& value, int depth, const Drain& drain) {
  JsonStream(out, depth, drain).value(value);
}

}  // namespace orbisane
