// The icons and pictures the start makes ahead on another thread are handed to the window's thread by
// key: promised values are waited for, and a value is handed over once.
#include <gtest/gtest.h>

#include <optional>
#include <thread>

#include "theme/Handover.h"

namespace work_ahead_test {

namespace {

using orbisane::theme::Handover;

TEST(Handover, APromisedValueIsWaitedForUntilTheOtherThreadHandsItOver) {
  Handover<int> handover;
  handover.promise({"width"});
  std::thread maker([&handover] { handover.put("width", 42); });
  // Whichever thread comes first, the taker gets the value, never "none".
  EXPECT_EQ(handover.take("width"), std::optional<int>(42));
  maker.join();
}

TEST(Handover, TakeGivesAValueOnce) {
  Handover<int> handover;
  handover.put("taken", 1);
  EXPECT_EQ(handover.take("taken"), std::optional<int>(1));
  EXPECT_EQ(handover.take("taken"), std::nullopt);
}

TEST(Handover, AKeyNeitherPromisedNorHandedOverGivesNone) {
  Handover<int> handover;
  EXPECT_EQ(handover.take("unknown"), std::nullopt);
}

}  // namespace

}  // namespace work_ahead_test
