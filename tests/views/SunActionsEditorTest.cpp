// The sun-times actions editor on its own: the row texts, the buttons (Add with and without a
// selection, Clone, Remove at the end, Up and Down only within one event), the fields of an action
// (delay clamped with the note naming the event's own delay, a command change keeping the value, an
// unknown command kept until a pick) and what OK hands back.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>

#include "models/SunActionRows.h"
#include "views/WidgetLookup.h"
#include "views/forms/ListForm.h"
#include "views/suntimes/SunActionsEditorDialog.h"

namespace sun_actions_editor_test {

using namespace orbisane;
using orbisane::views::suntimes::SunActionsEditorDialog;
using orbisane::views::suntimes::SunActionsEditorRequest;

namespace {

// Defaults to the on/off command with value 1, so tests about order, names or events need not
// mention either.
KnxAction action(const std::string& id, const std::string& name,
                 const std::string& command = "knx-send-bit-dpt-1", const std::string& value = "1") {
  return KnxAction{}
      .with(&KnxAction::id, id)
      .with(&KnxAction::name, name)
      .with(&KnxAction::systemCommandId, command)
      .with(&KnxAction::value, value);
}

// The request holds the catalogue's address, not a copy, so pass one that outlives the dialog and
// never a temporary. The offsets map an event id to that event's own delay in minutes.
SunActionsEditorRequest request(std::vector<SunActionRow> rows,
                                const SunEventCatalogue& catalogue = solarEventCatalogue(),
                                std::map<std::string, int> offsets = {}) {
  return {"Solar Events", &catalogue, std::move(offsets), std::move(rows), {}, nullptr};
}

// Rows A1, A2 of the sunset and B1 of the sunrise.
std::vector<SunActionRow> threeRows() {
  return {{"sunset", action("a1", "A1")}, {"sunset", action("a2", "A2")}, {"sunrise", action("b1", "B1")}};
}

// Tests read the outcome from dialog->rows(), which follows each edit at once, so they need not
// press OK first.
class SunActionsEditorTest : public ::testing::Test {
 public:
  void open(const SunActionsEditorRequest& r) {
    dialog = std::make_unique<SunActionsEditorDialog>(r);
    dialog->show();
  }
  template <class T = QWidget>
  T* named(const char* name) const {
    return orbisane::testing::childNamed<T>(*dialog, name);
  }
  // Clicking a disabled QToolButton from code does nothing, so pressing one must leave rows and
  // selection unchanged.
  void press(const char* name) { named<QToolButton>(name)->click(); }
  void select(int row) { named<QListWidget>("sun-actions-list")->setCurrentRow(row); }
  QStringList texts() const {
    QStringList all;
    auto* list = named<QListWidget>("sun-actions-list");
    for (int i = 0; i < list->count(); ++i) all << list->item(i)->text();
    return all;
  }
  std::vector<std::string> ids() const {
    std::vector<std::string> all;
    for (const SunActionRow& row : dialog->rows()) all.push_back(row.action.id());
    return all;
  }
  bool enabled(const char* name) const { return named<QToolButton>(name)->isEnabled(); }
  // Mimics a user's pick: setCurrentIndex does not emit activated, so it is emitted by hand
  // afterwards, once the new index is in place. A failed ASSERT leaves only this helper; the
  // calling test runs on with the old choice.
  void pick(const char* name, const QString& text) {
    auto* box = named<QComboBox>(name);
    ASSERT_NE(box->findText(text), -1) << text.toStdString();
    box->setCurrentIndex(box->findText(text));
    box->activated(box->currentIndex());
  }

