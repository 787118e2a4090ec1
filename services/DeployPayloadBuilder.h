#pragma once

#include <QFuture>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Json.h"
#include "models/KnxGroupAddress.h"
#include "services/DeployInputs.h"

namespace orbisane {

struct ProjectDocument;

// The deploy payload: the whole project translated into the one document that the gateway runs.
// Built anew from a copy of the project at every Deploy press; nothing is kept between builds and the
// inputs are not changed.
class DeployPayloadBuilder {
 public:
  static constexpr std::string_view kSchema = "raded-ezaz-azazovereviv";
  static constexpr int kVersion = 1;

  // The payload: "schema", "version", "savedAt", "project", "knx" and "widgets". The users' passwords
  // and PINs are hashed here (100000 rounds each), so a caller on the window's thread uses
  // buildForDeployAsync. Throws DeployPayloadError for a project that cannot be deployed.
  static Json build(const DeployInputs& inputs, const DeployEnvironment& environment);

  // The same with "configuratorSource" last: the project file of the same state, in which the users'
  // passwords and PINs are the hashes of this payload and the gateway holds no deploy token.
  static Json buildForDeploy(const DeployInputs& inputs, const DeployEnvironment& environment);

  // buildForDeploy on a worker thread, so that hashing and image work never stall the window.
  static QFuture<Json> buildForDeployAsync(DeployInputs inputs, DeployEnvironment environment);

  // The inputs of a project read from a project file, with its own gateway settings.
  static DeployInputs inputsOf(const ProjectDocument& document);

  // The project block; the three lists are the ones made before it, the users already hashed.
  static Json buildProject(const DeployInputs& inputs, const std::vector<Json>& hashedUsers,
                           Json navigationPages, Json smartObjects, Json clipartLibrary,
                           const DeployEnvironment& environment);
  static Json buildCurrentProject(const ActiveProject& project);
  static Json buildServerGateway(const GatewaySeed& gateway);
  static Json buildKnx(const GatewaySeed& gateway, const std::vector<KnxGroupAddress>& groupAddresses);
  static Json buildWidgets();

  // The moment in UTC as ISO 8601 with three fraction digits, or six when the moment has microseconds
  // within its millisecond, and "Z".
  static std::string formatSavedAt(std::int64_t microsecondsSinceEpoch);

  // The gateway settings as the project copy in the payload carries them: the users as hashed for
  // this payload and no deploy token.
  static GatewaySeed gatewayForSource(const GatewaySeed& gateway, std::vector<Json> hashedUsers);

 private:
  static Json buildWithHashedUsers(const DeployInputs& inputs, const std::vector<Json>& hashedUsers,
                                   const DeployEnvironment& environment);
};

}  // namespace orbisane
