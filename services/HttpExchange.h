#pragma once

#include <QByteArray>
#include <QFuture>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QString>

namespace orbisane {

// What one HTTP request ended with.
struct HttpResult {
  int status = 0;  // 0 when no response arrived
  QByteArray body;
  bool timedOut = false;
  bool socketFailure = false;  // the host could not be reached, refused or reset the connection
  QString transportError;      // any other transport failure, as the client reported it

  bool responded() const { return status != 0; }
};

// One request on a network client of its own, which is closed when the request ends. The time limit
// runs until the end of the response, or only until its headers arrive: then connecting and sending
// have the limit, and waiting for the headers after the request went out has it again; 0 means none.
class HttpExchange {
 public:
  enum class LimitUntil { End, Headers };

  static QFuture<HttpResult> send(QNetworkRequest request, QByteArray method, QByteArray body, int timeoutMs,
                                  LimitUntil limit = LimitUntil::End);

  // True for the failures below HTTP: connection refused, host not found, reset, unreachable.
  static bool isSocketFailure(QNetworkReply::NetworkError error);
};

}  // namespace orbisane
