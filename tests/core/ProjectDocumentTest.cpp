/*
 * Checks that a project map read into a ProjectDocument is written back as expected.
 * ProjectDocument::fromJson turns the map into records, and saveAgain puts the document's group
 * names and clipart images into the process-wide holders before it builds the map again. The
 * fixture empties those holders after each test. Other tests cover defaults, values of the wrong
 * kind, key order and the streaming writer, whose text must equal that of the built map.
 */
#include <gtest/gtest.h>

#include "models/CustomClipartLibrary.h"
#include "models/KnxGroupNames.h"
#include "models/ProjectDocument.h"
#include "support/LargeProjectFixture.h"
#include "support/RichProjectFixture.h"
#include "utils/JsonRead.h"
#include "utils/JsonStream.h"
#include "utils/JsonWriter.h"

namespace project_document_test {

using namespace orbisane;
using orbisane::testing::engineBlockKeys;
using orbisane::testing::largeProjectMap;
using orbisane::testing::richProjectAsSaved;
using orbisane::testing::richProjectMap;

namespace {

// The project map of a read document, written as a save writes it: the process-wide holders are
// loaded from the document first, as an open does.
Json saveAgain(const ProjectDocument& d) {
  // buildProjectJson has no parameter for the group names or the clipart images. Without these two
  // steps the saved map would carry whatever the holders were last given, perhaps by another
  // document.
  KnxGroupNames::names = d.knxGroupNames;
  CustomClipartLibrary::replace(d.customClipartImages);
  return buildProjectJson(d.project, d.project.gateway(), d.panels, d.pages, d.objects, d.engines);
}

std::vector<std::string> keysOf(const Json& map) {
  std::vector<std::string> keys;
  for (const auto& item : map.items()) keys.push_back(item.key());
  return keys;
}

// Written by ActiveProject alone, so the map has no engine blocks and the reader must supply their
// defaults. The with calls return changed copies, which is why each result is assigned back.
Json headerOnly() {
  ActiveProject header;
  header = header.with(&ActiveProject::name, "New house");
  header = header.with(&ActiveProject::ownerName, "Sam");
  return header.toJson(header.gateway());
}

class ProjectDocumentTest : public ::testing::Test {
 protected:
  // The holders outlive a single test, so names or images left behind by saveAgain would leak into
  // the next test and make its result depend on the run order.
  void TearDown() override {
    KnxGroupNames::names.clear();
    CustomClipartLibrary::replace(nullptr);
  }
};

}  // namespace

TEST_F(ProjectDocumentTest, RichProjectSavesBackAsReadApartFromTheDocumentedChanges) {
  const Json saved = saveAgain(ProjectDocument::fromJson(richProjectMap(), "/projects/villa.orbix"));
  const Json expected = richProjectAsSaved();
  // Comparing block by block first makes a failure name the engine block that differs; the
  // whole-text comparison afterwards also covers the other keys and the order of all of them.
  for (const std::string& key : engineBlockKeys()) {
    EXPECT_EQ(saved.at(key).dump(2), expected.at(key).dump(2)) << key;
  }
  EXPECT_EQ(saved.dump(2), expected.dump(2));
}

TEST_F(ProjectDocumentTest, WriterEmitsTheFiftyOneKeysInOrder) {
  // An empty map is enough, because the writer emits each key even when the document read nothing
  // for it.
  const Json saved = saveAgain(ProjectDocument::fromJson(Json::object(), {}));
  // The total of 51 is made of these 16 keys, the engine block keys without knxEngine, and
  // defaultHvacSystemType at the end.
  std::vector<std::string> expected = {"name",
                                       "notes",
                                       "ownerName",
                                       "ownerEmail",
                                       "ownerAddress",
                                       "ownerCountry",
                                       "ownerCity",
                                       "gateway",
                                       "panels",
                                       "pages",
                                       "objects",
                                       "knxEngine",
                                       "knxGroupAddresses",
                                       "knxCheckSkipped",
                                       "knxGroupNames",
                                       "customClipartImages"};
  for (const std::string& key : engineBlockKeys()) {
    // knxEngine is already in the list above, since it is written ahead of the group addresses and
    // not among the other engine blocks.
    if (key != "knxEngine") expected.push_back(key);
  }
  expected.push_back("defaultHvacSystemType");
  EXPECT_EQ(expected.size(), 51u);
  EXPECT_EQ(keysOf(saved), expected);
}

TEST_F(ProjectDocumentTest, HeaderOnlyDocumentOpensWithEveryDefault) {
  const ProjectDocument d = ProjectDocument::fromJson(headerOnly(), "/projects/new-house.orbix");
  EXPECT_EQ(d.project.name(), "New house");
  EXPECT_EQ(d.project.file(), "/projects/new-house.orbix");
  EXPECT_TRUE(d.panels.empty());
  EXPECT_TRUE(d.pages.empty());
  EXPECT_TRUE(d.objects.empty());
  EXPECT_TRUE(d.knxGroupNames.empty());
  // The image list is held through a pointer, which must point to an empty list and not be null
  // when the key is missing.
  EXPECT_TRUE(d.customClipartImages->empty());
  EXPECT_EQ(d.engines, EngineBlockHolders());
  EXPECT_EQ(d.engines.defaultHvacSystemType, "cooling-heating");
  EXPECT_EQ(d.engines.sunTimesEvents.timeEvents().size(), 10u);
  EngineBlockHolders::forEachEngineBlock(d.engines, [](std::string_view key, const auto& record) {
    // The requires test is settled at compile time for each record type, so blocks without an
    // enabled() getter are passed over instead of failing to compile.
    if constexpr (requires { record.enabled(); }) EXPECT_FALSE(record.enabled()) << key;
  });
}

// A block that is missing, null or an empty object must give the same record as a
// default-constructed one. Null is therefore not a wrong kind here, while a list or a text is.
TEST_F(ProjectDocumentTest, MissingNullAndEmptyBlocksReadAlike) {
  const char* variants[] = {R"({})", R"({"sunTimesEvents": null, "zigbee": null, "acManager": null})",
                            R"({"sunTimesEvents": {}, "zigbee": {}, "acManager": {}})"};
  for (const char* variant : variants) {
    const ProjectDocument d = ProjectDocument::fromJson(Json::parse(variant), {});
    EXPECT_EQ(d.engines.sunTimesEvents, SunTimesEventsSettings()) << variant;
    EXPECT_EQ(d.engines.zigbee, ZigbeeSettings()) << variant;
    EXPECT_EQ(d.engines.acManager, AcManagerSettings()) << variant;
  }
}

TEST_F(ProjectDocumentTest, SkippedCheckKeysBecomeSortedTexts) {
  const ProjectDocument d =
      ProjectDocument::fromJson(Json::parse(R"({"knxCheckSkipped": ["b", 12, "a", 2.5, false, "b"]})"), {});
  // Numbers and booleans become their JSON text, and the second "b" disappears in the set. The
  // order is that of text, not of number, so "12" comes before "2.5".
  EXPECT_EQ(d.engines.knxCheckSkipped, (std::set<std::string>{"12", "2.5", "a", "b", "false"}));
  EXPECT_EQ(saveAgain(d)["knxCheckSkipped"].dump(), R"(["12","2.5","a","b","false"])");
}

// Character-code order is that of the UTF-16 code units: a key with a character beyond U+FFFF (its
// surrogate pair starts at 0xD800) is written before keys with characters from U+E000 to U+FFFF.
TEST_F(ProjectDocumentTest, SkippedCheckKeysAreWrittenInCharacterCodeOrder) {
  ProjectDocument d;
  // The set orders its keys by UTF-8 bytes, which puts U+1F600 (first byte F0) after U+E000 (EE)
  // and U+FF21 (EF). The writer can't simply emit the set as it stands, because the expected list
  // has U+1F600 before both.
  d.engines.knxCheckSkipped = {"object-\xEF\xBC\xA1:knxSwitchAddress",  // U+FF21
                               "object-\xEE\x80\x80:knxSwitchAddress",  // U+E000
                               "object-\xF0\x9F\x98\x80:knxSwitchAddress",  // U+1F600
                               "object-\xC3\xA4:knxSwitchAddress", "object-a:knxSwitchAddress"};
  EXPECT_EQ(saveAgain(d)["knxCheckSkipped"],
            Json::parse(R"(["object-a:knxSwitchAddress", "object-\u00e4:knxSwitchAddress",
                            "object-\ud83d\ude00:knxSwitchAddress", "object-\ue000:knxSwitchAddress",
                            "object-\uff21:knxSwitchAddress"])"));
}

// Unlike the skipped check keys, group names are not sorted: "2" stays ahead of "1". A value that
// is not text is turned into its JSON text, so 7 becomes "7" and null becomes "null".
TEST_F(ProjectDocumentTest, GroupNamesBecomeTextsInTheirOrder) {
  const ProjectDocument d = ProjectDocument::fromJson(
      Json::parse(R"({"knxGroupNames": {"2": "Blinds", "1": 7, "1/0": null, "3": "Ü"}})"), {});
  EXPECT_EQ(saveAgain(d)["knxGroupNames"].dump(), R"({"2":"Blinds","1":"7","1/0":"null","3":"Ü"})");
}

// The ids are deliberately out of alphabetical order, so sorting by id anywhere between reading
// and saving would fail the test.
TEST_F(ProjectDocumentTest, ObjectsKeepTheirDrawingOrderAndShareNothingWithTheCaller) {
  Json map = Json::parse(R"({"objects": [{"id": "c"}, {"id": "a"}, {"id": "b"}]})");
  const ProjectDocument d = ProjectDocument::fromJson(map, {});
  ASSERT_EQ(d.objects.size(), 3u);
  EXPECT_EQ(d.objects[0]->id, "c");
  EXPECT_EQ(d.objects[2]->id, "b");
  EXPECT_EQ(map["objects"].size(), 3u);  // a map passed as a copy is left as it was
  const Json saved = saveAgain(d);
  EXPECT_EQ(saved["objects"][0]["id"], "c");
  EXPECT_EQ(saved["objects"][1]["id"], "a");
}

// Only an explicit step such as the one in saveAgain may load the holders. If reading did it,
// parsing a second document would change the names and images of the one already open.
TEST_F(ProjectDocumentTest, ReadingDoesNotTouchTheProcessWideHolders) {
  KnxGroupNames::names = {{"9", "Kept"}};
  const CustomClipartImageList before = CustomClipartLibrary::images();
  ProjectDocument::fromJson(richProjectMap(), {});
  EXPECT_EQ(KnxGroupNames::nameOf("9"), "Kept");
  EXPECT_EQ(CustomClipartLibrary::images(), before);
}

// One wrong value at any depth rejects the whole document, from a top-level field down to a field
// of a list item. Numeric text such as "12" for x is not converted, and an empty object does not
// pass for an empty list.
TEST_F(ProjectDocumentTest, WrongKindFailsTheWholeRead) {
  const char* cases[] = {
      R"({"name": 5})",
      R"({"gateway": []})",
      R"({"panels": {}})",
      R"({"pages": [1]})",
      R"({"objects": ["switch"]})",
      R"({"objects": [{"x": "12"}]})",
      R"({"knxEngine": []})",
      R"({"knxGroupAddresses": [{"address": 1}]})",
      R"({"knxGroupAddresses": "1/1/1"})",
      R"({"knxCheckSkipped": "a"})",
      R"({"knxGroupNames": ["a"]})",
      R"({"customClipartImages": {}})",
      R"({"customClipartImages": [{"id": 3}]})",
      R"({"customClipartImages": ["custom:1"]})",
      R"({"sunTimesEvents": []})",
      R"({"zigbee": "on"})",
      R"({"acManager": true})",
      R"({"defaultHvacSystemType": 2})",
  };
  for (const char* text : cases) {
    EXPECT_THROW(ProjectDocument::fromJson(Json::parse(text), {}), JsonTypeError) << text;
  }
}

// An engine whose reader is loose takes its defaults for values of the wrong kind, and the project
// still opens; the written block holds what was read.
TEST_F(ProjectDocumentTest, WrongKindsInsideALooseEngineBlockGiveDefaultsNotAFailedRead) {
  // Each field is judged by itself: "yes" leaves enabled at false and the object leaves port at
  // 23, while the valid host in the same block is still taken.
  const ProjectDocument d = ProjectDocument::fromJson(
      Json::parse(R"({"lutron": {"enabled": "yes", "port": {}, "host": "10.0.0.5"}})"), {});
  EXPECT_FALSE(d.engines.lutron.enabled());
  EXPECT_EQ(d.engines.lutron.port(), 23);
  EXPECT_EQ(d.engines.lutron.host(), "10.0.0.5");
  const Json saved = saveAgain(d)["lutron"];
  EXPECT_EQ(saved["enabled"], false);
  EXPECT_EQ(saved["port"], 23);
  EXPECT_EQ(saved["host"], "10.0.0.5");
}

// The zigbee reader is strict where the lutron one is loose. The cases go down through the block,
// its devices and their extra gangs, so the strictness has to hold at each level.
TEST_F(ProjectDocumentTest, AWrongKindInsideTheZigbeeBlockFailsTheRead) {
  const char* cases[] = {
      R"({"zigbee": {"enabled": "yes"}})",
      R"({"zigbee": {"channel": "15"}})",
      R"({"zigbee": {"devices": {}}})",
      R"({"zigbee": {"devices": [1]}})",
      R"({"zigbee": {"devices": [{"twoGang": "true"}]}})",
      R"({"zigbee": {"devices": [{"extraGangs": [{"publishToKnx": 1}]}]}})",
  };
  for (const char* text : cases) {
    EXPECT_THROW(ProjectDocument::fromJson(Json::parse(text), {}), JsonTypeError) << text;
  }
}

TEST_F(ProjectDocumentTest, TypeErrorNamesTheKey) {
  // EXPECT_THROW checks only the type of the error, so the exception is caught by hand to compare
  // its message, which gives the key, the expected kind and the kind found. FAIL covers the case
  // where nothing is thrown.
  try {
    ProjectDocument::fromJson(Json::parse(R"({"hue": [1]})"), {});
    FAIL() << "no error";
  } catch (const JsonTypeError& error) {
    EXPECT_STREQ(error.what(), "The value of \"hue\" must be an object, not a list.");
  }
}

// A save writes the project map straight from the records; its text is byte for byte the text of
// the map the tree writer builds, for the rich project and for a large drawing with edited objects.
TEST_F(ProjectDocumentTest, StreamedProjectIsTheTextOfTheBuiltMap) {
  const Json maps[] = {richProjectMap(), largeProjectMap(3000), headerOnly()};
  for (const Json& map : maps) {
    ProjectDocument d = ProjectDocument::fromJson(map, "/projects/villa.orbix");
    // Every third object is edited and the others stay as read, so both kinds are written in one
    // project. The header-only map has no objects and skips this loop.
    for (std::size_t n = 0; n < d.objects.size(); n += 3) {
      SmartObject moved = *d.objects[n];  // the stored copies of the fields go stale
      moved.x += 7.5;
      // The quotes in the label make both writers escape text.
      moved.label = "Moved \"" + std::to_string(n) + "\"";
      // The list holds pointers to const objects, so an edit replaces the pointer with one to a
      // changed copy.
      d.objects[n] = std::make_shared<const SmartObject>(std::move(moved));
    }
    // This has to run before the streamed write: saveAgain fills the holders, and writeProjectJson
    // isn't passed the group names or images either.
    const std::string whole = JsonWriter::indented(saveAgain(d));
    std::string streamed;
    JsonStream stream(streamed);
    writeProjectJson(stream, d.project, d.project.gateway(), d.panels, d.pages, d.objects, d.engines);
    ASSERT_EQ(streamed.size(), whole.size());
    // Comparing inside EXPECT_TRUE keeps a failure from printing both complete project texts.
    EXPECT_TRUE(streamed == whole);
  }
}

}  // namespace project_document_test
