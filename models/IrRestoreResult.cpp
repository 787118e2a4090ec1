/*
 * Builds the restore result from a reply, with the shared field readers for the counts and a loop
 * for the failures.
 */
#include "models/IrRestoreResult.h"

#include "models/IrReplyFields.h"
#include "utils/JsonRead.h"

namespace orbisane {

IrRestoreResult IrRestoreResult::fromReply(const Json& reply) {
  IrRestoreResult result;
  result.checked = ir_reply::whole(reply, "checked");
  result.written = ir_reply::whole(reply, "written");
  const Json* failed = ir_reply::present(reply, "failed");
  if (failed == nullptr) return result;
  if (!failed->is_array()) ir_reply::wrongKind("failed", *failed, "a list");
  // The gateway's order is kept, so the first entry here is the one restoreAnswer shows.
  for (const Json& entry : *failed) result.failed.push_back(textOfValue(entry));
  return result;
}

}  // namespace orbisane
