#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QUrl>

#include <functional>
#include <map>
#include <memory>

class QSocketNotifier;
class QTimer;

namespace orbisane {

struct CurlLibrary;

// One HTTP/1.1 request through libcurl over a connection of its own, driven by the event loop of the
// thread that starts it (libcurl's multi interface with socket notifiers and a timer), so that waiting
// never blocks that thread. Only http and https are spoken; redirects are never followed, no proxy is
// used, https peers are checked against the system's certificates, and the connection is closed when
// the transfer ends. It reports what happens as events on its thread and deletes itself once it ended;
// after cancel() it reports nothing more.
class CurlTransfer : public QObject {
 public:
  struct Request {
    QUrl url;
    QByteArray method = "GET";
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;    // sent for any method but GET and HEAD
    int timeoutMs = 0;  // over the whole exchange; 0: none
  };

  // How a transfer ended.
  enum class Ending {
    complete,           // the whole reply arrived
    stopped,            // an event asked to stop
    timedOut,           // the time limit passed
    unreachable,        // the host could not be found, refused or reset the connection before replying
    closedBeforeReply,  // the connection was closed before a reply
    closedInReply,      // the connection was closed or broken in the middle of the reply
    notHttp,            // the reply is not HTTP/1.x
    headTooLarge,       // the reply's head passed its limit
    badFraming,         // the body's framing (a length or chunk size) cannot be read
    peerNotTrusted,     // the https peer's certificate or name could not be verified
    otherFailure,       // anything else; `detail` says what
  };

  struct End {
    Ending ending = Ending::complete;
    int status = 0;  // of the final reply once its head arrived, else 0
    // libcurl's or the system's own words, where there are any; for an unreachable host the reason
    // alone ("Host not found", "Connection refused")
    QString detail;
  };

  struct Events {
    std::function<void()> connecting;                // the address is known; the connection is being made
    std::function<void()> connected;                 // the connection stands; the request goes out
    std::function<bool(int status)> head;            // the final reply's head arrived; false stops
    std::function<bool(QByteArrayView bytes)> body;  // the next bytes of the body; false stops
    std::function<void(const End&)> end;             // once, last
  };

  // The status line and header lines of a reply together may have no more bytes than this.
  static constexpr qint64 kMaxHeadBytes = 64 * 1024;

  CurlTransfer(Request request, Events events);
  ~CurlTransfer() override;

  // Starts the transfer; its first event comes from the event loop, never from inside start().
  void start();
  // Ends the transfer at once, closing its connection; no event follows.
  void cancel();

  // The length the reply's head announced, -1 when none.
  qint64 announcedLength() const;

 private:
  struct Watch;
  friend struct CurlCallbacks;

  void setUp();
  void onSocket(int socket, int what);
  void onTimer(long timeoutMs);
  void drive(int socket, int action);
  void checkEnded();
  void finish(End end);
  End endOf(int code) const;
  QString systemReason(int fallback) const;
  void release();

  Request request_;
  Events events_;
  const CurlLibrary* curl_ = nullptr;
  void* multi_ = nullptr;
  void* easy_ = nullptr;
  void* headerList_ = nullptr;
  QTimer* timer_ = nullptr;
  std::map<int, std::unique_ptr<Watch>> watches_;
  char errorText_[256] = {};
  qint64 headBytes_ = 0;
  int status_ = 0;
  bool headDone_ = false;
  bool inHead_ = false;  // between a status line and the blank line that ends its head
  bool headTooLarge_ = false;
  bool notHttp_ = false;
  bool stopped_ = false;
  bool cancelled_ = false;
  bool ended_ = false;
  int depth_ = 0;  // calls into libcurl under way
};

}  // namespace orbisane
