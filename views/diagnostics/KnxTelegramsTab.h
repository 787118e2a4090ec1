#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <vector>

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
class QTimer;

namespace orbisane {
class KnxRoutingMonitor;
}

namespace orbisane::views::diagnostics {

class KnxTelegramModel;
class TableShell;

// The KNX tab of the Local Diagnostics screen: a passive monitor of the KNX group telegrams on this
// PC's local network, started and stopped by the user, listing the telegrams newest first. It needs
// no gateway and sends nothing. Destroying it (closing the screen) stops the monitor.
//
// Telegrams that arrive between two frames are added to the list together, so a flood costs one
// repaint a frame; Stop shows those that arrived before it and takes no more.
class ORBISANE_APP_EXPORT KnxTelegramsTab : public QWidget {
 public:
  static constexpr int kMaxTelegrams = 500;
  // How long telegrams gather before they are shown: about one frame.
  static constexpr int kGatherMs = 16;

  // Listens on the KNXnet/IP routing port unless another port is given.
  explicit KnxTelegramsTab(DiagnosticsInputsSource inputs, QWidget* parent = nullptr,
                           std::optional<quint16> port = std::nullopt);
  ~KnxTelegramsTab() override;

  bool isMonitoring() const { return monitoring_; }
  // Newest first, at most kMaxTelegrams.
  const std::deque<KnxTelegram>& telegrams() const;
  const KnxTelegramModel& model() const { return *model_; }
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
  void showArrived();
  void refresh();
  void refreshTable();

  DiagnosticsInputsSource inputs_;
  std::optional<quint16> port_;
  std::unique_ptr<KnxRoutingMonitor> starting_;  // the monitor while its start is awaited
  QFutureWatcher<void>* startWatcher_ = nullptr;
  std::unique_ptr<KnxRoutingMonitor> monitor_;  // the monitor while monitoring
  QMetaObject::Connection subscription_;
  std::vector<KnxTelegram> arrived_;  // not yet shown, oldest first
  QTimer* gatherTimer_ = nullptr;
  KnxTelegramModel* model_ = nullptr;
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
