#pragma once

#include <cstdint>
#include <optional>

#include <QDateTime>
#include <QString>

#include "core/Json.h"

namespace orbisane {

// The CAN port of the deployed gateway as it reports it.
struct CanBusStatus {
  bool enabled = false;
  bool running = false;
  QString device;
  std::int64_t bitrate = 0;
  bool listenOnly = false;
  std::int64_t framesRx = 0;
  std::int64_t framesTx = 0;
  std::optional<QDateTime> lastFrameAt;
  QString lastError;

  // A value of the wrong kind throws JsonTypeError (a time that is not text reads as none).
  static CanBusStatus fromJson(const Json& json);

  bool operator==(const CanBusStatus&) const = default;
};

}  // namespace orbisane
