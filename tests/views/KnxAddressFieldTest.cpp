/*
 * Drives the KNX address field through a small form and checks what the user sees against what the
 * form reports for storing. Addresses come from a scope object in the window, which hands one
 * shared list to the fields that follow it; the field filters it into a suggestion list and opens
 * the group address browser from its button. The browser is modal, so its steps are registered
 * before the click that opens it, and the chosen address is back in the field when that click
 * returns. The browser and the suggestion model are also tested alone, for markup in imported
 * texts, searching and layout cost.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>
#include <vector>

#include "models/KnxGroupNames.h"
#include "models/TableRecord.h"
#include "models/TableRecordDefinitions.h"
#include "support/ShownToolTip.h"
#include "views/ProjectManagerTestSupport.h"
#include "views/RowGeometryCounter.h"
#include "views/controls/KnxAddressField.h"
#include "views/controls/KnxAddressSuggestionModel.h"
#include "views/controls/KnxGroupAddressPickerDialog.h"
#include "views/controls/ProjectKnxAddressesScope.h"
#include "views/forms/Controls.h"
#include "views/forms/FormBuilder.h"

namespace knx_address_field_test {

using namespace orbisane;
using namespace orbisane::forms;
using orbisane::testing::onNextDialog;
using orbisane::views::KnxAddressField;
using orbisane::views::KnxAddressSuggestionModel;
using orbisane::views::KnxGroupAddressPickerDialog;

namespace {

// The smallest record that can carry an address field: one string, listed in fields() so that a
// form row can be bound to it.
struct Lamp : TableRecord<Lamp> {
  std::string groupAddress;
  static const auto& fields() {
    // Built once and then shared, which is why fields() can return a reference.
    static const auto table = std::tuple{field("groupAddress", &Lamp::groupAddress)};
    return table;
  }
};

// Five entries chosen for their edge cases: a type of "Unknown" that must not be shown, a
// description on only one entry, "LIGHT" in capitals, and 11/1/5, which contains "1/1/" from its
// second digit on. The tests also rely on this order.
const std::vector<KnxGroupAddress>& imported() {
  static const std::vector<KnxGroupAddress> list = {
      {"1/1/1", "Hall light", "1.001"},    {"1/1/2", "Kitchen light", "Unknown"},
      {"1/2/3", "Kitchen blind", "5.001"}, {"2/0/7", "Outside temperature", "9.001", "North wall"},
      {"11/1/5", "Garage LIGHT", "1.001"},
  };
  return list;
}

// A pane that hands the imported addresses down, with a lamp form in it.
struct Pane {
  QWidget window;
  views::ProjectKnxAddressesScope* scope;
  std::vector<std::string> reports;
  FormView* form;

  explicit Pane(std::vector<KnxGroupAddress> addresses, const std::string& stored = "") {
    // The scope is in the window before the form is built, so the addresses are available when the
    // field is created.
    scope = new views::ProjectKnxAddressesScope(&window, std::move(addresses));
    auto* layout = new QVBoxLayout(&window);
    form = new FormView(FormLayout{}, {}, &window);
    layout->addWidget(form);
    // Static, so the table outlives the constructor and can still be used by the form; one table
    // serves every Pane.
    static const FormTable<Lamp> table = {
        row(&Lamp::groupAddress, "Group Address", knxAddressField(), "").hint("e.g., 1/1/1")};
    Lamp lamp;
    lamp.groupAddress = stored;
    // The form hands over the whole next record at each change. Only its address is kept, so the
    // length of reports tells how often a change was reported. The callback captures this object,
    // so a Pane must not be moved.
    showForm(*form, FormKey{"lamp"}, table, lamp,
             [this](const Lamp& next, SaveRule) { reports.push_back(next.groupAddress); });
    window.resize(400, 200);
    window.show();
    // The suggestions depend on focus, and focus needs a window that is both exposed and active.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
  }
  QLineEdit* edit() { return window.findChild<QLineEdit*>("lamp-group-address"); }
  KnxAddressField* field() { return window.findChild<KnxAddressField*>(); }
  // Returns the listed addresses from top to bottom, or nothing while the list is hidden, even if
  // its model has rows. The address is what remains of a row's key after the prefix:
  // "knx-address-suggestion-1/1/2" gives "1/1/2".
  QStringList suggestions() {
    QStringList names;
    if (!field()->suggestionList()->isVisible()) return names;
    const QAbstractItemModel* rows = field()->suggestionView()->model();
    for (int row = 0; row < rows->rowCount(); ++row) {
      const QString key = rows->index(row, 0).data(KnxAddressSuggestionModel::KeyRole).toString();
      names << key.mid(QString("knx-address-suggestion-").size());
    }
    return names;
  }
  // The row of the suggestion list whose key is the given one.
  QModelIndex suggestion(const QString& key) {
    const QAbstractItemModel* rows = field()->suggestionView()->model();
    // Starts at the first row and stops at the first exact match. An unknown key gives an invalid
    // index, which callers can test with isValid().
    const QModelIndexList found =
        rows->match(rows->index(0, 0), KnxAddressSuggestionModel::KeyRole, key, 1, Qt::MatchExactly);
    return found.isEmpty() ? QModelIndex() : found.first();
  }
  void click(const QModelIndex& row) {
    QListView* view = field()->suggestionView();
    // The row has to be inside the viewport before its rectangle is a point that can be clicked.
    view->scrollTo(row);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(row).center());
  }
};

}  // namespace

TEST(KnxAddressField, SuggestsImportedAddressesInListOrderWhileFocused) {
  Pane pane(imported());
  QLineEdit* edit = pane.edit();
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->placeholderText(), "e.g., 1/1/1");
  // Activating the window may already have given its text field the focus, so it is taken away
  // before checking that the list stays closed.
  edit->clearFocus();
  EXPECT_TRUE(pane.suggestions().isEmpty()) << "only while focused";
  edit->setFocus();
  ASSERT_TRUE(edit->hasFocus());
  EXPECT_EQ(pane.suggestions(), (QStringList{"1/1/1", "1/1/2", "1/2/3", "2/0/7", "11/1/5"}));
  // Matches names in any letter case: "Hall light", "Kitchen light" and "Garage LIGHT", but not
  // "Kitchen blind".
  QTest::keyClicks(edit, "LIGHT");
  EXPECT_EQ(pane.suggestions(), (QStringList{"1/1/1", "1/1/2", "11/1/5"}));
  edit->clear();
  QTest::keyClicks(edit, "1/1/");
  // 11/1/5 belongs here, because the typed text may occur anywhere in the address and not only at
  // its start.
  EXPECT_EQ(pane.suggestions(), (QStringList{"1/1/1", "1/1/2", "11/1/5"}));
  // The text is now "1/1/9", which no imported address contains. The list closes, yet the address
  // is accepted and stored.
  QTest::keyClicks(edit, "9");
  EXPECT_TRUE(pane.suggestions().isEmpty());
  ASSERT_FALSE(pane.reports.empty());
  EXPECT_EQ(pane.reports.back(), "1/1/9") << "a typed address is stored as typed";

  edit->clear();
  QTest::keyClicks(edit, "kitchen");
  const QModelIndex row = pane.suggestion("knx-address-suggestion-1/1/2");
  ASSERT_TRUE(row.isValid());
  // This entry's type is "Unknown", so the row ends after the name, while the next one, with a
  // known type, shows it as a third part.
  EXPECT_EQ(row.data().toString(), "1/1/2 - Kitchen light");
  EXPECT_EQ(pane.suggestion("knx-address-suggestion-1/2/3").data().toString(),
            "1/2/3 - Kitchen blind - 5.001");
  // Typing has already reported several times, so the click is measured from here: it may add one
  // report, not one for the text and another for the choice.
  const std::size_t before = pane.reports.size();
  pane.click(row);
  EXPECT_EQ(edit->text(), "1/1/2");
  ASSERT_EQ(pane.reports.size(), before + 1) << "reported once";
  EXPECT_EQ(pane.reports.back(), "1/1/2");
  EXPECT_FALSE(pane.field()->suggestionList()->isVisible());
  // Clicking in the list must not take the focus from the field.
  EXPECT_TRUE(edit->hasFocus());
}

// A row's tooltip shows an imported name that looks like markup as it was imported, like the row.
TEST(KnxAddressField, ARowsTooltipShowsMarkupInANameAsImported) {
  // The model is tested without a field or view; it takes a shared pointer to a constant list, and
  // setting an empty text makes it list everything.
  KnxAddressSuggestionModel model;
  model.setAddresses(std::make_shared<const std::vector<KnxGroupAddress>>(
      std::vector<KnxGroupAddress>{{"1/1/1", "<b>Hall</b> <i>light</i>", "1.001"}}));
  model.setText("");
  ASSERT_EQ(model.rowCount(), 1);
  const QString row = model.index(0).data(Qt::DisplayRole).toString();
  EXPECT_EQ(row, "1/1/1 - <b>Hall</b> <i>light</i> - 1.001");
  // What the tooltip shows: Qt renders a text that might be markup as rich text.
  const QString tip = model.index(0).data(Qt::ToolTipRole).toString();
  // Imitates what Qt does with a tooltip: a text that looks like markup is rendered and anything
  // else is shown as it is. The check therefore holds whether the model escapes the name or finds
  // another way, as long as the tags stay readable.
  const QString shown = Qt::mightBeRichText(tip) ? QTextDocumentFragment::fromHtml(tip).toPlainText() : tip;
  EXPECT_EQ(shown.toStdString(), row.toStdString());
}

TEST(KnxAddressField, ALongListIsAtMost220PixelsTall) {
  std::vector<KnxGroupAddress> many;
  // Forty rows are more than fit into 220 pixels, so the limit is what decides the height.
  for (int i = 0; i < 40; ++i)
    many.push_back({"3/0/" + std::to_string(i), "Zone " + std::to_string(i), "1.001"});
  Pane pane(many);
  pane.edit()->setFocus();
  QFrame* list = pane.field()->suggestionList();
  ASSERT_TRUE(list->isVisible());
  EXPECT_EQ(list->height(), 220);
  EXPECT_LE(list->width(), 320);
  // Only "Zone 7" matches; "Zone 17" does not contain "zone 7". The list shrinks to a single row.
  QTest::keyClicks(pane.edit(), "zone 7");
  EXPECT_LT(list->height(), 220) << "only as tall as its rows";
}

TEST(KnxAddressField, WithoutImportedAddressesItIsAPlainTextField) {
  Pane pane({});
  // browseButton() gives null as long as there is nothing to browse, although the button itself
  // exists as a hidden widget, which the next line finds by name.
  EXPECT_EQ(pane.field()->browseButton(), nullptr);
  EXPECT_FALSE(pane.window.findChild<QToolButton*>("knx-address-browse")->isVisible());
  pane.edit()->setFocus();
  QTest::keyClicks(pane.edit(), "1/2/3");
  // Typing is stored as in any text field, and no empty list opens under it.
  EXPECT_TRUE(pane.suggestions().isEmpty());
  EXPECT_EQ(pane.reports.back(), "1/2/3");

  // Addresses imported later reach the field through its scope.
  pane.scope->setAddresses(imported());
  // The same field gets its button when the scope receives addresses; the form is not rebuilt.
  ASSERT_NE(pane.field()->browseButton(), nullptr);
  EXPECT_TRUE(pane.field()->browseButton()->isVisible());
  EXPECT_EQ(pane.field()->browseButton()->toolTip(), "Browse group addresses");
}

TEST(KnxAddressField, TheBrowserSetsTheChosenAddressWithSetOrADoubleClick) {
  // These names are global and the browser opened from the field reads them. They are cleared at
  // the end of the test so that later tests do not see them.
  KnxGroupNames::names = {{"1", "Lighting"}, {"1/2", "Blinds"}};
  Pane pane(imported(), "1/2/3");
  QToolButton* browse = pane.field()->browseButton();
  ASSERT_NE(browse, nullptr);

  // Set: the field's address opens selected, then another one is chosen.
  onNextDialog("knx-picker-dialog", [](QDialog& dialog) {
    // The dialog is known by its object name, which is why the cast to its own class is made
    // without a check.
    auto& picker = static_cast<KnxGroupAddressPickerDialog&>(dialog);
    ASSERT_TRUE(picker.selected());
    EXPECT_EQ(picker.selected()->address(), "1/2/3");
    // For 1/2/3 the browser opens main group 1 and middle group 1/2, the path to the selected
    // address, and leaves the other groups closed.
    EXPECT_EQ(picker.expanded(), (std::set<std::string>{"1", "1/2"}));
    QStringList details;
    // The labels alternate between caption and value, so the list fixes their order as well as
    // their texts.
    for (QLabel* label : dialog.findChild<QWidget*>("knx-picker-details")->findChildren<QLabel*>())
      details << label->text();
    EXPECT_EQ(details, (QStringList{"Address", "1/2/3", "Name", "Kitchen blind", "Datapoint type", "5.001"}));
    QWidget* group = dialog.findChild<QWidget*>("knx-picker-group-1/1");
    ASSERT_NE(group, nullptr);
    // A closed group has no widgets for its addresses, so the row can be looked up only after the
    // click on the group below.
    EXPECT_EQ(dialog.findChild<QWidget*>("knx-picker-ga-1/1/2"), nullptr) << "its middle group is closed";
    QTest::mouseClick(group, Qt::LeftButton);
    QWidget* address = dialog.findChild<QWidget*>("knx-picker-ga-1/1/2");
    ASSERT_NE(address, nullptr);
    QTest::mouseClick(address, Qt::LeftButton);
    EXPECT_EQ(picker.selected()->address(), "1/1/2");
    details.clear();
    for (QLabel* label : dialog.findChild<QWidget*>("knx-picker-details")->findChildren<QLabel*>())
      details << label->text();
    // The type line is left out together with its caption when the type is "Unknown".
    EXPECT_EQ(details, (QStringList{"Address", "1/1/2", "Name", "Kitchen light"})) << "no Unknown type line";
    QTest::mouseClick(dialog.findChild<QPushButton*>("knx-picker-set"), Qt::LeftButton);
  });
  // The click returns only after the steps above have closed the dialog, so the result can be
  // checked right away.
  QTest::mouseClick(browse, Qt::LeftButton);
  EXPECT_EQ(pane.edit()->text(), "1/1/2");
  // Opening the browser and selecting rows in it report nothing; only the final choice does.
  EXPECT_EQ(pane.reports, std::vector<std::string>{"1/1/2"});

  // A double click returns at once; searching finds a datapoint type.
  onNextDialog("knx-picker-dialog", [](QDialog& dialog) {
    auto* search = dialog.findChild<QLineEdit*>("knx-picker-search");
    // The browser's search also covers the datapoint type, so "9.001" leaves 2/0/7 and removes
    // 1/1/1.
    QTest::keyClicks(search, "9.001");
    QWidget* address = dialog.findChild<QWidget*>("knx-picker-ga-2/0/7");
    ASSERT_NE(address, nullptr);
    EXPECT_EQ(dialog.findChild<QWidget*>("knx-picker-ga-1/1/1"), nullptr);
    // Does the work of selecting and pressing Set in one go, and closes the dialog.
    QTest::mouseDClick(address, Qt::LeftButton);
  });
  QTest::mouseClick(browse, Qt::LeftButton);
  EXPECT_EQ(pane.edit()->text(), "2/0/7");
  EXPECT_EQ(pane.reports, (std::vector<std::string>{"1/1/2", "2/0/7"}));

  // Closing the browser otherwise leaves the field as it was.
  onNextDialog("knx-picker-dialog", [](QDialog& dialog) { dialog.reject(); });
  QTest::mouseClick(browse, Qt::LeftButton);
  EXPECT_EQ(pane.edit()->text(), "2/0/7");
  // Two reports, as before: cancelling neither changes the text nor repeats the old value.
  EXPECT_EQ(pane.reports.size(), 2u);
  KnxGroupNames::names.clear();
}

TEST(KnxGroupAddressPickerDialog, SearchingOpensGroupsThatCannotBeClosedAndClearingRestoresThem) {
  // An empty address selects nothing, so the details pane shows its hint. The import has main
  // groups 1, 2 and 11, and none of them is opened.
  KnxGroupAddressPickerDialog dialog(imported(), "", {{"1", "Lighting"}});
  EXPECT_FALSE(dialog.selected());
  auto* details = dialog.findChild<QWidget*>("knx-picker-details");
  EXPECT_EQ(details->findChild<QLabel*>()->text(), "Select a group address.");
  QWidget* main = dialog.findChild<QWidget*>("knx-picker-group-1");
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->toolTip(), "1 Lighting");
  EXPECT_EQ(dialog.findChild<QWidget*>("knx-picker-group-1/1"), nullptr) << "two main groups: all closed";

  auto* search = dialog.findChild<QLineEdit*>("knx-picker-search");
  QTest::keyClicks(search, "kitchen");
  ASSERT_NE(dialog.findChild<QWidget*>("knx-picker-ga-1/1/2"), nullptr);
  // During a search the groups with matches are open whatever the user had opened. A click on one
  // must neither close it nor be remembered, so the expanded set is still empty below.
  QTest::mouseClick(dialog.findChild<QWidget*>("knx-picker-group-1"), Qt::LeftButton);
  EXPECT_NE(dialog.findChild<QWidget*>("knx-picker-ga-1/1/2"), nullptr)
      << "a tap closes nothing while searching";
  EXPECT_TRUE(dialog.expanded().empty());
  // Adds to the text already there, giving "kitchenzzz", which matches nothing.
  QTest::keyClicks(search, "zzz");
  QStringList visible;
  for (QLabel* label : dialog.findChildren<QLabel*>()) {
    // The dialog is never shown in this test, so isVisible() would be false for every label.
    // isVisibleTo() tells whether a label would be visible if the dialog were.
    if (label->isVisibleTo(&dialog)) visible << label->text();
  }
  EXPECT_TRUE(visible.contains("No group address matches."));
  // Clearing the search returns to the user's own set of open groups, which is empty, so the row
  // of 1/1 disappears again.
  search->clear();
  EXPECT_EQ(dialog.findChild<QWidget*>("knx-picker-group-1/1"), nullptr) << "back to the expanded set";
  // Still zero: nothing in the search accepted the dialog.
  EXPECT_FALSE(dialog.result());
}

// The browser shows imported names, descriptions and group names that look like markup as they were
// imported: in the details pane and in a row's tooltip.
// A large import searched: the rows that match are laid out together, not the whole tree again for
// every row shown, which grew with the square of the rows and held the browser for seconds at a
// keystroke over a few thousand addresses.
TEST(KnxGroupAddressPickerDialog, SearchLaysOutTheRowsTogether) {
  // Enough rows to tell the two kinds of growth apart: placing all rows again for each row would
  // come to 300 * 300 = 90,000 placements for one keystroke.
  constexpr int kAddresses = 300;
  std::vector<KnxGroupAddress> addresses;
  for (int i = 0; i < kAddresses; ++i)
    addresses.push_back({"1/1/" + std::to_string(i), "Light " + std::to_string(i), "1.001"});
  KnxGroupAddressPickerDialog dialog(addresses, "", {});
  // Shown for real, because the layout cost being measured arises with visible rows.
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  // The prefix covers both kinds of row, "knx-picker-group-" and "knx-picker-ga-", and keeps other
  // widgets out of the count. The counter is created after the dialog is shown, so the first
  // layout is not included.
  orbisane::testing::RowGeometryCounter counter(
      [](QObject* watched) { return watched->objectName().startsWith("knx-picker-g"); });
  QTest::keyClicks(dialog.findChild<QLineEdit*>("knx-picker-search"), "light");
  QWidget* last = dialog.findChild<QWidget*>("knx-picker-ga-1/1/299");
  ASSERT_NE(last, nullptr);
  EXPECT_TRUE(last->isVisible());
  // Runs the layout work still waiting in the event queue, so that it is counted before the check.
  QCoreApplication::processEvents();
  // The limit is 12,000 placements for all five keystrokes, well below the 90,000 that quadratic
  // growth would need for one.
  EXPECT_LE(counter.count, 5 * 8 * kAddresses);  // five keystrokes, each row placed a few times at most
}

TEST(KnxGroupAddressPickerDialog, ShowsMarkupInImportedTextsAsImported) {
  // Name, description and group name all carry tags, since each of them is imported text that
  // reaches a label or a tooltip.
  const std::string name = "<b>Hall</b> light";
  const std::string description = "<i>North</i> wall";
  KnxGroupAddressPickerDialog dialog({{"1/1/1", name, "1.001", description}}, "1/1/1",
                                     {{"1", "<i>Main</i>"}});
  dialog.resize(760, 520);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  auto* details = dialog.findChild<QWidget*>("knx-picker-details");
  for (const std::string& text : {name, description}) {
    SCOPED_TRACE(text);
    QLabel* shown = nullptr;
    for (QLabel* label : details->findChildren<QLabel*>()) {
      // Compares the raw text with its tags, so an escaped or stripped version would not be found.
      if (label->text().toStdString() == text) shown = label;
    }
    ASSERT_NE(shown, nullptr);
    // By default a QLabel guesses its format and would render these tags. Plain text has to be set
    // explicitly.
    EXPECT_EQ(shown->textFormat(), Qt::PlainText);
  }
  // One group row and one address row, whose tooltips are built from different imported texts.
  for (const char* key : {"knx-picker-group-1", "knx-picker-ga-1/1/1"}) {
    SCOPED_TRACE(key);
    auto* row = dialog.findChild<QWidget*>(key);
    ASSERT_NE(row, nullptr);
    // Compares what the opened tooltip displays with the text set on the row. If Qt took that text
    // for markup, the tags would be missing from the display.
    EXPECT_EQ(orbisane::testing::toolTipAsShown(row, row->rect().center()).toStdString(),
              row->toolTip().toStdString());
  }
}

TEST(KnxAddressField, FieldsUnderOneScopeShareItsOneCopyOfTheList) {
  QWidget host;
  auto* scope = new views::ProjectKnxAddressesScope(&host, imported());
  auto* first = new KnxAddressField("first", "", &host);
  auto* second = new KnxAddressField("second", "", &host);
  // Each field is attached to the scope explicitly here, as no form does it for them.
  views::ProjectKnxAddressesScope::follow(first);
  views::ProjectKnxAddressesScope::follow(second);
  EXPECT_EQ(first->addresses(), imported());
  // Equal contents would also hold for copies. Equal data pointers show that the fields and the
  // scope read the very same list, which matters with thousands of addresses and many fields.
  EXPECT_EQ(first->addresses().data(), second->addresses().data()) << "one list, not a copy per field";
  EXPECT_EQ(first->addresses().data(), scope->addresses().data());

  const KnxGroupAddress* before = first->addresses().data();
  // The argument is a separate copy with the same contents, so the unchanged pointer shows that
  // the scope compares the contents before it replaces its list.
  scope->setAddresses(imported());
  EXPECT_EQ(first->addresses().data(), before) << "an equal list is not handed down again";

  // A list that does differ must reach both fields, and they must share the new one as they shared
  // the old.
  const std::vector<KnxGroupAddress> other = {{"4/4/4", "Porch light", "1.001"}};
  scope->setAddresses(other);
  EXPECT_EQ(first->addresses(), other);
  EXPECT_EQ(second->addresses().data(), first->addresses().data());
}

}  // namespace knx_address_field_test
