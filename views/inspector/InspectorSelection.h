#pragma once

#include <optional>

#include <QString>

#include "views/forms/HelpCallback.h"

namespace orbisane::views::inspector {

// The column keeps the help a form reported and hands forms their help callback.
using forms::HelpCallback;
using forms::ReportedHelp;

// What the inspector column has selected: the tree node id ("function:<object id>",
// "project:page:<page id>", "server-interface:zigbee", …), the text of the row last tapped (only the
// pane's fallback text uses it) and the help last reported by a form. The column owns it; the
// properties pane only reads it.
struct InspectorSelection {
  std::optional<QString> nodeId;
  std::optional<QString> label;
  std::optional<ReportedHelp> reportedHelp;
  bool operator==(const InspectorSelection&) const = default;
};

}  // namespace orbisane::views::inspector
