#pragma once

#include <QTimer>
#include <QWidget>

namespace orbisane::views {

// A small turning arc in the accent colour, for work of unknown length (a download, a deploy stage).
// It turns only while it is shown.
class BusyCircle : public QWidget {
 public:
  explicit BusyCircle(int size = 16, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  QTimer turn_;
  int angle_ = 0;
};

}  // namespace orbisane::views
