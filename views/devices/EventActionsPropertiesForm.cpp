#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

#include "data/ValueFormHelpTexts.h"
#include "models/EngineBlockHolders.h"
#include "models/ObjectTypeProperties.h"
#include "models/ValueSources.h"
#include "views/controls/DialogParts.h"
#include "views/controls/PlainTextLabel.h"
#include "views/devices/DeviceFormRows.h"
#include "views/devices/ObjectFormRows.h"
#include "views/forms/Controls.h"
#include "views/forms/FieldControl.h"
#include "views/forms/ObjectForm.h"
#include "views/forms/PropertyFormRegistry.h"

namespace orbisane::views::devices {

namespace {

using E = EventActionsProperties;

constexpr const char* kNoActions =
    "No actions yet. Add them under Server > Engines > Solar Engine (Muslim Prayer Times, Solar events or "
    "Christian events) with Edit Actions.";

// The stored ids as texts: a number as its decimal text.
std::set<std::string> idsOf(const Json& stored) {
  std::set<std::string> ids;
  if (!stored.is_array()) return ids;
  for (const Json& id : stored) {
    if (id.is_string()) {
      ids.insert(id.get<std::string>());
    } else if (id.is_number()) {
      ids.insert(id.dump());
    }
  }
  return ids;
}

// The ticked ids of the listed actions, in list order.
Json listedIds(const std::vector<TimeEventAction>& actions, const std::set<std::string>& ticked) {
  Json ids = Json::array();
  for (const TimeEventAction& action : actions) {
    if (ticked.contains(action.id)) ids.push_back(action.id);
  }
  return ids;
}

// The note under the rows: what the client lists while no listed action is ticked, else how many listed
// actions are ticked (ids of actions that are gone are not counted).
QString noteOf(const std::vector<TimeEventAction>& actions, const std::set<std::string>& ticked) {
  const auto listed = std::count_if(actions.begin(), actions.end(), [&](const TimeEventAction& action) {
    return ticked.contains(action.id);
  });
  if (listed == 0) return QStringLiteral("Nothing ticked: the client lists every action.");
  return QString::number(listed) + " chosen.";
}

// The checklist of the actions: one box per action with its name and its event below, and the note.
// A tick writes the ticked listed ids in list order; ids of actions that are gone are kept until then.
class ActionChecklistControl : public forms::FieldControl {
 public:
  explicit ActionChecklistControl(std::vector<TimeEventAction> actions) : actions_(std::move(actions)) {}

  QWidget* build(forms::FieldEditor& editor) const override {
    auto* list = new QWidget(editor.host());
    list->setObjectName(editor.objectName());
    auto* rows = new QVBoxLayout(list);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(6);
    const QString names = editor.objectName().chopped(static_cast<qsizetype>(editor.info().name.size()));
    if (actions_.empty()) {
      QLabel* none = mutedLabel(kNoActions, 0.95);
      none->setObjectName(names + "no-actions");
      none->setWordWrap(true);
      rows->addWidget(none);
      return list;
    }
    auto ticked = std::make_shared<std::set<std::string>>(idsOf(editor.value()));
    QLabel* note = mutedLabel(noteOf(actions_, *ticked), 0.95);
    note->setObjectName(names + "actions-note");
    for (const TimeEventAction& action : actions_)
      rows->addWidget(actionRow(editor, action, ticked, note, names));
    rows->addWidget(note);
    return list;
  }
  void fill(QWidget*, forms::FieldEditor&) const override {}

 private:
  QWidget* actionRow(forms::FieldEditor& editor, const TimeEventAction& action,
                     const std::shared_ptr<std::set<std::string>>& ticked, QLabel* note,
                     const QString& names) const {
    auto* row = new QWidget;
    auto* lines = new QVBoxLayout(row);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(0);
    auto* box = new QCheckBox(buttonTextAsIs(QString::fromStdString(action.name)), row);
    box->setObjectName(names + "action-" + QString::fromStdString(action.id));
    box->setChecked(ticked->contains(action.id));
    lines->addWidget(box);
    QLabel* event = mutedLabel(QString::fromStdString(action.event), 0.85);
    event->setContentsMargins(22, 0, 0, 0);
    lines->addWidget(event);
    const std::vector<TimeEventAction>& actions = actions_;
    QObject::connect(
        box, &QCheckBox::toggled, &editor, [&editor, &actions, ticked, note, id = action.id](bool on) {
          if (on) {
            ticked->insert(id);
          } else {
            ticked->erase(id);
          }
          // Ids of actions that are gone leave the list with this change.
          std::erase_if(*ticked, [&](const std::string& held) {
            return std::none_of(actions.begin(), actions.end(),
                                [&](const TimeEventAction& action) { return action.id == held; });
          });
          note->setText(noteOf(actions, *ticked));
          editor.report(listedIds(actions, *ticked));
        });
    return row;
  }

  std::vector<TimeEventAction> actions_;
};

forms::ObjectFormTable eventActionsTable(std::vector<TimeEventAction> actions) {
  using namespace forms;
  const ObjectFrame& frame = objectFrameOf("event-actions");
  return join(
      {{objectLabelRow(), propertyRow(E::eventActionIds, "Actions",
                                      std::make_shared<ActionChecklistControl>(std::move(actions)), "")
                              .named("actions")},
       textStyleRows(frame),
       {section("Display"), propertyRow(E::showLabel, "Show Label", toggle("Show Label"), ""),
        propertyRow(E::showTime, "Show Time", toggle("Show Time"), "").named("show-time")},
       objectGeometryRows()});
}

forms::ObjectFormSpec eventActionsSpec() {
  return {"event-actions-properties", "Action Switches Properties", &eventActionsFieldHelp(),
          objectTypeHelp("event-actions").text};
}

}  // namespace

// The form of the list of sun, prayer and Christian event actions that the people of the house may
// switch off: which actions the object lists (none ticked: every action), its text style, whether it
// shows its label and each action's time, and its geometry. On the frame of every object form;
// showing it writes nothing.
namespace {

const bool registered = forms::registerPropertyForm("EventActionsPropertiesForm", [] {
  return forms::objectForm(eventActionsSpec(), [](const forms::PropertyFormSite& site) {
    return eventActionsTable(timeEventActions(site.engines.sunTimesEvents));
  });
});

}  // namespace

}  // namespace orbisane::views::devices
