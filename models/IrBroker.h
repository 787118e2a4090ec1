#pragma once

#include <string>
#include <tuple>

#include "models/TableRecord.h"

namespace orbisane {

// The MQTT broker through which MQTT blasters are reached: the gateway's own ("gateway") or one at the
// host and port ("external"). Any mode but exactly "external" reads as "gateway"; the host is read
// trimmed, the port as a whole number (or a text holding one; else 1883) clamped to 1 to 65535; the
// user name and password as stored (a value that is not a text fails the read). The password is sent
// as typed to the gateway and never shown in a message.
struct IrBroker : TableRecord<IrBroker, UnknownKeys::KeptAfter> {
  static constexpr ReadMode readMode = ReadMode::Loose;

  ReadOnly<std::string> mode{"gateway"};
  ReadOnly<std::string> host;
  ReadOnly<int> port{1883};
  ReadOnly<std::string> username;
  ReadOnly<std::string> password;

  bool isExternal() const { return mode() == "external"; }

  static IrBroker fromJson(const Json& map) {
    IrBroker broker = TableRecord::fromJson(map);
    const Json* stored = JsonFields(map, readMode).value("mode");
    return broker.with(&IrBroker::mode, stored && *stored == "external" ? "external" : "gateway");
  }

  template <class R = IrBroker>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("mode", &R::mode),
        field("host", &R::host),
        field("port", &R::port).clampedTo(1, 65535),
        field("username", &R::username).readAs(ReadMode::Strict),
        field("password", &R::password).readAs(ReadMode::Strict),
    };
    return table;
  }
};

// Instantiated once, in IrBroker.cpp.
extern template class TableRecord<IrBroker, UnknownKeys::KeptAfter>;

}  // namespace orbisane
