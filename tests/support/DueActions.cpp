#include "support/DueActions.h"

#include <map>
#include <utility>

namespace orbisane::testing {
namespace {

struct Registry {
  int lastId = 0;
  std::map<int, std::string> due;
};

Registry& registry() {
  static Registry instance;
  return instance;
}

}  // namespace

int dueAction(std::string what) {
  Registry& r = registry();
  r.due.emplace(++r.lastId, std::move(what));
  return r.lastId;
}

bool isDue(int id) { return registry().due.contains(id); }

void markRan(int id) { registry().due.erase(id); }

void release(int id) { registry().due.erase(id); }

void DueActionsListener::OnTestEnd(const ::testing::TestInfo& /*test*/) {
  // Listeners hear of a test's end in the reverse order of their installation: installed after
  // GoogleTest's printer, this one records its failures in the test before the printer reports it.
  std::map<int, std::string> left = std::exchange(registry().due, {});
  for (const auto& [id, what] : left) ADD_FAILURE() << "the test ended before this ran: " << what;
}

}  // namespace orbisane::testing
