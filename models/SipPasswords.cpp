/*
 * Draws an app user's random SIP password from a fixed alphabet.
 */
#include "models/SipPasswords.h"

#include <string_view>

#include "utils/SecureRandom.h"

namespace orbisane {

namespace {

constexpr std::string_view kReadableAlphabet = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnpqrstuvwxyz23456789";
constexpr std::size_t kSipPasswordLength = 12;

}  // namespace

std::string randomSipPassword() { return secureRandomText(kReadableAlphabet, kSipPasswordLength); }

}  // namespace orbisane