  std::unique_ptr<SunActionsEditorDialog> dialog;
};

TEST_F(SunActionsEditorTest, AnEmptySectionOffersOnlyAdd) {
  open(request({}));
  EXPECT_EQ(dialog->windowTitle(), "Solar Events - Actions");
  EXPECT_TRUE(named<QLabel>("sun-actions-empty-list")->isVisible());
  EXPECT_EQ(named<QLabel>("sun-actions-empty-list")->text(), "No actions yet.");
  EXPECT_EQ(named<QLabel>("sun-actions-empty")->text(), "Press Add to create the first action.");
  EXPECT_TRUE(named<QLabel>("sun-actions-empty")->isVisible());
  for (const char* name :
       {"sun-actions-clone", "sun-actions-remove", "sun-actions-move-up", "sun-actions-move-down"})
    EXPECT_FALSE(enabled(name)) << name;
  EXPECT_TRUE(enabled("sun-actions-add"));
}

TEST_F(SunActionsEditorTest, RowsShowTheirPlaceNameAndEventLabel) {
  // Covers both fallbacks: the second action has no name, and the third has an event id the
  // catalogue does not know, which is shown as it stands.
  open(request({{"sunset", action("a1", "Porch light")},
                {"sunset", action("a2", "")},
                {"been-there", action("x", "X")}}));
  EXPECT_EQ(texts(), (QStringList{"1-Porch light  \u00B7  Sunset", "2-(no name)  \u00B7  Sunset",
                                  "3-X  \u00B7  been-there"}));
}

TEST_F(SunActionsEditorTest, OperationsOfTheList) {
  struct Case {
    const char* what;
    std::vector<SunActionRow> rows;
    // Matters most when there are no rows, since Add then has only the catalogue to take an event
    // from.
    const SunEventCatalogue* catalogue;
    // Receives the fixture, so a step can select, press and check button states before the common
    // checks run.
    std::function<void(SunActionsEditorTest&)> act;
    std::vector<std::string> events;  // the rows' events after
    QStringList names;                // the rows' names after
    int selected;                     // -1: none
  };
  // Steps that press Clone or Remove without selecting rely on the first row being selected on
  // opening.
  const std::vector<Case> cases = {
      {"Up swaps within the event",
       threeRows(),
       &solarEventCatalogue(),
       [](SunActionsEditorTest& t) {
         // Row 1 is A2, the last sunset row. Down is off although B1 follows, because B1 belongs
         // to the sunrise. Up swaps A2 with A1, and the selection goes with A2 to row 0.
         t.select(1);
         EXPECT_FALSE(t.enabled("sun-actions-move-down"));
         EXPECT_TRUE(t.enabled("sun-actions-move-up"));
         t.press("sun-actions-move-up");
       },
       {"sunset", "sunset", "sunrise"},
       {"A2", "A1", "B1"},
       0},
      {"a row beside another event moves nowhere",
       threeRows(),
       &solarEventCatalogue(),
       [](SunActionsEditorTest& t) {
         // B1 is the only sunrise row: a sunset row lies above it and nothing below, so both
         // directions are off.
         t.select(2);
         EXPECT_FALSE(t.enabled("sun-actions-move-up"));
         EXPECT_FALSE(t.enabled("sun-actions-move-down"));
         t.press("sun-actions-move-up");
       },
       {"sunset", "sunset", "sunrise"},
       {"A1", "A2", "B1"},
       2},
      {"Add with a sunset row selected appends a sunset action at the end",
       threeRows(),
       &solarEventCatalogue(),
       [](SunActionsEditorTest& t) {
         // The new action takes the event of the selected row but goes to the end, at index 3, so
         // the sunset rows no longer lie together. It also becomes the selected row.
         t.select(0);
         t.press("sun-actions-add");
       },
       {"sunset", "sunset", "sunrise", "sunset"},
       {"A1", "A2", "B1", ""},
       3},
      {"Add without a selection takes the catalogue's first event",
       {},
       &christianEventCatalogue(),
       [](SunActionsEditorTest& t) { t.press("sun-actions-add"); },
       {"holy-mother-of-god"},
       {""},
       0},
      {"Clone goes right after its source with the copy name",
       threeRows(),
       &solarEventCatalogue(),
       [](SunActionsEditorTest& t) {
         // The copy goes in at index 1, which pushes A2 to 2 and B1 to 3, and the selection moves
         // from the source to the copy.
         t.select(0);
         t.press("sun-actions-clone");
       },
       {"sunset", "sunset", "sunset", "sunrise"},
       {"A1", "A1 (copy)", "A2", "B1"},
       1},
      {"a clone of an unnamed action stays unnamed",
       {{"dusk", action("d", "")}},
       &solarEventCatalogue(),
       [](SunActionsEditorTest& t) { t.press("sun-actions-clone"); },
       {"dusk", "dusk"},
       {"", ""},
       1},
      {"Remove at the end selects the new last row",
       threeRows(),
       &solarEventCatalogue(),
       [](SunActionsEditorTest& t) {
         // After row 2 goes, only rows 0 and 1 are left, so the selection has to step back to 1 to
         // stay within the list.
         t.select(2);
         t.press("sun-actions-remove");
       },
       {"sunset", "sunset"},
       {"A1", "A2"},
       1},
      {"Remove of the only row leaves none selected",
       {{"dusk", action("d", "D")}},
       &solarEventCatalogue(),
       [](SunActionsEditorTest& t) { t.press("sun-actions-remove"); },
       {},
       {},
       -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets a dialog of its own, so nothing carries over from the one before.
    open(request(c.rows, *c.catalogue));
    c.act(*this);
    std::vector<std::string> events;
    QStringList names;
    for (const SunActionRow& row : dialog->rows()) {
      events.push_back(row.eventId);
      names << QString::fromStdString(row.action.name());
    }
    EXPECT_EQ(events, c.events);
    EXPECT_EQ(names, c.names);
    // An empty selection becomes -1 so that it can be compared with the plain number in the table.
    const std::optional<std::size_t> selected = dialog->list().selected();
    EXPECT_EQ(selected ? static_cast<int>(*selected) : -1, c.selected);
  }
}

TEST_F(SunActionsEditorTest, NewAndClonedActionsGetIdsOfTheirOwn) {
  open(request(threeRows()));
  // Copies a1, the row selected on opening, and selects the copy. Add then appends, which gives
  // a1, the copy, a2, b1 and the new action.
  press("sun-actions-clone");
  press("sun-actions-add");
  const std::vector<std::string> all = ids();
  // Stops the test if a row is missing, as the fixed indexes below would read past the end. Index
  // 1 is the copy and index 4 the added action.
  ASSERT_EQ(all.size(), 5u);
  EXPECT_EQ(all[0], "a1");
  EXPECT_NE(all[1], "a1");
  EXPECT_NE(all[4], all[1]);
  const KnxAction& added = dialog->rows()[4].action;
  EXPECT_EQ(added.systemCommandId(), "knx-send-bit-dpt-1");
  EXPECT_EQ(added.value(), "1");
  EXPECT_EQ(added.groupAddress(), "");
  EXPECT_EQ(added.offset(), 0);
}

TEST_F(SunActionsEditorTest, TheDelayIsClampedAndItsNoteNamesTheEventsOwnDelay) {
  // The sunset has a delay of 15 and the sunrise 0, to cover the note both with and without the
  // event's own delay.
  open(request(threeRows(), solarEventCatalogue(), {{"sunset", 15}, {"sunrise", 0}}));
  EXPECT_EQ(named<QLabel>("sun-action-delay-note")->text(),
            "Minutes after (+) or before (-) the sun event, added to the event's own delay of 15 min.");
  struct Case {
    QString typed;
    int stored;
  };
  // The order of the cases counts, as each starts from the delay the last one stored. -800 is
  // limited to -720; "12a" and the empty text are not numbers and leave -720 in place rather than
  // storing 0; " 30 " is read without its spaces; +800 is limited to 720.
  for (const Case& c :
       std::vector<Case>{{"-800", -720}, {"12a", -720}, {"", -720}, {" 30 ", 30}, {"+800", 720}}) {
    named<QLineEdit>("sun-action-offset")->setText(c.typed);
    EXPECT_EQ(dialog->rows()[0].action.offset(), c.stored) << c.typed.toStdString();
    // Limiting changes the stored delay only. The field keeps the text as typed, so it is not
    // rewritten under the user's cursor.
    EXPECT_EQ(named<QLineEdit>("sun-action-offset")->text(), c.typed);
  }
  // Row 2 belongs to the sunrise, whose own delay is 0, so the note drops its second part.
  select(2);
  EXPECT_EQ(named<QLabel>("sun-action-delay-note")->text(), "Minutes after (+) or before (-) the sun event.");
  // Coming back loads the stored delay, not what was typed.
  select(0);
  EXPECT_EQ(named<QLineEdit>("sun-action-offset")->text(), "720");
}

TEST_F(SunActionsEditorTest, ACommandChangeKeepsTheValue) {
  open(request({{"sunset", action("a", "A", "knx-send-byte-unsigned-dpt-5", "200")}}));
  // The command decides which value field is visible: the number field here, and the on/off
  // drop-down after the switch below.
  EXPECT_TRUE(named<QLineEdit>("sun-action-value-number")->isVisible());
  EXPECT_EQ(named<QLineEdit>("sun-action-value-number")->text(), "200");
  pick("sun-action-command", "DPT 1 - Bit (On/Off)");
  EXPECT_EQ(dialog->rows()[0].action.systemCommandId(), "knx-send-bit-dpt-1");
  // The stored 200 survives even though the drop-down can only show it as ON (1). Showing a value
  // must not write it back.
  EXPECT_EQ(dialog->rows()[0].action.value(), "200");
  EXPECT_TRUE(named<QComboBox>("sun-action-value-bit")->isVisible());
  EXPECT_EQ(named<QComboBox>("sun-action-value-bit")->currentText(), "ON (1)");
  // Only this pick replaces the 200, with "0", and the text field then starts from that "0".
  pick("sun-action-value-bit", "OFF (0)");
  pick("sun-action-command", "DPT 16 - String");
  EXPECT_EQ(named<QLineEdit>("sun-action-value-text")->text(), "0");
  named<QLineEdit>("sun-action-value-text")->setText("Good night");
  EXPECT_EQ(dialog->rows()[0].action.value(), "Good night");
  EXPECT_EQ(dialog->rows()[0].action.id(), "a");
}

TEST_F(SunActionsEditorTest, TheOnOffDropDownShowsTheValueTypedUnderAnotherCommand) {
  struct Case {
    const char* typed;
    const char* shown;
  };
  // One value other than 0 and 1, and 0 itself: 5 has to show as ON and 0 as OFF.
  for (const Case& c : {Case{"5", "ON (1)"}, Case{"0", "OFF (0)"}}) {
    SCOPED_TRACE(c.typed);
    // Starts from the opposite state, value 0 for the typed 5 and value 1 for the typed 0, so a
    // drop-down still showing its first state would fail. The std::string makes this a comparison
    // of text, not of pointers.
    open(request({{"sunset", action("a", "A", "knx-send-bit-dpt-1", c.typed == std::string("0") ? "1" : "0")}}));
    pick("sun-action-command", "DPT 5 - Byte (Unsigned)");
    named<QLineEdit>("sun-action-value-number")->setText(c.typed);
    pick("sun-action-command", "DPT 1 - Bit (On/Off)");
    // The value must still be the typed text: 5 stays 5 and is not reduced to 1 by showing as ON.
    EXPECT_EQ(dialog->rows()[0].action.value(), c.typed);
    EXPECT_EQ(named<QComboBox>("sun-action-value-bit")->currentText(), c.shown);
  }
}

TEST_F(SunActionsEditorTest, AnUnknownCommandIsKeptUntilAPick) {
  const std::vector<SunActionRow> rows = {{"sunset", action("a", "A", "knx-send-colour", "0")}};
  open(request(rows));
  auto* command = named<QComboBox>("sun-action-command");
  EXPECT_EQ(command->currentText(), "knx-send-colour");
  EXPECT_EQ(command->count(), 14);
  // With this unknown command the value is edited in the on/off drop-down, which shows the stored
  // 0 as OFF.
  EXPECT_TRUE(named<QComboBox>("sun-action-value-bit")->isVisible());
  EXPECT_EQ(named<QComboBox>("sun-action-value-bit")->currentText(), "OFF (0)");
  // Runs queued events first, so that a delayed write while loading would also show up. The
  // comparison then covers the whole row, not just the command.
  QCoreApplication::processEvents();
  EXPECT_EQ(dialog->rows(), rows);
  pick("sun-action-command", "DPT 9 - 2-Byte Float");
  EXPECT_EQ(dialog->rows()[0].action.systemCommandId(), "knx-send-float-2-byte-dpt-9");
}

TEST_F(SunActionsEditorTest, TheSunEventOfARowCanBeChangedAndAnUnknownOneIsItsOwnEntry) {
  open(request({{"been-there", action("a", "A")}}));
  auto* event = named<QComboBox>("sun-action-event-id");
  // The six entries include the unknown "been-there", which leaves five from the solar catalogue.
  EXPECT_EQ(event->count(), 6);
  EXPECT_EQ(event->currentText(), "been-there");
  // Picking an event changes the row's event id, and the row text must change from the raw id to
  // the event's label.
  pick("sun-action-event-id", "Dusk");
  EXPECT_EQ(dialog->rows()[0].eventId, "dusk");
  EXPECT_EQ(texts(), QStringList{"1-A  \u00B7  Dusk"});
}

TEST_F(SunActionsEditorTest, TheNameIsWrittenAsTypedAndTheRowFollows) {
  open(request(threeRows()));
  named<QLineEdit>("sun-action-name")->setText("Porch light ");
  // The trailing space is kept, as trimming during typing would swallow the space between two
  // words.
  EXPECT_EQ(dialog->rows()[0].action.name(), "Porch light ");
  // Three spaces stand before the dot: one from the name as typed and two from the separator.
  EXPECT_EQ(texts()[0], "1-Porch light   \u00B7  Sunset");
  named<QLineEdit>("sun-action-group-address")->setText("1/2/3");
  EXPECT_EQ(dialog->rows()[0].action.groupAddress(), "1/2/3");
}

TEST_F(SunActionsEditorTest, OkAndCancel) {
  open(request(threeRows()));
  named<QPushButton>("sun-actions-ok")->click();
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  // OK has already finished the first dialog and set its result, so Cancel is tried on a new one.
  open(request(threeRows()));
  named<QPushButton>("sun-actions-cancel")->click();
  EXPECT_EQ(dialog->result(), QDialog::Rejected);
}

}  // namespace

}  // namespace sun_actions_editor_test
