#pragma once

#include <optional>
#include <string>
#include <vector>

#include "models/PageSpec.h"
#include "models/PanelSpec.h"
#include "models/SipIntercomDevice.h"
#include "orbisane_app_export.h"
#include "views/forms/FormTable.h"

// The form of one door station in the intercom devices editor: its SIP account, its make, its ring
// behaviour and the panel page it opens on a call, over the project's panels and pages.
namespace orbisane::views::sip {

// The rows, top to bottom: name, device type, SIP user name, masked SIP password, ring on clients and
// ringtone, the KNX trigger with its address, value and pulse, "Open Page on Call" with the panel and
// page, and a read-only line for the camera fields the form has no control for.
ORBISANE_APP_EXPORT forms::FormTable<SipIntercomDevice> sipIntercomDeviceForm(std::vector<PanelSpec> panels,
                                                                              std::vector<PageSpec> pages);

// The panel the form shows: the device's panel (its own, else that of its page); with neither, the
// first panel, for display only. None without panels.
ORBISANE_APP_EXPORT std::optional<std::string> shownRingPanelId(const SipIntercomDevice& device,
                                                                const std::vector<PanelSpec>& panels,
                                                                const std::vector<PageSpec>& pages);

// The page the form shows: the device's page when it names one; else the page a choice of the shown
// panel would store (its lowest index, popups included), for display only. None when neither is.
ORBISANE_APP_EXPORT std::optional<std::string> shownRingPageId(const SipIntercomDevice& device,
                                                               const std::vector<PanelSpec>& panels,
                                                               const std::vector<PageSpec>& pages);

// The line about the camera fields kept without a control ("address 10.0.0.9, password (set, 6
// characters)"), the password masked; empty when none of them holds anything.
ORBISANE_APP_EXPORT std::string keptCameraFieldsText(const SipIntercomDevice& device);

}  // namespace orbisane::views::sip
