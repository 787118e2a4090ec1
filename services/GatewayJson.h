#pragma once

#include <optional>

#include <QByteArray>

#include "core/Json.h"

namespace orbisane {

// The JSON object of a gateway's reply body; nothing when the body is not JSON or not an object.
// Every JSON reply of the gateway's admin API is read through here.
std::optional<Json> gatewayReplyObject(const QByteArray& body);

// A request body for the gateway: compact JSON text in UTF-8. A text that is not valid UTF-8 goes out
// with replacement characters.
QByteArray gatewayRequestBody(const Json& body);

}  // namespace orbisane
