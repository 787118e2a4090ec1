/*
 * Turns a gateway reply into the blaster's live state, starting from the defaults and filling in
 * the fields it finds.
 */
#include "models/IrBlasterInfo.h"

#include "models/IrReplyFields.h"
#include "utils/JsonRead.h"

namespace orbisane {

IrBlasterInfo IrBlasterInfo::fromReply(const Json& reply) {
  IrBlasterInfo info;
  const Json* map = ir_reply::present(reply, "info");
  if (map == nullptr || !map->is_object()) return info;
  info.ip = ir_reply::text(*map, "ip");
  info.version = ir_reply::text(*map, "version");
  // A signal of the wrong kind is passed over, while a text field of the wrong kind throws.
  if (const Json* signal = ir_reply::present(*map, "signal"); signal != nullptr && signal->is_number())
    info.signal = saturatingInteger<int>(*signal);
  info.signalWords = ir_reply::text(*map, "signalWords");
  ir_reply::text(*map, "model");  // checked, not kept
  return info;
}

}  // namespace orbisane
