/*
 * Times how long a widget takes to be built, laid out and painted, either as a page in a window
 * that is already shown or as a window of its own, and sets this against plain widgets of the same
 * number. The clock stops before the widget is deleted, and pending deletions are flushed after
 * it, so teardown is neither in the figure nor left over for the next measure.
 */
#include "WidgetOpening.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <chrono>

#include "theme/AppStyle.h"

namespace orbisane::bench {

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Objects given to deleteLater() wait for this event, which processEvents() leaves in the queue,
// so it is sent by hand.
void dropDeleted() { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

}  // namespace

ApplicationLook::ApplicationLook() : palette_(QApplication::palette()), font_(QApplication::font()) {
  theme::applyApplicationStyle();
}

ApplicationLook::~ApplicationLook() {
  qApp->setStyleSheet(QString());
  QApplication::setPalette(palette_);
  QApplication::setFont(font_);
}

BodyWindow::BodyWindow() : window_(new QWidget) {
  auto* layout = new QVBoxLayout(window_);
  layout->setContentsMargins(0, 0, 0, 0);
  body_ = new QStackedWidget(window_);
  layout->addWidget(body_);
  window_->resize(1280, 720);
  window_->show();
  QApplication::processEvents();
}

BodyWindow::~BodyWindow() {
  delete window_;
  dropDeleted();
}

double BodyWindow::open(const std::function<QWidget*(QWidget* parent)>& make) {
  const auto start = Clock::now();
  QWidget* page = make(body_);
  body_->addWidget(page);
  body_->setCurrentWidget(page);
  // Delivers the posted layout requests first; repaint() then paints at once, where update() would
  // wait for the event loop.
  QApplication::sendPostedEvents();
  window_->repaint();
  const double seconds = secondsSince(start);
  delete page;
  dropDeleted();
  return seconds;
}

double openDialog(const std::function<QWidget*()>& make) {
  const auto start = Clock::now();
  QWidget* dialog = make();
  dialog->show();
  QApplication::processEvents();  // lays out and paints the newly exposed window
  const double seconds = secondsSince(start);
  delete dialog;
  dropDeleted();
  return seconds;
}

QWidget* bareWidgetWith(int children, QWidget* parent) {
  auto* page = new QWidget(parent);
  auto* layout = new QVBoxLayout(page);
  for (int i = 0; i < children; ++i) layout->addWidget(new QWidget(page));
  return page;
}

int widgetsIn(const QWidget& widget) { return static_cast<int>(widget.findChildren<QWidget*>().size()); }

// Both times are totals over the iterations: a floor of 0.5 s in 100 iterations reports 5 ms. The
// ratio needs no division, as the count cancels out.
void reportRatio(benchmark::State& state, double seconds, double floorSeconds, int widgets) {
  state.counters["widgets"] = widgets;
  state.counters["floor_ms"] = floorSeconds / static_cast<double>(state.iterations()) * 1e3;
  state.counters["ratio"] = seconds / floorSeconds;
}

}  // namespace orbisane::bench
