#pragma once

#include <string>

namespace orbisane {

// A SIP password from the cryptographic generator, for an app user who was given none: twelve
// letters and digits that cannot be mistaken for one another when read aloud or typed into a phone.
std::string randomSipPassword();

}  // namespace orbisane
