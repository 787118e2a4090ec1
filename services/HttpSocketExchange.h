#pragma once

#include <QByteArray>
#include <QNetworkRequest>
#include <QObject>
#include <QPromise>

#include <memory>

#include "services/HttpExchange.h"
#include "services/HttpReplyReader.h"

class QTcpSocket;
class QTimer;

namespace orbisane {

// One HTTP/1.1 request over a connection of its own, on the thread that starts it: it writes the
// request, reads the reply as it arrives with HttpReplyReader, and ends at the first of the whole
// reply, a failure, the body's cap or the time limit, closing the connection at once. It never holds
// more than one read of the connection beyond the body. Deletes itself when it ends.
class HttpSocketExchange : public QObject {
 public:
  struct Limits {
    int timeoutMs = 0;  // 0: none
    HttpExchange::LimitUntil until = HttpExchange::LimitUntil::End;
    qint64 maxBodyBytes = HttpExchange::kMaxStatusReplyBytes;
  };

  HttpSocketExchange(QNetworkRequest request, QByteArray method, QByteArray body, Limits limits,
                     std::shared_ptr<QPromise<HttpResult>> promise);

  // Ends the exchange at once, closing its connection, when owner is destroyed first.
  void abortWhenGone(const QObject* owner);
  void start();

 private:
  QByteArray requestBytes() const;
  QString gatewayAddress() const;
  void startTimeLimit();
  void onConnected();
  void onBytesWritten(qint64 bytes);
  void onReadyRead();
  void onReaderState(HttpReplyReader::State state);
  void onClosed();
  void onSocketError();
  void finishWithTransportError(const QString& text);
  void finish(HttpResult result);

  QNetworkRequest request_;
  QByteArray method_;
  QByteArray body_;
  Limits limits_;
  std::shared_ptr<QPromise<HttpResult>> promise_;
  QTcpSocket* socket_ = nullptr;
  QTimer* limitTimer_ = nullptr;
  HttpReplyReader reader_;
  qint64 bytesToWrite_ = 0;
  bool requestWritten_ = false;
  bool timedOut_ = false;
  bool finished_ = false;
};

}  // namespace orbisane
