#pragma once

#include <functional>

#include <QString>

#include "data/SystemCommandCatalogue.h"
#include "orbisane_app_export.h"

class QLabel;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;
class QWidget;

namespace orbisane::views::commands {

class CommandCatalogueList;

// The bands both command pickers (the command picker and a rule's) are made of, each named from the
// picker's `names`: the title row ("<names>-title", its close icon "<names>-close"); the catalogue
// list beside the page of the chosen command ("<names>-none" while none is chosen, else the scrolled
// "<names>-parameters" with the command's description "<names>-description" at its top); and the
// "OK" row ("<names>-done").
class ORBISANE_APP_EXPORT CommandPickerBands {
 public:
  explicit CommandPickerBands(QString names) : names_(std::move(names)) {}

  QWidget* titleBand(QWidget* owner, std::function<void()> close);
  // pressed: a row of the list was pressed, also the row of the selected command.
  QWidget* middleBand(QWidget* owner, std::function<void(const SystemCommandDefinition&)> pressed);
  // takesEnter: whether OK becomes the default button when it has the focus.
  QWidget* doneBand(QWidget* owner, std::function<void()> done, bool takesEnter) const;

  CommandCatalogueList& list() const { return *list_; }
  // "Command - <the command's title>", cut with an ellipsis, the whole as its tool tip; "Command"
  // without a command.
  void showTitle(const SystemCommandDefinition* command);
  // A new page for the command: its column, the description at its top.
  QVBoxLayout* pageColumn(QWidget* page, const SystemCommandDefinition& command) const;
  // Shows the page, or the "Select a command." text without one; the page shown before goes.
  void showPage(QWidget* page);

 private:
  QString names_;
  QLabel* title_ = nullptr;
  CommandCatalogueList* list_ = nullptr;
  QStackedWidget* right_ = nullptr;
  QScrollArea* parameters_ = nullptr;
};

}  // namespace orbisane::views::commands
