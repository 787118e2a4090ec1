/*
 * Gathers rows in one box that copies the target layout's direction and spacing.
 */
#include "views/controls/RowsTogether.h"

#include <QBoxLayout>
#include <QWidget>

namespace orbisane::views {

QWidget* addRowsTogether(QBoxLayout* layout, const std::vector<QWidget*>& rows, int index) {
  if (rows.empty()) return nullptr;
  auto* box = new QWidget;
  auto* lines = new QBoxLayout(layout->direction(), box);
  lines->setContentsMargins(0, 0, 0, 0);
  lines->setSpacing(layout->spacing());
  for (QWidget* row : rows) lines->addWidget(row);
  // The box joins the layout already filled, so that layout gains one item, not one per row.
  layout->insertWidget(index, box);
  return box;
}

}  // namespace orbisane::views
