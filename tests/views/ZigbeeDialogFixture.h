/*
 * Opens the real devices dialog on a fake gateway and lets a test work it by widget name. A test
 * sets the gateway's replies, calls open, drives the dialog, then checks the requests the gateway
 * recorded or the lists collected in handed. The scan's timing is static and so shared between
 * tests, which is why it is saved at construction and put back at the end.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTest>

#include "support/FakeGateway.h"
#include "support/TempHome.h"
#include "views/WidgetLookup.h"
#include "views/zigbee/ZigbeeDevicesDialog.h"
#include "views/zigbee/ZigbeeScanSection.h"

namespace orbisane::testing {

// The Zigbee devices dialog over the test's gateway on 127.0.0.1, every list it hands back kept. The
// scan's pace is the test's own (restored afterwards).
class ZigbeeDialogFixture : public ::testing::Test {
 protected:
  using Dialog = views::zigbee::ZigbeeDevicesDialog;
  using Section = views::zigbee::ZigbeeScanSection;

  // handed is declared after dialog and would be destroyed before it, so the dialog goes here,
  // while its callback still has a list to write to.
  void TearDown() override {
    dialog.reset();
    Section::timing() = pace;
  }

  // An empty address means the fake gateway's own. The old dialog is destroyed before handed is
  // cleared, so nothing it hands back while closing counts for the new one.
  void open(std::vector<ZigbeeDevice> devices, std::vector<KnxGroupAddress> knx = {}, QString address = {}) {
    dialog.reset();
    handed.clear();
    views::zigbee::ZigbeeDevicesRequest request{
        std::move(devices), std::move(knx),
        GatewayLink(address.isEmpty() ? gateway.address() : address, "tok-1"), nullptr,
        [this](const std::vector<ZigbeeDevice>& list) { handed.push_back(list); }};
    dialog = std::make_unique<Dialog>(request);
    dialog->show();
    QApplication::setActiveWindow(dialog.get());
  }

  template <class T = QWidget>
  T* named(const QString& name) {
    return childNamed<T>(*dialog, name);
  }
  bool exists(const QString& name) { return dialog->findChild<QWidget*>(name) != nullptr; }
  bool shown(const QString& name) {
    QWidget* widget = dialog->findChild<QWidget*>(name);
    return widget != nullptr && widget->isVisible();
  }
  void click(const QString& name) { QTest::mouseClick(named<QAbstractButton>(name), Qt::LeftButton); }
  QString text(const QString& name) { return named<QLabel>(name)->text(); }
  Section& scan() { return *dialog->scanSection(); }
  const std::vector<ZigbeeDevice>& devices() { return dialog->devices(); }
  // Waits until every call of the scan has its answer.
  void settleCalls() {
    // A failed ASSERT leaves only this helper; the calling test runs on with the failure recorded.
    ASSERT_TRUE(QTest::qWaitFor([this] { return scan().callsInFlight() == 0; }, 30'000));
  }
  std::vector<FakeGateway::Request> requestsTo(const std::string& path) {
    std::vector<FakeGateway::Request> found;
    for (const FakeGateway::Request& request : gateway.requests()) {
      if (request.path == path) found.push_back(request);
    }
    return found;
  }

  TempHome home;
  FakeGateway gateway;
  std::unique_ptr<Dialog> dialog;
  std::vector<std::vector<ZigbeeDevice>> handed;
  // Initialised with the fixture, before a derived SetUp writes its own timing.
  const views::zigbee::ZigbeeScanTiming pace = Section::timing();
};

inline ZigbeeDevice zigbeeDevice(const std::string& name,
                                 ZigbeeDeviceKind kind = ZigbeeDeviceKind::switchKind) {
  return createZigbeeDevice(0).withName(name).with(&ZigbeeDevice::kind, kind);
}

}  // namespace orbisane::testing
