#pragma once

#include "orbisane_app_export.h"

#include <functional>
#include <string>
#include <vector>

#include <QWidget>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace orbisane::views::logic {

struct LogicStudioDialogState;

// The Functions list of the Logic Studio dialog: "FUNCTIONS", a row per Logic Function ("2-Pump" and
// its Enabled or Disabled), "No logic functions yet." while there is none, and the Add, Clone Function
// and Remove buttons. Rows are kept while the list holds the same Logic Functions in the same order.
class ORBISANE_APP_EXPORT LogicFunctionsList : public QWidget {
  Q_OBJECT
 public:
  struct Actions {
    std::function<void()> add;
    std::function<void()> clone;
    std::function<void()> remove;
    std::function<void(const std::string& id)> select;
  };

  explicit LogicFunctionsList(Actions actions, QWidget* parent = nullptr);

  void showState(const LogicStudioDialogState& state);

 private:
  void rebuildRows(const LogicStudioDialogState& state);
  QWidget* makeRow(const std::string& id);

  Actions actions_;
  QWidget* rowsHost_ = nullptr;
  QVBoxLayout* rows_ = nullptr;
  QLabel* empty_ = nullptr;
  QPushButton* clone_ = nullptr;
  QPushButton* remove_ = nullptr;
  std::vector<std::string> shownIds_;
  std::vector<QWidget*> rowWidgets_;
};

}  // namespace orbisane::views::logic
