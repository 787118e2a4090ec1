// The scan of the Lutron project XML: a realistic export read item by item, tables of tags and what
// they give, the decoding of attribute values, and hostile texts that the scan survives in linear time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/FixtureText.h"
#include "utils/LutronProjectScan.h"

namespace lutron_project_scan_test {

using namespace orbisane;
using orbisane::testing::fixtureText;

namespace {

// Sets number and name and leaves other fields at their defaults, so comparing with it also covers
// those defaults.
LutronButton button(int component, const char* name) {
  return LutronButton{}.with(&LutronButton::component, component).with(&LutronButton::name, name);
}

// Items as "kind id name" with the buttons as " [1 On, 2 Scene 2]".
std::vector<std::string> shown(const std::vector<LutronImportItem>& items) {
  // One line per item keeps kind, id and name together, so a failed comparison prints readable
  // lists.
  std::vector<std::string> lines;
  for (const LutronImportItem& item : items) {
    std::string line = item.kind + " " + std::to_string(item.integrationId) + " " + item.name;
    // An item without buttons gets no brackets at all, so an expected "output 5 a" also states
    // that no buttons were attached.
    if (!item.buttons.empty()) {
      line += " [";
      for (std::size_t i = 0; i < item.buttons.size(); ++i) {
        if (i > 0) line += ", ";
        line += std::to_string(item.buttons[i].component()) + " " + item.buttons[i].name();
      }
      line += "]";
    }
    lines.push_back(line);
  }
  return lines;
}

// Scan and text form in one step, for tests that compare the items as lines.
std::vector<std::string> scanned(const std::string& text) { return shown(parseLutronProjectXml(text)); }

}  // namespace

TEST(LutronProjectScan, ARealisticExportGivesItsItemsInDocumentOrder) {
  const std::string text = fixtureText("lutron-project.xml");
  // Stops here when there is no text to scan, so that the cause is not hidden behind a long list
  // of missing items.
  ASSERT_FALSE(text.empty());
  // Output 12 and keypad 12 both appear, because an id is a duplicate only within its own group of
  // kinds. The last two outputs carry no area name, and with no name of their own they get one
  // made from the id.
  const std::vector<std::string> expected = {
      "area 90 Old wing",  // the tag inside the comment counts
      "area 1 Villa",
      "area 2 Kitchen",
      "output 12 Kitchen / Downlights",
      "output 13 Kitchen / Island & Bar",
      "shade 14 Kitchen / Blind \"east\"",
      "output 15 Kitchen",
      "keypad 20 Kitchen / Keypad [1 On, 2 Scene 2]",
      "area 3 Living Room",
      "shadegroup 31 Living Room / Shades",
      "shade 32 Living Room / Drapes",
      "keypad 12 Living Room / Wall keypad [3 Goodnight <all>]",
      "output 51 Light or switched output 51",
      "output 60 Light or switched output 60",
  };
  EXPECT_EQ(scanned(text), expected);
}

TEST(LutronProjectScan, KeypadButtonsAreRecords) {
  const auto items = parseLutronProjectXml(fixtureText("lutron-project.xml"));
  // Guards the index 7 used below, which needs at least eight items.
  ASSERT_GE(items.size(), 8u);
  // Compares the button records themselves, while the text form above shows just their number and
  // name.
  EXPECT_EQ(items[7].buttons, (std::vector<LutronButton>{button(1, "On"), button(2, "Scene 2")}));
  EXPECT_TRUE(items[3].buttons.empty());
}

// One row of the tag table. The items are the complete expected result, so an empty list states
// that the text gives nothing, not that the result does not matter.
struct ScanCase {
  const char* why;
  // A text may hold broken tags, after which the scan goes on inside them. In
  // IntegrationID="5<Output IntegrationID="6"/> the first value runs to the quote before the 6,
  // and the 6 directly after a closing quote spoils the tag. The scan then finds the second
  // Output, which was inside that value, and gives item 6.
  std::string text;
  std::vector<std::string> items;
};

// A keypad is given out at its closing tag, so a device that is self-closing, left open or without
// button components yields nothing. When device 2 begins inside device 1 it takes its place: the
// first closing tag gives keypad 2 and the second finds nothing open. An inner device without an
// id changes nothing, and its button 3 goes to the outer keypad 1.
TEST(LutronProjectScan, TagsAndWhatTheyGive) {
  // An area left open on purpose: the scan needs no closing tag to put its name before the items
  // that follow. Open areas form a stack, and the innermost one names the item. An area with an
  // empty name is pushed as well, so it hides the "Kitchen" or "K" around it, while a self-closing
  // area is not pushed.
  const std::string kitchen = R"(<Area Name="Kitchen">)";
  // Outputs and shades share their ids and the first one wins, so a shade 7 after an output 7 is
  // dropped. A keypad may repeat the id of an output, and a shade group that of an area. The kind
  // of an Output tag comes from its OutputType, where a word such as SHADE is found anywhere and
  // in any case: "X_SHADE_Y" makes a shade. The area name is left out when it equals the item's
  // own name.
  const std::vector<ScanCase> cases = {
      {"no tags", "plain text, no tags", {}},
      {"empty", "", {}},
      {"nothing with an Integration ID",
       R"(<Area Name="A"><Output Name="x" /><ShadeGroup Name="g"/><Device Name="d"></Device></Area>)",
       {}},
      {"a device without button components",
       R"(<Device IntegrationID="5"><Component ComponentNumber="1" )"
       R"(ComponentType="LED"/></Device>)",
       {}},
      {"output in an area",
       kitchen + R"(<Output Name="Downlights" IntegrationID="12" OutputType="INC" />)",
       {"output 12 Kitchen / Downlights"}},
      {"shade by its type",
       kitchen + R"(<Output Name="Downlights" IntegrationID="12" OutputType="X_SHADE_Y"/>)",
       {"shade 12 Kitchen / Downlights"}},
      {"shade type in lower case",
       R"(<Output Name="D" IntegrationID="1" OutputType="roller blind"/>)",
       {"shade 1 D"}},
      {"drape and curtain",
       R"(<Output IntegrationID="1" OutputType="DRAPE"/><Output IntegrationID="2" )"
       R"(OutputType="Curtain"/>)",
       {"shade 1 Shade 1", "shade 2 Shade 2"}},
      {"area named as the output",
       R"(<Area Name="Downlights"><Output Name="Downlights" IntegrationID="12"/>)",
       {"output 12 Downlights"}},
      {"nameless output in an area", kitchen + R"(<Output IntegrationID="12" />)", {"output 12 Kitchen / "}},
      {"nameless output outside areas",
       R"(<Output IntegrationID="12" />)",
       {"output 12 Light or switched output 12"}},
      {"nameless shade group and area",
       R"(<ShadeGroup IntegrationID="4"/><Area IntegrationID="5"/>)",
       {"shadegroup 4 Shade group 4", "area 5 Area 5"}},
      {"output then shade with one id",
       R"(<Output Name="a" IntegrationID="7"/><Output Name="b" )"
       R"(IntegrationID="7" OutputType="SHADE"/>)",
       {"output 7 a"}},
      {"keypad and output with one id",
       R"(<Output Name="a" IntegrationID="7"/><Device Name="k" )"
       R"(IntegrationID="7"><Component ComponentNumber="1" )"
       R"(ComponentType="BUTTON"/></Device>)",
       {"output 7 a", "keypad 7 k [1 Button 1]"}},
      {"shade group and area with one id",
       R"(<ShadeGroup IntegrationID="7"/><Area IntegrationID="7"/>)",
       {"shadegroup 7 Shade group 7", "area 7 Area 7"}},
      {"keypad with engravings and names",
       R"(<Device IntegrationID="20"><Component ComponentNumber="1" ComponentType="BUTTON"><Button )"
       R"(Name="Button 1" Engraving="On"/></Component><Component ComponentNumber="2" )"
       R"(ComponentType="BUTTON"><Button Name="Scene 2" Engraving=""/></Component></Device>)",
       {"keypad 20 Keypad 20 [1 On, 2 Scene 2]"}},
      {"a label goes to the last button",
       R"(<Device IntegrationID="1"><Component ComponentNumber="1" )"
       R"(ComponentType="BUTTON"/><Component ComponentNumber="2" )"
       R"(ComponentType="BUTTON"/><Button Engraving="Last"/></Device>)",
       {"keypad 1 Keypad 1 [1 Button 1, 2 Last]"}},
      {"a button before any component",
       R"(<Device IntegrationID="1"><Button Engraving="x"/><Component )"
       R"(ComponentNumber="4" ComponentType="BUTTON"/></Device>)",
       {"keypad 1 Keypad 1 [4 Button 4]"}},
      {"self-closing device",
       R"(<Device IntegrationID="1"/><Component ComponentNumber="1" )"
       R"(ComponentType="BUTTON"/></Device>)",
       {}},
      {"device never closed",
       R"(<Device IntegrationID="1"><Component ComponentNumber="1" )"
       R"(ComponentType="BUTTON"/>)",
       {}},
      {"a new device drops the open keypad",
       R"(<Device IntegrationID="1"><Component ComponentNumber="1" ComponentType="BUTTON"/><Device )"
       R"(IntegrationID="2"><Component ComponentNumber="2" ComponentType="BUTTON"/></Device></Device>)",
       {"keypad 2 Keypad 2 [2 Button 2]"}},
      {"a device without an id keeps the keypad open",
       R"(<Device IntegrationID="1"><Device Name="inner"><Component ComponentNumber="3" )"
       R"(ComponentType="BUTTON"/></Device></Device>)",
       {"keypad 1 Keypad 1 [3 Button 3]"}},
      {"keypad inside an area",
       kitchen + R"(<Device Name="Entry" IntegrationID="3"><Component )"
                 R"(ComponentNumber="1" ComponentType="BUTTON"/></Device>)",
       {"keypad 3 Kitchen / Entry [1 Button 1]"}},
      {"component number not whole",
       R"(<Device IntegrationID="1"><Component ComponentNumber="1.5" )"
       R"(ComponentType="BUTTON"/></Device>)",
       {}},
      {"attribute names without case", R"(<output integrationid="5" NAME="x"/>)", {"output 5 x"}},
      {"element names are compared in lower case",
       R"(<OUTPUT IntegrationID="5"/><oUtPuT IntegrationID="6"/>)",
       {"output 5 Light or switched output 5", "output 6 Light or switched output 6"}},
      {"attribute values trimmed", R"(<Output Name="  a  " IntegrationID=" 5 "/>)", {"output 5 a"}},
      {"first attribute of a name in any case wins",
       R"(<Output integrationID="5" IntegrationID="6"/>)",
       {"output 5 Light or switched output 5"}},
      {"a repeated attribute replaces its value",
       R"(<Output IntegrationID="5" IntegrationID="6"/>)",
       {"output 6 Light or switched output 6"}},
      {"single quotes", R"(<Output Name='a "b"' IntegrationID='5'/>)", {"output 5 a \"b\""}},
      {"spaces around the equals sign", "<Output Name = \"a\"\n\tIntegrationID\n=\n'5' / >", {}},
      {"spaces around the equals sign, closed well",
       "<Output Name = \"a\"\n\tIntegrationID\n=\n'5' />",
       {"output 5 a"}},
      {"unquoted attribute is no tag", R"(<Output Name=a IntegrationID="5"/>)", {}},
      {"unquoted area is not pushed", R"(<Area Name=K><Output Name="a" IntegrationID="5"/>)", {"output 5 a"}},
      {"empty area name is pushed",
       R"(<Area Name="K"><Area Name=""><Output Name="a" IntegrationID="5"/>)",
       {"output 5 a"}},
      {"closing an area pops it", kitchen + R"(</Area><Output Name="a" IntegrationID="5"/>)", {"output 5 a"}},
      {"self-closing area is not pushed",
       R"(<Area Name="K" /><Output Name="a" IntegrationID="5"/>)",
       {"output 5 a"}},
      {"closing without an open area",
       R"(</Area></Area><Output Name="a" IntegrationID="5"/>)",
       {"output 5 a"}},
      {"element name starting with a digit", R"(<1Output IntegrationID="5"/>)", {}},
      {"processing instruction and declaration",
       R"(<?Output IntegrationID="5"?><!Output IntegrationID="6"><!-- <Output IntegrationID="7"/> -->)",
       {"output 7 Light or switched output 7"}},
      {"namespace-like names do not match", R"(<lutron:Output IntegrationID="5"/>)", {}},
      {"negative id counts as none", R"(<Output IntegrationID="-5"/>)", {}},
      {"id zero is kept", R"(<Output IntegrationID="0"/>)", {"output 0 Light or switched output 0"}},
      {"id too large for 64 bits", R"(<Output IntegrationID="99999999999999999999"/>)", {}},
      {"id that is no number", R"(<Output IntegrationID="12a"/>)", {}},
      {"a tag inside a value",
       R"(<Note Text="<Output IntegrationID='5'/>"/><Output IntegrationID="6"/>)",
       {"output 6 Light or switched output 6"}},
      {"a broken tag, then one inside its value",
       R"(<Output IntegrationID="5<Output IntegrationID="6"/>)",
       {"output 6 Light or switched output 6"}},
      {"a value running into the next attribute",
       R"(<Output Name="a IntegrationID="5"/><Output IntegrationID="6"/>)",
       {"output 6 Light or switched output 6"}},
  };
  for (const ScanCase& c : cases) {
    // Names the row in a failure, since the compared lines alone would not say which text they
    // came from.
    SCOPED_TRACE(c.why);
    EXPECT_EQ(scanned(c.text), c.items);
  }
}

