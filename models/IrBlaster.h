#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "models/TableRecord.h"

namespace orbisane {

// The default TCP port of a driver: 4998 for "itach", 4196 for any other text.
int irDefaultPort(std::string_view driver);
// The highest memory slot a new button may take: 192 for "kc868-agv3", 999 for "itach", 248 otherwise.
int irMaxSlot(std::string_view driver);
// The most codes one blaster of the driver holds: 192, 999 and 128 for the three models; an unknown
// driver counts as a KinCony.
int irMaxLearned(std::string_view driver);
// The text lower-cased with every character other than 0 to 9 and a to f removed.
std::string irCleanMac(std::string_view text);

// A WiFi infrared blaster. Texts are read trimmed; an empty name reads as "IR blaster", an empty key
// as the slug of the name as written; a driver outside the catalogue reads as "gscu1b" when a MAC text is
// stored (before cleaning) and no host, else "kc868-agv3"; the port as a whole number (else the driver's
// default) clamped to 1 to 65535; the MAC cleaned. Disabled only by the JSON false. The MQTT topics of a
// "gscu1b" are written between "mac" and "enabled" and never read.
struct IrBlaster : TableRecord<IrBlaster, UnknownKeys::KeptAfter> {
  static constexpr ReadMode readMode = ReadMode::Loose;
  static constexpr std::string_view kDefaultName = "IR blaster";

  ReadOnly<std::string> id;  // "ir-" and a number
  ReadOnly<std::string> name{std::string(kDefaultName)};
  ReadOnly<std::string> key;  // the blaster part of its value ids
  ReadOnly<std::string> driver{"kc868-agv3"};
  ReadOnly<std::string> host;  // TCP drivers
  ReadOnly<int> port{4196};
  ReadOnly<std::string> mac;  // lower-case hexadecimal digits; MQTT drivers
  ReadOnly<bool> enabled{true};
  ReadOnly<bool> keyMadeOnRead;  // not stored: read without name and key (giveKeyOnRead)

  bool isMqtt() const { return driver() == "gscu1b"; }
  bool isTcp() const { return driver() == "kc868-agv3" || driver() == "itach"; }
  bool isKincony() const { return driver() == "kc868-agv3"; }
  // A TCP blaster with a host, or another with a MAC of exactly 12 digits.
  bool isConfigured() const { return isTcp() ? !host().empty() : mac().size() == 12; }
  std::string commandTopic() const { return "orbisane/ir/" + mac() + "/cmd"; }
  std::string eventTopic() const { return "orbisane/ir/" + mac() + "/evt"; }

  // A copy with another driver: the port follows to the new driver's default when it was the old
  // driver's default, and stays otherwise.
  IrBlaster withDriver(std::string newDriver) const;
  // A copy with the MAC cleaned.
  IrBlaster withMac(std::string_view newMac) const { return with(&IrBlaster::mac, irCleanMac(newMac)); }

  static IrBlaster fromJson(const Json& map);
  Json toJson() const;
  // The blaster as the IR calls of the gateway take it: id, name, driver, host, port, MAC and, for
  // "gscu1b", the topics.
  Json toRequestJson() const;

  template <class R = IrBlaster>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("id", &R::id),     field("name", &R::name),
        field("key", &R::key),   field("driver", &R::driver),
        field("host", &R::host), field("port", &R::port).clampedTo(1, 65535),
        field("mac", &R::mac),   field("enabled", &R::enabled),
    };
    return table;
  }

 private:
  // The topics of an MQTT blaster, "commandTopic" and "eventTopic", into the map.
  void addTopics(Json& map) const;
};

// Instantiated once, in IrBlaster.cpp.
extern template class TableRecord<IrBlaster, UnknownKeys::KeptAfter>;

}  // namespace orbisane
