#pragma once

#include <functional>
#include <utility>

#include <QMouseEvent>
#include <QWidget>

namespace orbisane::views {

// A row of a list that a tap selects and a double tap takes (a tree row, a card of a list): it keeps
// whether it is shown selected, repaints when that changes, and hands each tap and double tap of the
// left button to its callbacks. `Base` is the widget the row is (QWidget, QFrame); the row paints
// itself in its own paintEvent.
template <class Base = QWidget>
class TappableRow : public Base {
 public:
  TappableRow(std::function<void()> onTap, std::function<void()> onDoubleTap, QWidget* parent = nullptr)
      : Base(parent), onTap_(std::move(onTap)), onDoubleTap_(std::move(onDoubleTap)) {}

  bool selected() const { return selected_; }
  void setSelected(bool selected) {
    if (selected_ == selected) return;
    selected_ = selected;
    this->update();
  }

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton) onTap_();
  }
  void mouseDoubleClickEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton) onDoubleTap_();
  }

 private:
  std::function<void()> onTap_;
  std::function<void()> onDoubleTap_;
  bool selected_ = false;
};

}  // namespace orbisane::views
