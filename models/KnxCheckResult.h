#pragma once

#include <string>
#include <vector>

#include "models/KnxIssue.h"

namespace orbisane {

// What the KNX project check found: the findings that are not skipped, sorted errors first and then
// by place, with the counts the summaries speak of.
struct KnxCheckResult {
  bool ran = false;           // false only when no group address is imported
  bool fileHasTypes = false;  // some imported address has a datapoint type with a number in it
  int checkedCount = 0;       // address uses examined; several fields with one address count each
  std::vector<KnxIssue> issues;
  int skippedCount = 0;  // findings left out because the user skipped them

  // The result of a project without imported addresses: nothing was examined.
  static KnxCheckResult notRun() { return {}; }

  // The one line the deploy dialog shows. leftAsIs: the user deploys with the findings, which are
  // then spoken of as "left as they are" instead of "found".
  std::string summary(bool leftAsIs = false) const;

  // True when the check ran and found nothing (skipped findings aside).
  bool passed() const { return ran && issues.empty(); }

  bool operator==(const KnxCheckResult&) const = default;
};

}  // namespace orbisane
