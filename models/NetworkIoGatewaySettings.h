#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "models/NetworkInput.h"
#include "models/NetworkOutput.h"
#include "models/TableRecord.h"

namespace orbisane {

// The network I/O gateway: its virtual network inputs and outputs (project key "networkIoGateway").
// Read strictly: a value of another kind, or an input or output that fails its own read, fails the
// block. The default time-out is not clamped when read (the form keeps it within 100 to 120000).
// Switching the service on or off saves at once.
struct NetworkIoGatewaySettings : TableRecord<NetworkIoGatewaySettings, UnknownKeys::KeptAfter> {
  static constexpr std::string_view projectKey = "networkIoGateway";
  static constexpr std::string_view defaultLabel = "Network I/O Gateway";

  ReadOnly<bool> enabled;
  ReadOnly<std::string> label{std::string(defaultLabel)};
  ReadOnly<std::int64_t> defaultTimeoutMs{5000};
  ReadOnly<bool> useKnxGateway;  // the service's own switch; each input and output has its own too
  ReadOnly<std::vector<NetworkInput>> inputs;
  ReadOnly<std::vector<NetworkOutput>> outputs;

  template <class R = NetworkIoGatewaySettings>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("enabled", &R::enabled).savedAtOnce(),
        field("label", &R::label),
        field("defaultTimeoutMs", &R::defaultTimeoutMs),
        field("useKnxGateway", &R::useKnxGateway),
        field("inputs", &R::inputs),
        field("outputs", &R::outputs),
    };
    return table;
  }

  // The "network-io-gateway" entry of the deploy's system functions: label, defaultTimeoutMs,
  // useKnxGateway, inputs and outputs, written as in the project file. The enabled flag travels
  // only in the server components.
  Json toDeployJson() const;
};

// Instantiated once, in NetworkIoGatewaySettings.cpp.
extern template class TableRecord<NetworkIoGatewaySettings, UnknownKeys::KeptAfter>;

}  // namespace orbisane
