#pragma once

#include <QTimer>
#include <QWidget>

namespace orbisane::views {

// A small turning arc that says "under way", in the accent colour.
class StageSpinner : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kSize = 14;

  explicit StageSpinner(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QTimer turn_;
  int angle_ = 0;  // degrees
};

}  // namespace orbisane::views
