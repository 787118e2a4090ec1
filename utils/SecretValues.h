#pragma once

#include <string>
#include <string_view>

#include "core/Json.h"

namespace orbisane {

// Whether a record key names a secret: one of its words (split at upper-case letters, "-" and "_")
// is "password", "passwd", "passphrase", "pwd", "pin", "secret", "token" or "psk" (or its plural),
// or it names an API, app, access or private key. "password", "sipPassword", "writePassword", "pinHash" and
// "deployToken" are secrets; "key", "knxKeys", "pinned" and "username" are not.
bool isSecretKey(std::string_view key);

// How a secret is shown instead of itself: "(empty)", or "(set, 12 characters)".
std::string maskedSecret(std::string_view secret);

// An address with the password of its user part shown as "****": "rtsp://admin:s3cret@10.0.0.9/live"
// gives "rtsp://admin:****@10.0.0.9/live". Everything else, an address without a password included,
// stays as it is.
std::string withUrlPasswordMasked(std::string_view url);

// The text with every occurrence of the secret shown as the mask; the text as it is for an empty
// secret. For a text that may repeat a secret it was made from: an address, a gateway's message.
std::string withSecretMasked(std::string text, std::string_view secret, std::string_view mask = "****");

// The value with every secret masked: each text or number under a secret key, at any depth (inside
// nested objects and lists, and everything inside an object or list under such a key). Flags and
// nulls stay, so that "pinProtection": true still reads as it is.
Json withSecretsMasked(const Json& value);

}  // namespace orbisane
