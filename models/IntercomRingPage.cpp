/*
 * Chooses the page that a door station opens on a call, once for the editor and once for the
 * deploy. The editor functions work on page and panel records and return changed copies of the
 * device: switching navigation on leads through the default choice to the panel choice, which
 * looks up the panel's first page. The deploy function makes a similar choice from the navigation
 * JSON and writes it only into its output. Both sides take the page with the lowest index.
 */
#include "models/IntercomRingPage.h"

#include <algorithm>

namespace orbisane {

namespace {

// Empty counts like null because withRingPanel stores an empty text for a panel without pages.
bool namesNoPage(const SipIntercomDevice& device) {
  return !device.ringPageTargetPageId() || device.ringPageTargetPageId()->empty();
}

// The "parentPageId" of a navigation entry; empty for a top-level entry (a panel).
std::string parentOf(const Json& entry) {
  const auto it = entry.find("parentPageId");
  // The type is tested before get, which would throw on a null or a number; such a parent counts
  // as none.
  return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
}

double indexOf(const Json& entry) {
  const auto it = entry.find("index");
  return it != entry.end() && it->is_number() ? it->get<double>() : 0.0;
}

std::string idOf(const Json& entry) {
  const auto it = entry.find("id");
  return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The panel the deploy completes a device with: its own when it names one, else the first panel.
std::optional<std::string> deployPanelOf(const SipIntercomDevice& device, const Json& navigationPages) {
  if (device.ringPageFunctionId() && !device.ringPageFunctionId()->empty())
    return device.ringPageFunctionId();
  for (const Json& entry : navigationPages) {
    // An entry without an id gives an empty text here, for which firstNavigationPageOf finds no
    // page.
    if (parentOf(entry).empty()) return idOf(entry);
  }
  return std::nullopt;
}

std::optional<std::string> firstNavigationPageOf(const std::string& panelId, const Json& navigationPages) {
  const Json* first = nullptr;
  for (const Json& entry : navigationPages) {
    // Top-level entries have an empty parent, so without the second test an empty panel id would
    // match the panels themselves.
    if (parentOf(entry) != panelId || panelId.empty()) continue;
    // The strict comparison keeps the earlier entry on a tie: of the indexes 2, 1, 1 the second
    // entry wins.
    if (first == nullptr || indexOf(entry) < indexOf(*first)) first = &entry;
  }
  return first ? std::optional<std::string>(idOf(*first)) : std::nullopt;
}

}  // namespace

std::optional<std::string> firstPageOfPanel(std::string_view panelId, const std::vector<PageSpec>& pages) {
  const PageSpec* first = nullptr;
  for (const PageSpec& page : pages) {
    if (page.panelId() != panelId) continue;
    if (first == nullptr || page.index() < first->index()) first = &page;
  }
  // The id is copied out, so the result does not depend on the page list staying alive.
  return first ? std::optional<std::string>(first->id()) : std::nullopt;
}

std::optional<std::string> currentRingPanelId(const SipIntercomDevice& device,
                                              const std::vector<PageSpec>& pages) {
  if (device.ringPageFunctionId()) return device.ringPageFunctionId();
  if (!device.ringPageTargetPageId()) return std::nullopt;
  const auto page = std::find_if(pages.begin(), pages.end(),
                                 [&](const PageSpec& p) { return p.id() == *device.ringPageTargetPageId(); });
  // A target page that is not in the list, such as a deleted one, gives no panel.
  return page == pages.end() ? std::nullopt : std::optional<std::string>(page->panelId());
}

SipIntercomDevice withRingPanel(const SipIntercomDevice& device, const std::string& panelId,
                                const std::vector<PageSpec>& pages) {
  // Panel and page change together. The empty text replaces a page of the previous panel, which
  // would otherwise stay beside the new panel.
  return device.with(&SipIntercomDevice::ringPageFunctionId, panelId)
      .with(&SipIntercomDevice::ringPageTargetPageId, firstPageOfPanel(panelId, pages).value_or(""));
}

SipIntercomDevice withRingPage(const SipIntercomDevice& device, const PageSpec& page) {
  return device.with(&SipIntercomDevice::ringPageTargetPageId, page.id())
      .with(&SipIntercomDevice::ringPageFunctionId, page.panelId());
}

bool needsDefaultRingPage(const SipIntercomDevice& device, const std::vector<PanelSpec>& panels) {
  return device.ringPageNavigationEnabled() && namesNoPage(device) && !panels.empty();
}

SipIntercomDevice withDefaultRingPage(const SipIntercomDevice& device, const std::vector<PanelSpec>& panels,
                                      const std::vector<PageSpec>& pages) {
  // Needed even for a device that names its panel: value_or evaluates its argument first, so
  // front() runs on the list in either case.
  if (panels.empty()) return device;
  return withRingPanel(device, device.ringPageFunctionId().value_or(panels.front().id()), pages);
}

SipIntercomDevice withRingPageNavigation(const SipIntercomDevice& device, bool on,
                                         const std::vector<PanelSpec>& panels,
                                         const std::vector<PageSpec>& pages) {
  // The flag is set first because needsDefaultRingPage reads it from the device; asked about the
  // old copy, it would answer for the old state.
  const SipIntercomDevice flagged = device.with(&SipIntercomDevice::ringPageNavigationEnabled, on);
  return needsDefaultRingPage(flagged, panels) ? withDefaultRingPage(flagged, panels, pages) : flagged;
}

Json intercomDevicesJson(const std::vector<SipIntercomDevice>& devices, const Json& navigationPages) {
  Json list = Json::array();
  for (const SipIntercomDevice& device : devices) {
    Json entry = device.toJson();
    if (device.ringPageNavigationEnabled() && namesNoPage(device)) {
      const std::optional<std::string> panel = deployPanelOf(device, navigationPages);
      const std::optional<std::string> page =
          panel ? firstNavigationPageOf(*panel, navigationPages) : std::nullopt;
      // Both fields are written together or not at all. Without a page the entry stays as toJson
      // gave it, with no panel filled in alone.
      if (page) {
        entry["ringPageFunctionId"] = *panel;
        entry["ringPageTargetPageId"] = *page;
      }
    }
    list.push_back(std::move(entry));
  }
  return list;
}

}  // namespace orbisane
