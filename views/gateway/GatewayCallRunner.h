#pragma once

#include <functional>
#include <utility>
#include <vector>

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QString>

#include "orbisane_app_export.h"
#include "views/diagnostics/FutureResult.h"

class QDialog;

namespace orbisane::views {

// What every dialog that calls the gateway shares: the busy flag of the one call (or chain of calls)
// under way, the message line with its error colour, and the rule that nothing of the dialog is touched
// once it has closed. An operation starts with begin(), waits on each gateway call with await() and ends
// with finish(); a failure of any wait ends it with the failure's text (the admin call's message, or
// the text of any other failure) as an error message. Starting changes no message.
//
// Closing the dialog (accept, reject, the close icon) or destroying it ends every outstanding request
// made with requestScope() at once; their replies are dropped, and the busy flag and the message are
// left as they were.
class ORBISANE_APP_EXPORT GatewayCallRunner : public QObject {
 public:
  // onChange runs after every change of the busy flag or the message, while the dialog is open.
  GatewayCallRunner(QDialog* dialog, std::function<void()> onChange);

  bool busy() const { return busy_; }
  bool isOpen() const { return scope_ != nullptr; }
  const QString& message() const { return message_; }
  bool messageIsError() const { return messageIsError_; }

  // The owner to give a gateway request (GatewayAdminRequest::abortWith): gone once the dialog closes.
  const QObject* requestScope() const { return scope_; }

  void setMessage(QString text, bool isError = false);
  void begin();
  void finish();

  // One wait of the running operation. onValue gets the result while the dialog is open and goes on
  // with the operation (another await, or finish()). A failure while open sets its text as the error
  // message and finishes; after the dialog closed, nothing is called.
  template <typename T, typename OnValue>
  void await(QFuture<T> future, OnValue onValue) {
    if (!isOpen()) return;
    diagnostics::whenFinished(scope_.data(), std::move(future), std::move(onValue),
                              [this](const QString& failure) { fail(failure); });
  }

  // A search of the gateway as one operation: `looking` while it runs; what was found goes to
  // onFound, then the message counts it ("<n> found.", `more` after it), or, when nothing answered,
  // is `none` as an error.
  template <typename Item, typename OnFound>
  void search(QFuture<std::vector<Item>> future, const QString& looking, QString none, OnFound onFound,
              QString more = {}) {
    begin();
    setMessage(looking);
    await(std::move(future), [this, none = std::move(none), onFound = std::move(onFound),
                              more = std::move(more)](std::vector<Item> found) {
      const std::size_t count = found.size();
      onFound(std::move(found));
      if (count == 0)
        setMessage(none, true);
      else
        setMessage(QString::number(count) + " found." + more);
      finish();
    });
  }

 private:
  void fail(const QString& failure);
  void close();
  void changed();

  QPointer<QObject> scope_;
  std::function<void()> onChange_;
  QString message_;
  bool messageIsError_ = false;
  bool busy_ = false;
};

}  // namespace orbisane::views
