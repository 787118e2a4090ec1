#pragma once

#include <functional>

#include <QDialog>
#include <QFuture>
#include <QString>
#include <QTimer>

#include "core/Json.h"
#include "orbisane_app_export.h"
#include "services/GatewayDeployService.h"
#include "views/deploy/DeployDialogState.h"

class QFrame;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace orbisane::views {

// What the deploy dialog is handed when it opens.
struct DeployDialogInputs {
  QString address;  // the gateway's address in its shown form ("10.0.0.7:3127")
  QString deployToken;
  // Builds the payload from the project as it stands when Deploy is pressed.
  std::function<QFuture<Json>()> payload;
  QString knxSummary;  // the KNX check's one line; empty: no line
  bool knxPassed = false;
};

// How long the dialog waits: before it closes itself after a success, and for the gateway.
struct DeployDialogTiming {
  int closeDelayMs = 2000;
  DeployTimeLimits limits;
};

// "Deploy to Gateway": builds the payload, sends it to the gateway and shows each stage with its
// time, then the outcome. After a success it closes itself; after a failure Deploy tries again. While
// a deploy runs it cannot be dismissed (its buttons are off; Escape and clicks outside it do nothing).
class ORBISANE_APP_EXPORT DeployDialog : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kContentWidth = 360;

  DeployDialog(DeployDialogInputs inputs, QWidget* parent, DeployDialogTiming timing = {});

  const DeployDialogState& state() const { return state_; }
  // The gateway's address as the dialog was handed it.
  const QString& address() const { return inputs_.address; }

  // Deploy's press: a new deploy from the payload of this moment.
  void deploy();

  void reject() override;
  void done(int result) override;

 private:
  QWidget* buildContent();
  QWidget* buildKnxLine();
  QWidget* buildButtons();
  void render();
  void renderStages();
  void upload(const Json& payload);
  void succeed();
  void fail(const QString& message);

  DeployDialogInputs inputs_;
  DeployDialogTiming timing_;
  DeployDialogState state_;
  QUrl baseUri_;
  bool closed_ = false;
  QTimer closeTimer_;

  QLabel* idleLine_ = nullptr;
  QWidget* stages_ = nullptr;
  QVBoxLayout* stageRows_ = nullptr;
  QFrame* successBox_ = nullptr;
  QLabel* successText_ = nullptr;
  QFrame* errorBox_ = nullptr;
  QLabel* errorText_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QPushButton* deploy_ = nullptr;
};

}  // namespace orbisane::views
