#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "models/TableRecord.h"

namespace orbisane {

// One command of the network I/O gateway that the gateway sends to another device (HTTP, SOAP, TCP,
// UDP, multicast, Wake-on-LAN; "ssh" is stored but not run). Other editors store its id.
//
// Read strictly: "id" must be a text, every other key holds its own kind or is missing or null (the
// default). Numbers are cut toward zero and never clamped (the outputs dialog limits what is typed);
// a command type outside the twelve is kept as it is. Keys the record does not know are kept after
// its own, so nothing in a file is lost.
struct NetworkOutput : TableRecord<NetworkOutput, UnknownKeys::KeptAfter> {
  static constexpr std::string_view defaultName = "Network command";

  ReadOnly<std::string> id;
  ReadOnly<std::string> name{std::string(defaultName)};
  ReadOnly<std::string> commandType{"http-get"};
  ReadOnly<std::string> target;   // a URL, host:port or a MAC address
  ReadOnly<std::string> payload;  // free text, several lines allowed
  ReadOnly<std::int64_t> timeoutMs{5000};
  ReadOnly<std::int64_t> retries{1};
  ReadOnly<std::int64_t> refreshSeconds;
  ReadOnly<bool> useCredentials;
  ReadOnly<std::string> username;
  ReadOnly<std::string> password;  // kept as typed: the gateway logs in with it
  ReadOnly<std::string> customHeaders;
  ReadOnly<bool> useKnxGateway;
  ReadOnly<std::string> triggerGroupAddress;
  ReadOnly<std::string> dataFormatOutput;

  template <class R = NetworkOutput>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("id", &R::id).required(),
        field("name", &R::name),
        field("commandType", &R::commandType),
        field("target", &R::target),
        field("payload", &R::payload),
        field("timeoutMs", &R::timeoutMs),
        field("retries", &R::retries),
        field("refreshSeconds", &R::refreshSeconds),
        field("useCredentials", &R::useCredentials),
        field("username", &R::username),
        field("password", &R::password),
        field("customHeaders", &R::customHeaders),
        field("useKnxGateway", &R::useKnxGateway),
        field("triggerGroupAddress", &R::triggerGroupAddress),
        field("dataFormatOutput", &R::dataFormatOutput),
    };
    return table;
  }
};

// A command type with the label under which the editor offers it.
struct NetworkCommandType {
  std::string_view key;
  std::string_view label;
};

// The twelve command types, in the order the editor offers them.
inline constexpr std::array<NetworkCommandType, 12> kNetworkCommandTypes = {{
    {"http-get", "HTTP GET"},
    {"http-post", "HTTP POST"},
    {"http-put", "HTTP PUT"},
    {"http-delete", "HTTP DELETE"},
    {"soap", "SOAP request"},
    {"tcp-string", "TCP string"},
    {"tcp-hex", "TCP hexadecimal"},
    {"udp-string", "UDP string"},
    {"udp-hex", "UDP hexadecimal"},
    {"udp-multicast", "UDP multicast"},
    {"ssh", "SSH command"},
    {"wake-on-lan", "Wake-on-LAN"},
}};

// "nio-output-", the time in microseconds, "-" and a counter of its own.
std::string newNetworkOutputId();

// A new output with a fresh id and every other field at its default.
NetworkOutput createNetworkOutput();

// Instantiated once, in NetworkOutput.cpp.
extern template class TableRecord<NetworkOutput, UnknownKeys::KeptAfter>;

}  // namespace orbisane
