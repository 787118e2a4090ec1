#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/SmartObject.h"
#include "models/ActiveProject.h"
#include "models/CustomClipartLibrary.h"
#include "models/EngineBlockHolders.h"
#include "models/KnxGroupNames.h"
#include "models/PageSpec.h"
#include "models/PanelSpec.h"
#include "utils/Pbkdf2.h"

namespace orbisane {

// What a deploy payload is made of: a copy of the open project as it stands when Deploy is pressed.
// It holds no reference into the editing state, so a payload can be built on a worker thread.
struct DeployInputs {
  ActiveProject project;  // the header; its own gateway settings are not used (see gateway)
  GatewaySeed gateway;    // the gateway settings to deploy (the gateway form's snapshot when it exists)
  std::vector<PanelSpec> panels;
  std::vector<PageSpec> pages;
  SmartObjectList objects;
  EngineBlockHolders engines;  // every engine's settings with the imported KNX group addresses
  KnxGroupNameMap knxGroupNames;
  CustomClipartImageList customClipart = std::make_shared<const std::vector<CustomClipartImage>>();
};

// What a payload takes from the world besides the project: the clock, the random source of the salts,
// the application's assets and the console. Tests give fixed ones, so that a payload is reproducible.
struct DeployEnvironment {
  std::function<std::int64_t()> nowMicros;  // microseconds since 1970-01-01 UTC
  RandomText randomText;
  // The bytes of an application asset ("assets/clipart/..."), or none when it cannot be read.
  std::function<std::optional<std::string>(const std::string& assetPath)> readAsset;
  std::function<void(const std::string& line)> log;

  // The wall clock, the cryptographic random source, the assets compiled into the program and the
  // console's error stream.
  static DeployEnvironment system();
};

// A project that cannot be deployed as it is. Its text is the user's message.
class DeployPayloadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace orbisane
