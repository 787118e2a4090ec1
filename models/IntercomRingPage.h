#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Json.h"
#include "models/PageSpec.h"
#include "models/PanelSpec.h"
#include "models/SipIntercomDevice.h"

// Which panel page a door station opens on a call: the choices of the intercom devices editor and
// the completion the deploy applies.
namespace orbisane {

// The id of the panel's page with the lowest index, popups included; of equal indexes the one earlier
// in the page list. None when the panel has no page.
std::optional<std::string> firstPageOfPanel(std::string_view panelId, const std::vector<PageSpec>& pages);

// The panel the device's choice belongs to: its ringPageFunctionId; else the panel of the page named
// by its ringPageTargetPageId; else none.
std::optional<std::string> currentRingPanelId(const SipIntercomDevice& device,
                                              const std::vector<PageSpec>& pages);

// Choosing a panel: the panel, and its first page (firstPageOfPanel) or the empty text without one.
SipIntercomDevice withRingPanel(const SipIntercomDevice& device, const std::string& panelId,
                                const std::vector<PageSpec>& pages);

// Choosing a page: the page and its panel.
SipIntercomDevice withRingPage(const SipIntercomDevice& device, const PageSpec& page);

// True when the device opens a page on call, names no page (null or empty) and the project has a
// panel: then the editor chooses one (withDefaultRingPage).
bool needsDefaultRingPage(const SipIntercomDevice& device, const std::vector<PanelSpec>& panels);

// The device's panel (or the first panel when it names none) chosen as by withRingPanel.
SipIntercomDevice withDefaultRingPage(const SipIntercomDevice& device, const std::vector<PanelSpec>& panels,
                                      const std::vector<PageSpec>& pages);

// Turning "Open Page on Call" on or off. On, a device that needs a page gets the default one; off
// changes only the flag, the panel and page stay.
SipIntercomDevice withRingPageNavigation(const SipIntercomDevice& device, bool on,
                                         const std::vector<PanelSpec>& panels,
                                         const std::vector<PageSpec>& pages);

// The devices as the "sip-gateway" deploy block lists them: each as in the project file, except that
// a device that opens a page on call but names none gets a panel (its own when set, else the first
// top-level entry of the navigation pages) and that panel's page with the lowest "index" (missing: 0;
// ties in list order), when the panel has a page. The project is not changed.
Json intercomDevicesJson(const std::vector<SipIntercomDevice>& devices, const Json& navigationPages);

}  // namespace orbisane
