// The stored values editor of the value store: a new value's form, the row texts, Remove selecting
// the first value left, the switches with the startup order shown only while both startup switches
// are on, and stored texts outside the choices kept until picked.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "models/StoredValue.h"
#include "support/TempHome.h"
#include "views/ListDialogProbe.h"
#include "views/WidgetLookup.h"
#include "views/controls/ToggleSwitch.h"
#include "views/forms/ListForm.h"
#include "views/utility/StoredValuesDialog.h"

namespace stored_values_dialog_test {

using namespace orbisane;
using orbisane::testing::childNamed;
using orbisane::testing::typeOver;
using orbisane::views::utility::ConfigureListRequest;
using orbisane::views::utility::StoredValuesDialog;
using V = StoredValue;

namespace {

// Sets the id and name only; the other fields keep the defaults of V, so a test spells out just
// what it depends on.
V value(const char* id, const char* name) { return V{}.with(&V::id, id).with(&V::name, name); }

// The lookups used in the tests (named, field, line, box, rows, shown) and settle come from
// ListDialogProbe, which reaches the dialog through probedDialog.
class StoredValuesTest : public ::testing::Test, public orbisane::testing::ListDialogProbe {
 public:
  StoredValuesTest() : ListDialogProbe("stored-values", "stored-value-") {}
  // May be called several times in one test, each time with a new dialog. Clearing the reports
  // first means that whatever is in reported afterwards came in since this call began.
  void open(std::vector<V> values) {
    reported.clear();
    ConfigureListRequest<V> request;
    request.items = std::move(values);
    request.knxGroupAddresses = {KnxGroupAddress("1/1/1", "Scene", "17.001")};
    request.onChanged = [this](const std::vector<V>& next) { reported.push_back(next); };
    dialog = std::make_unique<StoredValuesDialog>(request);
    dialog->show();
    settle();
  }
  views::ToggleSwitch* toggle(const std::string& name) { return named<views::ToggleSwitch>(field(name)); }
  // Reads from the newest report. At least one must have arrived, since back() on an empty vector
  // is undefined; a wrong index throws through at().
  const V& last(std::size_t index = 0) { return reported.back().at(index); }

  QWidget* probedDialog() override { return dialog.get(); }

