#pragma once

#include "orbisane_app_export.h"

#include <optional>
#include <string>

#include <QPointF>

class QMimeData;

namespace orbisane::views::logic {

// A block type dragged from the palette: its (category, type) pair and where on the dragged chip the
// pointer holds it.
struct ORBISANE_APP_EXPORT LogicBlockDrag {
  std::string category;
  std::string type;
  QPointF grab;

  // The drag's data, under the editor's own type.
  QMimeData* toMimeData() const;
  // The drag carried by the data; none for any other data.
  static std::optional<LogicBlockDrag> of(const QMimeData& data);
};

}  // namespace orbisane::views::logic
