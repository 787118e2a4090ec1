// The options of the shared number field and drop-down: reals shown in full, the whole-number rule of
// a field that keeps its value for text that is no number, and an empty stored value kept as it is.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>

#include <memory>
#include <vector>

#include "models/TableRecord.h"
#include "models/TableRecordDefinitions.h"
#include "views/forms/Controls.h"
#include "views/forms/FormBuilder.h"

namespace form_control_options_test {

using namespace orbisane;
using namespace orbisane::forms;

namespace {

// code and mode start empty, which the tests of empty stored values rely on when they pass a plain
// Reading{}. The names in fields() return in the widget names: factor in a form keyed "reading" is
// found as "reading-factor".
struct Reading : TableRecord<Reading> {
  double factor = 1.0;
  double plain = 1.0;
  std::int64_t slave = 5;
  std::string code;
  std::string mode;

  template <class R = Reading>
  static const auto& fields() {
    static const auto table =
        std::tuple{field("factor", &R::factor), field("plain", &R::plain), field("slave", &R::slave),
                   field("code", &R::code), field("mode", &R::mode)};
    return table;
  }
};

// factor shows its reals in full and plain does not, so one number put in both gives the two
// spellings side by side. code and mode use the same kind of drop-down with opposite rules for an
// empty stored value.
const FormTable<Reading>& readingForm() {
  static const FormTable<Reading> table = {
      row(&Reading::factor, "Factor", numberField({.realsInFull = true}), "").currentWhenNotANumber(),
      row(&Reading::plain, "Plain", numberField(), ""),
      row(&Reading::slave, "Slave", numberField(), "").currentWhenNotANumber().clampedTo(1, 247),
      row(&Reading::code, "Code", dropdown({{"3", "Three"}, {"4", "Four"}}, {}, EmptyStored::KeptAsOther),
          ""),
      row(&Reading::mode, "Mode", dropdown({{"a", "Auto"}, {"m", "Manual"}}, {}, EmptyStored::ShownAsFirst),
          ""),
  };
  return table;
}

// Builds the form for one reading and collects what it reports. The callback holds this, so a
// Shown must stay where it was constructed. reports is declared before form and is therefore
// destroyed after it, so the form does not outlive the list it writes to.
struct Shown {
  std::vector<Reading> reports;
  std::unique_ptr<FormView> form;
  explicit Shown(Reading reading) {
    form.reset(buildForm(FormKey{"reading", "", ""}, readingForm(), reading,
                         [this](const Reading& next, SaveRule) { reports.push_back(next); }));
    form->show();
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }
  QLineEdit* field(const char* name) { return form->findChild<QLineEdit*>(name); }
};

// The whole text put into the field in one edit (a paste over all of it).
void paste(QLineEdit* edit, const QString& text) {
  edit->selectAll();
  if (text.isEmpty()) {
    edit->del();
  } else {
    edit->insert(text);
  }
}

}  // namespace

// The full text keeps what the plain one drops: 1.0 stays "1.0" instead of "1", and 1/3600 gets
// one digit more. Values such as 0.1 and 1e21 read the same in both.
TEST(FormControlOptions, ARealShownInFullReadsBackAsTheSameNumber) {
  struct Case {
    double value;
    const char* full;
    const char* plain;
  };
  const Case cases[] = {{1.0, "1.0", "1"},
                        {0.1, "0.1", "0.1"},
                        {1.0 / 3600, "0.0002777777777777778", "0.000277777777777778"},
                        {-2.5, "-2.5", "-2.5"},
                        {1e21, "1e+21", "1e+21"}};
  for (const Case& c : cases) {
    Reading reading;
    reading.factor = c.value;
    reading.plain = c.value;
    Shown shown(reading);
    EXPECT_EQ(shown.field("reading-factor")->text(), c.full) << c.value;
    EXPECT_EQ(shown.field("reading-plain")->text(), c.plain) << c.value;
  }
}

// Text that is no number leaves the stored value alone, even slave 300, which the range would not
// admit. The limits apply to a typed number, so "400" becomes 247 and "0" becomes 1. Blanks around
// a number are ignored, and "2.5" is no number for the whole-number slave, which stays 300.
TEST(FormControlOptions, TextThatIsNoNumberKeepsTheValueAndANumberIsClamped) {
  struct Case {
    const char* field;
    const char* typed;
    double factor;
    std::int64_t slave;
  };
  // The record holds 0.25 and slave 300 (outside the form's range, as a file may hold it).
  const Case cases[] = {
      {"reading-factor", "0.5x", 0.25, 300}, {"reading-factor", " 2 ", 2.0, 300},
      {"reading-factor", "", 0.25, 300},     {"reading-factor", "1e-3", 0.001, 300},
      {"reading-slave", "abc", 0.25, 300},   {"reading-slave", "400", 0.25, 247},
      {"reading-slave", " 12 ", 0.25, 12},   {"reading-slave", "0", 0.25, 1},
      {"reading-slave", "2.5", 0.25, 300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " " + c.typed);
    Reading reading;
    reading.factor = 0.25;
    reading.slave = 300;
    Shown shown(reading);
    paste(shown.field(c.field), c.typed);
    // The field keeps the text as typed: after "400" it still shows 400 while the record holds
    // 247.
    EXPECT_EQ(shown.field(c.field)->text(), c.typed);
    // Without a report the record is unchanged, so the reading the form started from stands for
    // the stored one.
    const Reading stored = shown.reports.empty() ? reading : shown.reports.back();
    EXPECT_DOUBLE_EQ(stored.factor, c.factor);
    EXPECT_EQ(stored.slave, c.slave);
  }
}

TEST(FormControlOptions, AnEmptyValueKeptAsOtherShowsAsItselfAndIsWrittenOnlyWhenPicked) {
  Shown shown{Reading{}};
  auto* code = shown.form->findChild<QComboBox*>("reading-code");
  ASSERT_EQ(code->count(), 3);
  EXPECT_EQ(code->currentText(), "");
  EXPECT_TRUE(shown.reports.empty());
  code->setCurrentIndex(1);
  ASSERT_EQ(shown.reports.size(), 1U);
  EXPECT_EQ(shown.reports.back().code, "4");
}

TEST(FormControlOptions, AnEmptyValueShownAsFirstIsWrittenOnlyWhenThatEntryIsChosen) {
  Shown shown{Reading{}};
  auto* mode = shown.form->findChild<QComboBox*>("reading-mode");
  ASSERT_EQ(mode->count(), 2);
  EXPECT_EQ(mode->currentText(), "Auto");
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  EXPECT_TRUE(shown.reports.empty());
  // Index 0 is already current, so setCurrentIndex(0) would change nothing; activated is the
  // signal a combo box sends for a user's choice even when the entry stays the same.
  emit mode->activated(0);
  ASSERT_EQ(shown.reports.size(), 1U);
  EXPECT_EQ(shown.reports.back().mode, "a");
}

// ShownAsFirst concerns an empty value alone: "x" is not empty, so it gets a third entry besides
// Auto and Manual.
TEST(FormControlOptions, AValueOutsideTheOptionsShownAsFirstStillShowsAsItself) {
  Reading reading;
  reading.mode = "x";
  Shown shown{reading};
  auto* mode = shown.form->findChild<QComboBox*>("reading-mode");
  ASSERT_EQ(mode->count(), 3);
  EXPECT_EQ(mode->currentText(), "x");
  EXPECT_TRUE(shown.reports.empty());
}

}  // namespace form_control_options_test
