#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QWidget>

#include "models/CommandPickRequest.h"
#include "models/CommandPickerState.h"
#include "orbisane_app_export.h"
#include "views/commands/CommandParameterEditors.h"
#include "views/commands/CommandPickerBands.h"
#include "views/commands/CommandPickerInputs.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;

namespace orbisane::views::commands {

class CommandCatalogueList;

// The content of the command picker in three bands: the title with the close button; the catalogue
// list at the left and the selected command's description and parameter editors at the right; the
// OK button. Every selection and edit goes into its working state and is reported at once.
class ORBISANE_APP_EXPORT CommandPickerView : public QWidget {
  Q_OBJECT
 public:
  CommandPickerView(CommandPickerInputs inputs, CommandChanged onCommandChanged, std::function<void()> close,
                    QWidget* parent = nullptr);

  const CommandPickerState& state() const { return state_; }
  // The report due after the first frame (a page navigation completed on opening), made at most once.
  void reportFirstFrame();

 private:
  // One drop-down of a parameter, refilled after each change.
  struct ChoiceBox {
    std::string key;
    ParameterEditorKind kind;
    QComboBox* box;
  };

  QWidget* titleBand(std::function<void()> close);
  QWidget* middleBand();
  QWidget* bottomBand(std::function<void()> close);

  void select(const SystemCommandDefinition& command);
  void report(const std::optional<CommandReport>& made);
  void showTitle();
  // Builds the right side anew from the working state: every text field starts from its value.
  void showParameters();
  void addNavigationEditor(QVBoxLayout* column, QWidget* host);
  void addParameterEditor(const std::string& key, QVBoxLayout* column, QWidget* host);
  QWidget* choiceEditor(const std::string& key, ParameterEditor editor, QWidget* host);
  QWidget* textEditor(const std::string& key, const ParameterEditor& editor, QWidget* host);
  QWidget* knxEditor(const std::string& key, const ParameterEditor& editor, QWidget* host);
  // Shows the working values in the drop-downs (and the page navigation editor) without reporting.
  void refreshChoices(const std::string& chosenKey = {});
  void refreshNavigation();
  void fillChoice(const ChoiceBox& choice, ParameterEditor editor);
  void showWorkingValue(const ChoiceBox& choice);
  void chosen(const ChoiceBox& choice, int index);

  std::shared_ptr<const CommandPickerInputs> shared_;  // kept by the drop-downs' models as well
  const CommandPickerInputs& inputs_;
  CommandPickerState state_;
  CommandChanged onCommandChanged_;
  bool firstFrameDone_ = false;

  CommandPickerBands bands_{"command-picker"};
  std::vector<ChoiceBox> choices_;
  QComboBox* panelBox_ = nullptr;
  QComboBox* pageBox_ = nullptr;
  QLabel* noPages_ = nullptr;
};

}  // namespace orbisane::views::commands
