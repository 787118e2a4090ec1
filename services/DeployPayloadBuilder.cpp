/*
 * Assembles the deploy payload from a copy of the project. Control runs from the entry points
 * through the hashing of the users' secrets to buildWithHashedUsers, which builds the visual
 * lists, collects the clipart they refer to and then fills the blocks. The methods share no state;
 * what one step needs from another is passed as an argument or moved along. Hashing must come
 * first, because both the payload and the embedded project copy are made from its result.
 */
#include "services/DeployPayloadBuilder.h"

#include <QPromise>
#include <QtConcurrent/QtConcurrentRun>

#include <cstdio>
#include <ctime>

#include "models/ProjectDocument.h"
#include "services/DeployClipartLibrary.h"
#include "services/DeployEngineBlocks.h"
#include "services/DeployUsers.h"
#include "services/DeployVisuals.h"
#include "services/GatewayProjectSourceService.h"

namespace orbisane {

namespace {

// The multicast group and port of KNXnet/IP routing. They are constants, so buildKnx takes only
// the physical address from the gateway settings.
constexpr const char* kKnxRoutingAddress = "224.0.23.12";
constexpr int kKnxRoutingPort = 3671;

// An empty object with room for its keys: when an ordered map grows, its entries are copied, not
// moved, and a copy of the payload's project block would copy every object.
Json objectWithRoomFor(std::size_t keys) {
  // The object must be created explicitly: a default Json is null, and get_ref to the object type
  // throws on it.
  Json object = Json::object();
  object.get_ref<Json::object_t&>().reserve(keys);
  return object;
}

}  // namespace

Json DeployPayloadBuilder::build(const DeployInputs& inputs, const DeployEnvironment& environment) {
  return buildWithHashedUsers(inputs, DeployUsers::hashSecrets(inputs.gateway.users(), environment),
                              environment);
}

Json DeployPayloadBuilder::buildForDeploy(const DeployInputs& inputs, const DeployEnvironment& environment) {
  // Hashed once and used for both the payload and the project copy. Hashing takes a fresh salt
  // each time, so a second run would give the copy other hashes than the payload's users.
  std::vector<Json> hashedUsers = DeployUsers::hashSecrets(inputs.gateway.users(), environment);
  Json payload = buildWithHashedUsers(inputs, hashedUsers, environment);
  // The hashed users may be moved away only here, after the payload has been built from them.
  const GatewaySeed gateway = gatewayForSource(inputs.gateway, std::move(hashedUsers));
  const Json projectMap =
      buildProjectJson(inputs.project, gateway, inputs.panels, inputs.pages, inputs.objects, inputs.engines,
                       inputs.knxGroupNames, inputs.customClipart);
  // The clock is read again here, so the time given to the encoder can be later than the payload's
  // "savedAt".
  payload["configuratorSource"] =
      GatewayProjectSourceService::encodeForDeploy(projectMap, environment.nowMicros());
  return payload;
}

// Both arguments are taken by value and moved into the task, so the worker owns them and the
// caller may change or destroy its own project meanwhile.
QFuture<Json> DeployPayloadBuilder::buildForDeployAsync(DeployInputs inputs, DeployEnvironment environment) {
  // The promise carries the builder's own exception (a DeployPayloadError with the user's message) to
  // the waiting thread, as it was thrown.
  return QtConcurrent::run(
      [](QPromise<Json>& promise, const DeployInputs& inputs, const DeployEnvironment& environment) {
        try {
          promise.addResult(buildForDeploy(inputs, environment));
        } catch (...) {
          promise.setException(std::current_exception());
        }
      },
      std::move(inputs), std::move(environment));
}

DeployInputs DeployPayloadBuilder::inputsOf(const ProjectDocument& document) {
  DeployInputs inputs;
  inputs.project = document.project;
  inputs.gateway = document.project.gateway();
  inputs.panels = document.panels;
  inputs.pages = document.pages;
  inputs.objects = document.objects;
  inputs.engines = document.engines;
  inputs.knxGroupNames = document.knxGroupNames;
  inputs.customClipart = document.customClipartImages;
  return inputs;
}

Json DeployPayloadBuilder::buildWithHashedUsers(const DeployInputs& inputs,
                                                const std::vector<Json>& hashedUsers,
                                                const DeployEnvironment& environment) {
  // The list is dereferenced unchecked, so customClipart must not be null; a DeployInputs that was
  // never given one holds an empty list.
  const std::vector<CustomClipartImage>& custom = *inputs.customClipart;
  Json navigationPages = DeployVisuals::buildNavigationPages(inputs.panels, inputs.pages, custom);
  Json smartObjects = DeployVisuals::buildSmartObjects(inputs.objects, custom);
  // The ids are collected from the finished objects and pages, so both must be complete before
  // this call and may be moved into the project block only after it.
  Json clipartLibrary = DeployClipartLibrary::buildClipartLibrary(
      DeployVisuals::collectReferencedClipartIds(smartObjects, navigationPages), custom, environment);
  const std::string savedAt = formatSavedAt(environment.nowMicros());

  // Six keys are set below; the seventh place is for the one buildForDeploy appends, which then
  // does not make the map grow and copy the project block.
  Json payload = objectWithRoomFor(7);  // with "configuratorSource"
  payload["schema"] = kSchema;
  payload["version"] = kVersion;
  payload["savedAt"] = savedAt;
  payload["project"] = buildProject(inputs, hashedUsers, std::move(navigationPages), std::move(smartObjects),
                                    std::move(clipartLibrary), environment);
  payload["knx"] = buildKnx(inputs.gateway, inputs.engines.knxGroupAddresses);
  payload["widgets"] = buildWidgets();
  return payload;
}

Json DeployPayloadBuilder::buildProject(const DeployInputs& inputs, const std::vector<Json>& hashedUsers,
                                        Json navigationPages, Json smartObjects, Json clipartLibrary,
                                        const DeployEnvironment& environment) {
  Json project = objectWithRoomFor(8);
  project["currentProject"] = buildCurrentProject(inputs.project);
  project["navigationPages"] = navigationPages;  // copied: the SIP block reads it below
  project["smartObjects"] = std::move(smartObjects);
  project["clipartLibrary"] = std::move(clipartLibrary);
  // These users carry hashes in place of typed secrets, so their entries take the stored hashes
  // over and nothing is hashed a second time.
  project["users"] = DeployUsers::buildUsers(hashedUsers, environment);
  project["serverComponents"] = DeployEngineBlocks::buildServerComponents(inputs.engines);
  project["serverGateway"] = buildServerGateway(inputs.gateway);
  project["systemFunctions"] = DeployEngineBlocks::buildSystemFunctions(inputs.engines, navigationPages);
  return project;
}

Json DeployPayloadBuilder::buildCurrentProject(const ActiveProject& project) {
  Json out = Json::object();
  // The project name serves as the id too, so renaming a project changes the id the payload
  // carries.
  out["id"] = project.name();
  out["name"] = project.name();
  out["ownerName"] = project.ownerName();
  out["ownerEmail"] = project.ownerEmail();
  out["ownerAddress"] = project.ownerAddress();
  out["ownerCity"] = project.ownerCity();
  out["ownerCountry"] = project.ownerCountry();
  out["setupComplete"] = true;
  return out;
}

// The fields the settings' table places in the block, each as the project file holds it.
Json DeployPayloadBuilder::buildServerGateway(const GatewaySeed& gateway) {
  return deployedFieldsJson(gateway);
}

Json DeployPayloadBuilder::buildKnx(const GatewaySeed& gateway,
                                    const std::vector<KnxGroupAddress>& groupAddresses) {
  Json connection = Json::object();
  connection["ipAddress"] = kKnxRoutingAddress;
  connection["port"] = kKnxRoutingPort;
  connection["physicalAddress"] = gateway.knxAddress();
  connection["forceTunneling"] = false;
  connection["isConnected"] = false;

  Json addresses = Json::array();
  // Every imported address is written in its given order, without filtering or merging duplicates.
  for (const KnxGroupAddress& address : groupAddresses) addresses.push_back(address.toJson());

  Json out = Json::object();
  out["connection"] = std::move(connection);
  out["devices"] = Json::array();
  out["groupAddresses"] = std::move(addresses);
  out["discoveredInterfaces"] = Json::array();
  out["isDiscoveringInterfaces"] = false;
  out["isLoading"] = false;
  out["error"] = nullptr;
  return out;
}

Json DeployPayloadBuilder::buildWidgets() {
  Json out = Json::object();
  out["definitions"] = Json::array();
  out["selectedWidget"] = nullptr;
  out["isLoading"] = false;
  return out;
}

std::string DeployPayloadBuilder::formatSavedAt(std::int64_t micros) {
  // Rounds down for moments before 1970 too, so that the fraction stays between 0 and 999999. For
  // -1 the seconds are -1 and the fraction 999999, which prints as 1969-12-31T23:59:59.999999Z;
  // plain division would give second 0 and fraction -1.
  const std::int64_t seconds = micros >= 0 ? micros / 1'000'000 : (micros - 999'999) / 1'000'000;
  const int fraction = static_cast<int>(micros - seconds * 1'000'000);
  const std::time_t time = static_cast<std::time_t>(seconds);
  std::tm utc{};
  // Fills the caller's own struct, where gmtime would use a static one shared between threads;
  // payloads are built on workers.
  gmtime_r(&time, &utc);
  char buffer[48];
  const std::size_t length = std::strftime(buffer, sizeof buffer, "%Y-%m-%dT%H:%M:%S", &utc);
  // The date is copied out before the buffer is used again for the fraction.
  std::string out(buffer, length);
  // A fraction of 5000 is whole milliseconds and gives ".005", 0 gives ".000", and 123456 gives
  // ".123456". The zero padding is needed, as 5 without it would read as half a second.
  if (fraction % 1000 == 0) {
    std::snprintf(buffer, sizeof buffer, ".%03d", fraction / 1000);
  } else {
    std::snprintf(buffer, sizeof buffer, ".%06d", fraction);
  }
  return out + buffer + "Z";
}

GatewaySeed DeployPayloadBuilder::gatewayForSource(const GatewaySeed& gateway,
                                                   std::vector<Json> hashedUsers) {
  // Each call works on the result of the one before, and the settings passed in are const, so the
  // caller's gateway keeps its deploy token and typed secrets.
  return gateway.with(&GatewaySeed::users, std::move(hashedUsers)).with(&GatewaySeed::deployToken, "");
}

}  // namespace orbisane
