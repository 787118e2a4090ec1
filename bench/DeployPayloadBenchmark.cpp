// Building the deploy payload of a large project: 5,000 objects and 20 app users whose passwords are
// stored as hashes (hashing, 100000 rounds per secret, is measured apart), target under 150 ms; and
// what the window's thread itself spends on a deploy: copying the project for the worker.
#include <benchmark/benchmark.h>

#include "ProjectFixture.h"
#include "models/ProjectDocument.h"
#include "services/DeployPayloadBuilder.h"
#include "services/DeployUsers.h"

namespace {

using orbisane::DeployEnvironment;
using orbisane::DeployInputs;
using orbisane::DeployPayloadBuilder;
using orbisane::Json;

constexpr int kUsers = 20;

// 4 panels x 25 pages x 50 objects, with 20 users.
const DeployInputs& largeInputs() {
  static const DeployInputs inputs = [] {
    Json map = orbisane::bench::makeProjectMap(4, 25, 50);
    map["gateway"]["users"] = Json::array();
    for (int n = 0; n < kUsers; ++n) {
      map["gateway"]["users"].push_back({{"id", "user-" + std::to_string(n)},
                                         {"username", "user" + std::to_string(n)},
                                         {"passwordAlgo", "pbkdf2"},
                                         {"passwordHash", std::string(64, 'a')},
                                         {"passwordSalt", "id-salt-" + std::to_string(n)},
                                         {"sipExtension", std::to_string(100 + n)}});
    }
    return DeployPayloadBuilder::inputsOf(orbisane::ProjectDocument::fromJson(std::move(map), "bench"));
  }();
  return inputs;
}

DeployEnvironment quietEnvironment() {
  DeployEnvironment environment = DeployEnvironment::system();
  environment.log = [](const std::string&) {};
  return environment;
}

void BM_DeployPayload(benchmark::State& state) {
  const DeployInputs& inputs = largeInputs();
  const DeployEnvironment environment = quietEnvironment();
  for (auto _ : state) {
    Json payload = DeployPayloadBuilder::build(inputs, environment);
    benchmark::DoNotOptimize(payload);
  }
  state.counters["objects"] = static_cast<double>(inputs.objects.size());
  state.counters["users"] = kUsers;
}
BENCHMARK(BM_DeployPayload)->Unit(benchmark::kMillisecond);

// The payload with its compressed project copy, as Deploy sends it.
void BM_DeployPayloadWithSource(benchmark::State& state) {
  const DeployInputs& inputs = largeInputs();
  const DeployEnvironment environment = quietEnvironment();
  for (auto _ : state) {
    Json payload = DeployPayloadBuilder::buildForDeploy(inputs, environment);
    benchmark::DoNotOptimize(payload);
  }
}
BENCHMARK(BM_DeployPayloadWithSource)->Unit(benchmark::kMillisecond);

// The window's thread's share of a deploy: the copy of the project handed to the worker.
void BM_DeployInputsCopy(benchmark::State& state) {
  const DeployInputs& inputs = largeInputs();
  for (auto _ : state) {
    DeployInputs copy = inputs;
    benchmark::DoNotOptimize(copy);
  }
}
BENCHMARK(BM_DeployInputsCopy)->Unit(benchmark::kMillisecond);

// One typed password, on the worker.
void BM_DeployUserHash(benchmark::State& state) {
  const DeployEnvironment environment = quietEnvironment();
  const std::vector<Json> users = {{{"username", "anna"}, {"password", "typed secret"}}};
  for (auto _ : state) benchmark::DoNotOptimize(orbisane::DeployUsers::hashSecrets(users, environment));
}
BENCHMARK(BM_DeployUserHash)->Unit(benchmark::kMillisecond);

}  // namespace
