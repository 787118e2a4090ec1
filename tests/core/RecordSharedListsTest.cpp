// A record's lists are shared between its copies until one of them is given another list: copying a
// record costs the same however long its lists are, and no copy ever sees another's change.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "models/TableRecord.h"
#include "models/TableRecordDefinitions.h"

namespace record_shared_lists_test {

using namespace orbisane;

namespace {

struct Playlist : TableRecord<Playlist, UnknownKeys::KeptAfter> {
  ReadOnly<std::string> name;
  ReadOnly<std::vector<std::string>> tracks;
  template <class R = Playlist>
  static const auto& fields() {
    static const auto table = std::tuple{field("name", &R::name), field("tracks", &R::tracks)};
    return table;
  }
};

Playlist playlist(std::vector<std::string> tracks) {
  return Playlist{}.with(&Playlist::name, std::string("Evening")).with(&Playlist::tracks, std::move(tracks));
}

}  // namespace

TEST(RecordSharedLists, ACopySharesTheListUntilOneIsGivenAnother) {
  const Playlist original = playlist({"a", "b", "c"});
  const Playlist copy = original;  // NOLINT(performance-unnecessary-copy-initialization): the point
  EXPECT_EQ(&copy.tracks(), &original.tracks());
  const Playlist renamed = copy.with(&Playlist::name, std::string("Night"));
  EXPECT_EQ(&renamed.tracks(), &original.tracks());  // a change of another field keeps sharing it

  const Playlist changed = copy.with(&Playlist::tracks, std::vector<std::string>{"d"});
  EXPECT_NE(&changed.tracks(), &original.tracks());
  EXPECT_EQ(original.tracks(), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(copy.tracks(), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(changed.tracks(), (std::vector<std::string>{"d"}));
}

TEST(RecordSharedLists, CopiesCompareByWhatTheyHoldAndReadAndWriteAsBefore) {
  const Playlist a = playlist({"a", "b"});
  const Playlist b = playlist({"a", "b"});  // equal lists held apart
  EXPECT_NE(&a.tracks(), &b.tracks());
  EXPECT_EQ(a, b);
  EXPECT_NE(a, playlist({"a"}));
  EXPECT_EQ(Playlist{},
            Playlist{}.with(&Playlist::tracks, std::vector<std::string>{}));  // empty or none: same
  EXPECT_TRUE(Playlist{}.tracks().empty());

  const Json map = {{"name", "Evening"}, {"tracks", {"x", "y"}}, {"extra", 1}};
  const Playlist read = Playlist::fromJson(map);
  EXPECT_EQ(read.tracks(), (std::vector<std::string>{"x", "y"}));
  EXPECT_EQ(read.toJson(), map);
  const Playlist readAgain = Playlist::fromJson(map);
  EXPECT_EQ(read, readAgain);
}

}  // namespace record_shared_lists_test
