/*
 * Derives a signal's binding id and data width, and instantiates its record.
 */
#include "models/CanSignal.h"

#include "models/TableRecordDefinitions.h"
#include "utils/Slug.h"

namespace orbisane {

std::string CanSignal::effectiveValueId() const {
  if (!valueId().empty()) return valueId();
  // While valueId is empty the result follows the name, so renaming the signal changes its id.
  return "can:" + slug(name().empty() ? id() : name());
}

int CanSignal::byteWidthOf(const std::string& dataType) {
  if (dataType == "uint16" || dataType == "int16") return 2;
  if (dataType == "uint32" || dataType == "int32" || dataType == "float32") return 4;
  return 1;
}

template class TableRecord<CanSignal, UnknownKeys::KeptAfter>;

}  // namespace orbisane
