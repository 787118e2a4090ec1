// The rule gateway from the Server tree in the real properties pane: its form, the rules dialog and the
// command picker opened modally from it, a rule made there in the saved file and offered as a value
// in the system text form's list.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "views/DeviceFormPaneFixture.h"
#include "views/WidgetLookup.h"
#include "views/controls/ToggleSwitch.h"
#include "views/rules/RuleCommandPickerDialog.h"
#include "views/rules/RulesDialog.h"

namespace rule_gateway_pane_test {

using namespace orbisane;
using orbisane::testing::childNamed;
using orbisane::testing::typeOver;
using orbisane::views::rules::RuleCommandPickerDialog;
using orbisane::views::rules::RulesDialog;

namespace {

class RuleGatewayPaneTest : public orbisane::testing::SavedDeviceFormPaneTest {
 protected:
  void SetUp() override {
    CustomClipartLibrary::replace(nullptr);
    Json map = orbisane::testing::canvasProjectMap();
    map["knxGroupAddresses"] = Json::array({Json{{"address", "1/1/1"}, {"name", "Hall light"}}});
    open(map);
  }
  QWidget& showGateway() {
    pane->showSelection({QString("internal-service:rule-gateway"), std::nullopt, std::nullopt});
    settle();
    return *pane->currentForm();
  }
  // Inside the modal dialog: presses the slot's "Command" button and picks the command in the real picker.
  static void pickCommand(RulesDialog& dialog, const char* commandId) {
    dialog.setPickerRun([commandId](RuleCommandPickerDialog& picker) {
      picker.show();
      settle();
      QTest::mouseClick(childNamed<QWidget>(picker, QString("rule-command-picker-option-") + commandId),
                        Qt::LeftButton);
      QTest::mouseClick(childNamed<QWidget>(picker, "rule-command-picker-done"), Qt::LeftButton);
    });
    settle();  // the slot's detail laid out
    QTest::mouseClick(childNamed<QWidget>(dialog, "rule-condition-command"), Qt::LeftButton);
  }
};

}  // namespace

TEST_F(RuleGatewayPaneTest, TheServerTreesNodeShowsTheForm) {
  const std::string before = bytes();
  QWidget& form = showGateway();
  EXPECT_EQ(pane->currentFormKey(), "rule-gateway-properties");
  EXPECT_NE(form.findChild<QPushButton*>("rule-gateway-properties-configure-rules"), nullptr);
  EXPECT_EQ(form.findChild<QLabel*>("placeholder-form-title"), nullptr);
  EXPECT_EQ(bytes(), before);
}

// Made in the modal dialog: a rule with a KNX group and two slots, each with a command chosen in the
// picker. It is in the saved file and a value of the system text form's list.
TEST_F(RuleGatewayPaneTest, ARuleMadeInTheDialogIsSavedAndOfferedAsAValue) {
  QWidget& form = showGateway();
  bool ran = false;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<RulesDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    ran = true;
    QTest::mouseClick(childNamed<QWidget>(*dialog, "rules-add-first"), Qt::LeftButton);
    pickCommand(*dialog, "knx-send-bit-dpt-1");
    QTest::mouseClick(childNamed<QWidget>(*dialog, "rule-condition-chip-2"), Qt::LeftButton);
    childNamed<views::ToggleSwitch>(*dialog, "rule-condition-enabled")->click();
    pickCommand(*dialog, "navigate-back-previous-page");
    typeOver(*dialog, "rule-name", "Frost guard");
    typeOver(*dialog, "rule-value-id", "rule:frost_guard");
    typeOver(*dialog, "rule-group-address", "3/1/7");
    QTest::mouseClick(childNamed<QWidget>(*dialog, "rules-save"), Qt::LeftButton);
  });
  QTest::mouseClick(form.findChild<QPushButton*>("rule-gateway-properties-configure-rules"), Qt::LeftButton);
  ASSERT_TRUE(ran);
  showGateway();
  EXPECT_EQ(form.findChild<QPushButton*>("rule-gateway-properties-configure-rules")->text(),
            "Configure Rules (1)");

  const Json rules = savedProject()["ruleGateway"]["rules"];
  ASSERT_EQ(rules.size(), 1U);
  EXPECT_EQ(rules[0]["name"], "Frost guard");
  EXPECT_EQ(rules[0]["valueId"], "rule:frost_guard");
  EXPECT_EQ(rules[0]["groupAddress"], "3/1/7");
  EXPECT_EQ(rules[0]["conditions"][0]["commandId"], "knx-send-bit-dpt-1");
  EXPECT_EQ(rules[0]["conditions"][0]["commandParameters"].dump(), R"({"groupAddress":"","value":""})");
  EXPECT_EQ(rules[0]["conditions"][1]["enabled"], true);
  EXPECT_EQ(rules[0]["conditions"][1]["commandId"], "navigate-back-previous-page");
  EXPECT_EQ(rules[0]["conditions"][1]["commandParameters"], Json::object());

  stem = "system-text-properties";
  const std::string text = add("system-text");
  select(text);
  EXPECT_TRUE(entries("system-object").contains("Rule Gateway: Frost guard"));
  choose("system-object", "Rule Gateway: Frost guard");
  EXPECT_EQ(bag(text)["systemObjectSourceId"], "system:rule:frost_guard");
}

}  // namespace rule_gateway_pane_test
