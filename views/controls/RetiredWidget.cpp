/*
 * Hides widgets and blanks their object names now, but leaves their deletion to the event loop.
 */
#include "views/controls/RetiredWidget.h"

#include <QLayout>
#include <QWidget>

namespace orbisane::views {

void retireWidget(QWidget* widget) {
  if (widget == nullptr) return;
  widget->hide();
  widget->setObjectName({});
  for (QObject* part : widget->findChildren<QObject*>()) part->setObjectName({});
  widget->deleteLater();
}

void retireLayoutContents(QLayout* layout) {
  while (QLayoutItem* item = layout->takeAt(0)) {
    // A spacer has no widget, which retireWidget lets pass.
    retireWidget(item->widget());
    delete item;
  }
}

}  // namespace orbisane::views
