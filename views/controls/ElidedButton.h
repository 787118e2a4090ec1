#pragma once

#include <QPushButton>

#include "orbisane_app_export.h"

namespace orbisane::views {

// A push button that may be narrower than its text: it asks for its whole text's width, takes less
// where less is free and then shows its text cut with an ellipsis, the whole text as its tool tip.
// text() stays the whole text.
class ORBISANE_APP_EXPORT ElidedButton : public QPushButton {
  Q_OBJECT
 public:
  explicit ElidedButton(QWidget* parent = nullptr);

  QSize minimumSizeHint() const override;
  // The text as drawn at the button's width.
  QString shownText() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  int textRoom() const;
};

}  // namespace orbisane::views
