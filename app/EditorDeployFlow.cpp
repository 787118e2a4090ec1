/*
 * Carries a deploy from the KNX check through the dialog to the payload builder. The check's
 * answer opens the dialog, which gets its gateway fields as values but the payload as a function.
 * Calling that function copies the editing state on the calling thread and gives the copy to the
 * asynchronous builder, so later edits cannot reach a build under way.
 */
#include "app/EditorDeployFlow.h"

#include "app/KnxDeployCheck.h"
#include "document/EditorShellPageState.h"
#include "models/CustomClipartLibrary.h"
#include "models/KnxGroupNames.h"
#include "services/DeployInputs.h"
#include "services/DeployPayloadBuilder.h"
#include "services/GatewayDeployService.h"

namespace orbisane::app {

EditorDeployFlow::EditorDeployFlow(QWidget* editor, document::EditorShellPageState& state,
                                   GoToObject goToObject)
    : editor_(editor), state_(&state), goToObject_(std::move(goToObject)) {}

void EditorDeployFlow::start() {
  // The check may outlive this object (it waits for the user): the callback holds what it needs.
  runKnxCheck([editor = editor_, state = state_](bool deploy, QString summary, bool passed) {
    // The editor owns the state, so its guarded pointer is tested before the state is touched. The
    // project is tested again because it may have been closed while the check waited.
    if (!editor || !deploy || !state->project) return;
    auto* dialog = new views::DeployDialog(dialogInputs(*state, std::move(summary), passed), editor);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
  });
}

void EditorDeployFlow::runKnxCheck(std::function<void(bool deploy, QString summary, bool passed)> done) {
  KnxDeployCheck::run(editor_, *state_, goToObject_,
                      [done = std::move(done)](const KnxDeployCheckAnswer& answer) {
                        done(answer.deploy, answer.summary, answer.passed);
                      });
}

views::DeployDialogInputs EditorDeployFlow::dialogInputs(document::EditorShellPageState& state,
                                                         QString knxSummary, bool knxPassed) {
  const GatewaySeed gateway = state.liveGatewaySettings().value_or(GatewaySeed{});
  views::DeployDialogInputs inputs;
  inputs.address = GatewayDeployService::normalizeAddress(QString::fromStdString(gateway.localIp()));
  // Address and token are fixed here, whereas the payload function reads the gateway settings
  // afresh.
  inputs.deployToken = QString::fromStdString(gateway.deployToken());
  // The dialog lives inside the editor, which owns the state.
  inputs.payload = [&state] { return buildPayload(state); };
  inputs.knxSummary = std::move(knxSummary);
  inputs.knxPassed = knxPassed;
  return inputs;
}

DeployInputs EditorDeployFlow::deployInputs(const document::EditorShellPageState& state,
                                            GatewaySeed gateway) {
  DeployInputs inputs;
  // Dereferenced unchecked: the caller must have made sure that a project is open.
  inputs.project = *state.project;
  // Kept beside the project copy, so gateway edits not yet stored in the project still count.
  inputs.gateway = std::move(gateway);
  inputs.panels = state.panels;
  inputs.pages = state.pages;
  inputs.objects = state.objects;
  inputs.engines = state.engines;
  // The process-wide holders are the window thread's: the worker gets copies.
  inputs.knxGroupNames = KnxGroupNames::names;
  // Without custom images the field keeps its default.
  if (CustomClipartImageList custom = CustomClipartLibrary::images())
    inputs.customClipart = std::move(custom);
  return inputs;
}

QFuture<Json> EditorDeployFlow::buildPayload(const document::EditorShellPageState& state) {
  const std::optional<GatewaySeed> gateway = state.liveGatewaySettings();
  // Thrown straight to the caller, before any future exists, and ahead of the project dereference
  // in deployInputs.
  if (!gateway) throw DeployPayloadError("Create or open a project first.");
  return DeployPayloadBuilder::buildForDeployAsync(deployInputs(state, *gateway),
                                                   DeployEnvironment::system());
}

}  // namespace orbisane::app
