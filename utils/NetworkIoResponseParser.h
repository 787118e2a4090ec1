#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "models/NetworkInput.h"

namespace orbisane {

// Why a reply could not be turned into a value. Its text is exactly its message.
class NetworkIoParseException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  std::string message() const { return what(); }
  bool operator==(const NetworkIoParseException& other) const { return message() == other.message(); }
};

// The value of a reply: a text, a real, an integer, a flag, or the reason there is none.
using NetworkIoParseResult = std::variant<std::string, double, std::int64_t, bool, NetworkIoParseException>;

// Turns one reply or message of a virtual input into its value by the input's parse fields (format,
// JSON or XML path or string extraction, trimming, part of a time, cast), as the gateway does at run
// time. The offline test of the data-format dialog shows what it gives.
class NetworkIoResponseParser {
 public:
  // The user's regular expression may spend a bounded amount of work on one whole reply (see
  // BoundedRegexSearch); past that the parse fails with kRegexTooCostly instead of running for minutes.
  static constexpr std::string_view kRegexTooCostly =
      "The regular expression needs too many steps on this response. Simplify it.";

  // Never throws: every failure is returned as a NetworkIoParseException.
  static NetworkIoParseResult simulate(std::string_view sample, const NetworkInput& input);
};

}  // namespace orbisane
