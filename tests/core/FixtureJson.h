#pragma once

#include "core/Json.h"
#include "support/FileBytes.h"
#include "support/TestProgramFolder.h"

namespace orbisane::testing {

// A fixture file beside the test program, parsed.
inline Json fixtureJson(const char* name) {
  return Json::parse(readBytes(testProgramFolder() / "fixtures" / name));
}

}  // namespace orbisane::testing
