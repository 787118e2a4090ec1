#pragma once

// The power flow manager's form on an open project (EngineFormPane), its loads button handing its
// request to the test instead of running the dialog modally.
#include <optional>
#include <string>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "support/FileBytes.h"
#include "views/EngineFormPane.h"
#include "views/energy/PowerFlowManagerPropertiesForm.h"

namespace orbisane::testing {

class PowerFlowManagerForm : public EngineFormPane {
 public:
  PowerFlowManagerForm() : EngineFormPane("powerFlowManager", "internal-service:power-flow-manager") {}

  // A project with imported group addresses and the block (none: the service as a new project holds
  // it).
  static Json projectMap(Json block) {
    Json map =
        Json{{"name", "Villa"},
             {"panels", Json::array({Json{{"id", "panel-1"}, {"name", "Hall"}}})},
             {"pages", Json::array({Json{{"id", "page-1"}, {"panelId", "panel-1"}}})},
             {"knxGroupAddresses", Json::array({Json{{"address", "1/1/1"}, {"name", "Grid power"}},
                                                Json{{"address", "1/1/2"}, {"name", "Solar power"}}})}};
    if (!block.is_null()) map["powerFlowManager"] = std::move(block);
    return map;
  }

  void open(Json block = nullptr) {
    loadsAsked.reset();
    show(projectMap(std::move(block)), "Villa",
         views::energy::powerFlowManagerPropertiesForm(
             [this](const views::energy::PowerFlowLoadsRequest& request) { loadsAsked = request; }));
  }

  bool unchanged() {
    settle();
    return !state.isDirty &&
           state.buildProjectJson(*state.project, state.project->gateway()).dump() == heldBefore &&
           readBytes(file) == fileBefore;
  }

  // A field of the form or of a card, by its name after "power-flow-manager-".
  QLineEdit* line(const std::string& name) { return named<QLineEdit>(full(name).c_str()); }
  QComboBox* box(const std::string& name) { return named<QComboBox>(full(name).c_str()); }
  void type(const std::string& name, const QString& text) { typeOver(*form, full(name).c_str(), text); }
  void choose(const std::string& name, const QString& entry) { pick(full(name).c_str(), entry); }
  bool shown(const std::string& name) {
    QWidget* widget = named(full(name).c_str());
    return widget != nullptr && widget->isVisibleTo(form.get());
  }

  static std::string full(const std::string& name) { return "power-flow-manager-" + name; }

  std::optional<views::energy::PowerFlowLoadsRequest> loadsAsked;
};

}  // namespace orbisane::testing
