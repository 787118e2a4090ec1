#pragma once

#include <set>
#include <string>
#include <vector>

#include "core/SmartObject.h"
#include "models/KnxCheckResult.h"
#include "models/KnxGroupAddress.h"
#include "models/LogicStudioSettings.h"
#include "models/PageSpec.h"
#include "models/PanelSpec.h"

namespace orbisane {

// The check that runs before every deploy: every KNX group address the project uses (in the KNX
// fields of the objects, in the KNX commands of objects, and in the KNX and Command blocks of the
// enabled Logic Functions) against the imported ETS list: its format, its presence and its
// datapoint main type. It reads the project and changes nothing.
class KnxProjectCheck {
 public:
  // The findings that are not in the skipped set, sorted errors first and then by place. Without
  // imported addresses nothing is examined (KnxCheckResult::notRun). Never throws for odd values in
  // the project: a value of another kind than the forms write counts as no address.
  static KnxCheckResult validateKnxProject(const std::vector<KnxGroupAddress>& imported,
                                           const LogicStudioSettings& logicStudio,
                                           const SmartObjectList& objects, const std::vector<PageSpec>& pages,
                                           const std::vector<PanelSpec>& panels,
                                           const std::set<std::string>& skipped);
};

}  // namespace orbisane
