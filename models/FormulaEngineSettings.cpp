#include "models/FormulaEngineSettings.h"

namespace orbisane {

Json FormulaEngineSettings::toDeployJson() const {
  return Json{{"label", label()}, {"expressions", field_json::write(expressions())}};
}

}  // namespace orbisane
