#pragma once

// The solar engine's form of one Server-tree node on an open project, with the real actions editor
// run by a script in place of the user: the form's "Edit Actions..." opens the dialog, the script acts
// in it, and the dialog closes with OK or Cancel.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QAction>
#include <QMenu>
#include <QPushButton>

#include "views/EngineFormPane.h"
#include "views/suntimes/SunActionsEditorDialog.h"
#include "views/suntimes/SunTimesEventsForm.h"

namespace orbisane::testing {

// A project map with the sun-times block, when there is one.
inline Json sunTimesProjectMap(Json block = nullptr) {
  Json map = Json{{"name", "Villa"},
                  {"panels", Json::array({Json{{"id", "panel-1"}, {"name", "Hall"}}})},
                  {"pages", Json::array({Json{{"id", "page-1"}, {"panelId", "panel-1"}}})},
                  {"knxGroupAddresses", Json::array({Json{{"address", "1/1/1"}, {"name", "Hall light"}}})}};
  if (!block.is_null()) map["sunTimesEvents"] = std::move(block);
  return map;
}

class SunTimesFormPane : public EngineFormPane {
 public:
  explicit SunTimesFormPane(const char* node) : EngineFormPane("sunTimesEvents", node) {}

  void open(Json block = nullptr) {
    show(sunTimesProjectMap(std::move(block)), "Villa",
         views::suntimes::sunTimesEventsForm(
             [this](const views::suntimes::SunActionsEditorRequest& request) { return runEditor(request); }));
  }

  // What the editor hands back after the script: its rows with OK, nothing with Cancel.
  std::optional<std::vector<SunActionRow>> runEditor(
      const views::suntimes::SunActionsEditorRequest& request) {
    asked = request;
    views::suntimes::SunActionsEditorDialog dialog(request);
    dialog.show();
    if (script) script(dialog);
    if (!pressOk) return std::nullopt;
    return dialog.rows();
  }

  void editActions() { named<QPushButton>("sun-times-properties-edit-actions")->click(); }

  // The labels of the "Add Event" menu.
  QStringList addMenu() {
    QStringList labels;
    for (QAction* action : named<QMenu>("sun-times-properties-add-event-menu")->actions())
      labels << action->text();
    return labels;
  }
  void addEvent(const char* id) {
    named<QAction>((std::string("sun-times-properties-add-event-") + id).c_str())->trigger();
    settle();
  }
  // The ids of the event cards shown, in order.
  std::vector<std::string> cards() {
    std::vector<std::string> ids;
    const QString prefix = "sun-times-properties-events-";
    for (QFrame* frame : form->findChildren<QFrame*>()) {
      if (frame->metaObject() == &QFrame::staticMetaObject && frame->objectName().startsWith(prefix) &&
          frame->isVisibleTo(form.get()))
        ids.push_back(frame->objectName().mid(prefix.size()).toStdString());
    }
    return ids;
  }
  // The time events as the file holds them once the pending autosave is written.
  Json savedEvents() {
    state.autosaveNow();
    return saved()["systemFunction"]["timeEvents"];
  }

  std::function<void(views::suntimes::SunActionsEditorDialog&)> script;
  bool pressOk = true;
  std::optional<views::suntimes::SunActionsEditorRequest> asked;
};

}  // namespace orbisane::testing