// Decoding turns references in a value into UTF-8 text. What it does not recognise stays exactly
// as written, and no error is reported.
TEST(LutronProjectScan, DecodingFollowsItsOrder) {
  // Decimal references count from 1 to 1114111, the highest Unicode code point, without the
  // surrogates that begin at 55296; anything outside is left alone, including a number too long
  // for an integer. 233 becomes the two bytes C3 A9. An ampersand that starts no reference is kept
  // and the search goes on with the next character, so "&#&#65;" still decodes its second half to
  // "A".
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"a &lt; b &gt; c", "a < b > c"},
      {"&quot;q&quot; &apos;a&apos;", "\"q\" 'a'"},
      {"&amp;lt;", "&lt;"},  // the ampersand goes last
      {"&#65;&#066;", "AB"},
      {"&#x41;", "&#x41;"},  // hexadecimal stays
      {"&#38;amp;", "&"},    // a reference to "&" and then "&amp;"
      {"&#233;", "\xC3\xA9"},
      {"&#128512;", "\xF0\x9F\x98\x80"},
      {"&#0;", "&#0;"},
      {"&#55296;", "&#55296;"},  // a surrogate
      {"&#1114112;", "&#1114112;"},
      {"&#1114111;", "\xF4\x8F\xBF\xBF"},
      {"&#99999999999999999999999999999;", "&#99999999999999999999999999999;"},
      {"&#;", "&#;"},
      {"&#65", "&#65"},
      {"&&#65;", "&A"},
      {"&#&#65;", "&#A"},
      {"&unknown;", "&unknown;"},
      {"no references", "no references"},
  };
  // The written form is printed on failure, as several rows differ by a single character.
  for (const auto& [written, decoded] : cases) EXPECT_EQ(decodeLutronXmlText(written), decoded) << written;
}

