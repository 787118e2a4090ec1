// The KNX group-address field of the blocks and of a command's "groupAddress" in the real Logic Studio
// editor, what the saved file holds after the blocks were configured, the KNX check of the deploy over
// those addresses, and the texts the fields keep while the dialog is open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QAbstractItemModel>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QToolButton>

#include "models/KnxProjectCheck.h"
#include "views/LogicConfigPane.h"
#include "views/controls/KnxAddressField.h"

namespace logic_config_knx_test {

using namespace orbisane;

namespace {

Json knxBlock(const std::string& id, double x) {
  return orbisane::testing::logicNodeJson(id, "action", "KNX Write", x, 40);
}

Json commandBlock(const std::string& id, double x) {
  return orbisane::testing::logicNodeJson(id, "action", "Command", x, 40);
}

class LogicConfigKnxTest : public orbisane::testing::LogicConfigPane {
 public:
  views::KnxAddressField* knxField(const std::string& name) {
    QLineEdit* edit = field<QLineEdit>(name);
    return edit == nullptr ? nullptr : qobject_cast<views::KnxAddressField*>(edit->parentWidget());
  }
  // Changes the selected block's type in the inspector's Type drop-down.
  void pickType(const char* type) {
    auto* box = orbisane::testing::childNamed<QComboBox>(*dialog, "logic-studio-node-type");
    ASSERT_NE(box, nullptr);
    const int index = box->findText(type);
    ASSERT_GE(index, 0);
    box->setCurrentIndex(index);
    emit box->activated(index);
    settle();
  }
  // Types into the focused field and lists the suggestions' texts.
  std::vector<std::string> suggestionsFor(const std::string& name, const QString& text) {
    dialog->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    field<QLineEdit>(name)->setFocus();
    type(name, text);
    std::vector<std::string> shown;
    views::KnxAddressField* knx = knxField(name);
    if (knx == nullptr || !knx->suggestionList()->isVisible()) return shown;
    const QAbstractItemModel* rows = knx->suggestionView()->model();
    for (int row = 0; row < rows->rowCount(); ++row)
      shown.push_back(rows->index(row, 0).data().toString().toStdString());
    return shown;
  }
};

struct SuggestionCase {
  const char* typed;
  std::vector<std::string> shown;
};

TEST_F(LogicConfigKnxTest, SuggestionsShowTheAddressAloneByAddressOrName) {
  const std::vector<SuggestionCase> cases = {
      {"hall", {"1/2/3", "1/2/4"}},         {"HALL D", {"1/2/4"}}, {"1/2", {"1/2/3", "1/2/4"}},
      {"   ", {"1/2/3", "1/2/4", "3/0/1"}}, {"boil", {"3/0/1"}},   {"7/7", {}},
  };
  openConfigured(Json::array({knxBlock("k", 40), commandBlock("c", 260)}));
  for (const char* block : {"k", "c"}) {
    select(block);
    const std::string name = std::string(block) == "k" ? "group-address" : "parameter-group-address";
    ASSERT_NE(knxField(name), nullptr);
    EXPECT_NE(knxField(name)->browseButton(), nullptr);
    for (const SuggestionCase& c : cases) {
      SCOPED_TRACE(std::string(block) + " \"" + c.typed + "\"");
      EXPECT_EQ(suggestionsFor(name, c.typed), c.shown);
    }
  }
}

TEST_F(LogicConfigKnxTest, WithoutImportedAddressesTheFieldIsPlainText) {
  openConfigured(Json::array({knxBlock("k", 40)}), false);
  select("k");
  views::KnxAddressField* knx = knxField("group-address");
  ASSERT_NE(knx, nullptr);
  EXPECT_TRUE(knx->browseButton() == nullptr || !knx->browseButton()->isVisibleTo(knx));
  EXPECT_EQ(suggestionsFor("group-address", "1"), std::vector<std::string>{});
  EXPECT_EQ(config("k")["groupAddress"], "1");
}

// What was typed and picked is in the saved file, key for key in order, and the deploy's KNX check
// reads the addresses of the blocks and of the command.
TEST_F(LogicConfigKnxTest, TheSavedFileHoldsWhatWasTypedAndTheCheckReadsIt) {
  openConfigured(Json::array({knxBlock("k", 40), commandBlock("c", 260)}));
  select("k");
  type("group-address", "9/9/9");
  choose("data-type", Json("9.001"));
  select("c");
  type("parameter-group-address", "1/2/3");
  type("parameter-value", "1");
  choose("command-id", Json("knx-send-4-bit-dpt-3"));
  type("parameter-group-address", "8/8/8");
  state.autosaveNow();
  const Json nodes = saved()["sheets"][0]["nodes"];
  EXPECT_EQ(nodes[0]["config"].dump(), R"({"groupAddress":"9/9/9","dataType":"9.001","value":"1"})");
  EXPECT_EQ(
      nodes[1]["config"].dump(),
      R"({"triggerMode":"on-trigger","commandId":"knx-send-4-bit-dpt-3","commandParameters":"{\"groupAddress\":\"8/8/8\",\"value\":\"\"}"})");
  const KnxCheckResult check = KnxProjectCheck::validateKnxProject(
      state.engines.knxGroupAddresses, state.engines.logicStudio, state.objects, state.pages, state.panels,
      state.engines.knxCheckSkipped);
  ASSERT_TRUE(check.ran);
  std::vector<std::string> addresses;
  for (const KnxIssue& issue : check.issues) addresses.push_back(issue.groupAddress);
  EXPECT_NE(std::find(addresses.begin(), addresses.end(), "9/9/9"), addresses.end());
  EXPECT_NE(std::find(addresses.begin(), addresses.end(), "8/8/8"), addresses.end());
}

// A reselected block shows the texts last typed, also one that was no number; a type change and a
// command change forget the texts of what they reset, so the fields show the fresh values.
TEST_F(LogicConfigKnxTest, FieldsKeepTheirTextsUntilTheirValueIsReset) {
  Json filter = orbisane::testing::logicNodeJson("f", "logic", "Filter", 480, 40);
  openConfigured(Json::array({knxBlock("k", 40), commandBlock("c", 260), filter}));
  select("f");
  type("delay-factor", "abc");
  EXPECT_EQ(config("f")["delayFactor"], 0);
  select("k");
  type("value", "42");
  select("f");
  EXPECT_EQ(field<QLineEdit>("delay-factor")->text(), "abc");
  select("k");
  EXPECT_EQ(field<QLineEdit>("value")->text(), "42");
  pickType("KNX Output");
  EXPECT_EQ(config("k")["value"], "1");
  EXPECT_EQ(field<QLineEdit>("value")->text(), "1");
  select("c");
  type("parameter-group-address", "1/2/3");
  choose("command-id", Json("knx-send-4-bit-dpt-3"));
  EXPECT_EQ(field<QLineEdit>("parameter-group-address")->text(), "");
  type("parameter-value", "2");
  EXPECT_EQ(config("c")["commandParameters"], R"({"groupAddress":"","value":"2"})");
}

}  // namespace

}  // namespace logic_config_knx_test
