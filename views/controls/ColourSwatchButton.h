#pragma once

#include <QAbstractButton>
#include <QColor>

#include "theme/AppStyle.h"
#include "views/controls/ColorPickerDialog.h"

namespace orbisane::views {

// A button filled with a colour, with a light grey border and rounded corners, 40 pixels wide and as
// tall as an input.
class ColourSwatchButton : public QAbstractButton {
 public:
  explicit ColourSwatchButton(QWidget* parent, const QColor& colour = {})
      : QAbstractButton(parent), colour_(colour) {
    setCursor(Qt::PointingHandCursor);
    setFixedSize(40, theme::kInputHeight);
  }
  void setColour(const QColor& colour) {
    colour_ = colour;
    update();
  }
  const QColor& colour() const { return colour_; }

 protected:
  void paintEvent(QPaintEvent*) override { color_picker::paintSwatch(*this, colour_); }

 private:
  QColor colour_;
};

}  // namespace orbisane::views
