#pragma once

#include <cstdint>
#include <optional>

#include <QString>
#include <QStringList>

#include "models/ScannedZigbeeDevice.h"
#include "models/ZigbeeCoordinatorStatus.h"
#include "models/ZigbeeTopologyParent.h"
#include "orbisane_app_export.h"

namespace orbisane::views::diagnostics {

// The texts of the Zigbee devices tab, from what the coordinator reported.

// "Excellent (210)", "Good (150)", "Fair (100)", "Poor (50)", "Very poor (49)"; "Unknown" without a
// link quality.
ORBISANE_APP_EXPORT QString describeSignal(std::optional<std::int64_t> linkquality);

// How long ago the device was last seen (milliseconds since the epoch), against the current time:
// "never" (none or 0), "just now", "12m ago", "5h ago", "3d ago". Each step rounds to the nearest
// whole number, halves away from zero, so 59.5 minutes read as 1h ago.
ORBISANE_APP_EXPORT QString formatLastSeen(std::optional<std::int64_t> lastSeenMs, std::int64_t nowMs);

// The neighbour the device is reached through: "--" for the coordinator itself, "<label> (LQI <n>)"
// from the topology, else "Unknown - Check Topology".
ORBISANE_APP_EXPORT QString viaText(const ScannedZigbeeDevice& device, const ZigbeeTopology& topology);

// The device's row of the table: IEEE address, type, manufacturer, model ("--" when absent), signal,
// last seen and via.
ORBISANE_APP_EXPORT QStringList deviceRow(const ScannedZigbeeDevice& device, const ZigbeeTopology& topology,
                                          std::int64_t nowMs);

// The coordinator's status line: "Unreachable" after a failed refresh, else "Running - 3 device(s)"
// (with " - pairing open" while its join window is open) or "Stopped".
ORBISANE_APP_EXPORT QString coordinatorStatusText(const ZigbeeCoordinatorStatus& status, bool unreachable);

// "PAN ID 0x1a62 - Channel 11".
ORBISANE_APP_EXPORT QString coordinatorInfoText(std::int64_t panId, std::int64_t channel);

}  // namespace orbisane::views::diagnostics