  // Declared before the dialog, so it is set up before any dialog is built and destroyed after the
  // last one.
  orbisane::testing::TempHome home;
  std::unique_ptr<StoredValuesDialog> dialog;
  // One entry for each onChanged call, oldest first, and each entry is the whole list rather than
  // a difference.
  std::vector<std::vector<V>> reported;
};

TEST_F(StoredValuesTest, ANewValueShowsTheDefaults) {
  open({});
  EXPECT_EQ(dialog->size(), QSize(860, 640));
  EXPECT_EQ(dialog->windowTitle(), "Value Store");
  EXPECT_EQ(named<QLabel>("stored-values-subtitle")->text(),
            "Persist and republish KNX values so they survive gateway restarts.");
  EXPECT_EQ(named<QLabel>("stored-values-heading")->text(), "STORED VALUES (0)");
  QTest::mouseClick(named<QPushButton>("stored-values-add-first"), Qt::LeftButton);
  // Adding must report exactly once. ASSERT stops the test here if nothing came, because last()
  // would then read an empty vector.
  ASSERT_EQ(reported.size(), 1U);
  // Searching back from position 0 can match only at the start, so this checks the prefix and
  // leaves the generated rest of the id open.
  EXPECT_EQ(last().id().rfind("stored-value-", 0), 0U);
  EXPECT_EQ(rows(), QStringList({"1 - Stored value"}));
  EXPECT_EQ(line("name")->text(), "Stored value");
  EXPECT_EQ(line("group-address")->placeholderText(), "1/1/1");
  EXPECT_EQ(box("data-type")->currentText(), "DPT 1.001 - Switch / boolean");
  EXPECT_EQ(box("data-type")->count(), 11);
  struct Switch {
    const char* name;
    const char* text;
    bool on;
  };
  const Switch switches[] = {{"persistent", "Keep value after gateway restart", true},
                             {"readable-from-bus", "Answer bus read requests", true},
                             {"read-at-startup", "Read from bus at startup", false},
                             {"write-at-startup", "Publish value at startup", false},
                             {"include-in-scheduled-publish", "Include in scheduled publish", true}};
  for (const Switch& s : switches) {
    SCOPED_TRACE(s.name);
    EXPECT_EQ(toggle(s.name)->isChecked(), s.on);
    // The caption is found as the first QLabel under the switch's parent, so a label placed ahead
    // of it in the same parent would be read instead.
    EXPECT_EQ(toggle(s.name)->parentWidget()->findChild<QLabel*>()->text(), s.text);
  }
  EXPECT_FALSE(shown("startup-write-order"));
}

TEST_F(StoredValuesTest, TheRowsReadPositionAndNameOrValueAndPosition) {
  open({value("v1", "Scene"), value("v2", ""), value("v3", "Mode")});
  // An empty name is replaced by "Value" and the position counted from 1: v2 is second, hence "2 -
  // Value 2".
  EXPECT_EQ(rows(), QStringList({"1 - Scene", "2 - Value 2", "3 - Mode"}));
  // No row is selected first, so this relies on the dialog opening with the first value selected.
  // The replacement text is for the row only; the stored name stays empty.
  typeOver(*dialog, field("name"), "");
  EXPECT_EQ(rows().at(0), "1 - Value 1");
  EXPECT_EQ(last().name(), "");
}

TEST_F(StoredValuesTest, RemoveSelectsTheFirstValueLeft) {
  struct Case {
    int selected;
    std::vector<std::string> left;
  };
  // Removing index 1 leaves v1 and v3 and must select v1, not the neighbour v3. Removing index 0
  // selects v2, which is then the first.
  const Case cases[] = {{1, {"v1", "v3"}}, {2, {"v1", "v2"}}, {0, {"v2", "v3"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.selected);
    open({value("v1", "A"), value("v2", "B"), value("v3", "C")});
    dialog->list().select(c.selected);
    named<QToolButton>("stored-values-remove")->click();
    std::vector<std::string> ids;
    // The ids come from the report and the selection from the dialog, so the two are checked
    // apart.
    for (const V& v : reported.back()) ids.push_back(v.id());
    EXPECT_EQ(ids, c.left);
    EXPECT_EQ(dialog->selectedId(), c.left.front());
  }
  open({value("v1", "A")});
  named<QToolButton>("stored-values-remove")->click();
  // Removing the last value still sends a report, with an empty list.
  EXPECT_TRUE(reported.back().empty());
  EXPECT_EQ(dialog->selectedId(), std::nullopt);
  EXPECT_TRUE(named<QPushButton>("stored-values-add-first")->isVisible());
}

TEST_F(StoredValuesTest, TheStartupOrderShowsOnlyWhileReadAndPublishedAtStartup) {
  // The order is stored while both switches are off, so the later check on the drop-down shows
  // that a hidden order is loaded and kept.
  open({value("v1", "A").with(&V::startupWriteOrder, "before-read")});
  toggle("read-at-startup")->click();
  EXPECT_FALSE(shown("startup-write-order"));
  toggle("write-at-startup")->click();
  ASSERT_TRUE(shown("startup-write-order"));
  EXPECT_EQ(box("startup-write-order")->currentText(), "Publish before startup read");
  // Setting the index from code does not emit activated, so the dialog has to report on the index
  // change itself.
  box("startup-write-order")
      ->setCurrentIndex(box("startup-write-order")->findText("Publish after startup read"));
  EXPECT_EQ(last().startupWriteOrder(), "after-read");
  // Switching one of the two off hides the order but must neither clear it nor touch the other
  // switch.
  toggle("read-at-startup")->click();
  EXPECT_FALSE(shown("startup-write-order"));
  EXPECT_EQ(last().startupWriteOrder(), "after-read");
  EXPECT_FALSE(last().readAtStartup());
  EXPECT_TRUE(last().writeAtStartup());
}

TEST_F(StoredValuesTest, StoredTextsOutsideTheChoicesAreShownAndKeptUntilPicked) {
  open({value("v1", "A")
            .with(&V::dataType, "20.102")
            .with(&V::startupWriteOrder, "never")
            .with(&V::readAtStartup, true)
            .with(&V::writeAtStartup, true)});
  EXPECT_EQ(box("data-type")->currentText(), "20.102");
  EXPECT_EQ(box("startup-write-order")->currentText(), "never");
  // Lets pending events run before the check, so a report sent late while loading would be caught
  // too.
  settle();
  EXPECT_TRUE(reported.empty());
  // The drop-down text is turned into the bare number for storage. A pick in one field must leave
  // the unknown text of the other as it was.
  box("data-type")->setCurrentIndex(box("data-type")->findText("DPT 16.001 - Text"));
  EXPECT_EQ(last().dataType(), "16.001");
  EXPECT_EQ(last().startupWriteOrder(), "never");
}

}  // namespace

}  // namespace stored_values_dialog_test
