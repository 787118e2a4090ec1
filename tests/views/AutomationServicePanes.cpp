/*
 * Puts the formula and automation forms on a small project and stands in for the code that would
 * run their editors modally. A form's Configure button passes its request to a lambda that stores
 * it in asked; configure() then builds the real dialog from that request and keeps it open without
 * blocking. Each list the dialog hands back is counted in reports and passed on to the form's own
 * callback, so it reaches the project state. Call open() first, then configure(), and only then
 * the helpers that look into the dialog.
 */
#include "views/AutomationServicePanes.h"

#include <QPushButton>
#include <QTest>

#include "views/WidgetLookup.h"

namespace orbisane::testing {

namespace {

// The request, with its callback counting the lists it hands back.
template <class Request>
Request counted(Request request, int& reports) {
  // The old callback is copied into the lambda before the assignment replaces it. The counter is
  // held by reference and so must outlive the dialog. As the request is taken by value, the one in
  // asked stays uncounted.
  request.onChanged = [inner = request.onChanged, &reports](const auto& items) {
    ++reports;
    inner(items);
  };
  return request;
}

}  // namespace

Json automationProjectMap(const std::string& blockKey, Json block) {
  Json map = Json{{"name", "Works"},
                  {"panels", Json::array({Json{{"id", "panel-1"}, {"name", "Hall"}}})},
                  {"pages", Json::array({Json{{"id", "page-1"}, {"panelId", "panel-1"}}})},
                  {"knxGroupAddresses", Json::array({Json{{"address", "0/4/116"}, {"name", "Boiler power"}},
                                                     Json{{"address", "1/1/1"}, {"name", "Hall light"}}})}};
  // A null block leaves the key out, whereas an empty object is stored as an empty block.
  if (!block.is_null()) map[blockKey] = std::move(block);
  return map;
}

void FormulaEnginePane::TearDown() {
  // The dialog goes first, while the form its callback leads to still exists.
  dialog.reset();
  EngineFormPane::TearDown();
}

void FormulaEnginePane::open(Json formulaEngine) {
  // Tests call open() repeatedly in a loop, so the last round's dialog, request and count are
  // cleared before the new form replaces the old one.
  dialog.reset();
  asked.reset();
  reports = 0;
  show(automationProjectMap("formulaEngine", std::move(formulaEngine)), "Works",
       views::automation::formulaEnginePropertiesForm(
           [this](const views::automation::FormulasRequest& request) { asked = request; }));
}

views::automation::FormulasDialog& FormulaEnginePane::configure() {
  QTest::mouseClick(named("formula-engine-properties-configure"), Qt::LeftButton);
  EXPECT_TRUE(asked.has_value());
  dialog = std::make_unique<views::automation::FormulasDialog>(counted(*asked, reports));
  dialog->show();
  settle();
  return *dialog;
}

void FormulaEnginePane::click(const QString& name) {
  if (QWidget* target = inDialog(name)) QTest::mouseClick(target, Qt::LeftButton);
}

// Looks up the variable's id by position, as the field names are built from ids: id "v1" and field
// "name" give "formula-variable-v1-name".
QString FormulaEnginePane::variableField(std::size_t formula, std::size_t variable, const char* field) {
  const std::string id = heldList()[formula]["variables"][variable]["id"].get<std::string>();
  return QString::fromStdString("formula-variable-" + id + "-" + field);
}

Json FormulaEnginePane::savedList() {
  state.autosaveNow();
  return saved()["expressions"];
}

void AutomationPane::TearDown() {
  dialog.reset();
  EngineFormPane::TearDown();
}

void AutomationPane::open(Json automation) {
  dialog.reset();
  asked.reset();
  reports = 0;
  show(automationProjectMap("automation", std::move(automation)), "Works",
       views::automation::automationPropertiesForm(
           [this](const views::automation::AutomationsRequest& request) { asked = request; }));
}

views::automation::AutomationsDialog& AutomationPane::configure() {
  QTest::mouseClick(named("automation-properties-configure"), Qt::LeftButton);
  EXPECT_TRUE(asked.has_value());
  dialog = std::make_unique<views::automation::AutomationsDialog>(counted(*asked, reports));
  dialog->show();
  settle();
  return *dialog;
}

void AutomationPane::click(const QString& name) {
  if (QWidget* target = inDialog(name)) QTest::mouseClick(target, Qt::LeftButton);
}

Json AutomationPane::savedList() {
  state.autosaveNow();
  return saved()["automations"];
}

std::vector<std::string> AutomationPane::chipTexts() {
  std::vector<std::string> texts;
  // Stops at the first number without a chip, so it relies on the chips being numbered from 0
  // without gaps.
  for (int i = 0;; ++i) {
    auto* chip = dialog->findChild<QPushButton*>("automation-steps-chip-" + QString::number(i));
    if (chip == nullptr) return texts;
    texts.push_back(chip->text().toStdString());
  }
}

}  // namespace orbisane::testing
