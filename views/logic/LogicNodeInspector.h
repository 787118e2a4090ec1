#pragma once

#include "orbisane_app_export.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QScrollArea>

#include "models/LogicSheet.h"

class QComboBox;
class QVBoxLayout;

namespace orbisane::forms {
class FormView;
template <class Record>
struct FormEdit;
}  // namespace orbisane::forms

namespace orbisane::views::logic {

class LogicLinkList;
class LogicTextCache;
struct LogicConfigSources;

// The inspector of a selected block ("logic-studio-node-inspector-<id>"): its label, category, type
// and position, the place of its own settings, its inputs and output sending, the wires into and out
// of it, its gate switches and "Connect to", and under them Clone block and Remove block, which stay
// in view below the scrolling fields. Its text fields hold the
// dialog's cached texts under "<id>:name", "<id>:x", "<id>:y" and "<id>:inputCount"; those of its
// settings under "<id>:<key>" ("<id>:cmd:<key>" for a command's parameters, "<id>:notes" for the
// comment).
class ORBISANE_APP_EXPORT LogicNodeInspector : public QScrollArea {
  Q_OBJECT
 public:
  struct Actions {
    std::function<void(const LogicNode&)> patch;  // the block replaced
    std::function<void(const std::string& id, const std::string& category)> setCategory;
    std::function<void(const std::string& id, const std::string& type)> setType;
    std::function<void(const std::string& wireId)> selectConnection;
    std::function<void(const std::string& wireId)> removeConnection;
    std::function<void(const std::string& targetId)> connectTo;
    std::function<void(const std::string& id)> clone;
    std::function<void(const std::string& id)> remove;
  };

  LogicNodeInspector(const LogicSheet& sheet, const LogicNode& node, LogicTextCache& texts, Actions actions,
                     std::shared_ptr<const LogicConfigSources> sources, QWidget* parent = nullptr);
  ~LogicNodeInspector() override;

  const std::string& nodeId() const { return id_; }
  // Shows the block as it now stands in the Logic Function; the text fields keep their own texts.
  void showNode(const LogicSheet& sheet, const LogicNode& node);
  // The X and Y texts show a position the block was dragged to, rounded to whole numbers.
  void followPosition(double x, double y);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void buildForms(const LogicNode& node);
  // The block's own settings by its type, between its position and its ports.
  void addConfigurationFields(QVBoxLayout* column, const LogicNode& node);
  // Shows the settings of the block as it now stands: the same fields while its field set stays,
  // fields built anew (with the texts last typed) when it changes.
  void showConfiguration(const LogicNode& node);
  // The settings' text fields show the texts last typed for this block and keep what is typed.
  void keepConfigurationTexts();
  // Forgets the texts of the settings: all of them, or the command's parameters only.
  void dropConfigurationTexts(bool parametersOnly);
  QWidget* buildLinks();
  QWidget* buildConnectTo(QWidget* host);
  QWidget* buildButtons();
  void showConnectTargets(const LogicSheet& sheet);
  void keepTexts();
  void reportEdit(const LogicNode& next, const std::string& field);
  // What every form of the inspector reports an edit to.
  std::function<void(const forms::FormEdit<LogicNode>&)> reporter();

  std::string id_;
  LogicTextCache& texts_;
  Actions actions_;
  QVBoxLayout* column_ = nullptr;
  forms::FormView* head_ = nullptr;
  forms::FormView* ports_ = nullptr;
  forms::FormView* switches_ = nullptr;
  forms::FormView* config_ = nullptr;
  std::shared_ptr<const LogicConfigSources> sources_;
  LogicLinkList* inputLinks_ = nullptr;
  LogicLinkList* outputLinks_ = nullptr;
  QComboBox* connectTo_ = nullptr;
  QWidget* buttons_ = nullptr;
  std::vector<std::pair<std::string, std::string>> connectTargets_;
};

}  // namespace orbisane::views::logic
