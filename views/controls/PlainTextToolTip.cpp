#include "views/controls/PlainTextToolTip.h"

#include <QEvent>
#include <QHelpEvent>
#include <QTextDocument>
#include <QToolTip>
#include <QWidget>

namespace orbisane::views {

namespace {

// Answers the widget's tooltip events with its tooltip escaped: Qt takes any text that looks like
// markup as rich text.
class PlainTextToolTip : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (event->type() != QEvent::ToolTip || widget == nullptr || widget->toolTip().isEmpty())
      return QObject::eventFilter(watched, event);
    const auto* help = static_cast<QHelpEvent*>(event);
    QToolTip::showText(help->globalPos(), Qt::convertFromPlainText(widget->toolTip(), Qt::WhiteSpaceNormal),
                       widget);
    return true;
  }
};

}  // namespace

void showToolTipAsPlainText(QWidget* widget) { widget->installEventFilter(new PlainTextToolTip(widget)); }

}  // namespace orbisane::views
