#pragma once

#include <string>
#include <vector>

#include "core/Json.h"
#include "core/SmartObject.h"
#include "models/CustomClipartImage.h"
#include "models/PageSpec.h"
#include "models/PanelSpec.h"

namespace orbisane {

// The visual part of the deploy payload: the panels and pages as navigation entries, every object as
// the gateway reads it (clipart ids instead of picture labels and embedded images), and the clipart
// ids that those entries refer to. The project's records are not changed.
class DeployVisuals {
 public:
  // One "dashboard" entry per panel, then one "room" entry per page, in the project's order.
  static Json buildNavigationPages(const std::vector<PanelSpec>& panels, const std::vector<PageSpec>& pages,
                                   const std::vector<CustomClipartImage>& customClipart);

  // The object's whole property map with its fixed fields written over it, its protocol and group
  // address filled in, clipart ids for its picture labels (also inside its feedback states) and
  // without the embedded images that now travel as clipart ids.
  static Json buildSmartObject(const SmartObject& object,
                               const std::vector<CustomClipartImage>& customClipart);

  static Json buildSmartObjects(const SmartObjectList& objects,
                                const std::vector<CustomClipartImage>& customClipart);

  // The clipart ids of the object entries (the four image slots, then the feedback states, object by
  // object) and then of the navigation entries, each once, in the order of first use.
  static std::vector<std::string> collectReferencedClipartIds(const Json& smartObjects,
                                                              const Json& navigationPages);
};

}  // namespace orbisane
