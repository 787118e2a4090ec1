#pragma once

#include <array>
#include <functional>

#include <QWidget>

#include "orbisane_app_export.h"
#include "views/controls/ShowMessage.h"
#include "views/diagnostics/DiagnosticsInputs.h"

class QPushButton;
class QTimer;

namespace orbisane::views::diagnostics {
class CanTab;
class ModbusTab;
}  // namespace orbisane::views::diagnostics

namespace orbisane::screens {

class EngineStatusGrid;

enum class DiagTab { knx, zigbee, modbus, can, other };

// The full-page Local Diagnostics screen: the status of the project's local engines, then one tab
// each for KNX telegrams, Zigbee, Modbus, CAN and the other engines. Each opening makes a new screen;
// closing it (or deleting it) stops the CAN poll, and replies still on their way are dropped.
class ORBISANE_APP_EXPORT DiagnosticsScreen : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kCanPollMs = 2000;

  // onBack: the back button. inputs: read afresh at each use. showMessage: the window's message bar.
  // canPollMs: the quiet CAN poll's period.
  DiagnosticsScreen(std::function<void()> onBack, views::diagnostics::DiagnosticsInputsSource inputs,
                    views::ShowMessage showMessage = {}, QWidget* parent = nullptr,
                    int canPollMs = kCanPollMs);
  ~DiagnosticsScreen() override;

  DiagTab currentTab() const { return current_; }
  // What a tap on a tab does: makes it current, then refreshes the CAN tab and restarts its poll when
  // it is the CAN tab (a tap on the current tab too), or stops the poll otherwise.
  void selectTab(DiagTab tab);
  bool canPollRunning() const;

  // The inputs as they are now.
  views::diagnostics::DiagnosticsInputs inputs() const { return inputs_(); }
  // Shows the engine cards for the inputs as they are now; the shell calls it after every change.
  void inputsChanged();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QWidget* buildHeader();
  QWidget* buildColumn();
  QWidget* buildTabRow();
  QPushButton* tabButton(DiagTab tab);
  QWidget* buildTabBodies();
  QWidget* makeKnxTab();
  QWidget* makeZigbeeTab();
  QWidget* makeModbusTab();
  QWidget* makeCanTab();
  QWidget* makeOtherTab();
  void syncCanTimer();
  void showCurrentTab();

  // A tab, described once: which it is, its name (of the keys), its label and the maker of its body.
  struct Tab {
    DiagTab tab;
    const char* name;
    const char* label;
    QWidget* (DiagnosticsScreen::*makeBody)();
  };
  static constexpr int kTabCount = 5;
  static const std::array<Tab, kTabCount> kTabs;

  std::function<void()> onBack_;
  views::diagnostics::DiagnosticsInputsSource inputs_;
  views::ShowMessage showMessage_;
  DiagTab current_ = DiagTab::knx;
  EngineStatusGrid* grid_ = nullptr;
  std::array<QPushButton*, kTabCount> tabButtons_{};
  std::array<QWidget*, kTabCount> tabBodies_{};
  views::diagnostics::ModbusTab* modbusTab_ = nullptr;
  views::diagnostics::CanTab* canTab_ = nullptr;
  QTimer* canPoll_ = nullptr;
};

}  // namespace orbisane::screens
