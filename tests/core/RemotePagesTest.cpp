// The remote-control pages of IR devices and Apple TVs: the layout of the keys and every object made,
// compared object by object.
#include <gtest/gtest.h>

#include <set>

#include "data/IrCatalogue.h"
#include "models/AppleTvRemote.h"
#include "models/IrRemote.h"

namespace remote_pages_test {

using namespace orbisane;

namespace {

// Checks the pages that irRemoteLayout, irRemoteObjects and appletvRemoteObjects make, against
// positions and property texts worked out beforehand. A test reads a device from JSON, asks for
// its cells or its page objects, and hands a whole page to expectObjects. The property helpers
// spell out the expected JSON, so the device id irdev-7 and the button ids tv-b1, tv-b2 and so on,
// given here in list order, must agree with them. Keys are 96 by 56 with gaps of 12: a column is
// 108 and a row 68 further on, counted from y 28.
IrDevice deviceWith(const std::vector<std::pair<std::string, std::string>>& functionsAndNames) {
  Json buttons = Json::array();
  int n = 1;
  for (const auto& [function, name] : functionsAndNames) {
    buttons.push_back(Json{{"id", "tv-b" + std::to_string(n++)}, {"name", name}, {"function", function}});
  }
  return IrDevice::fromJson(
      Json{{"id", "irdev-7"}, {"name", "Lounge TV"}, {"key", "tv"}, {"buttons", buttons}});
}

// What one generated object must be.
struct Expected {
  const char* type;
  const char* label;
  double x;
  double y;
  double width;
  double height;
  std::string properties;  // the JSON text of the properties, in order
};

std::string capProperties() {
  return R"({"shapeFillColor":"#3c4150","shapeFillOpacity":100,"shapeBorderColor":"#6b7285","shapeBorderWidth":1})";
}

// The pieces are joined with no JSON escaping, so buttonId and text must hold no quotes or
// backslashes. The result is compared as text, so a change in the order of the properties fails a
// test even when the values stay the same.
std::string irKeyProperties(const std::string& buttonId, const std::string& text, int fontSize) {
  return R"({"protocol":"Internal","systemCommandCategory":"ir","systemCommandId":"ir-send",)"
         R"("commandParameters":{"irDeviceId":"irdev-7","irButtonId":")" +
         buttonId + R"("},"displayType":"Text","extraText":")" + text +
         R"(","valueTextAlignment":"Center","customFont":false,"textColor":"255,255,255","fontSize":)" +
         std::to_string(fontSize) + R"(,"fontFamily":"Arial Regular"})";
}

void expectObjects(const std::vector<SmartObject>& objects, const std::vector<Expected>& expected,
                   const std::string& pageId) {
  // ASSERT leaves this helper only, not the calling test. It has to come first because the loop
  // indexes both vectors with the same i.
  ASSERT_EQ(objects.size(), expected.size());
  std::set<std::string> ids;
  for (std::size_t i = 0; i < objects.size(); ++i) {
    const SmartObject& o = objects[i];
    const Expected& e = expected[i];
    SCOPED_TRACE("object " + std::to_string(i) + " " + e.label);
    EXPECT_EQ(o.type, e.type);
    EXPECT_EQ(o.label, e.label);
    EXPECT_EQ(o.pageId, pageId);
    EXPECT_DOUBLE_EQ(o.x, e.x);
    EXPECT_DOUBLE_EQ(o.y, e.y);
    EXPECT_DOUBLE_EQ(o.objectWidth, e.width);
    EXPECT_DOUBLE_EQ(o.objectHeight, e.height);
    EXPECT_DOUBLE_EQ(o.scale, 1);
    EXPECT_EQ(o.properties->dump(), e.properties);
    EXPECT_TRUE(o.id.starts_with("object-"));
    ids.insert(o.id);
  }
  EXPECT_EQ(ids.size(), objects.size());  // every object its own id
}

}  // namespace

