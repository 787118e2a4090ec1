/*
 * Drives the IR dialog by widget names and reads back what it showed, stored and sent. open()
 * builds a dialog whose callbacks append to handed and remotes and whose calls go to gateway, so
 * it has to come before the helpers that look up widgets. The acting helpers work synchronously,
 * but an answer from the gateway arrives only while the test runs the event loop.
 */
#pragma once

// The IR dialog against the test's gateway on 127.0.0.1, shown without running it modally; every
// record it hands back is kept, and so is every device it asks a remote page for.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include "support/FakeGateway.h"
#include "views/WidgetLookup.h"
#include "views/controls/ToggleSwitch.h"
#include "views/ir/IrDialog.h"

namespace orbisane::testing {

class IrDialogFixture : public ::testing::Test {
 protected:
  // Members are destroyed last to first, so without this handed and remotes would be gone before
  // the dialog whose callbacks append to them.
  void TearDown() override { dialog.reset(); }

  static IrSettings settingsOf(const char* json) { return IrSettings::fromJson(Json::parse(json)); }

  void open(const IrSettings& settings = {}, const QString& address = {}, IrClient::Limits limits = {}) {
    // The old dialog goes before the list is emptied, so it cannot add to the new one's records.
    // The remotes are kept.
    dialog.reset();
    handed.clear();
    views::ir::IrDialogRequest request;
    request.settings = settings;
    request.gateway = GatewayLink(address.isEmpty() ? gateway.address() : address, "tok-9");
    request.onChanged = [this](const IrSettings& next) { handed.push_back(next); };
    request.onCreateRemote = [this](const IrDevice& device) { remotes.push_back(device); };
    request.client = IrClient(limits);
    dialog = std::make_unique<views::ir::IrDialog>(request);
    dialog->show();
  }

  template <class T = QWidget>
  T* named(const std::string& name) {
    return childNamed<T>(*dialog, QString::fromStdString(name));
  }
  void press(const std::string& name) {
    auto* button = named<QAbstractButton>(name);
    // A failed ASSERT returns from this helper only; the calling test goes on with the failure
    // recorded.
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isEnabled()) << name;
    button->click();
  }
  void pick(const std::string& name, const QString& entry) {
    auto* box = named<QComboBox>(name);
    ASSERT_NE(box, nullptr);
    const int index = box->findText(entry);
    ASSERT_NE(index, -1) << entry.toStdString();
    box->setCurrentIndex(index);
    // Qt emits activated only when a user chooses an entry, not on setCurrentIndex(), so it is
    // emitted by hand.
    emit box->activated(index);
  }
  void type(const std::string& name, const QString& text) {
    typeOver(*dialog, QString::fromStdString(name), text);
  }
  // Chooses the function in the device's "Add button" menu.
  void addButton(const std::string& deviceId, const QString& label) {
    auto* menu = named<QMenu>("ir-add-button-menu-" + deviceId);
    ASSERT_NE(menu, nullptr);
    for (QAction* action : menu->actions()) {
      if (action->text() == label) {
        action->trigger();
        return;
      }
    }
    FAIL() << "no entry " << label.toStdString();
  }
  std::string message() const { return dialog->message().toStdString(); }
  bool shown(const std::string& name) {
    QWidget* widget = named(name);
    // Asks whether the widget would show if the dialog does, so a hidden parent counts as hidden.
    // A widget that does not exist counts as not shown.
    return widget != nullptr && widget->isVisibleTo(dialog.get());
  }
  bool enabled(const std::string& name) {
    QWidget* widget = named(name);
    return widget != nullptr && widget->isEnabled();
  }
  // Returns copies, so call it again to see a later change of answered or closedByClient.
  std::vector<FakeGateway::Request> requestsTo(const std::string& path) const {
    std::vector<FakeGateway::Request> found;
    for (const FakeGateway::Request& request : gateway.requests()) {
      if (request.path == path) found.push_back(request);
    }
    return found;
  }

  FakeGateway gateway;
  std::unique_ptr<views::ir::IrDialog> dialog;
  std::vector<IrSettings> handed;
  std::vector<IrDevice> remotes;
};

}  // namespace orbisane::testing