// A space of several bytes must be recognised whole, as its single bytes are no spaces. In the
// literals the letter after each escape is an I, which is not a hexadecimal digit; a letter from A
// to F would be read as part of the escape.
TEST(LutronProjectScan, WhiteSpaceOfEveryKindSeparatesAttributes) {
  // A no-break space and an ideographic space between the name and the attribute.
  EXPECT_EQ(scanned("<Output\xC2\xA0IntegrationID=\"5\"/><Output\xE3\x80\x80IntegrationID=\"6\"/>"),
            (std::vector<std::string>{"output 5 Light or switched output 5",
                                      "output 6 Light or switched output 6"}));
  // A lone lead byte is no space.
  EXPECT_EQ(scanned("<Output\xE2IntegrationID=\"5\"/>"), std::vector<std::string>{});
}

// Each of these takes quadratic time in a scan that searches anew from every "<"; here each ends
// at once (no timing: a quadratic scan of these sizes would not finish within the test's limit).
TEST(LutronProjectScan, HostileTextsEndAndGiveWhatTheyHold) {
  // The repeat counts below divide this by roughly the length of the repeated piece, so the texts
  // come to some hundred thousand characters each.
  const std::size_t n = 400'000;
  std::string repeatedOpenValues;
  // Each value runs on to the quote of the next tag and is followed by an x, so every one of the
  // 50,000 starts fails after reading ahead.
  for (std::size_t i = 0; i < n / 8; ++i) repeatedOpenValues += "<a b=\"x ";
  std::string unclosedAttributes = "<a";
  // A single tag with 50,000 attributes and no end, where each value also holds something that
  // looks like a new tag.
  for (std::size_t i = 0; i < n / 8; ++i) unclosedAttributes += " b='<a'";
  std::string mixedQuotes;
  // The two kinds of quote are interleaved, so a start inside a value sees other quote pairs than
  // the start before it.
  for (std::size_t i = 0; i < n / 16; ++i) mixedQuotes += "<a x='<a y=\"' ";
  std::string nested;
  // About 16,600 areas open at once, which makes the stack of area names deep.
  for (std::size_t i = 0; i < n / 24; ++i) nested += "<Area Name=\"A\">";
  // The one real item, placed after the areas, shows that the scan reaches the end and still works
  // there.
  nested += "<Output Name=\"x\" IntegrationID=\"1\"/>";
  // None of these holds a complete item. The last one does open a device with an id, but no
  // closing tag for it ever comes, and the many ">" after it are plain text.
  const std::vector<std::string> texts = {
      std::string(n, '<'),
      repeatedOpenValues,
      unclosedAttributes,
      mixedQuotes,
      std::string(n, '&') + "#65;",
      "<a" + std::string(n, ' '),
      "<Device IntegrationID=\"1\">" + std::string(n, '>'),
  };
  for (const std::string& text : texts) EXPECT_TRUE(parseLutronProjectXml(text).empty());
  // The name has one "A" in front and not thousands, because the innermost area alone is used.
  EXPECT_EQ(scanned(nested), std::vector<std::string>{"output 1 A / x"});
}

TEST(LutronProjectScan, ManyDevicesScanInOrder) {
  // The Project element is not among the kinds that give items and is left unclosed, which does
  // not disturb the outputs in it.
  std::string text = "<Project>";
  // Every id is used once, so no output is dropped as a duplicate and the count must come out at
  // 5000.
  for (int id = 1; id <= 5000; ++id)
    text += "<Output Name=\"L" + std::to_string(id) + "\" IntegrationID=\"" + std::to_string(id) + "\"/>";
  const auto items = parseLutronProjectXml(text);
  // Has to hold before front() and back() are read, which need a list that is not empty.
  ASSERT_EQ(items.size(), 5000u);
  EXPECT_EQ(items.front().name, "L1");
  // The last item carries the highest id, so together with the first one it shows that the items
  // keep the order of the text.
  EXPECT_EQ(items.back().integrationId, 5000);
}

}  // namespace lutron_project_scan_test
