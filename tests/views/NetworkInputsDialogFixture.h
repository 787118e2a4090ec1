/*
 * Builds virtual inputs from JSON and opens the dialog on them, recording each list that the
 * dialog's change callback passes. Tests call open first; it shows a new dialog, and the helpers
 * then find widgets in it by name. The newest recorded list is what last() and names() read, so
 * they need at least one hand-over.
 */
#pragma once

// The virtual inputs dialog opened on a list, every list it hands over kept in order.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <QComboBox>
#include <QListWidget>
#include <QStringList>
#include <QToolButton>

#include "models/NetworkInput.h"
#include "views/WidgetLookup.h"
#include "views/forms/ListForm.h"
#include "views/netio/NetworkInputsDialog.h"

namespace orbisane::testing {

inline NetworkInput networkInput(const char* id, const char* name, Json more = Json::object()) {
  Json map = Json{{"id", id}, {"name", name}};
  // Keys in more win over the id and name given before it.
  map.update(more);
  return NetworkInput::fromJson(map);
}

class NetworkInputsDialogTest : public ::testing::Test {
 public:
  void open(std::vector<NetworkInput> items, std::vector<KnxGroupAddress> knx = {}) {
    // Emptied so that a test opening several dialogs counts each one's hand-overs from zero.
    handed.clear();
    views::netio::NetworkInputsRequest request{
        std::move(items), std::move(knx), nullptr,
        [this](const std::vector<NetworkInput>& next) { handed.push_back(next); }};
    dialog = std::make_unique<views::netio::NetworkInputsDialog>(request);
    dialog->show();
  }
  template <class T = QWidget>
  T* named(const QString& name) {
    return childNamed<T>(*dialog, name);
  }
  bool shown(const char* name) { return named(name)->isVisible(); }
  void click(const char* name) { named<QToolButton>(name)->click(); }
  void pick(const char* name, const QString& entry) {
    auto* box = named<QComboBox>(name);
    ASSERT_NE(box->findText(entry), -1) << entry.toStdString();
    box->setCurrentIndex(box->findText(entry));
  }
  QStringList rows() {
    QStringList texts;
    auto* list = named<QListWidget>("network-inputs-list");
    for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
    return texts;
  }
  std::vector<std::string> names() {
    std::vector<std::string> out;
    for (const NetworkInput& input : handed.back()) out.push_back(input.name());
    return out;
  }
  const std::vector<NetworkInput>& last() { return handed.back(); }

  // Declared before dialog so that it is destroyed after it; the dialog's callback appends here.
  std::vector<std::vector<NetworkInput>> handed;
  std::unique_ptr<views::netio::NetworkInputsDialog> dialog;
};

}  // namespace orbisane::testing
