#pragma once

#include <deque>
#include <memory>
#include <optional>

#include <QMetaObject>
#include <QString>
#include <QWidget>

#include "models/KnxTelegram.h"
#include "orbisane_app_export.h"
#include "views/diagnostics/DiagnosticsInputs.h"

template <typename T>
class QFutureWatcher;
class QLabel;
class QPushButton;

namespace orbisane {
class KnxRoutingMonitor;
}

namespace orbisane::views::diagnostics {

class TableShell;

// The KNX tab of the Local Diagnostics screen: a passive monitor of the KNX group telegrams on this
// PC's local network, started and stopped by the user, listing the telegrams newest first. It needs
// no gateway and sends nothing. Destroying it (closing the screen) stops the monitor.
class ORBISANE_APP_EXPORT KnxTelegramsTab : public QWidget {
 public:
  static constexpr int kMaxTelegrams = 500;

  explicit KnxTelegramsTab(DiagnosticsInputsSource inputs, QWidget* parent = nullptr);
  ~KnxTelegramsTab() override;

  bool isMonitoring() const { return monitoring_; }
  // Newest first, at most kMaxTelegrams.
  const std::deque<KnxTelegram>& telegrams() const { return telegrams_; }
  // The failure of the last start; empty when there is none.
  QString errorText() const { return error_.value_or(QString()); }
  const TableShell& table() const { return *table_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QWidget* buildHeader();
  QWidget* buildNote();
  void startKnxMonitor();
  void finishStart();
  void stopKnxMonitor();
  void clearTelegrams();
  void addTelegram(const KnxTelegram& telegram);
  void refresh();
  void refreshTable();

  DiagnosticsInputsSource inputs_;
  std::unique_ptr<KnxRoutingMonitor> starting_;  // the monitor while its start is awaited
  QFutureWatcher<void>* startWatcher_ = nullptr;
  std::unique_ptr<KnxRoutingMonitor> monitor_;  // the monitor while monitoring
  QMetaObject::Connection subscription_;
  std::deque<KnxTelegram> telegrams_;
  bool monitoring_ = false;
  std::optional<QString> error_;

  QLabel* statusDot_ = nullptr;
  QLabel* statusText_ = nullptr;
  QLabel* engineState_ = nullptr;
  QPushButton* start_ = nullptr;
  QPushButton* stop_ = nullptr;
  QLabel* connection_ = nullptr;
  QLabel* errorLabel_ = nullptr;
  TableShell* table_ = nullptr;
};

}  // namespace orbisane::views::diagnostics
