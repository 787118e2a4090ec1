/*
 * Finds a number or id not yet in a list by trying candidates until one is free.
 */
#include "models/ListNumbering.h"

#include <algorithm>

namespace orbisane {

namespace {
bool isUsed(const std::vector<std::string>& used, const std::string& text) {
  return std::find(used.begin(), used.end(), text) != used.end();
}
}  // namespace

int lowestFreeNumber(const std::vector<std::string>& used, int base) {
  return lowestFreeNumber(used, base, {}, {});
}

int lowestFreeNumber(const std::vector<std::string>& used, int base, const std::vector<std::string>& names,
                     const std::string& namePrefix) {
  // With base 100, used "101" and name "Account 2" taken, the result is 3.
  int n = 1;
  while (isUsed(used, std::to_string(base + n)) || isUsed(names, namePrefix + std::to_string(n))) ++n;
  return n;
}

// The maker must eventually return an unused id, or the loop does not end.
std::string idNotAmong(const std::vector<std::string>& used, std::string (*make)()) {
  std::string id = make();
  while (isUsed(used, id)) id = make();
  return id;
}

}  // namespace orbisane
