#include "models/KnxGroupAddress.h"

#include "utils/JsonRead.h"

namespace orbisane {

KnxGroupAddress KnxGroupAddress::fromJson(const Json& map) {
  const JsonFields f(map);
  KnxGroupAddress a;
  a.address = f.text("address");
  a.name = f.text("name");
  a.dpt = f.text("dpt", a.dpt);
  a.description = f.optionalText("description");
  return a;
}

Json KnxGroupAddress::toJson() const {
  Json out = Json::object();
  out["address"] = address;
  out["name"] = name;
  out["dpt"] = dpt;
  if (description) out["description"] = *description;
  return out;
}

}  // namespace orbisane
