#pragma once

#include <functional>
#include <optional>

#include <QString>

namespace orbisane::views::inspector {

// The help a form reported for the field the user touched last.
struct ReportedHelp {
  QString title;
  QString text;
  bool operator==(const ReportedHelp&) const = default;
};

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

// Forms hand the help of a touched field to this callback; the column stores it.
using HelpCallback = std::function<void(const ReportedHelp&)>;

}  // namespace orbisane::views::inspector
