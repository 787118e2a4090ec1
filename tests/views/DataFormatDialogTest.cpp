// The data-format dialog of one virtual input: the request parameters by id, the format drop-down
// with "Text" shown as "String", the rows per format and extraction, the number fields' 0 rule,
// fields that come back with what was typed in them, and every change handed over at once.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "views/WidgetLookup.h"
#include "views/controls/ToggleSwitch.h"
#include "views/netio/DataFormatDialog.h"
#include "views/netio/DataFormatTestDialog.h"

namespace data_format_dialog_test {

using namespace orbisane;
using orbisane::testing::childNamed;
using orbisane::testing::typeOver;
using orbisane::views::netio::DataFormatDialog;

namespace {

// Starts from a fixed id and name, then lets the caller's keys overwrite or extend them, since
// update() replaces a key that is already there. A test thus states only the fields it is about,
// and a call without arguments gives an input with id and name alone.
NetworkInput input(Json more = Json::object()) {
  Json map = Json{{"id", "nio-input-a"}, {"name", "A"}};
  map.update(more);
  return NetworkInput::fromJson(map);
}

// Holds the dialog under test and what its callback delivered, oldest first. The member order
// matters: the dialog is declared after the vector, so it is destroyed first and its callback
// cannot write to a vector that is already gone.
struct DataFormatTest : ::testing::Test {
  // Clears the record before the dialog is built, so anything handed over by the constructor or by
  // show() would be caught as well. Calling it again in one test replaces the dialog, which is how
  // the table tests start afresh for each case.
  void open(const NetworkInput& start) {
    handed.clear();
    dialog = std::make_unique<DataFormatDialog>(start,
                                                [this](const NetworkInput& next) { handed.push_back(next); });
    dialog->show();
  }
  // Looks the widget up at the time of the call instead of keeping a pointer, so it can be used
  // again after rows were added or removed. The type defaults to QWidget for checks that need no
  // special interface.
  template <class T = QWidget>
  T* named(const QString& name) {
    return childNamed<T>(*dialog, name);
  }
  // isVisible() is true only when the ancestors are visible too, so this gives an answer about the
  // row only while the dialog itself is shown.
  bool shown(const char* name) { return named(name)->isVisible(); }
  // Sends mouse events rather than calling a slot, so the button's own checking and click handling
  // take part.
  void chip(const char* name) { QTest::mouseClick(named<QPushButton>(name), Qt::LeftButton); }
  // Imitates a user's choice by the entry's label. When the label is missing, the assertion
  // records the failure but leaves only this helper; the calling test goes on.
  void pick(const char* name, const QString& entry) {
    auto* box = named<QComboBox>(name);
    ASSERT_NE(box->findText(entry), -1) << entry.toStdString();
    box->setCurrentIndex(box->findText(entry));
    // Setting the index from code makes QComboBox report the index change but not activated(),
    // which it keeps for choices by the user. It is emitted by hand so that a slot on that signal
    // runs too. The label is searched again here, so the index is right even if the first step
    // altered the entries.
    emit box->activated(box->findText(entry));
  }
  // Needs at least one change handed over, because back() on an empty vector is undefined. The
  // reference points into the vector, so the next change may invalidate it; copy what must outlast
  // that.
  const NetworkInput& last() { return handed.back(); }