TEST(IrRemote, TheLayoutPlacesFixedKeysThenTheOthersAndClosesEmptyRows) {
  // The volume keys and mute belong further down the remote, yet they land in row 1, because rows
  // without a key are dropped and those below move up. The custom keys have no place of their own
  // and fill the next row from the left, in button order.
  const IrDevice tv = deviceWith({{"power", "Power"},
                                  {"volume-up", "Vol up"},
                                  {"volume-down", "Vol down"},
                                  {"mute", "Mute"},
                                  {"custom", "Netflix"},
                                  {"custom", "TV"}});
  const std::map<std::string, IrRemoteCell> layout = irRemoteLayout(tv.buttons());
  const std::map<std::string, IrRemoteCell> expected = {{"tv-b1", {0, 1}}, {"tv-b2", {1, 2}},
                                                        {"tv-b3", {1, 0}}, {"tv-b4", {1, 1}},
                                                        {"tv-b5", {2, 0}}, {"tv-b6", {2, 1}}};
  EXPECT_EQ(layout, expected);
}

TEST(IrRemote, TakenCellsPushTheNextKeysOnInReadingOrder) {
  // Keys are placed in button order, but custom ones wait until the others are in. P2 finds (0, 1)
  // taken and moves to (0, 2), which pushes Off to (1, 0), In to (1, 1) and Up to (1, 2). A is
  // listed before Up and still ends up below it.
  const IrDevice tv = deviceWith({{"power", "P1"},
                                  {"power", "P2"},
                                  {"power-off", "Off"},
                                  {"input", "In"},
                                  {"custom", "A"},
                                  {"up", "Up"}});
  const std::map<std::string, IrRemoteCell> layout = irRemoteLayout(tv.buttons());
  EXPECT_EQ(layout.at("tv-b1"), (IrRemoteCell{0, 1}));
  EXPECT_EQ(layout.at("tv-b2"), (IrRemoteCell{0, 2}));
  EXPECT_EQ(layout.at("tv-b3"), (IrRemoteCell{1, 0}));  // power-off pushed to the next row
  EXPECT_EQ(layout.at("tv-b4"), (IrRemoteCell{1, 1}));  // input's cell (1, 0) taken: on to (1, 1)
  EXPECT_EQ(layout.at("tv-b6"), (IrRemoteCell{1, 2}));  // and up after it
  EXPECT_EQ(layout.at("tv-b5"), (IrRemoteCell{2, 0}));

  const IrDevice customOnly =
      deviceWith({{"custom", "A"}, {"custom", "B"}, {"custom", "C"}, {"custom", "D"}});
  const std::map<std::string, IrRemoteCell> rows = irRemoteLayout(customOnly.buttons());
  EXPECT_EQ(rows.at("tv-b1"), (IrRemoteCell{0, 0}));
  EXPECT_EQ(rows.at("tv-b3"), (IrRemoteCell{0, 2}));
  EXPECT_EQ(rows.at("tv-b4"), (IrRemoteCell{1, 0}));
  EXPECT_TRUE(irRemoteLayout({}).empty());
}

TEST(IrRemote, ThePageOfAFixtureDeviceObjectByObject) {
  const IrDevice tv = deviceWith({{"power", "Power"},
                                  {"volume-up", "Vol up"},
                                  {"volume-down", "Vol down"},
                                  {"mute", "Mute"},
                                  {"custom", "Netflix"},
                                  {"custom", "TV"},
                                  {"up", "Up"}});
  // 1280 x 720: 10 rows per block, one block, left margin (1280 - 312) / 2 = 484; rows 0 power,
  // 1 up, 8 -> 2 volume and mute, 9 -> 3 the custom keys.
  const std::vector<SmartObject> objects = irRemoteObjects(tv, "page-remote", {1280, 720});
  // Each key gives two objects at one place, the cap and then the button, and the keys follow the
  // button order, not the cells: Up comes last although it sits in row 1. Netflix in row 3, column
  // 0 has y 28 + 3 * 68 = 232. Labels use the button's name, while the text on a fixed key comes
  // from its function.
  const std::vector<Expected> expected = {
      {"shape", "Power key", 592, 28, 96, 56, capProperties()},
      {"action-button", "Lounge TV Power", 592, 28, 96, 56, irKeyProperties("tv-b1", "Power", 16)},
      {"shape", "Vol up key", 700, 164, 96, 56, capProperties()},
      {"action-button", "Lounge TV Vol up", 700, 164, 96, 56, irKeyProperties("tv-b2", "Vol +", 16)},
      {"shape", "Vol down key", 484, 164, 96, 56, capProperties()},
      {"action-button", "Lounge TV Vol down", 484, 164, 96, 56, irKeyProperties("tv-b3", "Vol -", 16)},
      {"shape", "Mute key", 592, 164, 96, 56, capProperties()},
      {"action-button", "Lounge TV Mute", 592, 164, 96, 56, irKeyProperties("tv-b4", "Mute", 16)},
      {"shape", "Netflix key", 484, 232, 96, 56, capProperties()},
      {"action-button", "Lounge TV Netflix", 484, 232, 96, 56, irKeyProperties("tv-b5", "Netflix", 16)},
      {"shape", "TV key", 592, 232, 96, 56, capProperties()},
      {"action-button", "Lounge TV TV", 592, 232, 96, 56, irKeyProperties("tv-b6", "TV", 24)},
      {"shape", "Up key", 592, 96, 96, 56, capProperties()},
      {"action-button", "Lounge TV Up", 592, 96, 96, 56, irKeyProperties("tv-b7", "\xE2\x96\xB2", 24)},
  };
  expectObjects(objects, expected, "page-remote");
  EXPECT_TRUE(irRemoteObjects(deviceWith({}), "p", {1280, 720}).empty());
}

