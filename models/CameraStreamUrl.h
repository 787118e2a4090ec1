#pragma once

#include <string>

#include "core/Json.h"

namespace orbisane {

// The RTSP address a camera's settings assemble into, for diagnosis only, with its password masked:
// "rtsp://" [user [":****"] "@"] address [":" port] ["/" path], or the empty text while RTSP is off or
// the address is blank. Only the stored values count (a missing port adds no port; a missing user adds
// no credentials); the address, port, user and path are trimmed, the password is not (a password of
// blanks is still a password) and never appears. A port stored as a number counts as its digits; any
// other value of the wrong kind counts as missing.
std::string buildCameraStreamUrl(const Json& properties);

}  // namespace orbisane
