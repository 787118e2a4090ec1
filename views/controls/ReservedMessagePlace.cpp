/*
 * Wraps a message in a box whose minimum height holds even while the message is hidden.
 */
#include "views/controls/ReservedMessagePlace.h"

#include <QVBoxLayout>
#include <QWidget>

namespace orbisane::views {

QWidget* reservedMessagePlace(QWidget* message, int lines) {
  auto* place = new QWidget;
  place->setObjectName(message->objectName() + "-place");
  auto* column = new QVBoxLayout(place);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(message);
  // The stretch takes the spare height, keeping the message at the top.
  column->addStretch(1);
  place->setMinimumHeight(lines * message->fontMetrics().lineSpacing());
  return place;
}

}  // namespace orbisane::views
