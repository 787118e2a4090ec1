#pragma once

// A form of a Modbus manager (solar, UPS, genset or AC) on an open project (EngineFormPane) that
// holds Modbus devices on RS485, RS232 and Modbus TCP: one id in two lists, devices without a name
// and one without a host.
#include <string>
#include <vector>

#include <QString>

#include "views/EngineFormPane.h"

class QComboBox;
class QLineEdit;

namespace orbisane::testing {

class ModbusManagerFormPane : public EngineFormPane {
 public:
  // Which Modbus devices the project holds.
  enum class Devices { All, None, Rs232Only };

  // names: the form's names ("solar-manager-properties").
  ModbusManagerFormPane(std::string blockKey, std::string treeKey, std::string names,
                        forms::PropertyFormFactory make);

  static Json projectMap(const std::string& blockKey, Json block, Devices devices);
  // Opens the project with the block (none: the service as a new project holds it).
  void open(Json block = nullptr, Devices devices = Devices::All);

  // The form's control by its name after the form's names ("label").
  std::string full(const std::string& name) const { return names_ + "-" + name; }
  QLineEdit* line(const std::string& name);
  QComboBox* box(const std::string& name);
  void type(const std::string& name, const QString& text);
  void choose(const std::string& name, const QString& entry);
  bool shown(const std::string& name);
  // The texts of the drop-down's entries, in order, and the one shown.
  std::vector<std::string> entries(const std::string& name);
  std::string current(const std::string& name);
  // Presses the control as the user does; the help reported last.
  void press(const std::string& name);
  // Nothing changed: not dirty, the project held and the file as before.
  bool unchanged();

 private:
  std::string blockKey_;
  std::string names_;
  forms::PropertyFormFactory make_;
};

}  // namespace orbisane::testing
