// The virtual input's form: the rows per mode, the clamp of each number field, values outside the
// drop-downs kept until picked, hidden values kept, the obscured password, the headers field and the
// KNX group-address field with and without imported addresses.
#include <gtest/gtest.h>

#include <functional>

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QFrame>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QTest>

#include "theme/Fonts.h"
#include "views/NetworkInputsDialogFixture.h"
#include "views/controls/KnxAddressField.h"
#include "views/controls/ToggleSwitch.h"

namespace network_inputs_dialog_fields_test {

using namespace orbisane;
using orbisane::testing::networkInput;
using orbisane::testing::NetworkInputsDialogTest;
using orbisane::testing::typeOver;

namespace {

// Runs the event loop three times, so that a queued call which queues another still gets its turn.
// Checks that nothing was handed over call this first, or a late store would slip past them.
void settle() {
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

// The mode is compared exactly: just "http-request" brings up the URL, method and refresh rows.
// "HTTP-REQUEST" differs in case, "ftp" is unknown and "" is empty, and all three get the listener
// rows.
TEST_F(NetworkInputsDialogTest, TheRowsFollowTheStoredModeExactly) {
  struct Case {
    const char* mode;
    bool http;
  };
  const Case cases[] = {{"http-request", true},  {"tcp-listener", false}, {"udp-listener", false},
                        {"HTTP-REQUEST", false}, {"ftp", false},          {"", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    open({networkInput("nio-input-a", "A", Json{{"mode", c.mode}})});
    for (const char* name :
         {"network-input-url", "network-input-http-method", "network-input-refresh-seconds"})
      EXPECT_EQ(shown(name), c.http) << name;
    for (const char* name :
         {"network-input-listener-protocol", "network-input-listener-port", "network-input-separator"})
      EXPECT_EQ(shown(name), !c.http) << name;
    for (const char* name :
         {"network-input-name", "network-input-mode", "network-input-retries", "network-input-timeout",
          "network-input-use-credentials", "network-input-update-condition", "network-input-use-knx-gateway",
          "network-input-custom-headers", "network-input-configure-format"})
      EXPECT_TRUE(shown(name)) << name;
    settle();
    EXPECT_TRUE(handed.empty()) << "showing stores nothing";
  }
}

// Picking another mode changes the mode value and which rows are visible, nothing else. The port,
// separator and URL must survive the trip from listener to HTTP and back.
TEST_F(NetworkInputsDialogTest, ChangingTheModeHidesWithoutClearingAndLeavesTheProtocol) {
  open({networkInput(
      "nio-input-a", "A",
      Json{{"mode", "tcp-listener"}, {"listenerPort", 4000}, {"separator", ";"}, {"url", "http://x"}})});
  pick("network-input-mode", "HTTP request");
  EXPECT_EQ(last()[0].mode(), "http-request");
  EXPECT_FALSE(shown("network-input-listener-port"));
  EXPECT_EQ(last()[0].listenerPort(), 4000);
  EXPECT_EQ(last()[0].separator(), ";");
  pick("network-input-mode", "UDP listener");
  EXPECT_EQ(last()[0].mode(), "udp-listener");
  // The input was created without a listenerProtocol, so it reads as the default "TCP". Picking
  // the UDP listener mode leaves it so, because mode and protocol are separate values.
  EXPECT_EQ(last()[0].listenerProtocol(), "TCP");
  EXPECT_EQ(named<QLineEdit>("network-input-listener-port")->text(), "4000");
  EXPECT_EQ(last()[0].url(), "http://x");
  pick("network-input-listener-protocol", "UDP");
  EXPECT_EQ(last()[0].listenerProtocol(), "UDP");
  EXPECT_EQ(last()[0].mode(), "udp-listener");
}

// Field text and stored value part ways here: typing "50" as the timeout leaves "50" on screen but
// stores 100. Numbers outside the range go to the nearer bound, while empty or unreadable text
// stores the field's default, not the value held before.
TEST_F(NetworkInputsDialogTest, EachNumberFieldKeepsItsTextAndStoresItsDefaultOrClamp) {
  struct Case {
    const char* field;
    const char* typed;
    std::function<std::int64_t(const NetworkInput&)> stored;
    std::int64_t expected;
  };
  const auto timeout = [](const NetworkInput& i) { return i.timeoutMs(); };
  const auto port = [](const NetworkInput& i) { return i.listenerPort(); };
  const auto retries = [](const NetworkInput& i) { return i.retries(); };
  const auto refresh = [](const NetworkInput& i) { return i.refreshSeconds(); };
  const std::vector<Case> cases = {
      {"network-input-timeout", "50", timeout, 100},
      {"network-input-timeout", "200000", timeout, 120000},
      {"network-input-timeout", "", timeout, 5000},
      {"network-input-timeout", "7500", timeout, 7500},
      {"network-input-listener-port", "0", port, 1},
      {"network-input-listener-port", "70000", port, 65535},
      {"network-input-listener-port", "", port, 9000},
      {"network-input-listener-port", "8080", port, 8080},
      {"network-input-retries", "-3", retries, 0},
      {"network-input-retries", "12", retries, 10},
      {"network-input-retries", "x", retries, 1},
      {"network-input-refresh-seconds", "90000", refresh, 86400},
      {"network-input-refresh-seconds", "abc", refresh, 0},
      {"network-input-refresh-seconds", "60", refresh, 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " '" + c.typed + "'");
    // The port row is visible just in the listener layout and the refresh row just in the HTTP
    // one, so the mode is chosen from the field's name.
    const bool listener = std::string(c.field).find("listener") != std::string::npos;
    // The starting values 3000, 4000, 3 and 30 match none of the expected results, so a field that
    // stored nothing can't pass by luck.
    open({networkInput("nio-input-a", "A",
                       Json{{"mode", listener ? "tcp-listener" : "http-request"},
                            {"timeoutMs", 3000},
                            {"listenerPort", 4000},
                            {"retries", 3},
                            {"refreshSeconds", 30}})});
    typeOver(*dialog, c.field, c.typed);
    EXPECT_EQ(named<QLineEdit>(c.field)->text(), c.typed);
    // last() takes the back of handed, which is undefined on an empty vector, so the test must
    // stop here if nothing arrived.
    ASSERT_FALSE(handed.empty());
    EXPECT_EQ(c.stored(last()[0]), c.expected);
  }
}

// A stored value that the drop-down doesn't offer gets an entry of its own at the end, shows as
// current, and isn't written over until another is picked. The empty string counts as such a value
// too: mode "" shows an empty entry, not "HTTP request".
TEST_F(NetworkInputsDialogTest, StoredValuesOutsideTheDropDownsStayUntilPicked) {
  struct Case {
    const char* key;
    const char* stored;
    const char* control;
    const char* pick;
    const char* picked;
  };
  const Case cases[] = {
      {"mode", "ftp", "network-input-mode", "TCP listener", "tcp-listener"},
      {"mode", "", "network-input-mode", "HTTP request", "http-request"},
      {"httpMethod", "PATCH", "network-input-http-method", "PUT", "PUT"},
      {"listenerProtocol", "SCTP", "network-input-listener-protocol", "UDP", "UDP"},
      {"updateCondition", "sometimes", "network-input-update-condition", "Manual refresh only", "manual"},
      {"knxDataType", "DPT99", "network-input-knx-data-type", "DPT 9 - 2 byte float", "DPT9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + c.stored);
    const bool listener = std::string(c.key) == "listenerProtocol";
    Json more = Json{{"useKnxGateway", true}, {"mode", listener ? "tcp-listener" : "http-request"}};
    // Set after the defaults, so in the two "mode" rows the odd value replaces "http-request".
    more[c.key] = c.stored;
    open({networkInput("nio-input-a", "A", more)});
    auto* box = named<QComboBox>(c.control);
    EXPECT_EQ(box->currentText(), c.stored);
    EXPECT_EQ(box->currentIndex(), box->count() - 1) << "an extra entry at the end";
    settle();
    EXPECT_TRUE(handed.empty());
    pick(c.control, c.pick);
    ASSERT_EQ(handed.size(), 1U);
    // Compared through the JSON so that one table serves all the keys. What is stored is the code,
    // not the label: "DPT 9 - 2 byte float" becomes "DPT9".
    EXPECT_EQ(last()[0].toJson()[c.key], c.picked);
  }
}

// Switching credentials or the KNX gateway off hides the rows they govern, but the values stay in
// the input and are still handed over.
TEST_F(NetworkInputsDialogTest, TheSwitchesHideTheirFieldsAndKeepTheirValues) {
  open({networkInput("nio-input-a", "A",
                     Json{{"useCredentials", true},
                          {"username", "ann"},
                          {"password", "s3cret"},
                          {"useKnxGateway", true},
                          {"knxGroupAddress", "1/2/3"}})});
  EXPECT_TRUE(shown("network-input-username"));
  EXPECT_EQ(named<QLineEdit>("network-input-password")->echoMode(), QLineEdit::Password);
  EXPECT_EQ(named<QLineEdit>("network-input-password")->text(), "s3cret");
  named<views::ToggleSwitch>("network-input-use-credentials")->click();
  EXPECT_FALSE(shown("network-input-username"));
  EXPECT_FALSE(shown("network-input-password"));
  EXPECT_FALSE(last()[0].useCredentials());
  EXPECT_EQ(last()[0].username(), "ann");
  EXPECT_EQ(last()[0].password(), "s3cret");
  named<views::ToggleSwitch>("network-input-use-knx-gateway")->click();
  EXPECT_FALSE(shown("network-input-knx-ga"));
  EXPECT_FALSE(shown("network-input-knx-data-type"));
  EXPECT_EQ(last()[0].knxGroupAddress(), "1/2/3");
  // The count guards against a hidden field being left out of the JSON. It has to change whenever
  // toJson gains or loses a key.
  EXPECT_EQ(last()[0].toJson().size(), 36U);
}

TEST_F(NetworkInputsDialogTest, TheHeadersFieldIsMonospacedAndTakesLineBreaks) {
  open({networkInput("nio-input-a", "A")});
  auto* headers = named<QPlainTextEdit>("network-input-custom-headers");
  EXPECT_EQ(headers->placeholderText(), "Header-Name: value");
  EXPECT_EQ(headers->font().family(), theme::monospaceFont().family());
  headers->setFocus();
  QTest::keyClicks(headers, "Accept: json");
  // Return has to reach the text as a line break, which the "\n" in the stored value shows.
  QTest::keyClick(headers, Qt::Key_Return);
  QTest::keyClicks(headers, "X-Key: 1");
  EXPECT_EQ(last()[0].customHeaders(), "Accept: json\nX-Key: 1");
}

// Names and addresses are picked for the queries below: "living" finds "Living light" and "LIVING
// blind", which differ in case, and "1/1" finds two entries by address.
std::vector<KnxGroupAddress> imported() {
  return {{"1/1/1", "Living light", "1.001"},
          {"1/1/2", "Kitchen light", "1.001"},
          {"2/0/7", "LIVING blind", "5.001"},
          {"3/3/3", "Hall", "9.001"}};
}

// A hidden list counts as no suggestions, whatever rows its model still holds. A visible one is
// read through the view's own model, so the result has the rows on offer, in their order.
QStringList suggestionTexts(views::KnxAddressField& field) {
  QStringList texts;
  if (!field.suggestionList()->isVisible()) return texts;
  const QAbstractItemModel* rows = field.suggestionView()->model();
  for (int row = 0; row < rows->rowCount(); ++row) texts << rows->index(row, 0).data().toString();
  return texts;
}

// Matching covers name and address without regard to case, but a suggestion's text is the address
// alone: "living" yields "1/1/1" and "2/0/7". With nothing typed, focus by itself opens the full
// list.
TEST_F(NetworkInputsDialogTest, TheKnxFieldSuggestsImportedAddressesAsTheirAddressText) {
  struct Case {
    const char* typed;
    QStringList shown;
  };
  const Case cases[] = {{"", {"1/1/1", "1/1/2", "2/0/7", "3/3/3"}},
                        {"living", {"1/1/1", "2/0/7"}},
                        {"1/1", {"1/1/1", "1/1/2"}},
                        {"garage", {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    open({networkInput("nio-input-a", "A", Json{{"useKnxGateway", true}})}, imported());
    // Qt gives a widget keyboard focus just while its window is active, and the suggestions depend
    // on that focus, so each pass waits for activation.
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    auto* field = dialog->findChild<views::KnxAddressField*>();
    ASSERT_NE(field, nullptr);
    EXPECT_NE(field->browseButton(), nullptr);
    field->edit()->setFocus();
    QTest::keyClicks(field->edit(), c.typed);
    EXPECT_EQ(suggestionTexts(*field), c.shown);
    // The empty case types no key, so nothing need have been handed over and last() could not be
    // read.
    if (*c.typed != '\0') EXPECT_EQ(last()[0].knxGroupAddress(), c.typed);
  }
  // Goes on with the dialog from the last pass, where "garage" was typed; choosing an address
  // replaces that as the stored value.
  auto* field = dialog->findChild<views::KnxAddressField*>();
  field->choose("2/0/7");
  EXPECT_EQ(last()[0].knxGroupAddress(), "2/0/7");
}

// With no addresses to offer, the field has neither browse button nor suggestions, but typed text
// is stored the same way.
TEST_F(NetworkInputsDialogTest, WithoutImportedAddressesTheKnxFieldIsPlainText) {
  open({networkInput("nio-input-a", "A", Json{{"useKnxGateway", true}})});
  dialog->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
  auto* field = dialog->findChild<views::KnxAddressField*>();
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->browseButton(), nullptr);
  EXPECT_EQ(field->edit()->placeholderText(), "1/2/3");
  field->edit()->setFocus();
  QTest::keyClicks(field->edit(), "4/5/6");
  EXPECT_TRUE(suggestionTexts(*field).isEmpty());
  EXPECT_EQ(last()[0].knxGroupAddress(), "4/5/6");
}

}  // namespace

namespace {

TEST_F(NetworkInputsDialogTest, RetriesAndTimeoutShareOneLine) {
  open({networkInput("nio-input-a", "A")});
  settle();
  // Positions are mapped to the dialog because pos() is relative to each widget's own parent, and
  // the compared fields may not share one.
  const auto at = [this](const char* name) { return named(name)->mapTo(dialog.get(), QPoint(0, 0)); };
  EXPECT_EQ(at("network-input-retries").y(), at("network-input-timeout").y());
  EXPECT_LT(at("network-input-retries").x(), at("network-input-timeout").x());
  EXPECT_GT(at("network-input-use-credentials").y(), at("network-input-timeout").y());
}

}  // namespace

}  // namespace network_inputs_dialog_fields_test
