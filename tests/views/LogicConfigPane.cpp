/*
 * Drives the block settings of the Logic Studio editor for the tests: it builds a project with
 * configured blocks, opens it, clicks blocks on the canvas and works the fields of their form. A
 * test calls openConfigured() first, since the other steps use the dialog it shows; select() then
 * brings up a block's form, and type(), typeInBox() and choose() change it. Each of these settles
 * the interface before returning, so block() and config() can read the resulting function straight
 * afterwards.
 */
#include "views/LogicConfigPane.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QTest>

#include "data/LogicBlockCatalogue.h"
#include "support/FixtureText.h"
#include "views/forms/FormBuilder.h"

namespace orbisane::testing {

namespace {

constexpr int kPerRow = 8;

// Every pair of the catalogue in catalogue order.
std::vector<std::pair<std::string, std::string>> everyPair() {
  std::vector<std::pair<std::string, std::string>> pairs;
  for (const LogicCategory& category : logicCategories()) {
    for (std::string_view type : category.types) pairs.emplace_back(category.key, type);
  }
  return pairs;
}

// Starts from the fixture's engines and replaces its value store with two known values. Without
// addresses, the knxGroupAddresses entry is left as the fixture has it.
Json projectEngines(bool withAddresses) {
  Json engines = Json::parse(fixtureText("command-picker-engines.json"));
  engines["valueStore"] = Json{{"enabled", true},
                               {"values", Json::array({Json{{"id", "sv-1"}, {"name", "Setpoint"}},
                                                       Json{{"id", "sv-2"}, {"name", "Mode"}}})}};
  if (withAddresses) {
    engines["knxGroupAddresses"] =
        Json::array({Json{{"address", "1/2/3"}, {"name", "Hall light"}, {"dpt", "1.001"}},
                     Json{{"address", "1/2/4"}, {"name", "Hall dimmer"}, {"dpt", "5.001"}},
                     Json{{"address", "3/0/1"}, {"name", "Boiler"}, {"dpt", "9.001"}}});
  }
  return engines;
}

}  // namespace

// Ids are "b" plus the position in everyPair(), which everyBlockId() recomputes, so both must walk
// the same list in the same order.
Json LogicConfigPane::everyBlock() {
  Json nodes = Json::array();
  int index = 0;
  for (const auto& [category, type] : everyPair()) {
    // The remainder gives the column and the whole-number division the row: index 10 lands in
    // column 2, row 1, at x 480 and y 170.
    const double x = (index % kPerRow) * 220 + 40;
    const double y = (index / kPerRow) * 130 + 40;
    nodes.push_back(logicNodeJson("b" + std::to_string(index), category, type, x, y));
    ++index;
  }
  return nodes;
}

std::string LogicConfigPane::everyBlockId(const std::string& category, const std::string& type) {
  const auto pairs = everyPair();
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    if (pairs[i].first == category && pairs[i].second == type) return "b" + std::to_string(i);
  }
  ADD_FAILURE() << category << " / " << type;
  return {};
}

void LogicConfigPane::openConfigured(Json nodes, bool withAddresses) {
  Json sheet = logicSheetJson("s1", "Pump", true, std::move(nodes), Json::array());
  Json map = logicProjectMap(Json{{"enabled", true}, {"label", "Logic"}, {"sheets", Json::array({sheet})}});
  const Json engines = projectEngines(withAddresses);
  // Each engine becomes a top-level entry of the project and overwrites one of the same name.
  for (const auto& [key, value] : engines.items()) map[key] = value;
  dialog.reset();
  asked.reset();
  show(std::move(map), "Plant",
       views::logic::logicStudioPropertiesForm(
           [this](const views::logic::LogicStudioRequest& request) { asked = request; }));
  openEditor();
}

void LogicConfigPane::select(const std::string& id) {
  const Json node = blockNamed(id);
  // A point inside the block, measured from its top left corner: a block at 40, 40 is clicked at
  // 128, 60. Pressing and releasing at the same point selects without dragging.
  const LogicPoint inside{node["x"].get<double>() + 88, node["y"].get<double>() + 20};
  press(inside);
  release(inside);
  settle();
}

forms::FormView* LogicConfigPane::configForm() {
  return dialog->findChild<forms::FormView*>(QStringLiteral("logic-studio-config"));
}

std::vector<std::pair<std::string, std::string>> LogicConfigPane::shownFields() {
  std::vector<std::pair<std::string, std::string>> fields;
  forms::FormView* form = configForm();
  // Visibility is asked relative to the dialog, so the result doesn't depend on the dialog itself
  // being on screen.
  if (form == nullptr || form->source() == nullptr || !form->isVisibleTo(dialog.get())) return fields;
  const forms::FormSource& source = *form->source();
  for (std::size_t row = 0; row < source.rowCount(); ++row) {
    if (source.visible(row)) fields.emplace_back(source.info(row).caption, source.info(row).key);
  }
  return fields;
}

Json LogicConfigPane::block(const std::string& id) {
  // Held in a local because the loop refers into it; looping over a temporary's "nodes" would
  // leave dangling references.
  const Json held = function();
  for (const Json& node : held["nodes"]) {
    if (node["id"] == id) return node;
  }
  return nullptr;
}

Json LogicConfigPane::config(const std::string& id) { return block(id)["config"]; }

void LogicConfigPane::type(const std::string& name, const QString& text) {
  typeOver(*dialog, QString::fromStdString("logic-studio-config-" + name), text);
  settle();
}

void LogicConfigPane::typeInBox(const std::string& name, const QString& text) {
  auto* box = field<QPlainTextEdit>(name);
  if (box == nullptr) return;
  box->selectAll();
  box->insertPlainText(text);
  settle();
}

void LogicConfigPane::choose(const std::string& name, const Json& value) {
  auto* box = field<QComboBox>(name);
  ASSERT_NE(box, nullptr);
  // Entries carry their value as JSON text, so the string number is looked up with its quotes, as
  // "number", and can't be confused with a numeric value.
  const int index = box->findData(QString::fromStdString(value.dump()));
  ASSERT_GE(index, 0) << name << " " << value.dump();
  box->setCurrentIndex(index);
  // QComboBox emits activated only for a user's choice, not for setCurrentIndex(), so it is sent
  // by hand.
  emit box->activated(index);
  settle();
}

std::string LogicConfigPane::shownIn(const std::string& name) {
  auto* box = field<QComboBox>(name);
  return box == nullptr ? std::string() : box->currentText().toStdString();
}

std::vector<std::string> LogicConfigPane::entriesOf(const std::string& name) {
  std::vector<std::string> entries;
  if (auto* box = field<QComboBox>(name)) {
    for (int i = 0; i < box->count(); ++i) entries.push_back(box->itemText(i).toStdString());
  }
  return entries;
}

}  // namespace orbisane::testing
