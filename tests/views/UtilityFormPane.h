#pragma once

// The forms of the utility services (watering, history, value store, display sensors) on an open
// project (EngineFormPane) that has imported group addresses, a Modbus device with two datapoints, a
// Zigbee sensor and three app users; controls are found by their names after the form's own.
#include <cstddef>
#include <string>
#include <vector>

#include <QComboBox>
#include <QLineEdit>
#include <QStringList>

#include "core/Json.h"
#include "views/EngineFormPane.h"

class QDialog;

namespace orbisane::forms {
class ListFormFrame;
}

namespace orbisane::testing {

// The project with the block under its key (none: the service as a new project holds it).
Json utilityProjectMap(const std::string& blockKey, Json block);

// The Modbus devices and the Zigbee devices of that project, as their records read them.
Json utilityModbusDevices();
Json utilityZigbeeDevices();

class UtilityFormPane : public EngineFormPane {
 public:
  UtilityFormPane(std::string blockKey, std::string treeKey, std::string names);

  void open(Json block, const forms::PropertyFormFactory& make);

  // Nothing shown changed the project or the file yet.
  bool unchanged();

  // A control of the form by its name after "<names>-".
  QLineEdit* line(const std::string& name);
  QComboBox* box(const std::string& name);
  void type(const std::string& name, const QString& text);
  void choose(const std::string& name, const QString& entry);
  bool shown(const std::string& name);
  QStringList entries(const std::string& name);
  std::string full(const std::string& name) const { return names_ + "-" + name; }
  // Presses the control and checks the help it reports: its title and how its text begins.
  void expectHelpOnPress(QWidget* control, const QString& title, const QString& starts);
  // Shows the list editor, selects its rows in the order given and closes it with the named button.
  void showAndClose(QDialog& dialog, forms::ListFormFrame& list, const std::vector<std::size_t>& rows,
                    const QString& closeName);

 private:
  std::string blockKey_;
  std::string names_;
};

}  // namespace orbisane::testing
