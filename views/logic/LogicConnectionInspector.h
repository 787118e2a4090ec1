#pragma once

#include "orbisane_app_export.h"

#include <functional>
#include <string>

#include <QScrollArea>

#include "models/LogicSheet.h"
#include "views/forms/FormTable.h"

namespace orbisane::forms {
class FormView;
}

namespace orbisane::views::logic {

class LogicTextCache;

// The inspector of a selected wire ("logic-studio-connection-inspector-<id>"): its name, source,
// target, connector and input port, its switch and Remove connection. The drop-downs show their first
// entry for a value that is empty and write only when an entry is chosen; the source, target and
// connector are written as chosen, with no wiring rule, and only the port keeps one wire per input port.
class ORBISANE_APP_EXPORT LogicConnectionInspector : public QScrollArea {
  Q_OBJECT
 public:
  struct Actions {
    std::function<void(const LogicConnection&)> update;            // the wire replaced
    std::function<void(const std::string& id, int port)> setPort;  // moved to another input port
    std::function<void(const std::string& id)> remove;
  };

  LogicConnectionInspector(const LogicSheet& sheet, const LogicConnection& wire, LogicTextCache& texts,
                           Actions actions, QWidget* parent = nullptr);

  const std::string& connectionId() const { return id_; }
  // Shows the wire as it now stands in the Logic Function; the name keeps its own text. Another wire
  // is shown as by showAsNew.
  void showConnection(const LogicSheet& sheet, const LogicConnection& wire);
  // Shows the wire as an inspector made for it shows it, in the same rows under the wire's key: the
  // drop-downs of blocks keep their lists while the blocks are those they list.
  void showAsNew(const LogicSheet& sheet, const LogicConnection& wire);

 private:
  void keepNameText();

  std::string id_;
  LogicTextCache& texts_;
  Actions actions_;
  const LogicSheet* sheet_ = nullptr;
  forms::FormView* form_ = nullptr;
  std::vector<forms::Option> blocks_;        // what the source and target drop-downs list
  forms::FormTable<LogicConnection> table_;  // made again only when the blocks differ
  QMetaObject::Connection nameKept_;
};

}  // namespace orbisane::views::logic
