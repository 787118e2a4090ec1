// The KNX address field over an import of 20,000 group addresses, driven from the keyboard.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <QVBoxLayout>

#include <string>
#include <vector>

#include "support/LargeKnxImport.h"
#include "views/controls/KnxAddressField.h"
#include "views/controls/KnxAddressSuggestionModel.h"

namespace knx_address_field_large_import_test {

using namespace orbisane;
using orbisane::views::KnxAddressField;
using orbisane::views::KnxAddressSuggestionModel;

namespace {

// The import runs through ten main groups, eight middle groups and 250 addresses in each, 10 * 8 *
// 250 = 20,000, in ascending order. Row 19,999 is therefore 9/7/249. It is returned by reference,
// so no test copies the list.
const std::vector<KnxGroupAddress>& largeImport() { return orbisane::testing::largeKnxImport(); }

// A shown window with the field over the large import and a second field to take the focus away.
struct Window {
  // The window is the parent of both fields and deletes them; the two pointers only refer to them.
  QWidget window;
  KnxAddressField* field;
  QLineEdit* other;
  std::vector<QString> reports;

  Window() {
    auto* layout = new QVBoxLayout(&window);
    field = new KnxAddressField("knx-field", "e.g., 1/1/1", &window);
    other = new QLineEdit(&window);
    layout->addWidget(field);
    layout->addWidget(other);
    field->setAddresses(largeImport());
    // The callback captures this object, so a Window has to stay where it was built and must not
    // be copied or moved.
    field->onChange = [this](const QString& text) { reports.push_back(text); };
    window.resize(400, 120);
    window.show();
    // Keyboard focus works only in an active window, so both waits come before the first focus
    // change.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    // Parks the focus on the second field. The address field thus starts without it, and each
    // test's own setFocus() is a real change of focus that opens the list.
    other->setFocus();
  }
  QLineEdit* edit() const { return field->edit(); }
  QListView* view() const { return field->suggestionView(); }
  bool listShown() const { return field->suggestionList()->isVisible(); }
  // A hidden list counts as zero rows whatever its model still holds, so zero means that nothing
  // is offered to the user.
  int rows() const { return listShown() ? view()->model()->rowCount() : 0; }
  QString address(int row) const {
    return view()->model()->index(row, 0).data(KnxAddressSuggestionModel::AddressRole).toString();
  }
  // With no current row the index is invalid and its row is -1, which the tests read as "no
  // highlight".
  int highlighted() const { return view()->currentIndex().row(); }
  void focusAndType(const QString& typed) {
    edit()->setFocus();
    QTest::keyClicks(edit(), typed);
  }
};

// What the field must list for a text, found the long way.
std::vector<QString> expectedFor(const QString& typed) {
  // A plain scan that shares no code with the field, so a mistake in the field's filter can't hide
  // in the expectation. Blanks around the text and letter case are ignored, and an empty query is
  // contained in every text and so finds the whole import.
  const QString query = typed.trimmed().toLower();
  std::vector<QString> found;
  for (const KnxGroupAddress& a : largeImport()) {
    const QString address = QString::fromStdString(a.address());
    if (address.toLower().contains(query) || QString::fromStdString(a.name()).toLower().contains(query))
      found.push_back(address);
  }
  return found;
}

std::vector<QString> listed(const Window& w) {
  std::vector<QString> shown;
  for (int row = 0; row < w.rows(); ++row) shown.push_back(w.address(row));
  return shown;
}

}  // namespace

TEST(KnxAddressFieldLargeImport, FocusingTheEmptyFieldListsEveryAddressInOneView) {
  Window w;
  EXPECT_FALSE(w.listShown());
  w.edit()->setFocus();
  ASSERT_TRUE(w.listShown());
  EXPECT_EQ(w.rows(), 20000);
  EXPECT_EQ(w.address(0), "0/0/0");
  EXPECT_EQ(w.address(19999), "9/7/249");
  // Opening the list must not choose a row, or Enter would replace what the user has typed.
  EXPECT_EQ(w.highlighted(), -1) << "nothing highlighted before an arrow key";
  EXPECT_EQ(w.field->suggestionList()->height(), 220);
  EXPECT_LE(w.field->suggestionList()->width(), 320);
  EXPECT_LT(w.field->suggestionList()->findChildren<QWidget*>().size(), 10) << "no widget per row";
  EXPECT_TRUE(w.reports.empty());
}

TEST(KnxAddressFieldLargeImport, TypingFiltersByAddressOrNameInImportOrder) {
  struct Case {
    const char* typed;
    int count;
    const char* first;
    const char* last;
  };
  // The counts follow from the numbering. For "3/", main group 3 has 2,000 addresses and middle
  // group 3 has 2,500, less the 250 that are in both: 4,250. For "1", the addresses without that
  // digit are 9 mains * 7 middles * 117 last parts = 7,371, which leaves 12,629.
  const Case cases[] = {
      {"3/", 4250, "0/3/0", "9/3/249"},            // address text: middle 3 and main 3
      {"3/4/", 250, "3/4/0", "3/4/249"},           // one middle group
      {"3/4/12", 11, "3/4/12", "3/4/129"},         // 12 and 120 to 129
      {"7/12", 110, "0/7/12", "9/7/129"},          // a substring anywhere in the address
      {"kitchen", 2500, "0/1/0", "9/1/249"},       // by name
      {"KITCHEN light", 500, "0/1/0", "9/1/245"},  // in any letter case
      {"KÜCHE", 2500, "0/7/0", "9/7/249"},         // beyond ASCII too
      {"floor 7 bath", 250, "7/3/0", "7/3/249"},   // a name's inner words
      {"  socket  ", 4000, "0/0/4", "9/7/249"},    // blanks around are left out
      {"1", 12629, "0/0/1", "9/7/241"},            // one character
      {"9.001", 0, "", ""},                        // the datapoint type is not searched
      {"zzz", 0, "", ""},
  };
  for (const Case& c : cases) {
    // A new window for each case, so no text, filter or highlight is carried over from the one
    // before.
    Window w;
    w.focusAndType(QString::fromUtf8(c.typed));
    EXPECT_EQ(w.edit()->text(), QString::fromUtf8(c.typed));
    EXPECT_EQ(w.rows(), c.count) << c.typed;
    EXPECT_EQ(w.listShown(), c.count > 0) << c.typed;
    if (c.count > 0) {
      EXPECT_EQ(w.address(0), c.first) << c.typed;
      EXPECT_EQ(w.address(c.count - 1), c.last) << c.typed;
    }
    // The first and last rows and the count could be right with wrong rows between them, so the
    // whole list is compared too.
    EXPECT_EQ(listed(w), expectedFor(QString::fromUtf8(c.typed))) << c.typed;
    ASSERT_FALSE(w.reports.empty());
    EXPECT_EQ(w.reports.back(), QString::fromUtf8(c.typed)) << "reported as typed";
  }
}

TEST(KnxAddressFieldLargeImport, DeletingCharactersWidensTheListAgain) {
  Window w;
  w.focusAndType("3/4/12");
  EXPECT_EQ(w.rows(), 11);
  // Two steps back turn "3/4/12" into "3/4/" and 11 rows into 250. A filter that only narrowed its
  // previous result would fail here, because the dropped rows have to return.
  QTest::keyClick(w.edit(), Qt::Key_Backspace);
  QTest::keyClick(w.edit(), Qt::Key_Backspace);
  EXPECT_EQ(w.edit()->text(), "3/4/");
  EXPECT_EQ(listed(w), expectedFor("3/4/"));
  QTest::keyClicks(w.edit(), "zz");
  EXPECT_FALSE(w.listShown());
  // Selects everything so that one key empties the field, in a single edit from no match to the
  // full list.
  QTest::keyClick(w.edit(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(w.edit(), Qt::Key_Backspace);
  EXPECT_EQ(w.rows(), 20000) << "the emptied field lists everything again";
}

TEST(KnxAddressFieldLargeImport, ArrowKeysMoveTheHighlightAndEnterTakesIt) {
  Window w;
  w.focusAndType("kitchen light");
  ASSERT_EQ(w.rows(), 500);
  // The keys are sent to the text field, which keeps the focus and moves the highlight in the list
  // on the user's behalf.
  QTest::keyClick(w.edit(), Qt::Key_Down);
  EXPECT_EQ(w.highlighted(), 0);
  QTest::keyClick(w.edit(), Qt::Key_Down);
  QTest::keyClick(w.edit(), Qt::Key_Down);
  EXPECT_EQ(w.highlighted(), 2);
  QTest::keyClick(w.edit(), Qt::Key_Up);
  EXPECT_EQ(w.highlighted(), 1);
  EXPECT_EQ(w.edit()->text(), "kitchen light") << "moving the highlight leaves the text";
  const std::size_t before = w.reports.size();
  QTest::keyClick(w.edit(), Qt::Key_Return);
  // "Kitchen light" is every fifth address of middle group 1, so row 0 is 0/1/0 and the
  // highlighted row 1 is 0/1/5.
  EXPECT_EQ(w.edit()->text(), "0/1/5");
  ASSERT_EQ(w.reports.size(), before + 1) << "reported once";
  EXPECT_EQ(w.reports.back(), "0/1/5");
  EXPECT_FALSE(w.listShown());
  EXPECT_TRUE(w.edit()->hasFocus());
}

TEST(KnxAddressFieldLargeImport, TheHighlightStaysInTheListAndInView) {
  struct Case {
    std::vector<Qt::Key> keys;
    int highlighted;
  };
  // How many whole rows fit depends on the frame and the style, so the page size is measured on a
  // real list rather than written down. The lambda's window is gone again before the cases start.
  const int page = [] {
    Window w;
    w.focusAndType("3/4/");
    return w.view()->viewport()->height() / KnxAddressSuggestionModel::kRowHeight;
  }();
  // With a page of a single row, paging and stepping would look the same and the cases would prove
  // nothing.
  ASSERT_GT(page, 1);
  // From no highlight, a page down lands on the last row of the first page. A page up from there
  // would give -1, but it stops at row 0; only the Up key leaves the list. Three hundred steps run
  // past the 250 rows and stop at 249, and so do forty pages once a page holds seven rows.
  const Case cases[] = {
      {{Qt::Key_Up}, -1},                                    // none yet, none still
      {{Qt::Key_Down, Qt::Key_Up}, -1},                      // up from the first: back to the text
      {{Qt::Key_PageDown}, page - 1},                        // a page down
      {{Qt::Key_PageDown, Qt::Key_PageDown}, 2 * page - 1},  // and another
      {{Qt::Key_PageDown, Qt::Key_PageUp}, 0},               // back to the top
      {std::vector<Qt::Key>(300, Qt::Key_Down), 249},        // the last row holds
      {std::vector<Qt::Key>(40, Qt::Key_PageDown), 249},     // by pages too
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    Window w;
    w.focusAndType("3/4/");
    ASSERT_EQ(w.rows(), 250);
    for (Qt::Key key : cases[i].keys) QTest::keyClick(w.edit(), key);
    EXPECT_EQ(w.highlighted(), cases[i].highlighted) << "case " << i;
    // Without a highlight there is no row whose place could be checked.
    if (w.highlighted() >= 0) {
      const QRect row = w.view()->visualRect(w.view()->currentIndex());
      EXPECT_TRUE(w.view()->viewport()->rect().contains(row)) << "case " << i << ": scrolled into view";
    }
    EXPECT_EQ(w.edit()->text(), "3/4/") << "case " << i;
  }
}

TEST(KnxAddressFieldLargeImport, EscapeClosesTheListWithoutChange) {
  Window w;
  w.focusAndType("0/1/");
  ASSERT_EQ(w.rows(), 250);
  // Highlights a row first, so Escape has something to discard and the Enter further down shows
  // that the closed list no longer offers it.
  QTest::keyClick(w.edit(), Qt::Key_Down);
  const std::size_t before = w.reports.size();
  QTest::keyClick(w.edit(), Qt::Key_Escape);
  EXPECT_FALSE(w.listShown());
  EXPECT_EQ(w.edit()->text(), "0/1/");
  EXPECT_EQ(w.reports.size(), before);
  QTest::keyClick(w.edit(), Qt::Key_Return);
  EXPECT_EQ(w.edit()->text(), "0/1/") << "Enter takes nothing from a closed list";
  EXPECT_EQ(w.reports.size(), before);
  QTest::keyClicks(w.edit(), "7");
  EXPECT_TRUE(w.listShown()) << "typing opens the list again";
  EXPECT_EQ(listed(w), expectedFor("0/1/7"));
  EXPECT_EQ(w.highlighted(), -1);
}

TEST(KnxAddressFieldLargeImport, EnterWithoutAHighlightKeepsTheTypedText) {
  Window w;
  // The text equals an address in the list, and still Enter takes nothing, because no row is
  // highlighted. The list also stays open.
  w.focusAndType("5/5/5");
  const std::size_t before = w.reports.size();
  QTest::keyClick(w.edit(), Qt::Key_Return);
  EXPECT_EQ(w.edit()->text(), "5/5/5");
  EXPECT_EQ(w.reports.size(), before);
  EXPECT_TRUE(w.listShown());
}

TEST(KnxAddressFieldLargeImport, AClickOnAScrolledRowTakesIt) {
  Window w;
  w.edit()->setFocus();
  // Each main group has 2,000 addresses and each middle group 250, so row 15,000 is 7 * 2,000 + 4
  // * 250, the address 7/4/0.
  const QModelIndex row = w.view()->model()->index(15000, 0);
  // Without scrolling, the row's rectangle would lie far below the viewport and the click would
  // hit nothing.
  w.view()->scrollTo(row);
  QTest::mouseClick(w.view()->viewport(), Qt::LeftButton, {}, w.view()->visualRect(row).center());
  EXPECT_EQ(w.edit()->text(), "7/4/0");
  // Exactly one report: focusing and scrolling give none, and the click gives one.
  EXPECT_EQ(w.reports, std::vector<QString>{"7/4/0"});
  EXPECT_FALSE(w.listShown());
}

}  // namespace knx_address_field_large_import_test
