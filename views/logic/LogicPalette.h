#pragma once

#include "orbisane_app_export.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace orbisane::views::logic {

class LogicPaletteItem;
struct LogicStudioDialogState;

// The block palette: "BLOCK PALETTE", the Add Block button, the search and the groups of block types
// in the palette's order. A search hides the groups without a matching type and shows the others open;
// without one each group is open as the user left it. Built once; showState shows the state in place.
class ORBISANE_APP_EXPORT LogicPalette : public QWidget {
  Q_OBJECT
 public:
  struct Actions {
    std::function<void()> addChosen;  // Add Block
    std::function<void(const std::string& category, const std::string& type)> choose;
    std::function<void(const std::string& category, const std::string& type)> add;
    std::function<void(const std::string& category)> toggleGroup;
    std::function<void(const QString& text)> search;
  };

  explicit LogicPalette(Actions actions, QWidget* parent = nullptr);

  void showState(const LogicStudioDialogState& state);

 private:
  struct Group {
    std::string category;
    QPushButton* header = nullptr;
    QLabel* sign = nullptr;
    QWidget* items = nullptr;
    std::vector<LogicPaletteItem*> entries;
  };
  QWidget* buildGroups();
  Group buildGroup(std::string_view category, QWidget* host);

  Actions actions_;
  QPushButton* addBlock_ = nullptr;
  QLineEdit* search_ = nullptr;
  std::vector<Group> groups_;
};

}  // namespace orbisane::views::logic
