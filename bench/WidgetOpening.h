#pragma once

#include <functional>

#include <QFont>
#include <QPalette>

class QStackedWidget;
class QWidget;

namespace benchmark {
class State;
}

namespace orbisane::bench {

// The application's look for the time of a measure; the other benchmarks run without it.
class ApplicationLook {
 public:
  ApplicationLook();
  ~ApplicationLook();
  ApplicationLook(const ApplicationLook&) = delete;
  ApplicationLook& operator=(const ApplicationLook&) = delete;

 private:
  QPalette palette_;
  QFont font_;
};

// A shown window whose body is a stack, as the editor window's is.
class BodyWindow {
 public:
  BodyWindow();
  ~BodyWindow();
  // Makes a page in the body, shows it, lays it out and paints the window once, then deletes it:
  // the seconds until it was painted.
  double open(const std::function<QWidget*(QWidget* parent)>& make);
  QWidget* window() const { return window_; }

 private:
  QWidget* window_;
  QStackedWidget* body_;
};

// Makes a dialog, shows it and lets it lay out and paint as it is exposed, then deletes it: the
// seconds until it was painted.
double openDialog(const std::function<QWidget*()>& make);

// The floor of an opening: a plain widget with as many plain child widgets as the real one has.
QWidget* bareWidgetWith(int children, QWidget* parent);
// How many widgets the widget holds.
int widgetsIn(const QWidget& widget);

// Reports the mean time of the floor and the ratio of the measured time to it.
void reportRatio(benchmark::State& state, double seconds, double floorSeconds, int widgets);

}  // namespace orbisane::bench
