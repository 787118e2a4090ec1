/*
 * Builds small Logic Studio projects as JSON and drives the form and dialog over them. open()
 * shows the form with a callback that stores the request in asked, configure() presses the button
 * and makes the dialog from that request, and openEditor() goes on to the editor view. The order
 * matters: open() comes first, and click() and inDialog() need a dialog that configure() has made.
 */
#include "views/LogicStudioPane.h"

#include <QPushButton>
#include <QTest>

#include "views/WidgetLookup.h"

namespace orbisane::testing {

Json logicNodeJson(const std::string& id, const std::string& category, const std::string& type, double x,
                   double y) {
  return Json{{"id", id}, {"name", type}, {"type", type}, {"category", category}, {"x", x}, {"y", y}};
}

Json logicWireJson(const std::string& id, const std::string& source, const std::string& target, int port,
                   bool enabled) {
  // The name is put together from the two ends, so a wire from "gone" to "n1" is called "gone to
  // n1".
  return Json{{"id", id},
              {"name", source + " to " + target},
              {"sourceNodeId", source},
              {"sourceConnector", "out"},
              {"targetNodeId", target},
              {"targetConnector", "in"},
              {"targetPort", port},
              {"enabled", enabled}};
}

Json logicSheetJson(const std::string& id, const std::string& name, bool enabled, Json nodes, Json wires) {
  return Json{{"id", id},
              {"name", name},
              {"enabled", enabled},
              {"description", ""},
              {"gridEnabled", true},
              {"gridSize", 20.0},
              {"nodes", std::move(nodes)},
              {"connections", std::move(wires)}};
}

Json logicProjectMap(Json logicStudio) {
  Json map = Json{{"name", "Plant"},
                  {"panels", Json::array({Json{{"id", "panel-1"}, {"name", "Hall"}}})},
                  {"pages", Json::array({Json{{"id", "page-1"}, {"panelId", "panel-1"}}})}};
  // Null leaves the key out altogether, which differs from an empty block.
  if (!logicStudio.is_null()) map["logicStudio"] = std::move(logicStudio);
  return map;
}

void LogicStudioPane::TearDown() {
  // The dialog was made from the form's request, so it goes before the base class clears up.
  dialog.reset();
  EngineFormPane::TearDown();
}

void LogicStudioPane::open(Json logicStudio) {
  dialog.reset();
  // Forgets an earlier request, so configure() can tell that its own press brought one.
  asked.reset();
  show(logicProjectMap(std::move(logicStudio)), "Plant",
       views::logic::logicStudioPropertiesForm(
           [this](const views::logic::LogicStudioRequest& request) { asked = request; }));
}

views::logic::LogicStudioDialog& LogicStudioPane::configure() {
  QTest::mouseClick(named("logic-studio-properties-configure"), Qt::LeftButton);
  EXPECT_TRUE(asked.has_value());
  dialog = std::make_unique<views::logic::LogicStudioDialog>(*asked);
  dialog->show();
  settle();
  return *dialog;
}

views::logic::LogicStudioDialog& LogicStudioPane::openEditor() {
  configure();
  click("logic-studio-open-editor");
  settle();
  return *dialog;
}

void LogicStudioPane::click(const char* name) {
  QWidget* target = inDialog(name);
  if (target != nullptr) QTest::mouseClick(target, Qt::LeftButton);
}

std::vector<std::string> LogicStudioPane::heldNames() {
  std::vector<std::string> names;
  // The local copy keeps the sheets alive during the loop, which a temporary in the loop's head
  // would not.
  const Json block = held();
  for (const Json& sheet : block["sheets"]) names.push_back(sheet["name"].get<std::string>());
  return names;
}

}  // namespace orbisane::testing
