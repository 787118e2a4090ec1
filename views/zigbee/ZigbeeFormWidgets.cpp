/*
 * Clears a box layout from its front, even while a signal of one of its widgets is still being
 * handled.
 */
#include "views/zigbee/ZigbeeFormWidgets.h"

#include <QBoxLayout>
#include <QWidget>

namespace orbisane::views::zigbee {

void discardWidgets(QBoxLayout* layout, int keep) {
  while (layout->count() > keep) {
    QLayoutItem* item = layout->takeAt(0);
    if (QWidget* old = item->widget()) {
      old->hide();
      old->setObjectName(QString());
      for (QObject* child : old->findChildren<QObject*>()) child->setObjectName(QString());
      old->deleteLater();
    }
    // takeAt hands the item over, and an item does not own its widget.
    delete item;
  }
}

}  // namespace orbisane::views::zigbee
