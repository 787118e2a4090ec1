#pragma once

// The rule gateway's form on a saved project (EngineFormPane), with the real rules dialog made from
// what its "Configure Rules" button hands over, shown but not run modally, and the real command picker
// of a slot run by the test.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "support/DueActions.h"
#include "views/EngineFormPane.h"
#include "views/WidgetLookup.h"
#include "views/rules/RuleCommandPickerDialog.h"
#include "views/rules/RuleGatewayPropertiesForm.h"
#include "views/rules/RulesDialog.h"

namespace orbisane::testing {

inline Json rulesProjectMap(Json ruleGateway) {
  Json map = Json{{"name", "Villa"},
                  {"panels", Json::array({Json{{"id", "panel-1"}, {"name", "Hall"}}})},
                  {"pages", Json::array({Json{{"id", "page-1"}, {"panelId", "panel-1"}}})},
                  {"knxGroupAddresses", Json::array({Json{{"address", "1/1/1"}, {"name", "Hall light"}}})}};
  if (!ruleGateway.is_null()) map["ruleGateway"] = std::move(ruleGateway);
  return map;
}

// A rule with its three slots as stored: C1 on "any", C2 and C3 off.
inline Json ruleJson(const std::string& id, const std::string& name) {
  const auto slot = [&](int n, bool on, const char* op, const char* compare) {
    return Json{
        {"id", id + "-c" + std::to_string(n)},
        {"enabled", on},
        {"commandId", "knx-send-bit-dpt-1"},
        {"operator", op},
        {"compareValue", compare},
        {"commandParameters", Json{{"groupAddress", ""}, {"value", std::to_string(n == 1 ? 1 : n - 1)}}}};
  };
  return Json{{"id", id},
              {"name", name},
              {"valueId", "rule:" + name},
              {"groupAddress", "1/2/3"},
              {"dataType", "1.001"},
              {"conditions", Json::array({slot(1, true, "any", ""), slot(2, false, "equals", "1"),
                                          slot(3, false, "equals", "2")})}};
}

class RulesDialogPane : public EngineFormPane {
 public:
  RulesDialogPane() : EngineFormPane("ruleGateway", "internal-service:rule-gateway") {}

  void TearDown() override {
    dialog.reset();
    EngineFormPane::TearDown();
  }

  void open(Json ruleGateway = nullptr) {
    dialog.reset();
    asked.reset();
    show(rulesProjectMap(std::move(ruleGateway)), "Villa",
         views::rules::ruleGatewayPropertiesForm(
             [this](const views::rules::RulesRequest& request) { asked = request; }));
  }

  // Presses "Configure Rules" and shows the dialog it asks for.
  views::rules::RulesDialog& openDialog() {
    QTest::mouseClick(named("rule-gateway-properties-configure-rules"), Qt::LeftButton);
    EXPECT_TRUE(asked.has_value());
    dialog = std::make_unique<views::rules::RulesDialog>(*asked);
    dialog->show();
    settle();
    return *dialog;
  }

  template <class T = QWidget>
  T* inDialog(const QString& name) {
    T* first = nullptr;
    for (T* found : dialog->findChildren<T*>(name)) {
      if (found->isVisibleTo(dialog.get())) return found;
      if (first == nullptr) first = found;
    }
    EXPECT_NE(first, nullptr) << name.toStdString();
    return first;
  }
  bool shownInDialog(const QString& name) {
    for (QWidget* found : dialog->findChildren<QWidget*>(name)) {
      if (found->isVisibleTo(dialog.get())) return true;
    }
    return false;
  }
  void press(const QString& name) {
    QTest::mouseClick(inDialog(name), Qt::LeftButton);
    settle();
  }
  void type(const QString& name, const QString& text) {
    QLineEdit* field = inDialog<QLineEdit>(name);
    field->selectAll();
    if (text.isEmpty()) {
      QTest::keyClick(field, Qt::Key_Backspace);
    } else {
      QTest::keyClicks(field, text);
    }
  }
  void chooseInDialog(const QString& name, const QString& entry) {
    auto* box = inDialog<QComboBox>(name);
    const int index = box->findText(entry);
    ASSERT_GE(index, 0) << entry.toStdString();
    box->setCurrentIndex(index);
    box->activated(index);
    settle();
  }
  QString chip(int n) { return inDialog<QPushButton>("rule-condition-chip-" + QString::number(n))->text(); }

  // Presses the slot's "Command" button; the real picker is shown and handed to `run`. The test fails
  // when the press opened no picker (support/DueActions.h).
  void inPicker(const std::function<void(views::rules::RuleCommandPickerDialog&)>& run) {
    dialog->setPickerRun([&run, due = dueAction("the steps in the command picker")](
                             views::rules::RuleCommandPickerDialog& picker) {
      markRan(due);
      picker.show();
      settle();
      run(picker);
    });
    press("rule-condition-command");
  }

  Json heldRules() { return held()["rules"]; }

  std::optional<views::rules::RulesRequest> asked;
  std::unique_ptr<views::rules::RulesDialog> dialog;
};

}  // namespace orbisane::testing
