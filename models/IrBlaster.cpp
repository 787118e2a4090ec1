/*
 * Reads and writes infrared blaster records and holds the limits that depend on the driver.
 * Reading lets the field table do the first pass, then settles name, key, MAC, driver and port in
 * that order, as later steps build on earlier ones. The MQTT topics are derived from the MAC
 * whenever they are written.
 */
#include "models/IrBlaster.h"

#include "data/IrCatalogue.h"
#include "models/ListIdAndKey.h"
#include "models/TableRecordDefinitions.h"
#include "utils/Text.h"

namespace orbisane {

namespace {
const IrDriver& driverOrKincony(std::string_view driver) {
  const IrDriver* found = irDriver(driver);
  // The first catalogue entry stands in for an unknown driver, so the order of kIrDrivers matters.
  return found ? *found : kIrDrivers.front();
}
}  // namespace

int irDefaultPort(std::string_view driver) { return driver == "itach" ? 4998 : 4196; }

int irMaxSlot(std::string_view driver) {
  if (driver == "kc868-agv3") return 192;
  if (driver == "itach") return 999;
  return 248;
}

int irMaxLearned(std::string_view driver) { return driverOrKincony(driver).maxLearned; }

// For example, "A4:CF:12" becomes "a4cf12".
std::string irCleanMac(std::string_view text) {
  std::string clean;
  for (const char c : text::toLowerAscii(text)) {
    if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')) clean += c;
  }
  return clean;
}

IrBlaster IrBlaster::withDriver(std::string newDriver) const {
  // From "kc868-agv3" with port 4196 to "itach" the port becomes 4998; a port of 5000 stays.
  const bool portFollows = newDriver != driver() && port() == irDefaultPort(driver());
  const int newPort = portFollows ? irDefaultPort(newDriver) : port();
  return with(&IrBlaster::port, newPort).with(&IrBlaster::driver, std::move(newDriver));
}

IrBlaster IrBlaster::fromJson(const Json& stored) {
  Json map = stored.is_object() ? stored : Json::object();
  map.erase("commandTopic");  // made from the MAC on every write
  map.erase("eventTopic");
  IrBlaster blaster = TableRecord::fromJson(map);
  const JsonFields fields(map, readMode);
  // Taken from the JSON because the next step may replace an empty name by the default, while the
  // key is made from the name as written.
  const std::string storedName = fields.text("name");
  using R = IrBlaster;
  if (blaster.name().empty()) blaster = blaster.with(&R::name, std::string(kDefaultName));
  const bool keyMade = giveKeyOnRead(blaster, storedName);
  blaster = blaster.with(&R::keyMadeOnRead, keyMade).with(&R::mac, irCleanMac(blaster.mac()));
  if (irDriver(fields.text("driver")) == nullptr) {  // a missing driver too: the record's default is no guess
    // The MAC as stored: one with no hexadecimal digit still says that the blaster is reached by MQTT.
    const bool mqtt = !fields.text("mac").empty() && blaster.host().empty();
    blaster = blaster.with(&R::driver, mqtt ? "gscu1b" : "kc868-agv3");
  }
  // Read again last, as the default depends on the driver just settled: "itach" without a port
  // gets 4998, not the record's 4196.
  return blaster.with(&R::port, fields.integer("port", irDefaultPort(blaster.driver()), 1, 65535));
}

void IrBlaster::addTopics(Json& map) const {
  map["commandTopic"] = commandTopic();
  map["eventTopic"] = eventTopic();
}

Json IrBlaster::toJson() const {
  const Json own = TableRecord::toJson();
  if (!isMqtt()) return own;
  Json map = Json::object();
  for (const auto& [key, value] : own.items()) {
    // The topics go in only on reaching "enabled", so they depend on the table writing that field.
    if (key == "enabled") addTopics(map);
    map[key] = value;
  }
  return map;
}

Json IrBlaster::toRequestJson() const {
  Json map = {{"id", id()},     {"name", name()}, {"driver", driver()},
              {"host", host()}, {"port", port()}, {"mac", mac()}};
  if (isMqtt()) addTopics(map);
  return map;
}

template class TableRecord<IrBlaster, UnknownKeys::KeptAfter>;

}  // namespace orbisane
