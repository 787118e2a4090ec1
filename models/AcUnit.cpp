#include "models/AcUnit.h"

namespace orbisane {

AcUnit AcUnit::fromJson(Json map) {
  AcUnit unit;
  unit.block_ = JsonBlock(std::move(map));
  const JsonFields f = unit.block_.fields();
  unit.name_ = f.text("name", unit.name_);
  unit.group_ = f.integer("group", unit.group_, 1, 4);
  unit.unitInGroup_ = f.integer("unitInGroup", unit.unitInGroup_, 0, 15);
  return unit;
}

}  // namespace orbisane
