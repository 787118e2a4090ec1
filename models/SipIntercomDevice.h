#pragma once

#include <string>
#include <tuple>

#include "models/BlockRecord.h"

namespace orbisane {

// One intercom door station of the SIP gateway, kept whole as read. An intercom object names it by
// `id` in its "intercomDeviceSipGatewayId".
struct SipIntercomDevice : BlockRecord<SipIntercomDevice> {
  ReadOnly<std::string> id;
  ReadOnly<std::string> label;  // may be empty

  static const auto& fields() {
    using R = SipIntercomDevice;
    static const auto table = std::tuple{
        field("id", &R::id),
        field("label", &R::label),
    };
    return table;
  }
};

}  // namespace orbisane
