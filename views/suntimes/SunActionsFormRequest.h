#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/SunEventCatalogue.h"
#include "models/KnxGroupAddress.h"
#include "models/SunActionRows.h"

class QWidget;

namespace orbisane::views::suntimes {

// What the actions editor of one section of the sun-times form opens with.
struct SunActionsEditorRequest {
  std::string sectionTitle;                      // "Solar Events"
  const SunEventCatalogue* catalogue = nullptr;  // the section's events, in menu order
  std::map<std::string, int> eventOffsets;       // each event id of the section: the event's own delay
  std::vector<SunActionRow> rows;                // the section's actions (sunActionRows)
  std::vector<KnxGroupAddress> knxGroupAddresses;
  QWidget* parent = nullptr;
};

// Opens the editor modally and waits: the edited rows on OK, none on Cancel or any other close.
using SunActionsEditorOpener =
    std::function<std::optional<std::vector<SunActionRow>>(const SunActionsEditorRequest& request)>;

}  // namespace orbisane::views::suntimes
