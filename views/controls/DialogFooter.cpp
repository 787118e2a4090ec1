/*
 * Lays a list of buttons out in one row, pushed to the right by a stretch.
 */
#include "views/controls/DialogFooter.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "views/controls/DialogParts.h"

namespace orbisane::views {

QWidget* dialogFooter(QWidget* parent, const std::vector<FooterButton>& buttons) {
  auto* row = new QWidget(parent);
  auto* line = new QHBoxLayout(row);
  line->setContentsMargins(0, 0, 0, 0);
  line->addStretch(1);
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const FooterButton& look = buttons[i];
    // Of three entries, index 2 alone satisfies i + 1 == 3.
    QPushButton* button = i + 1 == buttons.size() ? accentButton(look.text) : plainButton(look.text);
    button->setObjectName(look.name);
    button->setAutoDefault(false);
    // The callback is copied, so the caller's vector need not outlive this call.
    QObject::connect(button, &QPushButton::clicked, row, [pressed = look.pressed] { pressed(); });
    line->addWidget(button);
  }
  return row;
}

}  // namespace orbisane::views
