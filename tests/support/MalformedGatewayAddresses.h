#pragma once

#include <utility>
#include <vector>

#include <QString>

namespace orbisane::testing {

// Gateway addresses the tool refuses, each with the message that names it, built around the port of the
// tests' fake gateway so that a request sent anyway would reach it.
inline std::vector<std::pair<QString, QString>> malformedGatewayAddresses(int fakeGatewayPort) {
  const QString port = QString::number(fakeGatewayPort);
  const QString badPort = "\" is not valid: the port must be a number from 1 to 65535.";
  return {
      {"10.0.0.7:abc", "The gateway address \"10.0.0.7:abc" + badPort},
      {":99999", "The gateway address \":99999" + badPort},
      {"127.0.0.1:" + port + "x", "The gateway address \"127.0.0.1:" + port + "x" + badPort},
      {"127.0.0.1:" + port + "0000", "The gateway address \"127.0.0.1:" + port + "0000" + badPort},
      {"127.1:" + port, "The gateway address \"127.1:" + port +
                            "\" is not valid: \"127.1\" is not an IP address or host name."},
      {":" + port, "The gateway address \":" + port +
                       "\" is not valid: it has no host. Enter the gateway's IP address or host name, for "
                       "example 192.168.1.15."},
  };
}

}  // namespace orbisane::testing
