#pragma once

#include <optional>
#include <vector>

#include <QElapsedTimer>
#include <QString>

#include "orbisane_app_export.h"
#include "services/DeployProgress.h"

namespace orbisane::views {

enum class DeployState { idle, running, success, error };

// A stage of a deploy that has ended, with the whole milliseconds it took; failed when the deploy
// ended in it with a failure.
struct StageResult {
  QString label;
  qint64 milliseconds = 0;
  bool failed = false;

  bool operator==(const StageResult&) const = default;
};

// What the deploy dialog shows: its state, the stages so far with their times, the stage under way,
// the size of the upload and the outcome's text. It knows nothing of the network: the dialog feeds it.
class ORBISANE_APP_EXPORT DeployDialogState {
 public:
  static constexpr const char* kPreparingStage = "Preparing project";  // the payload is built
  static constexpr const char* kFindingStage = "Finding gateway";      // the health check
  static constexpr const char* kDeployingStage = "Deploying";          // the upload and its reply

  DeployState state = DeployState::idle;
  std::optional<QString> errorText;
  std::optional<QString> successText;
  std::optional<qint64> byteCount;
  std::vector<StageResult> finishedStages;
  std::optional<QString> activeStage;

  // A new deploy: everything of the last one cleared, and the payload being prepared.
  void enterRunning();
  // Finishes the stage under way, then starts the one named.
  void beginStage(const QString& label);
  // The stage under way joins the finished ones with its time; nothing without one.
  void finishStage();
  // A report of the upload: the gateway is being found, the payload goes out, or it arrived.
  void applyProgress(const DeployProgress& progress);
  void enterSuccess();
  // The stage under way ends as the failed one.
  void enterError(const QString& message);

  // "Deployed successfully - 2.4 MB." with a known size, else "Deployed successfully.".
  static QString successTextFor(std::optional<qint64> bytes);

 private:
  QElapsedTimer stopwatch_;  // started when the active stage began
};

}  // namespace orbisane::views
