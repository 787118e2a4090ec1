/*
 * Turns what the coordinator reported into the words shown in the Zigbee tab. The functions keep
 * no state and take the current time as an argument, so the same input gives the same text.
 * deviceRow builds a table row out of the others.
 */
#include "views/diagnostics/ZigbeeDevicesTabTexts.h"

#include <cmath>

#include "models/ZigbeeSettings.h"

namespace orbisane::views::diagnostics {

namespace {

// Only a missing value is replaced; a text that is present but empty stays empty.
QString textOr(const std::optional<std::string>& text, const QString& absent) {
  return text ? QString::fromStdString(*text) : absent;
}

// std::round rounds halves away from zero.
std::int64_t rounded(double value) { return static_cast<std::int64_t>(std::round(value)); }

}  // namespace

QString describeSignal(std::optional<std::int64_t> linkquality) {
  if (!linkquality) return QStringLiteral("Unknown");
  const std::int64_t n = *linkquality;
  // Tested from the highest band down, so each limit belongs to the better band: 200 is
  // "Excellent", 199 "Good".
  const char* band = n >= 200   ? "Excellent"
                     : n >= 150 ? "Good"
                     : n >= 100 ? "Fair"
                     : n >= 50  ? "Poor"
                                : "Very poor";
  return QStringLiteral("%1 (%2)").arg(QLatin1String(band)).arg(n);
}

QString formatLastSeen(std::optional<std::int64_t> lastSeenMs, std::int64_t nowMs) {
  if (!lastSeenMs || *lastSeenMs == 0) return QStringLiteral("never");
  const double ageMs = static_cast<double>(nowMs) - static_cast<double>(*lastSeenMs);
  // A last-seen time ahead of this PC's clock gives a negative age, which is raised to 0 and reads
  // "just now".
  const std::int64_t seconds = std::max<std::int64_t>(rounded(ageMs / 1000.0), 0);
  if (seconds < 60) return QStringLiteral("just now");
  // Each unit is rounded from the already rounded one before it, so roundings add up: 84570
  // seconds are 1409.5 minutes, taken as 1410, then 23.5 hours, taken as 24, and read "1d ago".
  const std::int64_t minutes = rounded(static_cast<double>(seconds) / 60.0);
  if (minutes < 60) return QStringLiteral("%1m ago").arg(minutes);
  const std::int64_t hours = rounded(static_cast<double>(minutes) / 60.0);
  if (hours <= 23) return QStringLiteral("%1h ago").arg(hours);
  return QStringLiteral("%1d ago").arg(rounded(static_cast<double>(hours) / 24.0));
}

QString viaText(const ScannedZigbeeDevice& device, const ZigbeeTopology& topology) {
  // Checked before the topology, so the coordinator never asks for a topology check. A device
  // without a type does not match and goes on to the lookup.
  if (device.type == "Coordinator") return QStringLiteral("--");
  const auto parent = topology.find(device.ieeeAddr);
  if (parent == topology.end()) return QStringLiteral("Unknown - Check Topology");
  return QStringLiteral("%1 (LQI %2)")
      .arg(QString::fromStdString(parent->second.viaLabel), QString::number(parent->second.lqi));
}

QStringList deviceRow(const ScannedZigbeeDevice& device, const ZigbeeTopology& topology, std::int64_t nowMs) {
  const QString absent = QStringLiteral("--");
  // The order must match the column headings given to the TableShell in ZigbeeDevicesTab.
  return {QString::fromStdString(device.ieeeAddr),
          textOr(device.type, absent),
          textOr(device.manufacturerName, absent),
          textOr(device.modelID, absent),
          describeSignal(device.linkquality),
          formatLastSeen(device.lastSeen, nowMs),
          viaText(device, topology)};
}

QString coordinatorStatusText(const ZigbeeCoordinatorStatus& status, bool unreachable) {
  // Comes first because after a failed refresh the status is an old one, and its running flag and
  // device count may no longer hold.
  if (unreachable) return QStringLiteral("Unreachable");
  if (!status.running) return QStringLiteral("Stopped");
  QString text = QStringLiteral("Running - %1 device(s)").arg(status.deviceCount);
  if (status.permitJoin) text += QStringLiteral(" - pairing open");
  return text;
}

QString coordinatorInfoText(std::int64_t panId, std::int64_t channel) {
  return QStringLiteral("PAN ID %1 - Channel %2")
      .arg(QString::fromStdString(zigbeePanIdText(panId)))
      .arg(channel);
}

}  // namespace orbisane::views::diagnostics
