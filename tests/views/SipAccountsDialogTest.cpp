// The SIP accounts editor, opened from the SIP gateway's form on a saved project: the count and the
// rows, adding at several counts, clones appended at the end with a fresh password, removals that
// select the first account left, moves at the edges, the masked password, the text typed per account,
// a selection that hands nothing on, and the saved file after each.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>

#include "support/FileBytes.h"
#include "views/ListEditorSteps.h"
#include "views/SipGatewayPane.h"
#include "views/WidgetLookup.h"
#include "views/forms/ListForm.h"

namespace sip_accounts_dialog_test {

using namespace orbisane;
using orbisane::testing::idsOf;
using orbisane::testing::readBytes;
using orbisane::testing::SipGatewayPane;

namespace {

// Everything but the label follows from n: 2 gives id a2, extension 1002 and password pw-a2. Tests
// rebuild an account with the same call and compare it whole, which shows that no field of an
// untouched account has changed.
Json account(int n, const std::string& label) {
  const std::string id = "a" + std::to_string(n);
  return Json{
      {"id", id}, {"label", label}, {"extension", std::to_string(1000 + n)}, {"password", "pw-" + id}};
}

// Numbers start at 1, so row 0 holds a1. A count of 0 stores an empty array and not a missing key.
Json blockWith(int count) {
  Json accounts = Json::array();
  for (int n = 1; n <= count; ++n) accounts.push_back(account(n, "Account " + std::to_string(n)));
  return Json{{"enabled", true}, {"label", "SIP"}, {"sipPort", 5060}, {"sipAccounts", accounts}};
}

class SipAccountsTest : public SipGatewayPane {
 public:
  // The row must exist, because QListWidget::item returns null past the end and the result is used
  // at once.
  QString rowText(int row) { return inDialog<QListWidget>("sip-accounts-list")->item(row)->text(); }
};

TEST_F(SipAccountsTest, AnEmptyListShowsTheCountAndTheEmptySelectionText) {
  // Opened without a block, the project has no sipGateway key at all, and the editor has to treat
  // that as an empty list.
  open();
  auto& dialog = accounts();
  EXPECT_EQ(dialog.windowTitle(), "SIP Accounts Editor");
  EXPECT_EQ(dialog.size(), QSize(820, 600));
  EXPECT_EQ(inDialog<QLabel>("sip-accounts-heading")->text(), "ACCOUNTS (0)");
  EXPECT_EQ(inDialog<QToolButton>("sip-accounts-add")->toolTip(), "Add Account");
  EXPECT_TRUE(inDialog<QLabel>("sip-accounts-empty")->isVisible());
  EXPECT_EQ(inDialog<QLabel>("sip-accounts-empty")->text(), "Select or add an account to edit.");
  EXPECT_FALSE(inDialog("sip-accounts-clone")->isVisible());
  EXPECT_FALSE(dialog.selectedId().has_value());
}

TEST_F(SipAccountsTest, AddingAppendsTheLowestFreeNumberWithAFreshPasswordAndSelectsIt) {
  struct Case {
    int count;
    const char* label;
    const char* extension;
  };
  // Each case opens a new project, which also sets reports back to 0, so a single report is
  // expected every time. With three accounts the extensions 1001 to 1003 are taken and the new one
  // gets 1004.
  for (const Case& c :
       std::vector<Case>{{0, "Account 1", "1001"}, {1, "Account 2", "1002"}, {3, "Account 4", "1004"}}) {
    SCOPED_TRACE(c.count);
    open(blockWith(c.count));
    auto& dialog = accounts();
    click("sip-accounts-add");
    EXPECT_EQ(reports, 1);
    const Json saved = savedList("sipAccounts");
    ASSERT_EQ(saved.size(), static_cast<std::size_t>(c.count + 1));
    const Json& added = saved.back();
    EXPECT_EQ(added["label"], c.label);
    EXPECT_EQ(added["extension"], c.extension);
    EXPECT_EQ(added["password"].get<std::string>().size(), 10U);
    // The generated password consists of digits only, ten of them.
    EXPECT_EQ(added["password"].get<std::string>().find_first_not_of("0123456789"), std::string::npos);
    EXPECT_TRUE(added["id"].get<std::string>().starts_with("sip-account-"));
    EXPECT_EQ(dialog.selectedId(), added["id"].get<std::string>());
    // The accounts that were there before keep their places and all their values.
    for (int i = 0; i < c.count; ++i) EXPECT_EQ(saved[i], account(i + 1, "Account " + std::to_string(i + 1)));
    EXPECT_EQ(inDialog<QLabel>("sip-accounts-heading")->text(), QString("ACCOUNTS (%1)").arg(c.count + 1));
    EXPECT_EQ(rowText(c.count), c.label);
  }
}

TEST_F(SipAccountsTest, ACloneGoesLastWithANewIdAndPasswordAndTheSameExtension) {
  open(blockWith(3));
  auto& dialog = accounts();
  // Cloning the first of three tells the end of the list apart from the place right after the
  // source: the copy must land at index 3, not 1.
  dialog.list().select(0);
  click("sip-accounts-clone");
  EXPECT_EQ(reports, 1);
  const Json saved = savedList("sipAccounts");
  ASSERT_EQ(saved.size(), 4U);
  EXPECT_EQ(idsOf(saved)[0], "a1");
  EXPECT_EQ(idsOf(saved)[2], "a3");
  const Json& copy = saved[3];
  EXPECT_EQ(copy["label"], "Account 1 copy");
  // The extension is copied as it is, so two accounts now share 1001; only the id, the label and
  // the password differ.
  EXPECT_EQ(copy["extension"], "1001");
  EXPECT_NE(copy["id"], "a1");
  EXPECT_NE(copy["password"], "pw-a1");
  EXPECT_EQ(copy["password"].get<std::string>().size(), 10U);
  EXPECT_EQ(dialog.selectedId(), copy["id"].get<std::string>());
  EXPECT_EQ(rowText(3), "Account 1 copy");
}

TEST_F(SipAccountsTest, RemovingSelectsTheFirstAccountLeft) {
  using Case = orbisane::testing::ListRemovalCase;
  // Each case gives the count, the index removed, the ids left and the id selected afterwards,
  // with nullptr for no selection. Removing index 2 tells the rule apart from picking a neighbour:
  // a1 is selected, not a2.
  const std::vector<Case> cases = {
      {3, 1, {"a1", "a3"}, "a1"},
      {3, 0, {"a2", "a3"}, "a2"},
      {3, 2, {"a1", "a2"}, "a1"},
      {1, 0, {}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.trace());
    open(blockWith(c.count));
    auto& dialog = accounts();
    dialog.list().select(static_cast<std::size_t>(c.removed));
    click("sip-accounts-remove");
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(idsOf(savedList("sipAccounts")), c.left);
    if (c.selected == nullptr) {
      EXPECT_FALSE(dialog.selectedId().has_value());
      EXPECT_TRUE(inDialog<QLabel>("sip-accounts-empty")->isVisible());
      // Removing the last account leaves an empty array in the file, not a null or a missing key.
      EXPECT_EQ(savedList("sipAccounts"), Json::array());
    } else {
      EXPECT_EQ(dialog.selectedId(), c.selected);
    }
  }
}

TEST_F(SipAccountsTest, MovesSwapWithTheNeighbourAndStopAtTheEdges) {
  struct Case {
    int selected;
    const char* button;
    std::vector<std::string> order;
    bool upEnabled;
    bool downEnabled;
  };
  // The two flags describe the buttons for the selected row before the move, so they are checked
  // ahead of the click. Row 0 cannot go up and row 2 cannot go down.
  const std::vector<Case> cases = {
      {0, "sip-accounts-move-down", {"a2", "a1", "a3"}, false, true},
      {2, "sip-accounts-move-up", {"a1", "a3", "a2"}, true, false},
      {1, "sip-accounts-move-up", {"a2", "a1", "a3"}, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    open(blockWith(3));
    auto& dialog = accounts();
    dialog.list().select(static_cast<std::size_t>(c.selected));
    EXPECT_EQ(inDialog<QToolButton>("sip-accounts-move-up")->isEnabled(), c.upEnabled);
    EXPECT_EQ(inDialog<QToolButton>("sip-accounts-move-down")->isEnabled(), c.downEnabled);
    click(c.button);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(idsOf(savedList("sipAccounts")), c.order);
    // The selection stays with the account and not with the row: a1, moved down from row 0 to row
    // 1, is still the selected one.
    EXPECT_EQ(dialog.selectedId(), "a" + std::to_string(c.selected + 1));
  }
}

TEST_F(SipAccountsTest, EachKeystrokeHandsTheListOnAndThePasswordIsMasked) {
  open(blockWith(2));
  // Nothing is selected by hand here. The editor opens with the first account selected, which is
  // why the field already holds pw-a1.
  accounts();
  auto* password = inDialog<QLineEdit>("sip-account-password");
  ASSERT_NE(password, nullptr);
  EXPECT_EQ(password->echoMode(), QLineEdit::Password);
  EXPECT_EQ(password->text(), "pw-a1");
  type("sip-account-password", "Tr0ub4dor");
  // The text has nine characters, one report for each; replacing the old password adds no report
  // of its own.
  EXPECT_EQ(reports, 9);
  type("sip-account-extension", "7");
  type("sip-account-label", "");
  const Json saved = savedList("sipAccounts");
  EXPECT_EQ(saved[0], (Json{{"id", "a1"}, {"label", ""}, {"extension", "7"}, {"password", "Tr0ub4dor"}}));
  EXPECT_EQ(saved[1], account(2, "Account 2"));
  // The text in brackets exists only in the row; the stored label stays empty, as the comparison
  // above shows.
  EXPECT_EQ(rowText(0), "(unnamed)");
}

TEST_F(SipAccountsTest, EachAccountKeepsWhatWasTypedInItAndSelectingHandsNothing) {
  open(blockWith(3));
  auto& dialog = accounts();
  type("sip-account-label", "Kitchen");
  // Typing has already raised the count, so it is kept here and compared again after the clicks.
  const int afterTyping = reports;
  auto* rows = inDialog<QListWidget>("sip-accounts-list");
  // The order ends on row 0, so the label field read at the end belongs to the account that was
  // edited. The clicks go to the viewport, because that is the widget that receives a list's mouse
  // events and the one visualItemRect measures in.
  for (int row : {2, 0, 1, 0}) {
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, rows->visualItemRect(rows->item(row)).center());
    EXPECT_EQ(dialog.selectedId(), "a" + std::to_string(row + 1));
  }
  EXPECT_EQ(reports, afterTyping);
  EXPECT_EQ(inDialog<QLineEdit>("sip-account-label")->text(), "Kitchen");
}

// A project file may hold two accounts under one id: each shows and takes its own edits.
TEST_F(SipAccountsTest, TwoAccountsUnderOneIdEachKeepTheirOwnEdits) {
  // The second account takes the first one's id but keeps extension 1002 and password pw-a2, which
  // still tell the two apart. Looking an account up by id would find the first one for both.
  Json block = blockWith(2);
  block["sipAccounts"][1]["id"] = "a1";
  open(block);
  auto& dialog = accounts();
  type("sip-account-label", "Hall");
  // Selecting goes by position, as the id no longer names a single account.
  dialog.list().select(1);
  EXPECT_EQ(inDialog<QLineEdit>("sip-account-label")->text(), "Account 2");
  EXPECT_EQ(inDialog<QLineEdit>("sip-account-extension")->text(), "1002");
  type("sip-account-label", "Porch");
  dialog.list().select(0);
  EXPECT_EQ(inDialog<QLineEdit>("sip-account-label")->text(), "Hall");
  const Json saved = savedList("sipAccounts");
  ASSERT_EQ(saved.size(), 2U);
  EXPECT_EQ(saved[0], (Json{{"id", "a1"}, {"label", "Hall"}, {"extension", "1001"}, {"password", "pw-a1"}}));
  EXPECT_EQ(saved[1], (Json{{"id", "a1"}, {"label", "Porch"}, {"extension", "1002"}, {"password", "pw-a2"}}));
}

// Removing the first of two accounts under one id leaves the other with its own values and edits.
TEST_F(SipAccountsTest, RemovingOneOfTwoAccountsUnderOneIdLeavesTheOtherEditable) {
  // Same id clash as in the test above. The first account is selected on opening, so it is the one
  // removed, and the field must then show "Account 2" and not the "Hall" typed under the same id.
  Json block = blockWith(2);
  block["sipAccounts"][1]["id"] = "a1";
  open(block);
  accounts();
  type("sip-account-label", "Hall");
  click("sip-accounts-remove");
  EXPECT_EQ(inDialog<QLineEdit>("sip-account-label")->text(), "Account 2");
  type("sip-account-label", "Porch");
  EXPECT_EQ(savedList("sipAccounts"),
            Json::array({{{"id", "a1"}, {"label", "Porch"}, {"extension", "1002"}, {"password", "pw-a2"}}}));
}

TEST_F(SipAccountsTest, TheCloseButtonsOnlyCloseAndEditsStay) {
  // All three buttons behave alike, the cancel button included: the added account was handed on by
  // the click on add, so closing neither takes it back nor reports again. One report and two saved
  // accounts are expected each time.
  for (const char* close : {"sip-accounts-cancel", "sip-accounts-save", "sip-accounts-close"}) {
    SCOPED_TRACE(close);
    open(blockWith(1));
    auto& dialog = accounts();
    click("sip-accounts-add");
    click(close);
    // The pane still owns the closed dialog until the next open, so the reference may be read
    // here.
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(savedList("sipAccounts").size(), 2U);
  }
}

TEST_F(SipAccountsTest, OpeningTheEditorAndBrowsingItChangesNothing) {
  open(blockWith(3));
  auto& dialog = accounts();
  // Selecting rows fills the fields from code, and that must not count as an edit.
  dialog.list().select(2);
  dialog.list().select(0);
  click("sip-accounts-close");
  EXPECT_EQ(reports, 0);
  expectUnchangedBySaving();
}

}  // namespace

}  // namespace sip_accounts_dialog_test
