#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QDialog>

#include "data/SystemCommandCatalogue.h"
#include "models/CommandParameters.h"
#include "models/KnxGroupAddress.h"
#include "orbisane_app_export.h"
#include "views/commands/CommandPickerBands.h"

namespace orbisane::views::rules {

// The command picker of a rule's condition slot: the whole system command catalogue by category on
// the left, the chosen command's description and one field per parameter key on the right. Choosing
// a command (also the one already chosen) empties every parameter of it and drops the others; an
// edit sets one key and keeps every other. Each change is reported at once; OK and the close icon
// only close. A slot whose command the catalogue does not know keeps it until a command is chosen.
class ORBISANE_APP_EXPORT RuleCommandPickerDialog : public QDialog {
  Q_OBJECT
 public:
  using Change = std::function<void(const std::string& commandId, const CommandParameters& parameters)>;

  RuleCommandPickerDialog(std::string commandId, CommandParameters parameters,
                          std::vector<KnxGroupAddress> addresses, Change onChange, QWidget* parent = nullptr);
  ~RuleCommandPickerDialog() override;

  const std::string& commandId() const { return commandId_; }
  const CommandParameters& parameters() const { return parameters_; }

  void selectCommand(const SystemCommandDefinition& command);
  void updateParameter(const std::string& key, const std::string& text);

 private:
  QWidget* buildHeader();
  QWidget* buildMiddle();
  QWidget* buildFooter();
  void showTitle();
  void showParameters();
  QWidget* parameterField(const std::string& key, QWidget* host);

  std::string commandId_;
  CommandParameters parameters_;
  std::vector<KnxGroupAddress> addresses_;
  Change onChange_;
  commands::CommandPickerBands bands_{"rule-command-picker"};
};

}  // namespace orbisane::views::rules
