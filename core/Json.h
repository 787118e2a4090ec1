#pragma once

#include <nlohmann/json.hpp>

namespace orbisane {

// Every JSON document of the tool keeps its keys in insertion order: writers emit a fixed order and
// maps read from a file are written back in the file's order.
using Json = nlohmann::ordered_json;

}  // namespace orbisane