TEST(IrRemote, AllFixedKeysBreakIntoBlocksSideBySide) {
  std::vector<std::pair<std::string, std::string>> all;
  for (const IrFunction& function : kIrFunctions) {
    if (function.key != "custom") all.emplace_back(function.key, std::string(function.label));
  }
  const IrDevice tv = deviceWith(all);
  ASSERT_EQ(tv.buttons().size(), 43u);
  const std::map<std::string, IrRemoteCell> layout = irRemoteLayout(tv.buttons());
  int lastRow = 0;
  for (const auto& entry : layout) lastRow = std::max(lastRow, entry.second.row);
  EXPECT_EQ(lastRow, 15);

  // 1024 x 768: 10 rows per block, two blocks, left margin (1024 - 664) / 2 = 180.
  const std::vector<SmartObject> objects = irRemoteObjects(tv, "p", {1024, 768});
  // Relies on the objects coming in pairs in button order: button i has its cap at 2 * i and its
  // action button at 2 * i + 1. The reference points into page, so page must outlive the use of
  // the result.
  const auto keyIn = [&](const std::vector<SmartObject>& page,
                         const std::string& function) -> const SmartObject& {
    for (std::size_t i = 0; i < tv.buttons().size(); ++i) {
      if (tv.buttons()[i].function() == function) return page[2 * i + 1];
    }
    throw std::logic_error("no such key");
  };
  const auto keyOf = [&](const std::string& function) -> const SmartObject& {
    return keyIn(objects, function);
  };
  EXPECT_DOUBLE_EQ(keyOf("power-on").x, 180);
  // Rows 0 to 9 fill the first block; row 10 opens the second, 312 + 40 = 352 further right and
  // back at the top, so digit-1 has x 180 + 352 = 532. Blue is in row 15, column 1: x 532 + 108 =
  // 640, y 28 + 5 * 68 = 368.
  EXPECT_DOUBLE_EQ(keyOf("digit-1").x, 532);
  EXPECT_DOUBLE_EQ(keyOf("digit-1").y, 28);
  EXPECT_DOUBLE_EQ(keyOf("blue").x, 640);
  EXPECT_DOUBLE_EQ(keyOf("blue").y, 368);
  EXPECT_DOUBLE_EQ(keyOf("channel-up").y, 28 + 9 * 68);

  // A low page keeps three rows per block; with many blocks the margin stays 12.
  const std::vector<SmartObject> low = irRemoteObjects(tv, "p", {1024, 200});
  // Sixteen rows at three per block need six blocks, 6 * 312 + 5 * 40 = 2072 wide. Centring that
  // on 1024 would give a negative margin, so the least margin applies and the keys run past the
  // right edge.
  EXPECT_DOUBLE_EQ(keyIn(low, "power-on").x, 12);
  EXPECT_DOUBLE_EQ(keyIn(low, "blue").x, 12 + 5 * 352 + 108);  // row 15: block 5, its row 0
  EXPECT_DOUBLE_EQ(keyIn(low, "blue").y, 28);
  EXPECT_DOUBLE_EQ(keyIn(low, "back").y, 28);  // row 3: block 1, its row 0
  EXPECT_DOUBLE_EQ(keyIn(low, "back").x, 12 + 352);
  // A centred block is not rounded: (1025 - 312) / 2.
  EXPECT_DOUBLE_EQ(irRemoteObjects(deviceWith({{"power-on", "On"}}), "p", {1025, 720})[0].x, 356.5);
}

