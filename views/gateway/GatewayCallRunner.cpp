/*
 * Tracks one gateway operation for a dialog through a scope object that lives while the dialog is
 * open: once it is gone the setters return early, and until then each change is told to the dialog
 * through onChange.
 */
#include "views/gateway/GatewayCallRunner.h"

#include <QDialog>

namespace orbisane::views {

GatewayCallRunner::GatewayCallRunner(QDialog* dialog, std::function<void()> onChange)
    : QObject(dialog), scope_(new QObject(this)), onChange_(std::move(onChange)) {
  connect(dialog, &QDialog::finished, this, &GatewayCallRunner::close);
}

void GatewayCallRunner::setMessage(QString text, bool isError) {
  if (!isOpen()) return;
  message_ = std::move(text);
  messageIsError_ = isError;
  changed();
}

void GatewayCallRunner::begin() {
  if (!isOpen()) return;
  busy_ = true;
  changed();
}

void GatewayCallRunner::finish() {
  if (!isOpen()) return;
  busy_ = false;
  changed();
}

// Both calls check isOpen() themselves, since the onChange run for the message may close the
// dialog before finish().
void GatewayCallRunner::fail(const QString& failure) {
  setMessage(failure, true);
  finish();
}

// The scope goes with the dialog's closing: its requests are aborted and their watchers with it.
void GatewayCallRunner::close() { delete scope_.data(); }

void GatewayCallRunner::changed() {
  if (onChange_) onChange_();
}

}  // namespace orbisane::views
