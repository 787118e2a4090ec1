#pragma once

#include <functional>
#include <string>

#include <QFuture>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "core/Json.h"
#include "orbisane_app_export.h"
#include "views/deploy/DeployDialog.h"

namespace orbisane {
struct DeployInputs;
struct GatewaySeed;
}  // namespace orbisane

namespace orbisane::document {
class EditorShellPageState;
}

namespace orbisane::app {

// The editor's Deploy action once a project is open: the KNX check until the user is content or
// stops, then the deploy dialog over the editor for the gateway as currently edited. The payload is
// built when Deploy is pressed, from the project as it stands then. Nothing here changes the project
// (the KNX check's skipped findings aside).
class ORBISANE_APP_EXPORT EditorDeployFlow {
 public:
  using GoToObject = std::function<void(const std::string& objectId)>;

  // The editor is the widget the dialogs open over; it owns the editing state.
  EditorDeployFlow(QWidget* editor, document::EditorShellPageState& state, GoToObject goToObject);

  void start();

 private:
  // The KNX check loop; done says whether to go on to the dialog, with the check's line and whether
  // it passed.
  void runKnxCheck(std::function<void(bool deploy, QString summary, bool passed)> done);

  // The dialog's inputs: the gateway's address in its shown form, its deploy token, the KNX line and
  // the payload of the moment Deploy is pressed.
  static views::DeployDialogInputs dialogInputs(document::EditorShellPageState& state, QString knxSummary,
                                                bool knxPassed);
  // A copy of the open project with these gateway settings, as a payload is built from it.
  static DeployInputs deployInputs(const document::EditorShellPageState& state, GatewaySeed gateway);
  // The payload with its project copy, built on a worker thread from the project as it stands now.
  // Throws DeployPayloadError without an open project.
  static QFuture<Json> buildPayload(const document::EditorShellPageState& state);

  QPointer<QWidget> editor_;
  document::EditorShellPageState* state_;
  GoToObject goToObject_;
};

}  // namespace orbisane::app