// Buttons that a project file holds under one id still get a key each, in the cell of their own.
TEST(IrRemote, ButtonsUnderOneIdEachGetTheirOwnCell) {
  // irRemoteLayout returns a map by button id, which can hold just one cell for these two buttons.
  // The check therefore goes through irRemoteObjects, where each button must be placed by itself.
  const IrDevice tv =
      IrDevice::fromJson(Json{{"id", "irdev-7"},
                              {"name", "Lounge TV"},
                              {"buttons", Json::array({
                                              {{"id", "b"}, {"name", "Power"}, {"function", "power"}},
                                              {{"id", "b"}, {"name", "Netflix"}, {"function", "custom"}},
                                          })}});
  // 1280 x 720: left margin 484; power in row 0, column 1; Netflix in the row below, column 0.
  const std::vector<SmartObject> objects = irRemoteObjects(tv, "p", {1280, 720});
  ASSERT_EQ(objects.size(), 4u);
  EXPECT_EQ(objects[1].label, "Lounge TV Power");
  EXPECT_DOUBLE_EQ(objects[1].x, 592);
  EXPECT_DOUBLE_EQ(objects[1].y, 28);
  EXPECT_EQ(objects[3].label, "Lounge TV Netflix");
  EXPECT_DOUBLE_EQ(objects[3].x, 484);
  EXPECT_DOUBLE_EQ(objects[3].y, 96);
}

TEST(IrRemote, KeyTextsAndTheirSizes) {
  struct Case {
    const char* function;
    const char* name;
    const char* text;
    int fontSize;
  };
  // The size goes by characters, 24 for up to two and 16 for longer texts, and not by bytes: the
  // last case is four bytes of UTF-8 but two characters, so it gets 24. A fixed function ignores
  // the button's name, as C becomes CH +, while a custom key shows it.
  const Case cases[] = {
      {"up", "Up", "\xE2\x96\xB2", 24},  {"ok", "OK", "OK", 24},
      {"digit-0", "0", "0", 24},         {"channel-up", "C", "CH +", 16},
      {"volume-down", "V", "Vol -", 16}, {"power", "P", "Power", 16},
      {"input", "I", "Input", 16},       {"custom", "TV", "TV", 24},
      {"custom", "Apps", "Apps", 16},    {"custom", "\xC3\xA9\xC3\xA9", "\xC3\xA9\xC3\xA9", 24}};
  for (const Case& c : cases) {
    const std::vector<SmartObject> objects =
        irRemoteObjects(deviceWith({{c.function, c.name}}), "p", {1280, 720});
    EXPECT_EQ(objects[1].property("extraText")->get<std::string>(), c.text) << c.function;
    EXPECT_EQ(objects[1].property("fontSize")->get<int>(), c.fontSize) << c.function << " " << c.name;
  }
}

