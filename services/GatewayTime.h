#pragma once

#include <optional>

#include <QDateTime>

#include "core/Json.h"

namespace orbisane {

// A time the gateway reports: an ISO-8601 text, in local time. Nothing for a missing value, a value
// that is not text or a text that does not parse.
std::optional<QDateTime> gatewayTimeOf(const Json* value);

}  // namespace orbisane
