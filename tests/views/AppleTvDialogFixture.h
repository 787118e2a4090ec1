#pragma once

// The Apple TV dialog over the test's gateway, shown without a project: every record it hands back and
// every TV given to "Create remote page" is kept; the PIN dialog is answered by the test.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "support/DueActions.h"
#include "support/FakeGateway.h"
#include "views/WidgetLookup.h"
#include "views/appletv/AppleTvDialog.h"
#include "views/gateway/GatewayCallRunner.h"

namespace orbisane::testing {

class AppleTvDialogTest : public ::testing::Test {
 protected:
  void open(Json stored = Json::object()) {
    dialog = std::make_unique<views::appletv::AppleTvDialog>(views::appletv::AppleTvDialogRequest{
        AppleTvSettings::fromJson(stored), GatewayLink(gateway.address(), "tok-9"), nullptr,
        [this](const AppleTvSettings& settings) { emitted.push_back(settings); },
        [this](const AppleTvDevice& device) { remotes.push_back(device); }});
    dialog->show();
  }

  template <class T = QWidget>
  T* named(const QString& name) {
    return childNamed<T>(*dialog, name);
  }
  void press(const QString& name) { QTest::mouseClick(named(name), Qt::LeftButton); }
  void waitIdle() {
    ASSERT_TRUE(QTest::qWaitFor([this] { return !dialog->runner().busy(); }, 30'000));
  }
  void run(const QString& name) {
    press(name);
    waitIdle();
  }
  QString message() { return named<QLabel>("appletv-message")->text(); }
  bool messageRed() { return named<QLabel>("appletv-message")->styleSheet().contains("#DC2626"); }

  // Answers the next PIN dialog with `act` once it is the active modal window; the test fails when it
  // ends before the PIN dialog opened, unless it released the answer (support/DueActions.h).
  int answerPin(std::function<void(QDialog&)> act) {
    auto* poll = new QTimer(dialog.get());  // gone with the dialog, answered or not
    const int due = dueAction("the answer to the PIN dialog");
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, due, act] {
      auto* pin = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (isDue(due) && (pin == nullptr || pin->objectName() != "appletv-pin-dialog")) return;
      poll->stop();
      poll->deleteLater();
      if (!isDue(due)) return;  // its test has ended, or it released the answer
      markRan(due);
      act(*pin);
    });
    poll->start();
    return due;
  }

  FakeGateway gateway;
  std::unique_ptr<views::appletv::AppleTvDialog> dialog;
  std::vector<AppleTvSettings> emitted;
  std::vector<AppleTvDevice> remotes;
};

}  // namespace orbisane::testing
