/*
 * Turns the gateway's discovery reply into found-TV records: the list reader hands each object
 * under "devices" to the single-element reader, which takes the texts through ReplyFields and the
 * pairing flags through a local helper.
 */
#include "models/AppleTvFound.h"

#include "utils/ReplyFields.h"

namespace orbisane {

namespace {

bool pairedAs(const Json& map, const char* kind) {
  const auto paired = map.find("paired");
  // A missing or non-object "paired" counts as not paired, so unlike a wrongly typed text it does
  // not fail the read.
  if (paired == map.end() || !paired->is_object()) return false;
  const auto flag = paired->find(kind);
  return flag != paired->end() && *flag == Json(true);
}

}  // namespace

AppleTvFound AppleTvFound::fromJson(const Json& map) {
  const ReplyFields fields(map, "Apple TV");
  AppleTvFound found;
  found.id = fields.text("id");
  // found.name still holds its default here, which makes "Apple TV" the fallback.
  found.name = fields.text("name", found.name);
  found.address = fields.text("address");
  found.model = fields.text("model");
  found.airplayPaired = pairedAs(map, "airplay");
  found.companionPaired = pairedAs(map, "companion");
  return found;
}

std::vector<AppleTvFound> AppleTvFound::listFromReply(const Json& reply) {
  std::vector<AppleTvFound> found;
  const Json* list = ReplyFields(reply, "Apple TV").list("devices");
  if (list == nullptr) return found;
  for (const Json& entry : *list) {
    if (entry.is_object()) found.push_back(fromJson(entry));
  }
  return found;
}

}  // namespace orbisane
