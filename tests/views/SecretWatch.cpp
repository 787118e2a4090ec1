/*
 * Collects texts for later checks in two ways: Qt messages through an installed handler, and
 * widget texts through a timer that walks all widgets. The handler is a plain function without an
 * object, so it finds its list through the static lines_. One capture therefore has to end before
 * the next begins. Texts once seen stay in the set, even after their widget is gone.
 */
#include "views/SecretWatch.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

namespace orbisane::testing {

QtMessageCapture::QtMessageCapture() {
  lines_ = &captured_;
  previous_ = qInstallMessageHandler(&QtMessageCapture::record);
}

QtMessageCapture::~QtMessageCapture() { stop(); }

void QtMessageCapture::stop() {
  // The destructor calls this too, so a second call must not put the old handler back again.
  if (!capturing_) return;
  qInstallMessageHandler(previous_);
  lines_ = nullptr;
  capturing_ = false;
}

void QtMessageCapture::record(QtMsgType, const QMessageLogContext&, const QString& text) {
  if (lines_ != nullptr) lines_->append(text);
}

ShownTexts::ShownTexts() {
  timer_.setInterval(2);
  QObject::connect(&timer_, &QTimer::timeout, [this] { read(); });
  timer_.start();
}

void ShownTexts::read() {
  for (QWidget* widget : QApplication::allWidgets()) {
    add(widget->windowTitle());
    add(widget->toolTip());
    if (auto* label = qobject_cast<QLabel*>(widget)) add(label->text());
    if (auto* box = qobject_cast<QComboBox*>(widget)) {
      for (int i = 0; i < box->count(); ++i) add(box->itemText(i));
    }
    if (auto* field = qobject_cast<QLineEdit*>(widget); field && field->echoMode() == QLineEdit::Normal) {
      add(field->text());
    }
  }
}

void ShownTexts::add(const QString& text) {
  if (!text.isEmpty()) seen_.insert(text);
}

}  // namespace orbisane::testing
