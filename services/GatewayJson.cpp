#include "services/GatewayJson.h"

namespace orbisane {

std::optional<Json> gatewayReplyObject(const QByteArray& body) {
  Json reply = Json::parse(body.constData(), body.constData() + body.size(), nullptr, false);
  if (reply.is_discarded() || !reply.is_object()) return std::nullopt;
  return reply;
}

QByteArray gatewayRequestBody(const Json& body) {
  return QByteArray::fromStdString(body.dump(-1, ' ', false, Json::error_handler_t::replace));
}

}  // namespace orbisane
