#pragma once

#include <cstdint>
#include <optional>

#include <QDateTime>
#include <QString>

#include "core/Json.h"

namespace orbisane {

// One frame the gateway's CAN port saw or sent.
struct CanFrameEntry {
  std::optional<QDateTime> time;
  QString direction = QStringLiteral("rx");  // "rx" or "tx"
  std::int64_t canId = 0;
  bool extended = false;
  bool rtr = false;  // a remote request
  QString data;      // hexadecimal digits as the gateway sends them

  // Throws JsonTypeError for an entry that is not an object or a value of the wrong kind (a time that
  // is not text reads as none).
  static CanFrameEntry fromJson(const Json& json);

  // "remote request", or the data in pairs of digits ("01 0A FF"); a last single digit is left out.
  QString dataText() const;

  bool operator==(const CanFrameEntry&) const = default;
};

}  // namespace orbisane
