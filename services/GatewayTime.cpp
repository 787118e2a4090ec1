/*
 * Reads one JSON value as an ISO-8601 time and converts it to local time.
 */
#include "services/GatewayTime.h"

namespace orbisane {

std::optional<QDateTime> gatewayTimeOf(const Json* value) {
  if (value == nullptr || !value->is_string()) return std::nullopt;
  const QDateTime time =
      QDateTime::fromString(QString::fromStdString(value->get<std::string>()), Qt::ISODateWithMs);
  if (!time.isValid()) return std::nullopt;
  // On a machine at UTC+2, 10:00Z becomes 12:00.
  return time.toLocalTime();
}

}  // namespace orbisane
