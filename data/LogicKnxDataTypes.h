#pragma once

#include <string>
#include <utility>
#include <vector>

namespace orbisane {

// The 44 KNX datapoint types a Logic Studio block reads or writes its group address as, in the order
// of the blocks' "Data type", "Input type" and "Output type" drop-downs: each key ("9.001") with what
// the drop-down shows for it ("DPT 9.001 - Temperature / 2 byte float").
const std::vector<std::pair<std::string, std::string>>& logicKnxDataTypes();

}  // namespace orbisane
