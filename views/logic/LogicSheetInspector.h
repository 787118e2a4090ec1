#pragma once

#include "orbisane_app_export.h"

#include <functional>
#include <string>

#include <QWidget>

class QPushButton;

namespace orbisane {
struct LogicSheet;
}

namespace orbisane::views::logic {

class LogicSwitchRow;
class LogicTextCache;

// The inspector of one Logic Function ("logic-studio-sheet-inspector-<id>"): Label, the "Click to
// edit..." button (collection view only), Description, Value labels and Value label fade (ms). Its text
// fields hold the dialog's cached texts under "<id>:inspectorName", "<id>:description" and "<id>:fade",
// kept as typed; each edit hands a change of the Logic Function to `edit`.
class ORBISANE_APP_EXPORT LogicSheetInspector : public QWidget {
  Q_OBJECT
 public:
  using Change = std::function<LogicSheet(LogicSheet)>;
  struct Actions {
    std::function<void(Change)> edit;
    std::function<void()> openEditor;
  };

  LogicSheetInspector(const LogicSheet& sheet, LogicTextCache& texts, Actions actions,
                      QWidget* parent = nullptr);

  const std::string& sheetId() const { return id_; }
  // Shows the Logic Function's switch as it now stands; the text fields keep their own texts.
  void showSheet(const LogicSheet& sheet);
  void showOpenEditor(bool shown);

 private:
  QWidget* nameField(const LogicSheet& sheet);
  QWidget* descriptionField(const LogicSheet& sheet);
  QWidget* fadeField(const LogicSheet& sheet);

  std::string id_;
  LogicTextCache& texts_;
  Actions actions_;
  QPushButton* openEditor_ = nullptr;
  LogicSwitchRow* valueLabels_ = nullptr;
};

}  // namespace orbisane::views::logic
