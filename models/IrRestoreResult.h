#pragma once

#include <string>
#include <vector>

#include "core/Json.h"

namespace orbisane {

// What writing the codes of the deployed project back into a blaster did.
struct IrRestoreResult {
  int checked = 0;
  int written = 0;
  std::vector<std::string> failed;  // each entry as text (a number by its text form)

  // "checked" and "written" present as anything but a number, or "failed" as anything but a list,
  // throw JsonTypeError; missing or null gives 0 and no entry.
  static IrRestoreResult fromReply(const Json& reply);

  bool operator==(const IrRestoreResult&) const = default;
};

}  // namespace orbisane
