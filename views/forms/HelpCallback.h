#pragma once

#include <functional>

#include <QString>

namespace orbisane::forms {

// The help of the field the user touched last: its title and text.
struct ReportedHelp {
  QString title;
  QString text;
  bool operator==(const ReportedHelp&) const = default;
};

// Forms hand the help of a touched field to this callback; whoever shows the form decides where it goes.
using HelpCallback = std::function<void(const ReportedHelp&)>;

}  // namespace orbisane::forms
