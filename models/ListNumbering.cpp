#include "models/ListNumbering.h"

#include <algorithm>

namespace orbisane {

namespace {
bool isUsed(const std::vector<std::string>& used, const std::string& text) {
  return std::find(used.begin(), used.end(), text) != used.end();
}
}  // namespace

int lowestFreeNumber(const std::vector<std::string>& used, int base) {
  int n = 1;
  while (isUsed(used, std::to_string(base + n))) ++n;
  return n;
}

std::string idNotAmong(const std::vector<std::string>& used, std::string (*make)()) {
  std::string id = make();
  while (isUsed(used, id)) id = make();
  return id;
}

}  // namespace orbisane
