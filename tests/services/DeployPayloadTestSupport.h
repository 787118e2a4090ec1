#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Json.h"
#include "models/ProjectDocument.h"
#include "services/DeployInputs.h"
#include "services/DeployPayloadBuilder.h"
#include "support/FixtureText.h"

namespace orbisane::testing {

// 2025-12-15T12:00:00.123456Z
inline constexpr std::int64_t kDeployMoment = 1765800000123456;

// A deploy environment that gives the same payload every time: a stopped clock, a random source that
// counts through the alphabet, assets whose bytes name their path, and a log kept in memory.
struct FixedDeployEnvironment {
  std::shared_ptr<std::vector<std::string>> logLines = std::make_shared<std::vector<std::string>>();
  DeployEnvironment environment;

  explicit FixedDeployEnvironment(std::int64_t moment = kDeployMoment) {
    environment.nowMicros = [moment] { return moment; };
    auto draws = std::make_shared<std::size_t>(0);
    environment.randomText = [draws](std::string_view alphabet, std::size_t length) {
      std::string out;
      for (std::size_t i = 0; i < length; ++i) out += alphabet[(*draws * 7 + i) % alphabet.size()];
      ++*draws;
      return out;
    };
    environment.readAsset = [](const std::string& path) -> std::optional<std::string> {
      return "asset " + path;
    };
    environment.log = [lines = logLines](const std::string& line) { lines->push_back(line); };
  }
};

// The deploy inputs of a project map of tests/core/fixtures.
inline DeployInputs fixtureInputs(const std::string& name) {
  const std::string text = fixtureText(name);
  if (text.empty()) throw std::runtime_error("missing fixture " + name);
  return DeployPayloadBuilder::inputsOf(ProjectDocument::fromJson(Json::parse(text), name));
}

// The JSON of a fixture file, keys in the file's order.
inline Json fixtureJson(const std::string& name) {
  const std::string text = fixtureText(name);
  if (text.empty()) throw std::runtime_error("missing fixture " + name);
  return Json::parse(text);
}

// Equal values with the keys of every object in the same order: the texts written by the same writer
// are the same.
inline void expectSameJson(const Json& actual, const Json& expected) {
  EXPECT_EQ(actual.dump(2), expected.dump(2));
}

}  // namespace orbisane::testing
