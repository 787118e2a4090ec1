/*
 * Steps the record of a deploy from running to success or error, one timed stage at a time.
 * Beginning a stage finishes the one before it, so finishedStages fills in the order of the run
 * and a single stopwatch serves them all. enterRunning comes first, as it clears what the last run
 * left.
 */
#include "views/deploy/DeployDialogState.h"

#include "services/GatewayDeployService.h"

namespace orbisane::views {

void DeployDialogState::enterRunning() {
  state = DeployState::running;
  errorText.reset();
  successText.reset();
  byteCount.reset();
  finishedStages.clear();
  activeStage.reset();
  beginStage(kPreparingStage);
}

void DeployDialogState::beginStage(const QString& label) {
  finishStage();
  activeStage = label;
  stopwatch_.start();
}

void DeployDialogState::finishStage() {
  if (!activeStage) return;
  finishedStages.push_back({*activeStage, stopwatch_.elapsed(), false});
  activeStage.reset();
}

void DeployDialogState::applyProgress(const DeployProgress& progress) {
  switch (progress.stage) {
    case DeployStage::checking: beginStage(kFindingStage); break;
    case DeployStage::uploading:
      beginStage(kDeployingStage);
      byteCount = progress.bytes;
      break;
    // Starts no stage, so the time of the deploying stage runs on until enterSuccess or enterError
    // finishes it.
    case DeployStage::verifying: break;
    case DeployStage::success: byteCount = progress.bytes; break;
  }
}

void DeployDialogState::enterSuccess() {
  finishStage();
  successText = successTextFor(byteCount);
  state = DeployState::success;
}

void DeployDialogState::enterError(const QString& message) {
  // Read before finishStage clears activeStage. Without a stage under way, back() would mark an
  // earlier stage that had succeeded, or reach into an empty list.
  const bool inStage = activeStage.has_value();
  finishStage();
  if (inStage) finishedStages.back().failed = true;
  errorText = message;
  state = DeployState::error;
}

QString DeployDialogState::successTextFor(std::optional<qint64> bytes) {
  QString text = "Deployed successfully";
  if (bytes) text += " - " + GatewayDeployService::formatBytes(*bytes);
  return text + ".";
}

}  // namespace orbisane::views
