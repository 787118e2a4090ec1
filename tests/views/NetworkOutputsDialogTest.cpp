// The network outputs dialog: Add and Remove only, the rows, the same fourteen rows for every command
// type, the twelve types in order, the number fields' clamps, the three-line fields, a stored type
// outside the list kept until picked, the note under "SSH command", and the trigger address field.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QAbstractItemModel>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

#include "views/WidgetLookup.h"
#include "views/controls/KnxAddressField.h"
#include "views/controls/ToggleSwitch.h"
#include "views/forms/ListForm.h"
#include "views/netio/NetworkOutputsDialog.h"

namespace network_outputs_dialog_test {

using namespace orbisane;
using orbisane::testing::childNamed;
using orbisane::testing::typeOver;
using orbisane::views::netio::NetworkOutputsDialog;

namespace {

// `more` is merged over the id and name, so a key given there wins. Its default is an empty object
// because update() does not accept null. Keys left out get whatever fromJson gives them, for
// example the HTTP GET type.
NetworkOutput output(const char* id, const char* name, Json more = Json::object()) {
  Json map = Json{{"id", id}, {"name", name}};
  map.update(more);
  return NetworkOutput::fromJson(map);
}

// Called before checking that nothing was handed over, so that a change sent through a posted
// event would be seen too.
void settle() {
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

// The rows expected for every command type. The user name and password are not among them because
// they depend on the credentials switch, and the SSH note because it depends on the type.
const char* const kRows[] = {
    "network-output-name",       "network-output-command-type",    "network-output-target",
    "network-output-trigger-ga", "network-output-use-knx-gateway", "network-output-use-credentials",
    "network-output-timeout",    "network-output-retries",         "network-output-refresh",
    "network-output-payload",    "network-output-custom-headers",  "network-output-data-format",
};

// The dialog reports through a callback, and each call appends the whole list to `handed`. Tests
// therefore read the number of changes from its size and the latest state from last().
struct OutputsDialogTest : ::testing::Test {
  // Can be called several times in one test. The record is cleared first, so each case counts its
  // own changes, and the previous dialog is destroyed when the new one takes its place. Widget
  // pointers from before are then invalid.
  void open(std::vector<NetworkOutput> items, std::vector<KnxGroupAddress> knx = {}) {
    handed.clear();
    views::netio::NetworkOutputsRequest request{
        std::move(items), std::move(knx), nullptr,
        [this](const std::vector<NetworkOutput>& next) { handed.push_back(next); }};
    dialog = std::make_unique<NetworkOutputsDialog>(request);
    // Shown without blocking, so the test itself drives the dialog from here.
    dialog->show();
  }
  template <class T = QWidget>
  T* named(const QString& name) {
    return childNamed<T>(*dialog, name);
  }
  // True only if the dialog and every parent in between are visible too, so a row inside a hidden
  // section counts as not shown.
  bool shown(const char* name) { return named(name)->isVisible(); }
  // The ASSERT ends this helper alone. Picking the entry already shown hands nothing over, which
  // the test of the command types relies on.
  void pick(const char* name, const QString& entry) {
    auto* box = named<QComboBox>(name);
    ASSERT_NE(box->findText(entry), -1) << entry.toStdString();
    box->setCurrentIndex(box->findText(entry));
  }
  QStringList rows() {
    QStringList texts;
    auto* list = named<QListWidget>("network-outputs-list");
    for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
    return texts;
  }
  // Valid only after at least one change: back() on an empty vector is undefined. Tests that may
  // have no change check `handed` first.
  const std::vector<NetworkOutput>& last() { return handed.back(); }

  std::vector<std::vector<NetworkOutput>> handed;
  // Declared after `handed` and so destroyed before it; the callback writes into that vector and
  // must not outlive it.
  std::unique_ptr<NetworkOutputsDialog> dialog;
};

TEST_F(OutputsDialogTest, OpeningEmptyThenAddingTwice) {
  open({});
  EXPECT_EQ(named<QLabel>("network-outputs-heading")->text(), "OUTPUTS (0)");
  EXPECT_TRUE(rows().isEmpty());
  EXPECT_FALSE(shown("network-outputs-remove"));
  EXPECT_EQ(named<QLabel>("network-outputs-empty")->text(), "Select or add a network output to edit.");
  // This dialog offers no copying or reordering, so these buttons must not exist at all, rather
  // than just be hidden.
  EXPECT_EQ(dialog->findChild<QToolButton*>("network-outputs-clone"), nullptr);
  EXPECT_EQ(dialog->findChild<QToolButton*>("network-outputs-move-up"), nullptr);
  EXPECT_EQ(dialog->findChild<QToolButton*>("network-outputs-move-down"), nullptr);
  named<QToolButton>("network-outputs-add")->click();
  named<QToolButton>("network-outputs-add")->click();
  // One call per click: the first list handed over has one output, the second has both.
  ASSERT_EQ(handed.size(), 2U);
  EXPECT_EQ(handed[0].size(), 1U);
  ASSERT_EQ(last().size(), 2U);
  // Rows show the position counted from 1 and then a name. The two texts differ in the number
  // alone, so the ids are what tells the outputs apart.
  EXPECT_EQ(rows(), (QStringList{"1 - Network command", "2 - Network command"}));
  EXPECT_NE(last()[0].id(), last()[1].id());
  // The selection moves to the output just added, which is index 1 after the second click.
  EXPECT_EQ(dialog->list().selected(), 1U);
  EXPECT_EQ(last()[1].commandType(), "http-get");
  // The form's object name contains the output's id, which proves that the form on screen belongs
  // to the second output.
  EXPECT_NE(dialog->findChild<QWidget*>(QString::fromStdString("network-output-form-" + last()[1].id())),
            nullptr);
  EXPECT_EQ(named<QLabel>("network-outputs-heading")->text(), "OUTPUTS (2)");
}

TEST_F(OutputsDialogTest, RemoveKeepsThePlaceClampedAndLeavesNoneWhenEmpty) {
  // The row removed, the names left over, and the row selected afterwards, if there is one.
  struct Case {
    std::size_t selected;
    std::vector<std::string> left;
    std::optional<std::size_t> after;
  };
  // The index stays and the next output moves into it: removing A at 0 selects B at 0, removing B
  // at 1 selects C at 1. Removing C at 2 leaves two rows, so 2 is clamped to 1.
  const Case cases[] = {{0, {"B", "C"}, 0}, {1, {"A", "C"}, 1}, {2, {"A", "B"}, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.selected);
    open({output("o-a", "A"), output("o-b", "B"), output("o-c", "C")});
    dialog->list().select(c.selected);
    named<QToolButton>("network-outputs-remove")->click();
    std::vector<std::string> names;
    for (const NetworkOutput& o : last()) names.push_back(o.name());
    EXPECT_EQ(names, c.left);
    EXPECT_EQ(dialog->list().selected(), c.after);
  }
  // An empty name shows the fallback text in its row. Removing the sole output hands over an empty
  // list and leaves no selection.
  open({output("o-a", "")});
  EXPECT_EQ(rows(), QStringList{"1 - Network command"});
  named<QToolButton>("network-outputs-remove")->click();
  EXPECT_TRUE(last().empty());
  EXPECT_FALSE(dialog->list().selected().has_value());
}

TEST_F(OutputsDialogTest, EveryCommandTypeShowsTheSameRowsAndChangesNothingElse) {
  const QStringList labels = {"HTTP GET",        "HTTP POST",     "HTTP PUT",        "HTTP DELETE",
                              "SOAP request",    "TCP string",    "TCP hexadecimal", "UDP string",
                              "UDP hexadecimal", "UDP multicast", "SSH command",     "Wake-on-LAN"};
  // The target, payload and timeout are given so that a type change that reset them would be
  // noticed.
  open({output("o-a", "A", Json{{"target", "10.0.0.5:80"}, {"payload", "on"}, {"timeoutMs", 700}})});
  auto* box = named<QComboBox>("network-output-command-type");
  QStringList entries;
  for (int i = 0; i < box->count(); ++i) entries << box->itemText(i);
  EXPECT_EQ(entries, labels);
  for (const QString& label : labels) {
    SCOPED_TRACE(label.toStdString());
    pick("network-output-command-type", label);
    for (const char* name : kRows) EXPECT_TRUE(shown(name)) << name;
    EXPECT_EQ(shown("network-output-ssh-note"), label == "SSH command");
    // The output was stored without a type and already shows HTTP GET, so this pick changes
    // nothing. The loop must skip the rest here, since last() has no entry to read yet.
    if (label == "HTTP GET") {
      EXPECT_TRUE(handed.empty()) << "the type shown already";
      continue;
    }
    // From the second label on, each pick hands over a list; the type may differ in it but the
    // other settings must not.
    const Json stored = last()[0].toJson();
    EXPECT_EQ(stored["target"], "10.0.0.5:80");
    EXPECT_EQ(stored["payload"], "on");
    EXPECT_EQ(stored["timeoutMs"], 700);
  }
  // The loop ended on Wake-on-LAN, so both picks here are real changes. Going from SSH to another
  // type must also hide the note again.
  pick("network-output-command-type", "SSH command");
  EXPECT_EQ(last()[0].commandType(), "ssh");
  EXPECT_TRUE(named<QLabel>("network-output-ssh-note")->text().contains("SSH"));
  pick("network-output-command-type", "Wake-on-LAN");
  EXPECT_EQ(last()[0].commandType(), "wake-on-lan");
  EXPECT_FALSE(shown("network-output-ssh-note"));
}

TEST_F(OutputsDialogTest, AStoredTypeOutsideTheListStaysUntilPicked) {
  for (const char* stored : {"telnet", ""}) {
    SCOPED_TRACE(stored);
    open({output("o-a", "A", Json{{"commandType", stored}})});
    // A type without an entry is shown as it is stored, not replaced by the first entry.
    EXPECT_EQ(named<QComboBox>("network-output-command-type")->currentText(), stored);
    settle();
    EXPECT_TRUE(handed.empty());
    // Picking HTTP GET counts as a change here, because the stored type was shown before and not
    // HTTP GET.
    pick("network-output-command-type", "HTTP GET");
    EXPECT_EQ(last()[0].commandType(), "http-get");
  }
  // No pick is made, so the note has to follow from the stored type when the form is filled.
  open({output("o-a", "A", Json{{"commandType", "ssh"}})});
  EXPECT_TRUE(shown("network-output-ssh-note")) << "a stored SSH output shows the note too";
  settle();
  EXPECT_TRUE(handed.empty());
}

TEST_F(OutputsDialogTest, EachNumberFieldKeepsItsTextAndStoresItsDefaultOrClamp) {
  struct Case {
    const char* field;
    const char* typed;
    const char* key;
    std::int64_t expected;
  };
  // The limits are 100 to 120000 for the timeout, 0 to 10 for the retries and 0 to 86400 for the
  // refresh: 50 becomes 100 and 11 becomes 10. Text that is empty or no number gives the default
  // (5000, 1 or 0), not the value stored before.
  const Case cases[] = {
      {"network-output-timeout", "50", "timeoutMs", 100},
      {"network-output-timeout", "200000", "timeoutMs", 120000},
      {"network-output-timeout", "", "timeoutMs", 5000},
      {"network-output-timeout", "x", "timeoutMs", 5000},
      {"network-output-retries", "-1", "retries", 0},
      {"network-output-retries", "11", "retries", 10},
      {"network-output-retries", "", "retries", 1},
      {"network-output-retries", "4", "retries", 4},
      {"network-output-refresh", "100000", "refreshSeconds", 86400},
      {"network-output-refresh", "-5", "refreshSeconds", 0},
      {"network-output-refresh", "abc", "refreshSeconds", 0},
      {"network-output-refresh", "30", "refreshSeconds", 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " '" + c.typed + "'");
    // The starting values 300, 3 and 9 are not expected in any case, so a field that keeps its old
    // value fails.
    open({output("o-a", "A", Json{{"timeoutMs", 300}, {"retries", 3}, {"refreshSeconds", 9}})});
    typeOver(*dialog, c.field, c.typed);
    // The clamp applies to the stored value alone: after typing 50 the field still reads 50 while
    // 100 is stored.
    EXPECT_EQ(named<QLineEdit>(c.field)->text(), c.typed);
    ASSERT_FALSE(handed.empty());
    EXPECT_EQ(last()[0].toJson()[c.key], c.expected);
  }
}

TEST_F(OutputsDialogTest, TextFieldsStoreAsTypedAndTheThreeLineFieldsTakeLineBreaks) {
  open({output("o-a", "A")});
  // The blanks around the target are stored too; this field is not trimmed.
  typeOver(*dialog, "network-output-target", " AA:BB:CC:DD:EE:FF ");
  EXPECT_EQ(last()[0].target(), " AA:BB:CC:DD:EE:FF ");
  for (const char* name :
       {"network-output-payload", "network-output-custom-headers", "network-output-data-format"}) {
    SCOPED_TRACE(name);
    auto* field = named<QPlainTextEdit>(name);
    // The key events are sent one by one to the field, and Return has to stay there as a line
    // break. If it were taken as the dialog's default button, the text would not become "one", a
    // line break and "two".
    field->setFocus();
    QTest::keyClicks(field, "one");
    QTest::keyClick(field, Qt::Key_Return);
    QTest::keyClicks(field, "two");
  }
  EXPECT_EQ(last()[0].payload(), "one\ntwo");
  EXPECT_EQ(last()[0].customHeaders(), "one\ntwo");
  EXPECT_EQ(last()[0].dataFormatOutput(), "one\ntwo");
  EXPECT_EQ(named<QPlainTextEdit>("network-output-custom-headers")->placeholderText(), "Header-Name: value");
  // The credentials start switched off, so this click brings up the user name and password fields.
  named<views::ToggleSwitch>("network-output-use-credentials")->click();
  EXPECT_TRUE(shown("network-output-username"));
  EXPECT_EQ(named<QLineEdit>("network-output-password")->echoMode(), QLineEdit::Password);
  typeOver(*dialog, "network-output-password", "pw");
  // Switching the credentials off hides the fields but keeps the password, so switching them on
  // again loses nothing.
  named<views::ToggleSwitch>("network-output-use-credentials")->click();
  EXPECT_FALSE(shown("network-output-password"));
  EXPECT_EQ(last()[0].password(), "pw");
  named<views::ToggleSwitch>("network-output-use-knx-gateway")->click();
  EXPECT_TRUE(last()[0].useKnxGateway());
}

TEST_F(OutputsDialogTest, TheTriggerAddressFieldWithAndWithoutImports) {
  // Without imported addresses there is nothing to browse, so the field has no browse button and
  // takes the typed address directly.
  open({output("o-a", "A")});
  auto* plain = dialog->findChild<views::KnxAddressField*>();
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->browseButton(), nullptr);
  EXPECT_EQ(plain->edit()->placeholderText(), "1/2/3");
  typeOver(*dialog, "network-output-trigger-ga", "1/2/3");
  EXPECT_EQ(last()[0].triggerGroupAddress(), "1/2/3");

  open({output("o-a", "A")}, {{"4/1/1", "Gate open", "1.001"}, {"4/1/2", "Gate close", "1.001"}});
  // Searched for again, since open() has replaced the dialog that `plain` belonged to.
  auto* field = dialog->findChild<views::KnxAddressField*>();
  ASSERT_NE(field->browseButton(), nullptr);
  dialog->activateWindow();
  // Keyboard focus needs an active window, so the test waits for it before typing; the suggestions
  // depend on what is typed into the field.
  ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
  field->edit()->setFocus();
  // "close" matches the name "Gate close" and no address, which shows that names are searched as
  // well. One of the two imports is left, and its row gives the address 4/1/2.
  QTest::keyClicks(field->edit(), "close");
  ASSERT_TRUE(field->suggestionList()->isVisible());
  EXPECT_EQ(field->suggestionView()->model()->rowCount(), 1);
  EXPECT_EQ(field->suggestionView()->model()->index(0, 0).data().toString(), "4/1/2");
  // What is stored is the address, not the name or the text typed to find it.
  field->choose("4/1/2");
  EXPECT_EQ(last()[0].triggerGroupAddress(), "4/1/2");
}

TEST_F(OutputsDialogTest, TheButtonsOnlyClose) {
  // The edit was handed over during typing, so none of the three buttons has anything left to
  // send, and Cancel does not bring the old name back.
  for (const char* name : {"network-outputs-cancel", "network-outputs-save", "network-outputs-close"}) {
    SCOPED_TRACE(name);
    open({output("o-a", "A")});
    typeOver(*dialog, "network-output-name", "Gate");
    // Counted after typing, so a further call caused by the button would show as a higher number.
    const std::size_t before = handed.size();
    QTest::mouseClick(named(name), Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(handed.size(), before);
    EXPECT_EQ(last()[0].name(), "Gate");
  }
}

}  // namespace

namespace {

TEST_F(OutputsDialogTest, TheThreeNumbersShareOneLine) {
  open({output("o-a", "A")});
  // The positions are meaningful only after the layout has run, which happens while events are
  // processed.
  settle();
  // The fields may have different parents, so their corners are mapped to the dialog before they
  // are compared.
  const auto at = [this](const char* name) { return named(name)->mapTo(dialog.get(), QPoint(0, 0)); };
  // Equal heights put the three on one line, and the growing x values below fix their order:
  // timeout, retries, refresh. The payload starts lower down.
  EXPECT_EQ(at("network-output-timeout").y(), at("network-output-retries").y());
  EXPECT_EQ(at("network-output-retries").y(), at("network-output-refresh").y());
  EXPECT_LT(at("network-output-timeout").x(), at("network-output-retries").x());
  EXPECT_LT(at("network-output-retries").x(), at("network-output-refresh").x());
  EXPECT_GT(at("network-output-payload").y(), at("network-output-timeout").y());
}

}  // namespace

}  // namespace network_outputs_dialog_test
