#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/Json.h"
#include "views/forms/Controls.h"

class QWidget;

// A drop-down of an object form that never writes by being shown: it shows the stored value and
// reports only an entry the user picks. Its options may be listed anew whenever the form is shown
// again (the devices of a gateway service, the cameras of a page), each time over the value the form
// holds then.
namespace orbisane::views::devices {

// How a stored value that none of the options holds is shown.
enum class OtherChoice {
  ExtraEntry,  // as an entry of its own after the options (picking it writes nothing)
  FirstEntry,  // as the first option, which is written only when the user picks it
};

using ChoiceOptions = std::function<std::vector<forms::Option>()>;

struct StoredChoice {
  ChoiceOptions options;
  OtherChoice other = OtherChoice::ExtraEntry;
  // The text of the extra entry; none: the stored value's own text.
  std::function<std::string(const Json&)> shownForOther;
};

forms::Control storedChoiceDropdown(StoredChoice choice);
forms::Control storedChoiceDropdown(std::vector<forms::Option> options);

// Lists the options of every such drop-down under root anew, each showing the value its form holds.
void relistStoredChoices(QWidget* root);

}  // namespace orbisane::views::devices
