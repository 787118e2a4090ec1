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

}  // namespace orbisane::testing
