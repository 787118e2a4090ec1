#pragma once

#include <QPushButton>
#include <QTest>

#include "WidgetLookup.h"
#include "support/FakeGateway.h"
#include "views/deploy/DeployDialog.h"

namespace orbisane::testing {

inline constexpr int kDeployWaitMs = 20000;

// A gateway that is healthy and takes every deploy.
inline void scriptHealthyGateway(FakeGateway& gateway) {
  gateway.on("GET", "/health", {200, R"({"ok":true})"});
  gateway.on("POST", "/api/project", {200, R"({"success":true})"});
}

inline void pressDeploy(views::DeployDialog& dialog) {
  QTest::mouseClick(childNamed<QPushButton>(dialog, "deploy-dialog-deploy"), Qt::LeftButton);
}

// Presses Deploy and waits until the deploy has ended, well or not.
inline void deployAndWait(views::DeployDialog& dialog) {
  pressDeploy(dialog);
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        const views::DeployState state = dialog.state().state;
        return state == views::DeployState::success || state == views::DeployState::error;
      },
      kDeployWaitMs));
}

}  // namespace orbisane::testing
