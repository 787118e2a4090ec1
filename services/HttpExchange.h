#pragma once

#include <QByteArray>
#include <QFuture>
#include <QNetworkRequest>
#include <QString>

class QObject;

namespace orbisane {

// What one HTTP request ended with.
struct HttpResult {
  int status = 0;  // 0 when no response arrived
  QByteArray body;
  bool timedOut = false;
  bool oversize = false;       // the body passed the size cap: the request was aborted and the body dropped
  bool socketFailure = false;  // the host could not be reached, refused or reset the connection
  QString transportError;      // any other transport failure (a connection closed before or during
                               // the reply, a reply that is not HTTP, an https peer that could not be
                               // verified), in the user's words
  // The gateway answered, but with nothing that reads as an HTTP reply: no HTTP at all, headers beyond
  // their limit, or a body whose length cannot be read (transportError says which).
  bool unreadable = false;

  bool responded() const { return status != 0; }
};

// One request that stands alone: an HTTP/1.1 exchange over a connection of its own through libcurl
// (CurlTransfer), driven by the event loop of the thread that sends it, with no cookie or remembered
// credentials of an earlier request; its connection is closed when it ends. Only the request's URL
// and raw headers are sent. Redirects are never followed: a 3xx is a status like any other, so
// headers never go to another host. The time limit covers the whole exchange, from connecting to the
// last byte of the body; 0 means none. A limit that passes aborts the request, closing its
// connection. A reply body beyond the cap aborts the request as soon as it is announced or passes the
// cap, and headers beyond their own limit or a reply that is not HTTP end it too. Given an owner on
// the sending thread, the request is aborted when that owner is destroyed (a dialog that closed),
// failing with a transport error. The result is given on the sending thread.
class HttpExchange {
 public:
  // The cap of a JSON status reply.
  static constexpr qint64 kMaxStatusReplyBytes = 4LL * 1024 * 1024;

  static QFuture<HttpResult> send(QNetworkRequest request, QByteArray method, QByteArray body, int timeoutMs,
                                  qint64 maxBodyBytes = kMaxStatusReplyBytes,
                                  const QObject* abortWith = nullptr);
};

}  // namespace orbisane
