#pragma once

#include "orbisane_app_export.h"

#include <functional>
#include <string>

#include <QLabel>
#include <QPoint>

namespace orbisane::views::logic {

// One block type of the palette ("logic-studio-palette-item-<category>:<type>"): a click makes it the
// palette's choice, a double click adds it, and it can be dragged onto the canvas as a chip that the
// pointer holds where it grabbed the item.
class ORBISANE_APP_EXPORT LogicPaletteItem : public QLabel {
  Q_OBJECT
 public:
  struct Actions {
    std::function<void()> choose;
    std::function<void()> add;
  };

  LogicPaletteItem(std::string category, std::string type, Actions actions, QWidget* parent = nullptr);

  const std::string& category() const { return category_; }
  const std::string& type() const { return type_; }
  void setChosen(bool chosen);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void startDrag();

  std::string category_;
  std::string type_;
  Actions actions_;
  QPoint pressedAt_;
  bool pressed_ = false;
  bool chosen_ = false;
};

}  // namespace orbisane::views::logic