TEST(AppleTvRemote, ThirtyObjectsOfTheDenObjectByObject) {
  // Name, key and id differ so that a mix-up shows: labels start with Den, the text sources use
  // the key den, and the commands carry the id appletv-2. The deviceId gw-9 may not turn up in any
  // property text.
  const AppleTvDevice den = AppleTvDevice::fromJson(
      Json{{"id", "appletv-2"}, {"name", "Den"}, {"key", "den"}, {"deviceId", "gw-9"}});
  const auto line = [](const char* value, int size, const char* color) {
    return std::string(R"({"systemObjectSourceId":"appletv:den.)") + value +
           R"(","systemObjectDisplayMode":"custom","extraText":"{value}","valueTextAlignment":"Center","fontSize":)" +
           std::to_string(size) + R"(,"textColor":")" + color +
           R"(","fontFamily":"Arial Regular","displayValue":0})";
  };
  const auto key = [](const char* button, const char* symbol, int size) {
    return std::string(
               R"({"protocol":"Internal","systemCommandCategory":"appletv","systemCommandId":"appletv-button",)"
               R"("commandParameters":{"appletvDeviceId":"appletv-2","button":")") +
           button + R"("},"displayType":"Text","extraText":")" + symbol +
           R"(","valueTextAlignment":"Center","customFont":false,"textColor":"255,255,255","fontSize":)" +
           std::to_string(size) + R"(,"fontFamily":"Arial Regular"})";
  };
  // 1024 wide: the block starts at (1024 - 312) / 2 = 356, key columns at 356, 464 and 572.
  struct KeyRow {
    const char* label;
    double x;
    double y;
    const char* button;
    const char* symbol;
    int size;
  };
  // The rows start at 104, below the two text lines that end at 58 + 28 = 86, and are 68 apart.
  // Unlike on the IR page, gaps stay open, such as the middle cell between Power on and Power off.
  // Label and command are separate: OK sends select and Back sends menu.
  const KeyRow keys[] = {
      {"Power on", 356, 104, "power-on", "On", 24},
      {"Power off", 572, 104, "power-off", "Off", 16},
      {"Up", 464, 172, "up", "\xE2\x96\xB2", 24},
      {"Left", 356, 240, "left", "\xE2\x97\x80", 24},
      {"OK", 464, 240, "select", "OK", 24},
      {"Right", 572, 240, "right", "\xE2\x96\xB6", 24},
      {"Down", 464, 308, "down", "\xE2\x96\xBC", 24},
      {"Back", 356, 376, "menu", "Back", 16},
      {"Home", 464, 376, "home", "TV", 24},
      {"Play / Pause", 572, 376, "play-pause", "\xE2\x8F\xAF", 24},
      {"Previous", 356, 444, "previous", "\xE2\x8F\xAE", 24},
      {"Next", 572, 444, "next", "\xE2\x8F\xAD", 24},
      {"Volume down", 356, 512, "volume-down", "Vol -", 16},
      {"Volume up", 572, 512, "volume-up", "Vol +", 16},
  };
  std::vector<Expected> expected = {
      {"system-text", "Den Title", 356, 28, 312, 28, line("title", 18, "255,255,255")},
      {"system-text", "Den App", 356, 58, 312, 28, line("app", 14, "180,180,180")},
  };
  // Expected keeps bare pointers to its labels, so both vectors are filled before the first
  // c_str() is taken and must outlive expected. In a single loop, a push_back that moves the
  // strings could leave earlier pointers dangling.
  std::vector<std::string> capLabels;
  std::vector<std::string> buttonLabels;
  for (const KeyRow& k : keys) {
    capLabels.push_back(std::string(k.label) + " key");
    buttonLabels.push_back("Den " + std::string(k.label));
  }
  for (std::size_t i = 0; i < std::size(keys); ++i) {
    const KeyRow& k = keys[i];
    expected.push_back({"shape", capLabels[i].c_str(), k.x, k.y, 96, 56, capProperties()});
    expected.push_back(
        {"action-button", buttonLabels[i].c_str(), k.x, k.y, 96, 56, key(k.button, k.symbol, k.size)});
  }
  expectObjects(appletvRemoteObjects(den, "page-den", {1024, 768}), expected, "page-den");
}

TEST(AppleTvRemote, TheBlockIsCentredOrKeptTwelveFromTheLeft) {
  const AppleTvDevice tv = AppleTvDevice::fromJson(Json{{"id", "appletv-1"}, {"name", "TV"}});
  struct Case {
    int width;
    int height;
    double left;
  };
  // The margin is (width - 312) / 2 but at least 12: 1920 gives 804, while 320 gives 4 and 335
  // gives 11.5, both raised to 12. The height plays no part, even at 100, where the block is
  // taller than the page.
  const Case cases[] = {
      {1024, 768, 356}, {1920, 1080, 804}, {320, 480, 12}, {1280, 100, 484}, {335, 600, 12}};
  for (const Case& c : cases) {
    const std::vector<SmartObject> objects = appletvRemoteObjects(tv, "p", {c.width, c.height});
    ASSERT_EQ(objects.size(), 30u);
    EXPECT_DOUBLE_EQ(objects[0].x, c.left) << c.width;
    // Object 29 is the button of the last key, Volume up, in the third column: 2 * 108 = 216 from
    // the left, ending at 512 + 56 = 568.
    EXPECT_DOUBLE_EQ(objects[29].x, c.left + 216) << c.width;
    EXPECT_DOUBLE_EQ(objects[29].y + objects[29].objectHeight, 568) << c.width;  // whatever the height
  }
}

}  // namespace remote_pages_test
