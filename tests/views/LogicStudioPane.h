#pragma once

// The Logic Studio form on an open project (EngineFormPane), its Configure button handing its request
// to the test, and the real dialog made from that request and kept by the test instead of run modally.
#include <memory>
#include <optional>
#include <string>

#include "views/EngineFormPane.h"
#include "views/logic/LogicStudioDialog.h"
#include "views/logic/LogicStudioPropertiesForm.h"

namespace orbisane::testing {

// A block, a wire and a Logic Function of the project file.
Json logicNodeJson(const std::string& id, const std::string& category, const std::string& type, double x,
                   double y);
Json logicWireJson(const std::string& id, const std::string& source, const std::string& target, int port = 1,
                   bool enabled = true);
Json logicSheetJson(const std::string& id, const std::string& name, bool enabled = true,
                    Json nodes = Json::array(), Json wires = Json::array());
// A project with the Logic Studio block (none: without one).
Json logicProjectMap(Json logicStudio);

class LogicStudioPane : public EngineFormPane {
 public:
  LogicStudioPane() : EngineFormPane("logicStudio", "internal-service:logic-studio") {}
  void TearDown() override;

  void open(Json logicStudio = nullptr);
  // Presses Configure and shows the dialog of its request.
  views::logic::LogicStudioDialog& configure();
  // Configure, then the editor view of the first Logic Function.
  views::logic::LogicStudioDialog& openEditor();

  template <class T = QWidget>
  T* inDialog(const char* name) {
    return childNamed<T>(*dialog, name);
  }
  void click(const char* name);
  // The names of the Logic Functions the editing state holds.
  std::vector<std::string> heldNames();

  std::optional<views::logic::LogicStudioRequest> asked;
  std::unique_ptr<views::logic::LogicStudioDialog> dialog;
};

}  // namespace orbisane::testing
