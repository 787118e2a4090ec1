#pragma once

#include <functional>

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include "support/DueActions.h"
#include "views/controls/MessageBar.h"

namespace orbisane::testing {

// Closes whatever modal dialog opens next and remembers its name, the message it shows (when it has a
// message bar showing one) and, when asked, more of it. The test fails when it ends before a modal
// dialog opened (support/DueActions.h).
struct ModalWatcher {
  QString seen;
  QString message;
  std::function<void(QWidget&)> inspect;
  void closeNextModal() { closeWhenOpen(dueAction("closing the next modal dialog")); }
  void closeWhenOpen(int due) {
    QTimer::singleShot(50, [this, due] {
      if (!isDue(due)) return;  // its test has ended
      if (QWidget* modal = QApplication::activeModalWidget()) {
        markRan(due);
        seen = modal->objectName();
        for (const auto* bar : modal->findChildren<views::MessageBar*>()) {
          // Shown, and inside the dialog where it can be read.
          const QRect box(bar->mapTo(modal, QPoint(0, 0)), bar->size());
          if (bar->isVisible() && modal->rect().contains(box)) message = bar->text();
        }
        if (inspect) inspect(*modal);
        if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
      } else {
        closeWhenOpen(due);
      }
    });
  }
};

}  // namespace orbisane::testing
