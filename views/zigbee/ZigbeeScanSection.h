#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QFuture>
#include <QString>
#include <QWidget>

#include "models/ScannedZigbeeDevice.h"
#include "orbisane_app_export.h"
#include "services/GatewayLink.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QTimer;
class QVBoxLayout;

namespace orbisane::views::zigbee {

class ZigbeeScannedRow;

// How the scan paces itself: the countdown's tick, the poll's period and the join window. The
// defaults are the real ones; tests may shorten them.
struct ZigbeeScanTiming {
  int countdownMs = 1000;
  int pollMs = 2000;
  int joinSeconds = 60;
};

// The scan section of the Zigbee devices dialog: starts the gateway's coordinator, opens its join
// window, counts it down and asks for the coordinator's devices at once and then every poll period
// (without waiting for the previous poll), listing each found device with what it reports and an Add
// button. Stop closes the window on the gateway; the countdown's end leaves it to close by itself.
// Every start carries a generation: a reply to an older start, or one that arrives after Stop or after
// the section was closed, starts nothing. Texts from the gateway are shown as plain text.
class ORBISANE_APP_EXPORT ZigbeeScanSection : public QWidget {
  Q_OBJECT
 public:
  // isPaired: whether a device of the list has the IEEE address; add: pairs a found device.
  ZigbeeScanSection(GatewayLink gateway, std::function<bool(const std::string&)> isPaired,
                    std::function<void(const ScannedZigbeeDevice&)> add, QWidget* parent = nullptr);
  ~ZigbeeScanSection() override;

  static ZigbeeScanTiming& timing();

  void startScan();
  void stopScan();
  // The dialog closes: the timers stop and every later reply is dropped. Nothing is sent.
  void close();
  // Shows the found devices in their rows (after a poll, or after the paired list changed).
  void showRows();

  bool scanning() const { return scanning_; }
  const std::optional<QString>& scanError() const { return scanError_; }
  const std::vector<ScannedZigbeeDevice>& scanned() const { return scanned_; }
  int joinSecondsLeft() const { return joinSecondsLeft_; }
  bool countdownRunning() const;
  bool pollRunning() const;
  // The gateway calls sent and not yet answered.
  int callsInFlight() const { return callsInFlight_; }

 private:
  bool current(int generation) const;
  void startFailed(int generation, const QString& text);
  void joined(int generation);
  void poll(int generation, std::function<void()> then);
  void tick();
  void stopTimers();
  // The scan button or the countdown with Stop, and the error line.
  void showState();
  template <class T, class OnValue, class OnFailure>
  void call(QFuture<T> future, OnValue onValue, OnFailure onFailure);

  GatewayLink gateway_;
  std::function<bool(const std::string&)> isPaired_;
  std::function<void(const ScannedZigbeeDevice&)> add_;
  bool scanning_ = false;
  std::optional<QString> scanError_;
  std::vector<ScannedZigbeeDevice> scanned_;
  int joinSecondsLeft_ = 0;
  int generation_ = 0;
  bool closed_ = false;
  int callsInFlight_ = 0;

  QTimer* countdown_ = nullptr;
  QTimer* pollTimer_ = nullptr;
  QPushButton* scan_ = nullptr;
  QWidget* running_ = nullptr;
  QProgressBar* progress_ = nullptr;
  QLabel* seconds_ = nullptr;
  QLabel* error_ = nullptr;
  QScrollArea* list_ = nullptr;
  QVBoxLayout* rows_ = nullptr;
  std::vector<ZigbeeScannedRow*> rowWidgets_;  // in the order of scanned_
};

}  // namespace orbisane::views::zigbee
