/*
 * Checks the shared form controls by showing a real form, acting on its widgets and comparing the
 * records the form reports. Record types list their fields, a form table gives fields their
 * controls, and buildForm or showForm turns the two into widgets that are found again by form key
 * and field name, as in "f-mode". A report carries the whole record with the change in it. It may
 * also come without a user's act: an empty value in a drop-down is reported as the first option,
 * but not until the queued events run, so tests of such rows call drawFrame before they count.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <vector>

#include "models/TableRecord.h"
#include "models/TableRecordDefinitions.h"
#include "views/ProjectManagerTestSupport.h"
#include "views/controls/ColorPickerDialog.h"
#include "views/controls/ToggleSwitch.h"
#include "views/forms/Controls.h"
#include "views/forms/FormBuilder.h"

namespace form_controls_test {

using namespace orbisane;
using namespace orbisane::forms;

namespace {

// A record with a field for each shared control.
struct Sample : TableRecord<Sample> {
  std::string mode = "a";
  bool enabled = false;
  std::vector<std::string> sections;
  std::string secret;
  std::string baud;
  int count = 3;

  template <class R = Sample>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("mode", &R::mode),     field("enabled", &R::enabled), field("sections", &R::sections),
        field("secret", &R::secret), field("baud", &R::baud),       field("count", &R::count),
    };
    return table;
  }
};

// One row per control. baud gets a drop-down with no options at all, and secret combines the
// numeric and obscure settings, so the one form covers ordinary and odd cases.
const FormTable<Sample>& sampleForm() {
  static const FormTable<Sample> table = {
      row(&Sample::mode, "Mode", dropdown({{Json("a"), "A"}, {Json("b"), "B"}}), ""),
      row(&Sample::enabled, "", enabledBox(), ""),
      row(&Sample::sections, "Sections",
          chips({{Json("home"), "Home"}, {Json("solar"), "Solar"}, {Json("grid"), "Grid"}}), ""),
      row(&Sample::secret, "Password", textField({.numeric = true, .obscure = true}), "").hint("PIN"),
      row(&Sample::baud, "Baud", dropdown({}), ""),
      row(&Sample::count, "Count", readOnlyField(), ""),
  };
  return table;
}

// Holds the form together with its reports. The callback keeps this, so the object must not be
// moved. No events are processed here, so a test can look at the form before the frame and then
// call drawFrame itself.
struct Shown {
  std::vector<Sample> reports;
  std::unique_ptr<FormView> form;

  explicit Shown(const Sample& record) {
    form.reset(buildForm(FormKey{"f"}, sampleForm(), record,
                         [this](const Sample& next, SaveRule) { reports.push_back(next); }));
    form->show();
  }
  template <class T>
  T* find(const char* name) {
    T* widget = form->findChild<T*>(name);
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
};

Sample sample(Json map) { return Sample::fromJson(map); }

// What a frame takes: the events queued while the form was built and shown.
void drawFrame() {
  // More than one round, because handling one event may queue another, and a late report has to
  // arrive before the test counts.
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

}  // namespace

// A stored "15" is outside the options, so it shows as a third entry instead of being replaced by
// A. Both cases start away from index 0, so setting index 0 later is a real change and gives the
// one report.
TEST(StringDropdown, ShowingNeverWritesAStoredValueAndAPickDoes) {
  struct Case {
    const char* stored;
    QStringList entries;
    QString shown;
  };
  const Case cases[] = {
      {"b", {"A", "B"}, "B"}, {"15", {"A", "B", "15"}, "15"},  // not among the options: an extra entry
  };
  for (const Case& c : cases) {
    Shown shown(sample({{"mode", c.stored}}));
    auto* box = shown.find<QComboBox>("f-mode");
    QStringList entries;
    for (int i = 0; i < box->count(); ++i) entries << box->itemText(i);
    EXPECT_EQ(entries, c.entries) << c.stored;
    EXPECT_EQ(box->currentText(), c.shown);
    drawFrame();
    EXPECT_TRUE(shown.reports.empty()) << c.stored;

    box->setCurrentIndex(0);
    ASSERT_EQ(shown.reports.size(), 1u) << c.stored;
    EXPECT_EQ(shown.reports.back().mode, "a");
  }
}

TEST(StringDropdown, AnEmptyValueReportsTheFirstOptionOnceAfterTheFrame) {
  Sample held = sample({{"mode", ""}});
  FormView form;
  std::vector<Sample> reports;
  // The owner stores each report and shows the form again, as the shell's redraw does.
  const std::function<void(const Sample&)> show = [&](const Sample& record) {
    showForm(form, FormKey{"f", "one"}, sampleForm(), record, [&](const Sample& next, SaveRule) {
      reports.push_back(next);
      // Stored before the form is shown again: the second showing then sees "a" and has nothing
      // left to report, where the old empty value would be due once more.
      held = next;
      show(held);
    });
  };
  show(held);
  form.show();
  auto* box = form.findChild<QComboBox*>("f-mode");
  EXPECT_EQ(box->currentText(), "A");
  EXPECT_TRUE(reports.empty()) << "not before the frame is drawn";
  drawFrame();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].mode, "a");
  drawFrame();
  show(held);
  drawFrame();
  EXPECT_EQ(reports.size(), 1u) << "once stored, nothing more";

  // Another record with an empty value fills the same widgets: reported once more for it.
  showForm(form, FormKey{"f", "two"}, sampleForm(), sample({{"mode", ""}, {"secret", "x"}}),
           [&](const Sample& next, SaveRule) { reports.push_back(next); });
  drawFrame();
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[1].mode, "a");
  // The "x" is in the second record alone, so the report was built from that one and not from
  // held, which the same widgets showed before.
  EXPECT_EQ(reports[1].secret, "x");
}

// A row the form hides shows nothing, so its empty value is reported only once a change shows the row.
TEST(StringDropdown, AHiddenRowReportsItsEmptyValueOnlyOnceAChangeShowsIt) {
  const FormTable<Sample> table = {
      row(&Sample::enabled, "", enabledBox(), ""),
      row(&Sample::mode, "Mode", dropdown({{Json("a"), "A"}, {Json("b"), "B"}}), "")
          .shownWhen([](const Sample& s) { return s.enabled; }),
  };
  struct Case {
    bool enabled;                      // when shown
    std::vector<bool> toggles;         // the user's clicks on the box after the frame
    std::vector<std::string> reports;  // "enabled mode" of each report, in order
  };
  // In the third case the click first reports "1 " with the mode still empty; the row is now
  // shown, and the frame after it brings "1 a". In the fourth the mode is filled from then on, so
  // hiding and showing the row again gives "0 a" and "1 a" with no extra report.
  const Case cases[] = {
      {false, {}, {}},
      {true, {}, {"1 a"}},
      {false, {true}, {"1 ", "1 a"}},
      {false, {true, false, true}, {"1 ", "1 a", "0 a", "1 a"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> reports;
    std::unique_ptr<FormView> form(
        buildForm(FormKey{"h"}, table, sample({{"mode", ""}, {"enabled", c.enabled}}),
                  [&](const Sample& next, SaveRule) {
                    reports.push_back(std::to_string(next.enabled) + " " + next.mode);
                  }));
    form->show();
    drawFrame();
    for (const bool on : c.toggles) {
      auto* toggle = form->findChild<views::ToggleSwitch*>("h-enabled");
      // A click flips the box, so it must stand at the opposite of the wanted state beforehand.
      ASSERT_EQ(toggle->isChecked(), !on);
      toggle->click();
      drawFrame();
    }
    EXPECT_EQ(reports, c.reports) << c.enabled << " " << c.toggles.size();
    EXPECT_EQ(form->findChild<QComboBox*>("h-mode")->currentText(), "A");
  }
}

TEST(StringDropdown, APickBeforeTheFrameIsTheOnlyReport) {
  Shown shown(sample({{"mode", ""}}));
  // Picked with no events run yet: the pending report of the first option must fall away, or "a"
  // would arrive besides the "b".
  shown.find<QComboBox>("f-mode")->setCurrentIndex(1);
  drawFrame();
  ASSERT_EQ(shown.reports.size(), 1u);
  EXPECT_EQ(shown.reports[0].mode, "b");
}

// A drop-down that keeps an empty stored value shows it as an extra empty entry and reports nothing
// until the user picks, as for any other value outside its options.
TEST(StringDropdown, AnEmptyValueKeptAsOtherStaysUntilThePick) {
  const FormTable<Sample> table = {
      row(&Sample::mode, "Mode", dropdown({{Json("a"), "A"}, {Json("b"), "B"}}, {}, EmptyStored::KeptAsOther),
          ""),
  };
  struct Case {
    const char* stored;
    QStringList entries;
    QString shown;
  };
  const Case cases[] = {{"", {"A", "B", ""}, ""}, {"zz", {"A", "B", "zz"}, "zz"}, {"b", {"A", "B"}, "B"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    std::vector<Sample> reports;
    std::unique_ptr<FormView> form(buildForm(FormKey{"k"}, table, sample({{"mode", c.stored}}),
                                             [&](const Sample& next, SaveRule) { reports.push_back(next); }));
    form->show();
    drawFrame();
    auto* box = form->findChild<QComboBox*>("k-mode");
    QStringList entries;
    for (int i = 0; i < box->count(); ++i) entries << box->itemText(i);
    EXPECT_EQ(entries, c.entries);
    EXPECT_EQ(box->currentText(), c.shown);
    EXPECT_TRUE(reports.empty());
    // In all three cases another index is current, 2 for the extra entry and 1 for "b", so this is
    // a change and is reported.
    box->setCurrentIndex(0);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].mode, "a");
  }
}

TEST(StringDropdown, NoOptionsShowNothingAndReportNothing) {
  // mode is given a value so that baud is the one drop-down that could report by itself. Its
  // stored value is empty too, but there is no first option to put in its place.
  Shown shown(sample({{"mode", "a"}}));
  auto* baud = shown.find<QComboBox>("f-baud");
  EXPECT_EQ(baud->count(), 0);
  EXPECT_EQ(baud->currentIndex(), -1);
  drawFrame();
  EXPECT_TRUE(shown.reports.empty());
}

TEST(EnabledDropdown, TheTrueEntryMayCarryItsOwnText) {
  struct Flag : TableRecord<Flag> {
    bool discoverable = true;
    // A class declared inside a function cannot have member templates, so fields() is a plain
    // function here and names Flag directly.
    static const auto& fields() {
      static const auto table = std::tuple{field("discoverable", &Flag::discoverable)};
      return table;
    }
  };
  const FormTable<Flag> table = {
      row(&Flag::discoverable, "Discovery", enabledDropdown("Enabled - ETS can discover gateway"), "")};
  std::vector<bool> reported;
  std::unique_ptr<FormView> form(buildForm(FormKey{"g"}, table, Flag{}, [&](const Flag& next, SaveRule) {
    reported.push_back(next.discoverable);
  }));
  auto* box = form->findChild<QComboBox*>("g-discoverable");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->itemText(0), "Enabled - ETS can discover gateway");
  EXPECT_EQ(box->itemText(1), "Disabled");
  EXPECT_EQ(box->currentIndex(), 0);
  box->setCurrentIndex(1);
  EXPECT_EQ(reported, std::vector<bool>{false});
}

// The toggle, the box and the word are looked up once, before the click, and checked again after
// it, so the form has to update these very widgets rather than replace them.
TEST(EnabledBox, ShowsTheWordAndColourOfItsStateAndReportsTheToggle) {
  Shown shown(sample({{"enabled", false}}));
  auto* toggle = shown.find<views::ToggleSwitch>("f-enabled");
  auto* box = shown.find<QWidget>("f-enabled-box");
  QLabel* word = box->findChild<QLabel*>();
  EXPECT_FALSE(toggle->isChecked());
  EXPECT_EQ(word->text(), "Disabled");
  EXPECT_TRUE(box->styleSheet().contains("#D5D8E2"));
  toggle->click();
  ASSERT_EQ(shown.reports.size(), 1u);
  EXPECT_TRUE(shown.reports[0].enabled);
  EXPECT_EQ(word->text(), "Enabled");
  EXPECT_TRUE(box->styleSheet().contains("#34A853"));
}

// The stored order is the order of choosing, not that of the options: grid goes after solar and
// home, although home is the first option. Unchoosing solar then leaves home and grid. From solar,
// home, solar it takes both occurrences, so no duplicate stays behind to keep the chip chosen.
TEST(MultiSelectChips, ChoosingAppendsAndUnchoosingRemovesEveryOccurrence) {
  Shown first(sample({{"sections", {"solar", "home"}}}));
  auto* group = first.find<QWidget>("f-sections");
  ASSERT_EQ(group->findChildren<QPushButton*>().size(), 3);
  EXPECT_TRUE(first.find<QPushButton>("f-sections-solar")->isChecked());
  EXPECT_FALSE(first.find<QPushButton>("f-sections-grid")->isChecked());
  first.find<QPushButton>("f-sections-grid")->click();
  ASSERT_EQ(first.reports.size(), 1u);
  EXPECT_EQ(first.reports[0].sections, (std::vector<std::string>{"solar", "home", "grid"}));
  first.find<QPushButton>("f-sections-solar")->click();
  EXPECT_EQ(first.reports.back().sections, (std::vector<std::string>{"home", "grid"}));

  Shown twice(sample({{"sections", {"solar", "home", "solar"}}}));
  twice.find<QPushButton>("f-sections-solar")->click();
  ASSERT_EQ(twice.reports.size(), 1u);
  EXPECT_EQ(twice.reports[0].sections, std::vector<std::string>{"home"});
}

TEST(TextField, ObscuredAndNumericFieldsStillTakeWhatIsTyped) {
  Shown shown(sample({}));
  auto* secret = shown.find<QLineEdit>("f-secret");
  EXPECT_EQ(secret->echoMode(), QLineEdit::Password);
  EXPECT_EQ(secret->placeholderText(), "PIN");
  EXPECT_TRUE(secret->inputMethodHints() & Qt::ImhFormattedNumbersOnly);
  // The numeric setting shows in the input hints and puts no filter on the text, so letters arrive
  // too. Typing may report at each key, so the last report is the one compared.
  QTest::keyClicks(secret, "ab1");
  ASSERT_FALSE(shown.reports.empty());
  EXPECT_EQ(shown.reports.back().secret, "ab1") << "the form decides what a non-number means";
  EXPECT_EQ(secret->text(), "ab1");
}

TEST(TextField, AStoredTextBeyondThirtyTwoThousandCharactersIsShownAndWrittenBackWhole) {
  struct Notes : TableRecord<Notes> {
    std::string note;
    std::string other;
    static const auto& fields() {
      static const auto table = std::tuple{field("note", &Notes::note), field("other", &Notes::other)};
      return table;
    }
  };
  static const FormTable<Notes> notesForm = {row(&Notes::note, "Note", textField(), ""),
                                             row(&Notes::other, "Other", textField(), "")};
  // 40001 characters, above the 32767 a QLineEdit holds by default. The z marks the true end: End
  // and Backspace take off that z alone, while a shortened text would lose an a and come out too
  // short.
  const std::string stored = std::string(40000, 'a') + "z";
  struct Case {
    const char* edited;
    std::string expected;
  };
  const Case cases[] = {{"f-note", stored.substr(0, stored.size() - 1)}, {"f-other", stored}};
  for (const Case& c : cases) {
    Notes record;
    record.note = stored;
    Notes saved;
    FormView form;
    const FormChange<Notes> keep = [&saved](const Notes& next, SaveRule) { saved = next; };
    // Another record of the same form first: the long one is then filled into the same fields.
    showForm(form, FormKey{"f", "first"}, notesForm, Notes{}, keep);
    showForm(form, FormKey{"f", "second"}, notesForm, record, keep);
    form.show();
    auto* shown = form.findChild<QLineEdit*>("f-note");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->text().size(), qsizetype(stored.size())) << c.edited;
    auto* edited = form.findChild<QLineEdit*>(c.edited);
    ASSERT_NE(edited, nullptr);
    edited->setFocus();
    QTest::keyClick(edited, Qt::Key_End);
    QTest::keyClick(edited, Qt::Key_Backspace);
    // Backspace does nothing in the empty f-other field, so a typed letter brings the report; the
    // note, untouched by it, must come through whole.
    if (edited != shown) QTest::keyClicks(edited, "x");
    // Compared as a plain condition with the size in the message, so that a failure does not print
    // both long texts.
    EXPECT_TRUE(saved.note == c.expected) << c.edited << ": " << saved.note.size() << " characters saved";
  }
}

TEST(ReadOnlyField, ShowsTheValueAndTakesNoFocus) {
  Shown shown(sample({{"count", 7}}));
  auto* count = shown.find<QLineEdit>("f-count");
  EXPECT_EQ(count->text(), "7");
  EXPECT_FALSE(count->isEnabled());
  EXPECT_EQ(count->focusPolicy(), Qt::NoFocus);
  QTest::keyClicks(count, "9");
  EXPECT_EQ(count->text(), "7");
  EXPECT_TRUE(shown.reports.empty());
}

TEST(ColourField, ThePickedColourIsWrittenInTheFieldsOwnForm) {
  struct Paint : TableRecord<Paint> {
    std::string color;
    static const auto& fields() {
      static const auto table = std::tuple{field("color", &Paint::color)};
      return table;
    }
  };
  struct Case {
    ColourText form;
    const char* stored;
    const char* written;
  };
  // The stored texts are one colour in different notations, 0x10, 0x20 and 0x30 being 16, 32 and
  // 48, so the picker must open alike for them. The picked 00FF80 comes back as 0,255,128 or as
  // hex digits in upper or lower case, by the field's form.
  const Case cases[] = {{ColourText::Rgb, "16,32,48", "0,255,128"},
                        {ColourText::Hex, "#102030", "#00FF80"},
                        {ColourText::LowerHex, "#102030", "#00ff80"}};
  for (const Case& c : cases) {
    const FormTable<Paint> table = {row(&Paint::color, "Colour", colourField(c.form), "")};
    Paint paint;
    paint.color = c.stored;
    std::vector<std::string> reports;
    std::unique_ptr<FormView> form(buildForm(
        FormKey{"p"}, table, paint, [&](const Paint& next, SaveRule) { reports.push_back(next.color); }));
    // Set up before the click that opens the picker: the handler types and confirms inside the
    // dialog, and the reports are read as soon as the click returns.
    orbisane::testing::onNextDialog("color-picker-dialog", [](QDialog& picker) {
      const QColor opened =
          views::color_picker::colorOf(static_cast<views::ColorPickerDialog&>(picker).hsv());
      EXPECT_EQ(opened, QColor(16, 32, 48)) << "opened with the field's colour";
      auto* hex = picker.findChild<QLineEdit*>("color-picker-hex");
      hex->selectAll();
      QTest::keyClicks(hex, "00FF80");
      picker.findChild<QPushButton*>("color-picker-ok")->click();
    });
    QTest::mouseClick(form->findChild<QAbstractButton*>("p-color-swatch"), Qt::LeftButton);
    EXPECT_EQ(reports, std::vector<std::string>{c.written});
  }
}

}  // namespace form_controls_test
