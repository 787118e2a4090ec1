#include "views/controls/RetiredWidget.h"

#include <QWidget>

namespace orbisane::views {

void retireWidget(QWidget* widget) {
  widget->hide();
  widget->setObjectName({});
  for (QObject* part : widget->findChildren<QObject*>()) part->setObjectName({});
  widget->deleteLater();
}

}  // namespace orbisane::views
