#pragma once

#include <optional>

namespace orbisane {

// The stages of a deploy upload, in the order they are reported.
enum class DeployStage { checking, uploading, verifying, success };

// One progress report of a deploy upload. The checking and verifying reports carry no size; the
// uploading and success reports carry the size of the encoded payload in bytes.
struct DeployProgress {
  DeployStage stage = DeployStage::checking;
  std::optional<long long> bytes;

  bool operator==(const DeployProgress&) const = default;
};

}  // namespace orbisane
