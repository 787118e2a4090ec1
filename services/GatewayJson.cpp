/*
 * Reads reply bodies into JSON objects and writes JSON values as request bodies.
 */
#include "services/GatewayJson.h"

#include "utils/JsonInput.h"

namespace orbisane {

std::optional<Json> gatewayReplyObject(const QByteArray& body) {
  Json reply = parseJsonInputOrDiscarded(std::string_view(body.constData(), body.size()));
  if (reply.is_discarded() || !reply.is_object()) return std::nullopt;
  return reply;
}

QByteArray gatewayRequestBody(const Json& body) {
  // Under dump's default strict handler, invalid UTF-8 would throw instead.
  return QByteArray::fromStdString(body.dump(-1, ' ', false, Json::error_handler_t::replace));
}

}  // namespace orbisane
