// The offline test of the data-format dialog: a table of samples for each format, extraction, value
// part and cast, the "Error: " lines, an empty sample, a costly regular expression on a large sample
// that ends in the parser's own failure with the dialog still usable, and the input left unchanged.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "utils/NetworkIoResponseParser.h"
#include "views/WidgetLookup.h"
#include "views/netio/DataFormatTestDialog.h"

namespace data_format_test_dialog_test {

using namespace orbisane;
using orbisane::testing::childNamed;
using orbisane::views::netio::DataFormatTestDialog;

namespace {

// Gives the input an id and only the fields of the case, so the rest falls back to what fromJson()
// fills in. The JSON cases rely on this: they name no format and are still read as JSON.
NetworkInput parsing(Json fields) {
  Json map = Json{{"id", "nio-input-t"}};
  map.update(fields);
  return NetworkInput::fromJson(map);
}

// Pastes the sample, presses "Simulate" and reads the result box.
QString simulated(DataFormatTestDialog& dialog, const std::string& sample) {
  // Replaces the whole text, so nothing of an earlier sample is left when one dialog is used
  // several times.
  childNamed<QPlainTextEdit>(dialog, "network-input-test-raw")->setPlainText(QString::fromStdString(sample));
  QTest::mouseClick(childNamed<QPushButton>(dialog, "network-input-test-simulate"), Qt::LeftButton);
  // Read straight after the click with no waiting, so the parsing has to be finished by the time
  // the button's handler returns.
  return childNamed<QPlainTextEdit>(dialog, "network-input-test-result")->toPlainText();
}

// why only labels a failure. shown is compared with the result box character by character,
// including the "Error: " prefix.
struct SampleCase {
  const char* why;
  Json fields;
  std::string sample;
  std::string shown;
};

// One document with two times, a real number, a whole number and a boolean, so the cases differ in
// their fields and not in their sample.
const char* kPrayer =
    R"({"data":{"timings":{"Dhuhr":"12:31","Fajr":"04:05"},"temp":21.5,"whole":21,"on":true}})";

// The steps run in order: extraction, value part, cast. In the first case the path gives "12:31",
// the hour part "12" and the cast 12. Without a cast the minute of "04:05" stays "05" with its
// zero. Number turns 21 into "21.0", and Integer rounds 21.7 to 22.
TEST(DataFormatTestDialog, ASampleTableShowsEachValueOrError) {
  // A missing last member gives an empty result, while a missing step before the end, as in
  // data.x.y, is a shape error, and so is index 3 in an array of three. In the out-of-range
  // substring, start 5 and length 10 end at 15 in a text of 8 characters; the range is not
  // shortened to fit. A value part that finds no time leaves the text as it is, so "noon" stays
  // "noon".
  const std::vector<SampleCase> cases = {
      {"json path, hour, integer",
       Json{{"responsePath", "data.timings.Dhuhr"}, {"valuePart", "hour"}, {"castValueTo", "Integer"}},
       kPrayer, "12"},
      {"json path, minute kept as written",
       Json{{"responsePath", "data.timings.Fajr"}, {"valuePart", "minute"}}, kPrayer, "05"},
      {"json real as number", Json{{"responsePath", "data.temp"}, {"castValueTo", "Number"}}, kPrayer,
       "21.5"},
      {"json whole as number", Json{{"responsePath", "data.whole"}, {"castValueTo", "Number"}}, kPrayer,
       "21.0"},
      {"json boolean", Json{{"responsePath", "data.on"}, {"castValueTo", "Boolean"}}, kPrayer, "true"},
      {"json missing last member", Json{{"responsePath", "data.timings.Asr"}}, kPrayer, ""},
      {"json missing member as number", Json{{"responsePath", "data.timings.Asr"}, {"castValueTo", "Number"}},
       kPrayer, "Error: Value is not a valid decimal number."},
      {"json shape", Json{{"responsePath", "data.x.y"}}, kPrayer,
       "Error: Response path does not match the response shape."},
      {"json array index", Json{{"responsePath", "[1]"}}, "[10, 20, 30]", "20"},
      {"json index past the end", Json{{"responsePath", "[3]"}}, "[10, 20, 30]",
       "Error: Response path does not match the response shape."},
      {"json whole document", Json{{"responsePath", ""}}, R"({"a":1})", "{a: 1}"},
      {"xml path", Json{{"responseFormatType", "XML"}, {"responsePath", "root.temp"}},
       "<root><temp unit=\"C\">19.5</temp></root>", "19.5"},
      {"xml missing tag", Json{{"responseFormatType", "XML"}, {"responsePath", "root.hum"}},
       "<root><temp>19.5</temp></root>", "Error: Tag \"hum\" not found in the response."},
      {"string as-is integer", Json{{"responseFormatType", "String"}, {"castValueTo", "Integer"}}, "21.7",
       "22"},
      {"text as string, trimmed",
       Json{{"responseFormatType", "Text"}, {"trimResponse", true}, {"castValueTo", "Boolean"}}, "  TRUE ",
       "true"},
      {"boolean fails", Json{{"responseFormatType", "String"}, {"castValueTo", "Boolean"}}, "yes",
       "Error: Value is not a valid boolean."},
      {"regex group",
       Json{{"responseFormatType", "String"}, {"stringExtractionMode", "regex"}, {"stringRegex", "T=(\\d+)"}},
       "T=42;H=7", "42"},
      {"regex no match",
       Json{{"responseFormatType", "String"}, {"stringExtractionMode", "regex"}, {"stringRegex", "X=(\\d+)"}},
       "T=42", "Error: Regular expression did not match."},
      {"substring by texts",
       Json{{"responseFormatType", "String"},
            {"stringExtractionMode", "substring"},
            {"substringStartMode", "text"},
            {"substringStartText", "T="},
            {"substringEndMode", "text"},
            {"substringEndText", "C"}},
       "T=21.5C", "21.5"},
      {"substring out of range",
       Json{{"responseFormatType", "String"},
            {"stringExtractionMode", "substring"},
            {"substringStartIndex", 5},
            {"substringLength", 10}},
       "12345678", "Error: Substring start/end are out of range."},
      {"substring negative start",
       Json{{"responseFormatType", "String"},
            {"stringExtractionMode", "substring"},
            {"substringStartIndex", -1}},
       "12345678", "Error: Substring start/end are out of range."},
      {"value part without a time", Json{{"responseFormatType", "String"}, {"valuePart", "minute"}}, "noon",
       "noon"},
  };
  for (const SampleCase& c : cases) {
    SCOPED_TRACE(c.why);
    // A new dialog for each case, so a result left over from the case before cannot pass for this
    // one.
    DataFormatTestDialog dialog(parsing(c.fields));
    dialog.show();
    EXPECT_EQ(simulated(dialog, c.sample).toStdString(), c.shown);
  }
}

TEST(DataFormatTestDialog, AnEmptySampleShowsTheJsonReadersError) {
  DataFormatTestDialog dialog(parsing(Json{{"responsePath", "a"}}));
  dialog.show();
  // Before the first press the result box is empty, so the error below must come from the press.
  EXPECT_TRUE(childNamed<QPlainTextEdit>(dialog, "network-input-test-result")->toPlainText().isEmpty());
  const QString shown = simulated(dialog, "");
  EXPECT_TRUE(shown.startsWith("Error: ")) << shown.toStdString();
  // "Error: " is 7 characters long, so a greater size means that a message follows. Its wording is
  // left open because it comes from the JSON reader.
  EXPECT_GT(shown.size(), 7);
  // Each press replaces the result.
  EXPECT_EQ(simulated(dialog, R"({"a":"x"})"), "x");
}

// A backtracking matcher can split a run of a's into ones and twos in many ways: 4 letters allow
// 5, and the count grows like the Fibonacci numbers. A line of 999 that fails at its end makes it
// try far too many. The short "aaaa" matches at once, one letter per round, and the group keeps
// its last round, hence the "a" expected further down.
TEST(DataFormatTestDialog, ACostlyRegularExpressionOnALargeSampleEndsInTheParsersOwnFailure) {
  DataFormatTestDialog dialog(parsing(Json{
      {"responseFormatType", "String"}, {"stringExtractionMode", "regex"}, {"stringRegex", "^(a|aa)+$"}}));
  dialog.show();
  // A megabyte in lines of a thousand characters.
  std::string sample;
  while (sample.size() < (1 << 20)) sample += std::string(999, 'a') + "\n";
  // The loop adds 1000 characters a round until 1048576 are reached, so it stops after 1049 rounds
  // with 1049000. The expected text is built from the parser's constant and so follows a change of
  // its wording.
  EXPECT_EQ(simulated(dialog, sample).toStdString(),
            "Error: " + std::string(NetworkIoResponseParser::kRegexTooCostly));
  // Still usable: the next sample is parsed.
  EXPECT_EQ(simulated(dialog, "aaaa"), "a");
  QTest::mouseClick(childNamed<QToolButton>(dialog, "network-input-test-close"), Qt::LeftButton);
  EXPECT_FALSE(dialog.isVisible());
}

TEST(DataFormatTestDialog, TheTextsAsShown) {
  DataFormatTestDialog dialog(parsing(Json::object()));
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), "Data Format Test");
  QStringList labels;
  // Gathers the text of each label in the dialog, whatever its name. The check below needs a label
  // whose whole text is equal; a part of a longer one does not count.
  for (const QLabel* label : dialog.findChildren<QLabel*>()) labels << label->text();
  for (const char* text :
       {"Data Format Test",
        "Try the response parsing and post-processing rules against a live or pasted sample.",
        "Insert raw JSON/XML/Text received from external service", "Elaborated data from response"})
    EXPECT_TRUE(labels.contains(text)) << text;
  EXPECT_EQ(childNamed<QPushButton>(dialog, "network-input-test-back")->text(), "Back to config");
  EXPECT_EQ(childNamed<QPushButton>(dialog, "network-input-test-simulate")->text(), "Simulate");
}

}  // namespace

}  // namespace data_format_test_dialog_test
