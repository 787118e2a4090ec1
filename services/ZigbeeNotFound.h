#pragma once

namespace orbisane::zigbee_messages {

// The gateway's answer 404 in JSON to a call of its Zigbee coordinator: it has no coordinator to call.
inline constexpr const char* kNotFound =
    "This gateway does not have the Zigbee coordinator yet. Update its runtime first.";

}  // namespace orbisane::zigbee_messages
