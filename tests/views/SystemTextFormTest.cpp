// The system text form in the real properties pane: one list of every bindable value that writes only
// on a pick, the time or date format shown by the kind of the value, the text and its style.
#include <gtest/gtest.h>

#include "data/ValueFormHelpTexts.h"
#include "views/ValueFormsPane.h"

namespace system_text_form_test {

using namespace orbisane;

namespace {

// The shared set-up runs first and stem is set after it. Its value is the text that the object
// names of this form start with, as the first test checks.
class SystemTextFormTest : public orbisane::testing::ValueFormsPaneTest {
 protected:
  void SetUp() override {
    ValueFormsPaneTest::SetUp();
    stem = "system-text-properties";
  }
  // Adds a system text with these properties and selects it, so the form on screen belongs to the
  // returned id.
  std::string shownWith(const Json& properties) {
    const std::string id = addWith("system-text", properties);
    select(id);
    return id;
  }
  // Which of the two format rows are visible at the moment; an empty vector means neither.
  std::vector<std::string> formats() const { return shownOf({"time-format", "date-format"}); }
};

}  // namespace

TEST_F(SystemTextFormTest, ANewSystemTextShowsItsFormAndShowingWritesNothing) {
  const std::string id = add("system-text");
  // Saved before the bytes are taken, so the new element is already in them and the comparison at
  // the end tells only what selecting it wrote.
  state.saveNow();
  const std::string before = bytes();
  QWidget& form = select(id);
  EXPECT_EQ(form.objectName(), QString::fromStdString("system-text-properties-" + id));
  EXPECT_EQ(form.findChild<QLabel*>("system-text-properties-title")->text(), "System Text Properties");
  for (const char* name :
       {"label", "system-object", "extra-text", "alignment", "font-size", "text-color", "text-color-swatch",
        "font-family", "width", "height", "position-x", "position-y", "scale", "list"}) {
    EXPECT_TRUE(shown(name)) << name;
  }
  for (const char* name : {"require-pin", "restrict-users"}) EXPECT_FALSE(shown(name)) << name;
  EXPECT_EQ(choice("system-object"), "Select a value...");
  EXPECT_EQ(formats(), std::vector<std::string>{});
  EXPECT_EQ(text("extra-text"), "Value: {value}");
  // The default is held as real text and is also the placeholder, which Qt draws only while the
  // field is empty.
  EXPECT_EQ(control<QLineEdit>("extra-text")->placeholderText(), "Value: {value}");
  EXPECT_EQ(text("font-size"), "15");
  // The keys showing wrote: none.
  EXPECT_FALSE(state.isDirty);
  EXPECT_EQ(bytes(), before);
}

TEST_F(SystemTextFormTest, TheListOffersEveryValueOnceUnderItsGroup) {
  shownWith(Json::object());
  const QStringList all = entries("system-object");
  // Guards the fixed indexes below: the placeholder and 22 values come first, and everything from
  // index 23 on is looked at as the tail.
  ASSERT_GE(all.size(), 23);
  EXPECT_EQ(all.front(), "Select a value...");
  // The rule "Dawn again" gives the catalog's dawn its text, in the catalog's place.
  EXPECT_EQ(all[1], "Rule Gateway: Dawn again");
  EXPECT_EQ(all[2], "Solar Values: Solar - Sunrise");
  const QStringList tail = all.mid(23);
  ASSERT_GE(tail.size(), 15);
  EXPECT_EQ(tail.mid(0, 4).join(" | "),
            QStringList({"Modbus RTU: Meter - Voltage", "Modbus RTU: Meter - Power",
                         "Modbus RTU: RTU 4 - Datapoint", "Modbus TCP: TCP 7 - Flow"})
                .join(" | "));
  EXPECT_EQ(tail[4], "Network I/O: Outdoor");
  EXPECT_TRUE(tail.contains("Rule Gateway: Frost"));
  // indexOf gives -1 for a missing entry, which would pass this comparison; the check of tail[4]
  // above rules that out for Outdoor.
  EXPECT_LT(tail.indexOf("Network I/O: Outdoor"), tail.indexOf("Rule Gateway: Frost"));
  EXPECT_EQ(
      tail.mid(tail.size() - 9).join(" | "),
      QStringList({"Zigbee: Hall switch - Gang 1", "Zigbee: Hall switch - Gang 2",
                   "Zigbee: Hall switch - Gang 3", "Zigbee: Zigbee device - On/Off",
                   "Zigbee: Zigbee device - Brightness", "Zigbee: Zigbee device - Color",
                   "Zigbee: Porch - Occupancy", "Zigbee: Attic - Temperature", "Zigbee: Attic - Humidity"})
          .join(" | "));
  // The nine Zigbee entries end the list, so size - 10 is the place right before them: in a tail
  // of 20 they take 11 to 19 and Frost is at 10.
  EXPECT_EQ(tail.indexOf("Rule Gateway: Frost"), tail.size() - 10);
}

TEST_F(SystemTextFormTest, TheKindOfTheValueShowsItsFormatEvenForAnIdNotOffered) {
  struct Case {
    const char* id;
    const char* shownAs;
    std::vector<std::string> formats;
  };
  // A time of day shows the time format and a calendar date the date format. The time left to the
  // next prayer and plain numbers show neither. "solar-sunrise" is not in the list, yet still
  // counts as a time, while the deleted Modbus id has no format. The empty id is the placeholder.
  const Case cases[] = {
      {"system:prayer-fajr", "Muslim Prayer Times: Prayer Time - Fajr", {"time-format"}},
      {"system:solar-sunset", "Solar Values: Solar - Sunset", {"time-format"}},
      {"system:prayer-hijri-date", "Muslim Prayer Times: Prayer Time - Hijri Date", {"date-format"}},
      {"system:christian-next-event-date",
       "Christian Events: Christian Events - Next Event Date",
       {"date-format"}},
      {"system:prayer-next-time", "Muslim Prayer Times: Prayer Time - Time to Next Prayer", {}},
      {"system:solar-azimuth", "Solar Values: Solar - Azimuth", {}},
      {"system:modbus:meter.power", "Modbus RTU: Meter - Power", {}},
      {"solar-sunrise", "solar-sunrise (not found)", {"time-format"}},
      {"system:modbus:deleted", "system:modbus:deleted (not found)", {}},
      {"", "Select a value...", {}},
  };
  for (const Case& c : cases) {
    // Each case adds and selects an element of its own, so no format shown for one case can carry
    // over to the next.
    const std::string id = shownWith({{"systemObjectSourceId", c.id}});
    EXPECT_EQ(choice("system-object"), c.shownAs) << c.id;
    EXPECT_EQ(formats(), c.formats) << c.id;
    // The id stays as it was stored, also where the form shows it as not found.
    EXPECT_EQ(bag(id)["systemObjectSourceId"], c.id);
  }
  EXPECT_FALSE(state.isDirty);
}

TEST_F(SystemTextFormTest, APickWritesTheIdAndClearsBothFormats) {
  const std::string id = shownWith(Json::object());
  record(id);
  choose("system-object", "Solar Values: Solar - Sunrise");
  EXPECT_EQ(formats(), std::vector<std::string>{"time-format"});
  EXPECT_EQ(choice("time-format"), "AM/PM");
  choose("time-format", "24-hour");
  choose("system-object", "Solar Values: Solar - Sunset");
  // Sunrise and sunset are both times, but the 24-hour pick belonged to sunrise: the new pick sets
  // the format back to null, which shows as AM/PM.
  EXPECT_EQ(choice("time-format"), "AM/PM");
  choose("system-object", "Muslim Prayer Times: Prayer Time - Hijri Date");
  EXPECT_EQ(formats(), std::vector<std::string>{"date-format"});
  EXPECT_EQ(choice("date-format"), "Short (8/15/2026)");
  choose("date-format", "DD/MM/YYYY (15/08/2026)");
  choose("system-object", "Select a value...");
  EXPECT_EQ(formats(), std::vector<std::string>{});
  const Json cleared = {{"systemObjectTimeFormat", nullptr}, {"systemObjectDateFormat", nullptr}};
  Json sunrise = {{"systemObjectSourceId", "system:solar-sunrise"}};
  sunrise.update(cleared);
  // A call holds just the keys whose value changes. The first pick writes both nulls because
  // neither key was there yet. Sunset clears only the time format, since the date format is null
  // already. The Hijri date clears nothing, as both are null by then, and the last pick clears the
  // "dmy" chosen before it.
  EXPECT_EQ(unordered(calls),
            unordered(std::vector<Json>{
                sunrise,
                {{"systemObjectTimeFormat", "24-hour"}},
                {{"systemObjectSourceId", "system:solar-sunset"}, {"systemObjectTimeFormat", nullptr}},
                {{"systemObjectSourceId", "system:prayer-hijri-date"}},
                {{"systemObjectDateFormat", "dmy"}},
                {{"systemObjectSourceId", ""}, {"systemObjectDateFormat", nullptr}}}));
  // Needs this-> because the new variable has the name of the method and already hides it in its
  // own initializer.
  const Json saved = this->saved(id);
  EXPECT_EQ(saved["systemObjectSourceId"], "");
  EXPECT_TRUE(saved["systemObjectTimeFormat"].is_null());
  EXPECT_TRUE(saved["systemObjectDateFormat"].is_null());
  // A cleared format stays in the file as a key with null; it is not dropped.
  ASSERT_TRUE(saved.contains("systemObjectDateFormat"));
}

TEST_F(SystemTextFormTest, TextAndStyleEditsReachTheSavedFile) {
  const std::string id = shownWith(Json::object());
  paste("extra-text", "");
  choose("alignment", "Center");
  paste("font-size", "7");
  paste("text-color", "255,0");
  choose("font-family", "Georgia Bold");
  settle();
  const Json saved = this->saved(id);
  // An emptied text is saved empty and not replaced by the default "Value: {value}".
  EXPECT_EQ(saved["extraText"], "");
  EXPECT_EQ(saved["valueTextAlignment"], "Center");
  // The typed 7 is raised to 8 before it is stored, whereas the two-part colour below is saved
  // just as typed.
  EXPECT_EQ(saved["fontSize"], 8);
  EXPECT_EQ(saved["textColor"], "255,0");
  EXPECT_EQ(saved["fontFamily"], "Georgia Bold");
  // This test edits neither of these two keys, yet the saved element must carry them with these
  // values.
  EXPECT_EQ(saved["systemObjectDisplayMode"], "custom");
  EXPECT_EQ(saved["displayValue"], 0);
}

// The dawn id is a time, which is why the time format row is there to show "military". The size
// 14.5 is rounded to 15 for the field only: the state stays clean, so the rounded number is not
// written back.
TEST_F(SystemTextFormTest, StoredValuesOutsideTheOptionsShowAsTheyAreAndAreNotWritten) {
  const std::string id = shownWith({{"systemObjectSourceId", "system:solar-dawn"},
                                    {"systemObjectTimeFormat", "military"},
                                    {"fontSize", 14.5},
                                    {"valueTextAlignment", "Justify"}});
  EXPECT_EQ(choice("time-format"), "military");
  EXPECT_EQ(choice("alignment"), "Justify");
  EXPECT_EQ(text("font-size"), "15");
  EXPECT_FALSE(state.isDirty);
  EXPECT_EQ(bag(id)["systemObjectTimeFormat"], "military");
}

TEST_F(SystemTextFormTest, HelpOfTheValueAndTheGeneralTextForWidth) {
  shownWith(Json::object());
  // Emptied after the form is shown, so that front() is the help of the first press below and not
  // one recorded earlier.
  helps.clear();
  // The caption is reached through the parent it shares with the combo box. The empty name matches
  // any label, and the direct-children option keeps out labels nested deeper.
  QWidget* caption = control<QComboBox>("system-object")
                         ->parentWidget()
                         ->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
  QTest::mousePress(caption, Qt::LeftButton);
  QTest::mousePress(control<QLineEdit>("width"), Qt::LeftButton);
  // Two presses must give two entries; otherwise front() and back() could be the same help, or be
  // read from an empty list.
  ASSERT_GE(helps.size(), 2u);
  EXPECT_EQ(helps.front().title, "System Value");
  EXPECT_TRUE(helps.front().text.startsWith("Which computed System Object value"));
  EXPECT_EQ(helps.back().title, "Width");
  // Width has no text of its own here: its title is specific, but the body is the general help of
  // the system text.
  EXPECT_EQ(helps.back().text, QString::fromStdString(std::string(systemTextGeneralHelp())));
}

}  // namespace system_text_form_test
