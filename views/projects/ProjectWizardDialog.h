#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QDialog>

#include "models/ProjectWizardResult.h"
#include "orbisane_app_export.h"
#include "views/forms/FormTable.h"

class QLabel;
class QPushButton;
class QLineEdit;
class QVBoxLayout;

namespace orbisane {
struct ProjectWizardForm;
struct FieldEdit;
}  // namespace orbisane

namespace orbisane::forms {
class FieldControl;
class FormView;
}  // namespace orbisane::forms

namespace orbisane::views {

class AutocompleteField;
class StepHeader;
class MessageBar;

// The new-project wizard: five steps (project, owner, gateway access, time and location, first panel
// user) that collect the values of a new project. It writes no file; Finish closes it with a
// ProjectWizardResult, "Cancel" and the close button with none. A click outside does not close it.
class ORBISANE_APP_EXPORT ProjectWizardDialog : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kWidth = 980;
  static constexpr int kHeight = 660;
  static constexpr int kMessageMilliseconds = 2000;

  explicit ProjectWizardDialog(QWidget* parent = nullptr);
  ~ProjectWizardDialog() override;

  // Shows the wizard modally; none when it was cancelled.
  static std::optional<ProjectWizardResult> ask(QWidget* parent);

  // The result of Finish; none before it and after a cancel.
  const std::optional<ProjectWizardResult>& wizardResult() const { return result_; }
  int step() const { return step_; }

 private:
  void buildLayout();
  QWidget* buildHeader();
  QWidget* buildStepsRail();
  QWidget* buildFooter();
  QWidget* buildSections();
  QWidget* projectSection();
  QWidget* ownerSection();
  QWidget* connectivitySection();
  QWidget* locationSection();
  QWidget* appUserSection();
  // A step's section: the frame with its chip, title and description over the form of the step's
  // fields, whose edits go to applyEdit.
  struct StepSection {
    QWidget* section;
    QVBoxLayout* body;
    forms::FormView* form;
  };
  StepSection stepSection(const QString& chip, const QString& title, const QString& description,
                          forms::FormTable<ProjectWizardForm> table);

  // The country and city inputs, as controls of the owner step's form.
  std::shared_ptr<const forms::FieldControl> countryControl();
  std::shared_ptr<const forms::FieldControl> cityControl();
  // Takes the fields a step's form changed into the wizard's values.
  void applyEdit(const std::vector<FieldEdit>& fields);

  void changeStep(int target);
  void next();
  void previous();
  void start();
  void finish();
  void showStep(int step);
  void showMessage(const QString& text);

  std::unique_ptr<ProjectWizardForm> form_;
  int step_ = 0;
  std::optional<ProjectWizardResult> result_;

  std::array<QWidget*, 5> sections_{};
  std::array<StepHeader*, 5> headers_{};
  QLabel* stepCounter_ = nullptr;
  QLabel* remoteNote_ = nullptr;
  QLineEdit* latitudeInput_ = nullptr;
  QLineEdit* longitudeInput_ = nullptr;
  AutocompleteField* countryInput_ = nullptr;
  AutocompleteField* cityInput_ = nullptr;
  QPushButton* startButton_ = nullptr;
  QPushButton* previousButton_ = nullptr;
  QPushButton* nextButton_ = nullptr;
  QPushButton* finishButton_ = nullptr;
  MessageBar* messageBar_ = nullptr;
};

}  // namespace orbisane::views
