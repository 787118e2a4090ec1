/*
 * Turns the counts of a check into one sentence, choosing between not run, passed and problems.
 */
#include "models/KnxCheckResult.h"

namespace orbisane {

namespace {

std::string counted(int count, const std::string& one, const std::string& many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

}  // namespace

std::string KnxCheckResult::summary(bool leftAsIs) const {
  // This must come first: a check that did not run has no issues either and would otherwise read
  // as passed.
  if (!ran) {
    return "KNX check not run: no ETS group address file is imported (Server > Engines > KNX > Import GA "
           "CSV).";
  }
  const std::string skipped = skippedCount > 0 ? " (" + std::to_string(skippedCount) + " skipped)" : "";
  if (issues.empty()) {
    return "KNX check passed: " + counted(checkedCount, "group address", "group addresses") +
           " checked, no problems" + skipped + ".";
  }
  // With 3 issues, 2 skipped and leftAsIs set this gives "KNX check: 3 problems left as they are
  // (2 skipped)."
  return "KNX check: " + counted(static_cast<int>(issues.size()), "problem", "problems") +
         (leftAsIs ? " left as they are" : " found") + skipped + ".";
}

}  // namespace orbisane
