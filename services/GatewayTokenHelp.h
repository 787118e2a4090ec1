#pragma once

#include <exception>
#include <string>

namespace orbisane {

// What the user is told when the gateway refuses the deploy token, after the call's own message.
namespace token_help {

// The token was sent and refused.
inline constexpr const char* kWrongToken =
    "The gateway refused the deploy token. Check it in this project's Gateway settings, or copy it from "
    "the gateway console.";
// No token was sent: a project opened from the gateway comes without one.
inline constexpr const char* kNoToken =
    "This project has no deploy token (a project opened from the gateway comes without one). Copy it "
    "from the gateway console (Copy deploy token) into this project's Gateway settings, Deploy Token.";

}  // namespace token_help

// The failure's message; when the gateway refused the token, followed on a new line by what to fix
// and where (unless the message already says it).
std::string explainedFailure(const std::exception& failure);
// The same, with the failure's message put in other words.
std::string explainedFailure(const std::exception& failure, const std::string& message);

}  // namespace orbisane
