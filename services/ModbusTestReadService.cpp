/*
 * Posts a test read through the gateway link and turns the reply into raw text and whole register
 * values. testRead sends the request, and resultOf checks the reply in the continuation, where a
 * throw from invalid() becomes the failure of the returned future.
 */
#include "services/ModbusTestReadService.h"

#include <cmath>
#include <limits>

#include "services/GatewayExceptions.h"

namespace orbisane {

namespace {

[[noreturn]] void invalid() { throw GatewayAdminException(admin_messages::kInvalidResponse); }

std::string rawOf(const Json& reply) {
  const auto raw = reply.find("raw");
  if (raw == reply.end() || raw->is_null()) return {};
  if (!raw->is_string()) invalid();
  return raw->get<std::string>();
}

// An integer of the reply above the largest whole number a register value is held in.
bool beyondWholeNumbers(const Json& entry) {
  // Without this check 9223372036854775808, one above the signed maximum, would turn negative when
  // read as a signed 64-bit integer.
  return entry.is_number_unsigned() &&
         entry.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
}

std::vector<std::int64_t> registersOf(const Json& reply) {
  const auto registers = reply.find("registers");
  if (registers == reply.end() || registers->is_null()) return {};
  if (!registers->is_array()) invalid();
  std::vector<std::int64_t> values;
  values.reserve(registers->size());
  for (const Json& entry : *registers) {
    // One unusable entry rejects the whole reply, so positions in the result match those in
    // "registers".
    if (entry.is_number_integer() && !beyondWholeNumbers(entry)) {
      values.push_back(entry.get<std::int64_t>());
    } else if (entry.is_number_float() && std::isfinite(entry.get<double>()) &&
               std::abs(entry.get<double>()) < 9.2e18) {
      // The 9.2e18 bound lies just below 2^63, beyond which the cast is undefined; 12.9 gives 12
      // and -1.7 gives -1.
      values.push_back(static_cast<std::int64_t>(std::trunc(entry.get<double>())));
    } else {
      invalid();
    }
  }
  return values;
}

}  // namespace

int ModbusTestReadService::timeLimitMs(const ModbusTestReadRequest& request, int extraWaitMs) {
  // A request time-out of 3000 with 5000 extra gives 8000 ms.
  return static_cast<int>(request.timeoutMs) + extraWaitMs;
}

QFuture<ModbusTestReadResult> ModbusTestReadService::testRead(const GatewayLink& gateway,
                                                              const ModbusTestReadRequest& request,
                                                              int extraWaitMs) {
  GatewayAdminRequest call;
  call.path = kPath;
  call.body = request.toJson();
  call.successMustBeTrue = true;
  call.timeoutMs = timeLimitMs(request, extraWaitMs);
  return gateway.adminCall(call).then([](const Json& reply) { return resultOf(reply); });
}

ModbusTestReadResult ModbusTestReadService::resultOf(const Json& reply) {
  return {rawOf(reply), registersOf(reply)};
}

}  // namespace orbisane
