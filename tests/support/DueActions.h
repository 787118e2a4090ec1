#pragma once

// Actions a test hands over to run later: on a dialog, menu or modal window once it opens. The checks
// inside such an action are no checks when the window never opens and the action never runs: the
// test would pass without them. So each handed-over action is due until it runs, and a test that ends
// with an action still due fails, naming it (the test mains install DueActionsListener). An action
// left due by an ended test is no longer due: whatever waits to run it stops waiting.
#include <gtest/gtest.h>

#include <string>

namespace orbisane::testing {

// Makes an action due and gives its id. `what` names it in the failure.
int dueAction(std::string what);
// Whether the action is still to run: false once it ran or its test ended.
bool isDue(int id);
// Records that the action runs (call it just before running it).
void markRan(int id);
// The action need not run: the test checks for itself whether it ran (an action that must not run).
void release(int id);

// Fails the test that ends with an action still due.
class DueActionsListener : public ::testing::EmptyTestEventListener {
 public:
  void OnTestEnd(const ::testing::TestInfo& test) override;
};

}  // namespace orbisane::testing
