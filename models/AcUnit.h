#pragma once

#include <string>

#include "models/JsonBlockRecord.h"

namespace orbisane {

// One air-conditioning unit of the AC manager, kept whole as read; the AC panel preview reads its
// name and its place on the bus.
class AcUnit : public JsonBlockRecord<AcUnit> {
 public:
  static AcUnit fromJson(Json map);

  const std::string& name() const { return name_; }
  int group() const { return group_; }              // 1 ... 4
  int unitInGroup() const { return unitInGroup_; }  // 0 ... 15

 private:
  std::string name_ = "AC Unit";
  int group_ = 1;
  int unitInGroup_ = 0;
};

}  // namespace orbisane
