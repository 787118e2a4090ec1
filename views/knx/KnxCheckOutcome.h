#pragma once

#include <optional>
#include <string>

namespace orbisane::views::knx {

// What the user decided in the KNX check dialog.
enum class KnxCheckChoice { fix, deployAnyway, goToObject, showSkipped };

// The KNX check dialog's answer: the choice and, only with goToObject, the object to go to.
struct KnxCheckOutcome {
  KnxCheckChoice choice = KnxCheckChoice::fix;
  std::optional<std::string> objectId;

  static KnxCheckOutcome fix() { return {KnxCheckChoice::fix, std::nullopt}; }
  static KnxCheckOutcome deployAnyway() { return {KnxCheckChoice::deployAnyway, std::nullopt}; }
  static KnxCheckOutcome showSkipped() { return {KnxCheckChoice::showSkipped, std::nullopt}; }
  static KnxCheckOutcome goToObject(std::string objectId) {
    return {KnxCheckChoice::goToObject, std::move(objectId)};
  }

  bool operator==(const KnxCheckOutcome&) const = default;
};

}  // namespace orbisane::views::knx
