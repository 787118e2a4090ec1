/*
 * Checks a list snapshot that is stored in chunks and can take over chunks from an earlier one. A
 * list is copied and edited, and a second snapshot is made from the edited list and the first
 * snapshot. Its shared chunks are then counted, and both snapshots must still give back their own
 * lists.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/ObjectListSnapshot.h"

namespace object_list_snapshot_test {

using namespace orbisane;

namespace {

SmartObjectList objectsNamed(std::size_t count) {
  SmartObjectList objects;
  for (std::size_t i = 0; i < count; ++i) {
    SmartObject object;
    object.id = "o" + std::to_string(i);
    objects.push_back(std::make_shared<const SmartObject>(std::move(object)));
  }
  return objects;
}

// A new object per call, so its pointer matches none in the list.
SmartObjectPtr replacement() { return std::make_shared<const SmartObject>(); }

}  // namespace

TEST(ObjectListSnapshot, KeepsTheListInOrder) {
  // Sizes on both sides of a chunk boundary; with kChunkSize + 1 the last object is alone in the
  // second chunk.
  for (const std::size_t count : {std::size_t{0}, std::size_t{1}, ObjectListSnapshot::kChunkSize,
                                  ObjectListSnapshot::kChunkSize + 1, std::size_t{1000}}) {
    const SmartObjectList objects = objectsNamed(count);
    const ObjectListSnapshot snapshot(objects);
    EXPECT_EQ(snapshot.size(), count);
    EXPECT_EQ(snapshot.empty(), count == 0);
    EXPECT_EQ(snapshot.toList(), objects) << count;
    if (count > 0) EXPECT_EQ(snapshot[count - 1], objects.back());
  }
}

TEST(ObjectListSnapshot, SharesTheChunksThatHoldTheSameObjects) {
  constexpr std::size_t kChunk = ObjectListSnapshot::kChunkSize;
  const SmartObjectList before = objectsNamed(4 * kChunk);
  const ObjectListSnapshot earlier(before);
  struct Case {
    const char* what;
    std::function<void(SmartObjectList&)> edit;
    std::size_t shared;
  };
  // Removing the object at kChunk moves the later ones down by one, which leaves only the first
  // chunk alike, while an added one goes into a fifth chunk and leaves four shared.
  const Case cases[] = {
      {"nothing changed", [](SmartObjectList&) {}, 4},
      {"one object replaced", [](SmartObjectList& l) { l[kChunk + 3] = replacement(); }, 3},
      {"objects replaced in two chunks", [](SmartObjectList& l) { l[0] = l[3 * kChunk] = replacement(); }, 2},
      {"one added at the end", [](SmartObjectList& l) { l.push_back(replacement()); }, 4},
      {"the last one removed", [](SmartObjectList& l) { l.pop_back(); }, 3},
      {"one removed in the second chunk: what follows moves",
       [](SmartObjectList& l) { l.erase(l.begin() + kChunk); }, 1},
      {"emptied", [](SmartObjectList& l) { l.clear(); }, 0},
  };
  for (const Case& c : cases) {
    SmartObjectList after = before;
    c.edit(after);
    const ObjectListSnapshot later(after, earlier);
    EXPECT_EQ(later.chunksSharedWith(earlier), c.shared) << c.what;
    EXPECT_EQ(later.toList(), after) << c.what;
    EXPECT_EQ(earlier.toList(), before) << c.what;  // the earlier snapshot is untouched
  }
}

}  // namespace object_list_snapshot_test
