#pragma once

#include <QLayout>
#include <QList>

#include "orbisane_app_export.h"

namespace orbisane::views {

// Lays its items out left to right and wraps them to further rows when the width runs out, with
// fixed gaps between items and rows: the clipart cards, the forms' wrapping rows, the Panel Studio's
// tiles and the diagnostics status cards use it. An item wider than a row that can shrink takes the
// row's width.
class ORBISANE_APP_EXPORT FlowLayout : public QLayout {
 public:
  explicit FlowLayout(QWidget* parent = nullptr, int horizontalGap = 8, int verticalGap = 8);
  ~FlowLayout() override;

  void addItem(QLayoutItem* item) override;
  int count() const override;
  QLayoutItem* itemAt(int index) const override;
  QLayoutItem* takeAt(int index) override;
  Qt::Orientations expandingDirections() const override;
  bool hasHeightForWidth() const override;
  int heightForWidth(int width) const override;
  QSize minimumSize() const override;
  QSize sizeHint() const override;
  void setGeometry(const QRect& rect) override;

 private:
  // Places the items in the rectangle (only measures when testOnly) and gives the height used.
  int arrange(const QRect& rect, bool testOnly) const;

  QList<QLayoutItem*> items_;
  int horizontalGap_;
  int verticalGap_;
};

}  // namespace orbisane::views