  std::vector<NetworkInput> handed;
  std::unique_ptr<DataFormatDialog> dialog;
};

// Runs several rounds, so that events posted while an earlier round was handled get their turn
// too. Tests call it before claiming that nothing was handed over, as a delayed store would
// otherwise slip past.
void settle() {
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

TEST_F(DataFormatTest, TheRowsFollowTheShownFormatAndExtraction) {
  // The two lists name only the rows that tell one case from another. A row missing from both is
  // not checked in that case.
  struct Case {
    Json stored;
    std::vector<const char*> visible;
    std::vector<const char*> hidden;
  };
  // The cases also fix the defaults. With "substring" and no further keys, the start index and the
  // length are shown, so the start mode counts as index and the end mode as length. "YAML", which
  // the drop-down does not offer, gets the path row just as JSON and XML do.
  const std::vector<Case> cases = {
      {Json{{"responseFormatType", "JSON"}},
       {"network-input-response-path"},
       {"network-input-string-mode", "network-input-string-regex", "network-input-substring-start-mode"}},
      {Json{{"responseFormatType", "XML"}}, {"network-input-response-path"}, {"network-input-string-mode"}},
      {Json{{"responseFormatType", "YAML"}}, {"network-input-response-path"}, {"network-input-string-mode"}},
      {Json{{"responseFormatType", "String"}},
       {"network-input-string-mode"},
       {"network-input-response-path", "network-input-string-regex", "network-input-substring-start-mode"}},
      {Json{{"responseFormatType", "Text"}, {"stringExtractionMode", "regex"}},
       {"network-input-string-mode", "network-input-string-regex"},
       {"network-input-response-path", "network-input-substring-end-mode"}},
      {Json{{"responseFormatType", "String"}, {"stringExtractionMode", "substring"}},
       {"network-input-substring-start-mode", "network-input-substring-start-index",
        "network-input-substring-end-mode", "network-input-substring-length"},
       {"network-input-substring-start-text", "network-input-substring-end-text",
        "network-input-substring-end-index", "network-input-string-regex"}},
      {Json{{"responseFormatType", "String"},
            {"stringExtractionMode", "substring"},
            {"substringStartMode", "text"},
            {"substringEndMode", "index"}},
       {"network-input-substring-start-text", "network-input-substring-end-index"},
       {"network-input-substring-start-index", "network-input-substring-length",
        "network-input-substring-end-text"}},
      {Json{{"responseFormatType", "String"},
            {"stringExtractionMode", "substring"},
            {"substringEndMode", "text"}},
       {"network-input-substring-end-text"},
       {"network-input-substring-length", "network-input-substring-end-index"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored.dump());
    open(input(c.stored));
    for (const char* name : c.visible) EXPECT_TRUE(shown(name)) << name;
    for (const char* name : c.hidden) EXPECT_FALSE(shown(name)) << name;
    // These controls do not depend on the format or extraction, so they must be visible in each
    // case of the table.
    for (const char* name :
         {"network-input-response-format", "network-input-value-part", "network-input-cast-value",
          "network-input-trim", "network-input-data-format-raw", "network-input-test-environment",
          "network-input-request-parameter-add", "network-input-format-save", "network-input-format-close"})
      EXPECT_TRUE(shown(name)) << name;
    settle();
    EXPECT_TRUE(handed.empty()) << "showing stores nothing";
  }
}

TEST_F(DataFormatTest, TextIsShownAsStringAndStaysUntilAFormatIsChosen) {
  open(input(Json{{"responseFormatType", "Text"}}));
  auto* box = named<QComboBox>("network-input-response-format");
  EXPECT_EQ(box->currentText(), "String");
  // "Text" is shown through the existing "String" entry, so it must not add a fourth one.
  EXPECT_EQ(box->count(), 3);
  settle();
  EXPECT_TRUE(handed.empty());
  pick("network-input-response-format", "XML");
  EXPECT_EQ(last().responseFormatType(), "XML");
  EXPECT_TRUE(shown("network-input-response-path"));
  // Choosing "String" by hand stores "String". The former "Text" does not come back, even though
  // the drop-down shows the same word for both.
  pick("network-input-response-format", "String");
  EXPECT_EQ(last().responseFormatType(), "String");
}

TEST_F(DataFormatTest, StoredValuesOutsideTheDropDownsStayUntilPicked) {
  // stored is both the value in the input and the text the drop-down must show for it. pick is the
  // label to choose and picked the value that label stores: "Decimal number", for example, is kept
  // as "Number".
  struct Case {
    const char* key;
    const char* stored;
    const char* control;
    const char* pick;
    const char* picked;
  };
  const Case cases[] = {
      {"responseFormatType", "YAML", "network-input-response-format", "JSON", "JSON"},
      {"valuePart", "second", "network-input-value-part", "Hour", "hour"},
      {"castValueTo", "Date", "network-input-cast-value", "Decimal number", "Number"},
      {"castValueTo", "", "network-input-cast-value", "Integer number", "Integer"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + c.stored);
    Json more;
    // Indexing a null Json with a key turns it into an object, so no explicit Json::object() is
    // needed first.
    more[c.key] = c.stored;
    open(input(more));
    EXPECT_EQ(named<QComboBox>(c.control)->currentText(), c.stored);
    settle();
    // Showing a value the list does not know must not replace it by a listed one; the stored text
    // changes only with the pick below.
    EXPECT_TRUE(handed.empty());
    pick(c.control, c.pick);
    ASSERT_FALSE(handed.empty());
    // Read through toJson() so that one loop can check three different keys without an accessor
    // for each.
    EXPECT_EQ(last().toJson()[c.key], c.picked);
  }
}

TEST_F(DataFormatTest, TheSubstringNumbersStoreTheWholeNumberOrZeroWithoutARange) {
  struct Case {
    const char* field;
    const char* typed;
    // Each case carries its own accessor, as the three number fields are read by different
    // methods.
    std::function<std::int64_t(const NetworkInput&)> stored;
    std::int64_t expected;
  };
  const auto start = [](const NetworkInput& i) { return i.substringStartIndex(); };
  const auto length = [](const NetworkInput& i) { return i.substringLength(); };
  const auto end = [](const NetworkInput& i) { return i.substringEndIndex(); };
  // Text that is not a whole number gives 0: "1.5" becomes 0, not 1. Negative numbers are kept as
  // typed, and 900000 is not cut down, since the dialog cannot know how long a response will be.
  const std::vector<Case> cases = {
      {"network-input-substring-start-index", "abc", start, 0},
      {"network-input-substring-start-index", "-1", start, -1},
      {"network-input-substring-start-index", "", start, 0},
      {"network-input-substring-start-index", "1.5", start, 0},
      {"network-input-substring-start-index", "900000", start, 900000},
      {"network-input-substring-length", "12", length, 12},
      {"network-input-substring-length", "x", length, 0},
      {"network-input-substring-end-index", "-40", end, -40},
      {"network-input-substring-end-index", "7", end, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " '" + c.typed + "'");
    // The end index row is shown only in end mode "index" and the length row only in "length", so
    // the mode is chosen to make the field under test visible before it is typed into.
    const bool endIndex = std::string(c.field).find("end-index") != std::string::npos;
    // The stored numbers 3, 4 and 5 differ from 0, so an expected 0 can only come from the typing
    // and not from a value that was there before.
    open(input(Json{{"responseFormatType", "String"},
                    {"stringExtractionMode", "substring"},
                    {"substringStartIndex", 3},
                    {"substringLength", 4},
                    {"substringEndIndex", 5},
                    {"substringEndMode", endIndex ? "index" : "length"}}));
    typeOver(*dialog, c.field, c.typed);
    // The field keeps the typed text even where the stored number differs: after "abc" it still
    // reads "abc" while 0 is stored.
    EXPECT_EQ(named<QLineEdit>(c.field)->text(), c.typed);
    ASSERT_FALSE(handed.empty());
    EXPECT_EQ(c.stored(last()), c.expected);
  }
}

TEST_F(DataFormatTest, ChipsStoreTheirValueAndAFieldComesBackWithWhatWasTypedInIt) {
  open(input(Json{{"responseFormatType", "String"}, {"stringExtractionMode", "substring"}}));
  EXPECT_TRUE(named<QPushButton>("network-input-string-mode-substring")->isChecked());
  EXPECT_FALSE(named<QPushButton>("network-input-string-mode-regex")->isChecked());
  // "9x" is no whole number, so a field refilled from the stored integer could not show it again.
  // Finding it after the row was hidden and shown proves that the typed text itself is kept.
  typeOver(*dialog, "network-input-substring-length", "9x");
  chip("network-input-substring-end-mode-text");
  EXPECT_EQ(last().substringEndMode(), "text");
  EXPECT_FALSE(shown("network-input-substring-length"));
  typeOver(*dialog, "network-input-substring-end-text", "C");
  chip("network-input-substring-end-mode-length");
  EXPECT_EQ(last().substringEndMode(), "length");
  EXPECT_EQ(named<QLineEdit>("network-input-substring-length")->text(), "9x");
  EXPECT_EQ(last().substringEndText(), "C") << "the hidden field's value stays";
  chip("network-input-string-mode-regex");
  EXPECT_EQ(last().stringExtractionMode(), "regex");
  EXPECT_TRUE(named<QPushButton>("network-input-string-mode-regex")->isChecked());
  EXPECT_FALSE(named<QPushButton>("network-input-string-mode-substring")->isChecked());
  typeOver(*dialog, "network-input-string-regex", "T=(\\d+)");
  // The detour over JSON hides the expression and shows the path. After the return to "String"
  // both values must still be in the input, so changing the format clears neither.
  pick("network-input-response-format", "JSON");
  typeOver(*dialog, "network-input-response-path", "data.timings.Dhuhr");
  pick("network-input-response-format", "String");
  EXPECT_EQ(named<QLineEdit>("network-input-string-regex")->text(), "T=(\\d+)");
  EXPECT_EQ(last().stringRegex(), "T=(\\d+)");
  EXPECT_EQ(last().responsePath(), "data.timings.Dhuhr");
  // The placeholder is the hint of an empty field and separate from its text. It equals the path
  // typed above, so this line says nothing about the stored value.
  EXPECT_EQ(named<QLineEdit>("network-input-response-path")->placeholderText(), "data.timings.Dhuhr");
}

TEST_F(DataFormatTest, RequestParametersAreEditedAndDeletedByTheirIds) {
  open(input(
      Json{{"requestParameters", Json::array({Json{{"id", "p1"}, {"name", "city"}, {"value", "Dubai"}},
                                              Json{{"id", "p2"}, {"name", "method"}, {"value", "2"}}})}}));
  EXPECT_EQ(named<QLineEdit>("network-input-request-parameter-name-p1")->text(), "city");
  EXPECT_EQ(named<QLineEdit>("network-input-request-parameter-value-p2")->placeholderText(), "Value");
  // Changes the second parameter and then looks at both, so an edit that reached the wrong entry
  // or reordered the list would show.
  typeOver(*dialog, "network-input-request-parameter-value-p2", "4");
  ASSERT_EQ(last().requestParameters().size(), 2U);
  EXPECT_EQ(last().requestParameters()[1].value(), "4");
  EXPECT_EQ(last().requestParameters()[0].value(), "Dubai");
  QTest::mouseClick(named<QToolButton>("network-input-request-parameter-delete-p1"), Qt::LeftButton);
  ASSERT_EQ(last().requestParameters().size(), 1U);
  EXPECT_EQ(last().requestParameters()[0].id(), "p2");
  // Checked right after the click without settle(), so the row must already be out of the dialog's
  // children. A row merely marked for later deletion would still be found here.
  EXPECT_EQ(dialog->findChild<QWidget*>("network-input-request-parameter-p1"), nullptr);
  // With p1 gone, p2 has moved from position 1 to 0. Its row must follow the parameter and not the
  // old position, and the value "4" typed earlier has to survive the change of name.
  typeOver(*dialog, "network-input-request-parameter-name-p2", "m");
  EXPECT_EQ(last().requestParameters()[0].name(), "m");
  EXPECT_EQ(last().requestParameters()[0].value(), "4");

  QTest::mouseClick(named<QPushButton>("network-input-request-parameter-add"), Qt::LeftButton);
  ASSERT_EQ(last().requestParameters().size(), 2U);
  // Copied, because the typing below hands over new inputs and the reference from last() may not
  // outlive that.
  const std::string added = last().requestParameters()[1].id();
  // rfind with position 0 looks for a match at the very start only, so this is a prefix test; the
  // rest of the generated id is left open.
  EXPECT_EQ(added.rfind("nio-param-", 0), 0U);
  EXPECT_EQ(last().requestParameters()[1].name(), "");
  typeOver(*dialog, QString::fromStdString("network-input-request-parameter-name-" + added), "key");
  EXPECT_EQ(last().requestParameters()[1].name(), "key");
  EXPECT_EQ(last().requestParameters()[0].name(), "m");
  QTest::mouseClick(named<QToolButton>("network-input-format-close"), Qt::LeftButton);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(last().requestParameters().size(), 2U) << "closing undoes nothing";
}

// Two parameters with one id (a project file may hold them): each row edits and deletes its own.
TEST_F(DataFormatTest, RequestParametersThatShareAnIdAreEditedAndDeletedByTheirRows) {
  open(input(
      Json{{"requestParameters", Json::array({Json{{"id", "p1"}, {"name", "city"}, {"value", "Dubai"}},
                                              Json{{"id", "p1"}, {"name", "method"}, {"value", "2"}}})}}));
  // Both rows carry the same object names here, so a lookup of one widget by name is not enough.
  // findChildren returns them as a list, and the position in it stands for the row.
  const auto fields = [this](const char* name) {
    return dialog->findChildren<QLineEdit*>(QString("network-input-request-parameter-") + name + "-p1");
  };
  ASSERT_EQ(fields("value").size(), 2);
  // The selection makes the typed "4" replace the old "2" instead of being added to it.
  fields("value")[1]->selectAll();
  QTest::keyClicks(fields("value")[1], "4");
  ASSERT_EQ(last().requestParameters().size(), 2U);
  EXPECT_EQ(last().requestParameters()[0].value(), "Dubai");
  EXPECT_EQ(last().requestParameters()[1].value(), "4");
  QTest::mouseClick(dialog->findChildren<QToolButton*>("network-input-request-parameter-delete-p1")[1],
                    Qt::LeftButton);
  ASSERT_EQ(last().requestParameters().size(), 1U);
  EXPECT_EQ(last().requestParameters()[0].name(), "city");
  settle();
  ASSERT_EQ(fields("name").size(), 1);
  // Nothing is selected this time, so the mark is appended to "city". That shows the remaining row
  // still edits the first parameter after its twin was deleted.
  QTest::keyClicks(fields("name")[0], "!");
  ASSERT_EQ(last().requestParameters().size(), 1U);
  EXPECT_EQ(last().requestParameters()[0].name(), "city!");
}

TEST_F(DataFormatTest, TheConversionFieldsStoreAsTheyAreChanged) {
  open(input());
  pick("network-input-value-part", "Minute");
  EXPECT_EQ(last().valuePart(), "minute");
  pick("network-input-cast-value", "Boolean");
  EXPECT_EQ(last().castValueTo(), "Boolean");
  named<views::ToggleSwitch>("network-input-trim")->click();
  EXPECT_TRUE(last().trimResponse());
  auto* raw = named<QPlainTextEdit>("network-input-data-format-raw");
  raw->setFocus();
  QTest::keyClicks(raw, "a");
  // Return must put a line break into the text, stored as a single \n, and not press a button of
  // the dialog.
  QTest::keyClick(raw, Qt::Key_Return);
  QTest::keyClicks(raw, "b");
  EXPECT_EQ(last().dataFormatInput(), "a\nb");
  // The dialog's own copy and the one handed over have to agree after a change.
  EXPECT_EQ(dialog->input().dataFormatInput(), "a\nb");
  EXPECT_EQ(last().id(), "nio-input-a");
}

TEST_F(DataFormatTest, TheTestTakesTheInputAsItIsWhenItOpensAndChangesNothing) {
  open(input(Json{{"responseFormatType", "JSON"}}));
  typeOver(*dialog, "network-input-response-path", "a.b");
  // The test dialog gets its input here, while the path is "a.b". The edit to "a.c" below comes
  // after that and must not reach it.
  std::unique_ptr<views::netio::DataFormatTestDialog> test = dialog->testDialog();
  test->show();
  typeOver(*dialog, "network-input-response-path", "a.c");
  // Counted after the last edit, so any further entry would have to come from the test dialog.
  const std::size_t before = handed.size();
  auto* raw = childNamed<QPlainTextEdit>(*test, "network-input-test-raw");
  // Both paths exist in the sample with different values: "a.b" gives 21.5 and "a.c" gives
  // "other". The result therefore tells which path was used.
  raw->setPlainText(R"({"a":{"b":21.5,"c":"other"}})");
  QTest::mouseClick(childNamed<QPushButton>(*test, "network-input-test-simulate"), Qt::LeftButton);
  EXPECT_EQ(childNamed<QPlainTextEdit>(*test, "network-input-test-result")->toPlainText(), "21.5");
  EXPECT_EQ(handed.size(), before);
  QTest::mouseClick(childNamed<QPushButton>(*test, "network-input-test-back"), Qt::LeftButton);
  EXPECT_FALSE(test->isVisible());
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(last().responsePath(), "a.c");
}

}  // namespace

}  // namespace data_format_dialog_test
