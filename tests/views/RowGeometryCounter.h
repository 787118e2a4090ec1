#pragma once

#include <functional>
#include <utility>

#include <QApplication>
#include <QEvent>
#include <QTest>
#include <QWidget>

namespace orbisane::testing {

// Counts the moves and resizes of the rows of a list, wherever they are in the application: a list laid
// out once for all its rows places each row a few times, one laid out again for every row added places
// them a number of times that grows with the square of the rows.
class RowGeometryCounter : public QObject {
 public:
  explicit RowGeometryCounter(std::function<bool(QObject*)> isRow) : isRow_(std::move(isRow)) {
    qApp->installEventFilter(this);
  }
  ~RowGeometryCounter() override { qApp->removeEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) && isRow_(watched)) ++count;
    return false;
  }

 private:
  std::function<bool(QObject*)> isRow_;
};

// The moves and resizes of the rows whose names begin with the prefix, from the moment the window is on
// screen, while `fill` runs and until the row named `last` shows; -1 when it never shows.
template <class Fill>
int rowPlacingsUntilShown(QWidget& window, const QString& prefix, const QString& last, Fill fill) {
  if (!QTest::qWaitForWindowExposed(&window)) return -1;
  RowGeometryCounter counter(
      [&prefix](QObject* watched) { return watched->objectName().startsWith(prefix); });
  fill();
  const bool shown = QTest::qWaitFor([&] {
    auto* row = window.findChild<QWidget*>(last);
    return row != nullptr && row->isVisible();
  });
  QCoreApplication::processEvents();
  return shown ? counter.count : -1;
}

}  // namespace orbisane::testing
