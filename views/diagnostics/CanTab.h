#pragma once

#include <optional>

#include <QColor>
#include <QString>
#include <QWidget>

#include "orbisane_app_export.h"
#include "services/CanSnapshot.h"
#include "views/diagnostics/DiagnosticsInputs.h"
#include "views/diagnostics/DiagnosticsTabParts.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace orbisane::views::diagnostics {

// The CAN tab of the Local Diagnostics screen: the gateway's CAN port, the frames it sees and a form
// that sends one frame through it. The screen refreshes it when it is opened and polls it quietly
// while it stays the current tab.
class ORBISANE_APP_EXPORT CanTab : public ReadingTab {
  Q_OBJECT
 public:
  explicit CanTab(DiagnosticsInputsSource inputs, QWidget* parent = nullptr);

  // Reads the port and its frames, unless a read is still running. A quiet refresh leaves the
  // Refresh button as it is, so that the poll does not make it blink.
  void refresh(bool quiet = false);
  bool loading() const { return loading_; }

  // The port's state text and its colour.
  struct PortState {
    QString text;
    QColor colour;
  };
  static PortState portStateOf(const CanBusStatus& port);
  // A line of the frame list: time, direction, id and data, separated by two spaces.
  static QString frameLine(const CanFrameEntry& frame);

 private:
  QWidget* buildStatus();
  QWidget* buildFrames();
  QWidget* buildSendForm();
  void send();
  void showState();
  void showPort();
  void showFrames();
  void showSendResult();

  std::optional<CanSnapshot> snapshot_;
  std::optional<QString> error_;
  bool loading_ = false;
  std::optional<QString> sendResult_;
  bool sendFailed_ = false;

  QWidget* status_ = nullptr;
  QLabel* stateLine_ = nullptr;
  QLabel* portLine_ = nullptr;
  QLabel* countersLine_ = nullptr;
  QLabel* lastErrorLine_ = nullptr;
  QLabel* noFrames_ = nullptr;
  QListWidget* frames_ = nullptr;
  QLineEdit* canId_ = nullptr;
  QLineEdit* data_ = nullptr;
  QCheckBox* extended_ = nullptr;
  QLabel* sendResultLine_ = nullptr;
};

}  // namespace orbisane::views::diagnostics
