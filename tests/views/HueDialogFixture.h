#pragma once

// The Hue dialog over the test's gateway, shown without a project: every record it hands back is kept.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "support/FakeGateway.h"
#include "views/WidgetLookup.h"
#include "views/gateway/GatewayCallRunner.h"
#include "views/hue/HueDialog.h"

namespace orbisane::testing {

class HueDialogTest : public ::testing::Test {
 protected:
  void open(Json stored = Json::object()) {
    dialog = std::make_unique<views::hue::HueDialog>(views::hue::HueDialogRequest{
        HueSettings::fromJson(stored), GatewayLink(gateway.address(), "tok-9"), nullptr,
        [this](const HueSettings& settings) { emitted.push_back(settings); }});
    dialog->show();
  }

  template <class T = QWidget>
  T* named(const QString& name) {
    return childNamed<T>(*dialog, name);
  }
  void press(const QString& name) { QTest::mouseClick(named(name), Qt::LeftButton); }
  // Presses the button and waits until the call it started is over.
  void run(const QString& name) {
    press(name);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !dialog->runner().busy(); }, 30'000));
  }
  QString message() { return named<QLabel>("hue-message")->text(); }
  bool messageShownRed() {
    return named<QLabel>("hue-message")->isVisible() &&
           named<QLabel>("hue-message")->styleSheet().contains("#DC2626");
  }
  bool messageShownGreen() {
    return named<QLabel>("hue-message")->isVisible() &&
           named<QLabel>("hue-message")->styleSheet().contains("#16A34A");
  }

  FakeGateway gateway;
  std::unique_ptr<views::hue::HueDialog> dialog;
  std::vector<HueSettings> emitted;
};

}  // namespace orbisane::testing
