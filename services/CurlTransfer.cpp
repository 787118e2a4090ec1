#include "services/CurlTransfer.h"

#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <exception>
#include <limits>

#include "services/CurlLibrary.h"

namespace orbisane {

namespace {

// What libcurl reads of the connection at a time, and what it hands to the connection at a time:
// large pieces keep the calls per megabyte few.
constexpr long kReceiveBufferBytes = 256 * 1024;
constexpr long kSendBufferBytes = 512 * 1024;

// A header line on one line: a line break in it would start a header of its own.
QByteArray onOneLine(QByteArray text) { return text.replace('\r', ' ').replace('\n', ' '); }

bool hasHeader(const QList<QPair<QByteArray, QByteArray>>& headers, QByteArrayView name) {
  for (const auto& header : headers)
    if (name.compare(header.first, Qt::CaseInsensitive) == 0) return true;
  return false;
}

bool isBlankLine(const char* data, size_t length) {
  return (length == 2 && data[0] == '\r' && data[1] == '\n') || (length == 1 && data[0] == '\n');
}

}  // namespace

struct CurlTransfer::Watch {
  QSocketNotifier* read = nullptr;
  QSocketNotifier* write = nullptr;
};

// The functions libcurl calls back, each handed the transfer.
struct CurlCallbacks {
  static int socket(CURL*, curl_socket_t socket, int what, void* transfer, void*) {
    static_cast<CurlTransfer*>(transfer)->onSocket(static_cast<int>(socket), what);
    return 0;
  }

  static int timer(CURLM*, long timeoutMs, void* transfer) {
    static_cast<CurlTransfer*>(transfer)->onTimer(timeoutMs);
    return 0;
  }

  static int connecting(void* data, curl_socket_t, curlsocktype) {
    auto* transfer = static_cast<CurlTransfer*>(data);
    if (!transfer->cancelled_ && transfer->events_.connecting) transfer->events_.connecting();
    return transfer->cancelled_ ? CURL_SOCKOPT_ERROR : CURL_SOCKOPT_OK;
  }

  static int connected(void* data, char*, char*, int, int) {
    auto* transfer = static_cast<CurlTransfer*>(data);
    if (!transfer->cancelled_ && transfer->events_.connected) transfer->events_.connected();
    return transfer->cancelled_ ? CURL_PREREQFUNC_ABORT : CURL_PREREQFUNC_OK;
  }

  // One line of a reply's head (interim replies included), the blank line that ends it too.
  static size_t header(char* data, size_t size, size_t count, void* userp) {
    auto* transfer = static_cast<CurlTransfer*>(userp);
    const size_t length = size * count;
    if (transfer->cancelled_) return 0;
    if (transfer->headDone_) return length;  // trailer lines after a chunked body
    transfer->headBytes_ += static_cast<qint64>(length);
    if (transfer->headBytes_ > CurlTransfer::kMaxHeadBytes) {
      transfer->headTooLarge_ = true;
      return 0;
    }
    // The first line of a head is its status line: HTTP/1.x only, as the request was.
    if (!transfer->inHead_ && !QByteArrayView(data, static_cast<qsizetype>(length)).startsWith("HTTP/1.")) {
      transfer->notHttp_ = true;
      return 0;
    }
    transfer->inHead_ = true;
    if (!isBlankLine(data, length)) return length;
    transfer->inHead_ = false;
    long status = 0;
    transfer->curl_->curl_easy_getinfo(transfer->easy_, CURLINFO_RESPONSE_CODE, &status);
    if (status < 100 || status > 599) {
      transfer->notHttp_ = true;
      return 0;
    }
    if (status <= 199 && status != 101) return length;  // an interim reply
    transfer->headDone_ = true;
    transfer->status_ = static_cast<int>(status);
    if (transfer->events_.head && !transfer->events_.head(transfer->status_)) transfer->stopped_ = true;
    return transfer->stopped_ || transfer->cancelled_ ? 0 : length;
  }

  static size_t body(char* data, size_t size, size_t count, void* userp) {
    auto* transfer = static_cast<CurlTransfer*>(userp);
    const size_t length = size * count;
    if (transfer->cancelled_) return 0;
    if (transfer->events_.body &&
        !transfer->events_.body(QByteArrayView(data, static_cast<qsizetype>(length))))
      transfer->stopped_ = true;
    return transfer->stopped_ || transfer->cancelled_ ? 0 : length;
  }
};

CurlTransfer::CurlTransfer(Request request, Events events)
    : request_(std::move(request)), events_(std::move(events)) {}

CurlTransfer::~CurlTransfer() { release(); }

void CurlTransfer::start() {
  timer_ = new QTimer(this);
  timer_->setSingleShot(true);
  timer_->setTimerType(Qt::PreciseTimer);
  connect(timer_, &QTimer::timeout, this, [this] { drive(CURL_SOCKET_TIMEOUT, 0); });
  try {
    setUp();
  } catch (const std::exception& error) {
    const QString detail = QString::fromUtf8(error.what());
    QMetaObject::invokeMethod(
        this,
        [this, detail] {
          finish({Ending::otherFailure, 0, detail});
        },
        Qt::QueuedConnection);
  }
}

void CurlTransfer::setUp() {
  curl_ = &CurlLibrary::get();
  const CurlLibrary& curl = *curl_;
  easy_ = curl.curl_easy_init();
  multi_ = curl.curl_multi_init();
  if (easy_ == nullptr || multi_ == nullptr)
    throw std::runtime_error("The HTTP library could not start a request.");
  CURL* easy = easy_;
  curl.curl_easy_setopt(easy, CURLOPT_URL, request_.url.toEncoded().constData());
  curl.curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl.curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl.curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
  curl.curl_easy_setopt(easy, CURLOPT_PROXY, "");
  curl.curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
#if LIBCURL_VERSION_NUM >= 0x075700
  // A transfer cancelled or out of time while its host name is still being looked up ends at once: the
  // lookup's thread is left to end on its own instead of being waited for on this thread, which a
  // slow name server would hold for as long as it takes to answer. (A libcurl older than 7.87 ignores
  // the option and waits.)
  curl.curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
#endif
  curl.curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
  curl.curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
  curl.curl_easy_setopt(easy, CURLOPT_TCP_NODELAY, 1L);
  curl.curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, kReceiveBufferBytes);
  curl.curl_easy_setopt(easy, CURLOPT_UPLOAD_BUFFERSIZE, kSendBufferBytes);
  // A Content-Length too long for a number is no length at all to libcurl, which would then take what
  // arrives before the connection closes for the whole body. With a size limit set it refuses such a
  // reply instead; no length that can be read comes near this limit.
  curl.curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, std::numeric_limits<curl_off_t>::max());
  if (request_.timeoutMs > 0)
    curl.curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request_.timeoutMs));
  curl.curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText_);
  curl.curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &CurlCallbacks::header);
  curl.curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
  curl.curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CurlCallbacks::body);
  curl.curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
  curl.curl_easy_setopt(easy, CURLOPT_SOCKOPTFUNCTION, &CurlCallbacks::connecting);
  curl.curl_easy_setopt(easy, CURLOPT_SOCKOPTDATA, this);
  curl.curl_easy_setopt(easy, CURLOPT_PREREQFUNCTION, &CurlCallbacks::connected);
  curl.curl_easy_setopt(easy, CURLOPT_PREREQDATA, this);

  const QByteArray& method = request_.method;
  const bool sendsBody = method != "GET" && method != "HEAD";
  curl_slist* headers = nullptr;
  for (const auto& [name, value] : request_.headers)
    headers = curl.curl_slist_append(headers, (onOneLine(name) + ": " + onOneLine(value)).constData());
  // Only the request's own headers: no "Accept", no content type it did not name, and the body goes
  // out with the head, without waiting for the gateway to invite it. The connection ends with the
  // request: nothing of it is used again.
  headers = curl.curl_slist_append(headers, "Accept:");
  headers = curl.curl_slist_append(headers, "Expect:");
  if (sendsBody && !hasHeader(request_.headers, "content-type"))
    headers = curl.curl_slist_append(headers, "Content-Type:");
  headers = curl.curl_slist_append(headers, "Connection: close");
  headerList_ = headers;
  curl.curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
  if (method == "GET") {
    curl.curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
  } else if (method == "HEAD") {
    curl.curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
  } else {
    curl.curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
    curl.curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request_.body.constData());
    if (method != "POST") curl.curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method.constData());
  }

  curl.curl_multi_setopt(multi_, CURLMOPT_SOCKETFUNCTION, &CurlCallbacks::socket);
  curl.curl_multi_setopt(multi_, CURLMOPT_SOCKETDATA, this);
  curl.curl_multi_setopt(multi_, CURLMOPT_TIMERFUNCTION, &CurlCallbacks::timer);
  curl.curl_multi_setopt(multi_, CURLMOPT_TIMERDATA, this);
  // libcurl asks for its first turn through the timer: it starts from the event loop.
  if (curl.curl_multi_add_handle(multi_, easy_) != CURLM_OK)
    throw std::runtime_error("The HTTP library could not start a request.");
}

void CurlTransfer::onSocket(int socket, int what) {
  if (what == CURL_POLL_REMOVE) {
    const auto it = watches_.find(socket);
    if (it == watches_.end()) return;
    for (QSocketNotifier* notifier : {it->second->read, it->second->write}) {
      if (notifier == nullptr) continue;
      // It may be the one whose signal is running: it goes once that returned.
      notifier->setEnabled(false);
      notifier->deleteLater();
    }
    watches_.erase(it);
    return;
  }
  std::unique_ptr<Watch>& watch = watches_[socket];
  if (!watch) watch = std::make_unique<Watch>();
  const auto enable = [this, socket](QSocketNotifier*& notifier, QSocketNotifier::Type type, int action,
                                     bool wanted) {
    if (!wanted) {
      if (notifier != nullptr) notifier->setEnabled(false);
      return;
    }
    if (notifier == nullptr) {
      notifier = new QSocketNotifier(socket, type, this);
      connect(notifier, &QSocketNotifier::activated, this, [this, socket, action] { drive(socket, action); });
    }
    notifier->setEnabled(true);
  };
  enable(watch->read, QSocketNotifier::Read, CURL_CSELECT_IN, (what & CURL_POLL_IN) != 0);
  enable(watch->write, QSocketNotifier::Write, CURL_CSELECT_OUT, (what & CURL_POLL_OUT) != 0);
}

void CurlTransfer::onTimer(long timeoutMs) {
  if (timeoutMs < 0)
    timer_->stop();
  else
    timer_->start(static_cast<int>(timeoutMs));
}

void CurlTransfer::drive(int socket, int action) {
  // libcurl is never entered again from inside one of its own calls (an event that runs the event
  // loop): the socket's notifier reports it again later.
  if (ended_ || depth_ > 0 || multi_ == nullptr) return;
  ++depth_;
  int running = 0;
  curl_->curl_multi_socket_action(multi_, static_cast<curl_socket_t>(socket), action, &running);
  --depth_;
  checkEnded();
}

void CurlTransfer::checkEnded() {
  if (ended_) return;
  if (cancelled_) {
    ended_ = true;
    release();
    deleteLater();
    return;
  }
  int left = 0;
  while (CURLMsg* message = curl_->curl_multi_info_read(multi_, &left)) {
    if (message->msg == CURLMSG_DONE) return finish(endOf(message->data.result));
  }
}

void CurlTransfer::cancel() {
  if (ended_ || cancelled_) return;
  cancelled_ = true;
  if (depth_ > 0) return;  // inside libcurl: the transfer ends as that call returns
  ended_ = true;
  release();
  deleteLater();
}

qint64 CurlTransfer::announcedLength() const {
  curl_off_t length = -1;
  if (easy_ != nullptr) curl_->curl_easy_getinfo(easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
  return length;
}

// The system's words for the last failure of the connection, or for the given one when it has none.
QString CurlTransfer::systemReason(int fallback) const {
  long error = 0;
  curl_->curl_easy_getinfo(easy_, CURLINFO_OS_ERRNO, &error);
  return QString::fromLocal8Bit(std::strerror(error != 0 ? static_cast<int>(error) : fallback));
}

CurlTransfer::End CurlTransfer::endOf(int result) const {
  const auto code = static_cast<CURLcode>(result);
  const QString detail =
      QString::fromUtf8(errorText_[0] != '\0' ? errorText_ : curl_->curl_easy_strerror(code)).trimmed();
  const auto ended = [this, &detail](Ending ending) { return End{ending, headDone_ ? status_ : 0, detail}; };
  // A connection closed in the middle of a head is no reply, though libcurl may take it for one.
  if (code == CURLE_OK) return ended(headDone_ ? Ending::complete : Ending::closedBeforeReply);
  if (stopped_) return ended(Ending::stopped);
  if (headTooLarge_) return ended(Ending::headTooLarge);
  if (notHttp_) return ended(Ending::notHttp);
  if (detail.contains(QLatin1String("chunked"), Qt::CaseInsensitive)) return ended(Ending::badFraming);
  switch (code) {
    case CURLE_OPERATION_TIMEDOUT: return ended(Ending::timedOut);
    case CURLE_COULDNT_RESOLVE_HOST: return {Ending::unreachable, 0, QStringLiteral("Host not found")};
    case CURLE_COULDNT_CONNECT: return {Ending::unreachable, 0, systemReason(ECONNREFUSED)};
    case CURLE_PEER_FAILED_VERIFICATION: return ended(Ending::peerNotTrusted);
    case CURLE_GOT_NOTHING: return ended(Ending::closedBeforeReply);
    case CURLE_PARTIAL_FILE: return ended(Ending::closedInReply);
    case CURLE_BAD_CONTENT_ENCODING:
    case CURLE_FILESIZE_EXCEEDED: return ended(Ending::badFraming);
    // Only http and https addresses are asked for: any other protocol is a reply's.
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_WEIRD_SERVER_REPLY: return ended(Ending::notHttp);
    case CURLE_OUT_OF_MEMORY:
      // libcurl's own limit of one header line
      return ended(headDone_ ? Ending::otherFailure : Ending::headTooLarge);
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
      if (headDone_) return ended(Ending::closedInReply);
      return ended(headBytes_ > 0 ? Ending::closedBeforeReply : Ending::unreachable);
    default: return ended(Ending::otherFailure);
  }
}

void CurlTransfer::finish(End end) {
  ended_ = true;
  release();
  deleteLater();
  const auto onEnd = std::move(events_.end);
  events_ = {};
  if (onEnd && !cancelled_) onEnd(end);
}

void CurlTransfer::release() {
  if (curl_ == nullptr) return;
  const CurlLibrary& curl = *curl_;
  if (multi_ != nullptr && easy_ != nullptr) curl.curl_multi_remove_handle(multi_, easy_);
  if (easy_ != nullptr) curl.curl_easy_cleanup(easy_);
  if (multi_ != nullptr) curl.curl_multi_cleanup(multi_);
  if (headerList_ != nullptr) curl.curl_slist_free_all(static_cast<curl_slist*>(headerList_));
  easy_ = multi_ = headerList_ = nullptr;
  if (timer_ != nullptr) timer_->stop();
  for (auto& [socket, watch] : watches_) {
    for (QSocketNotifier* notifier : {watch->read, watch->write}) {
      if (notifier == nullptr) continue;
      notifier->setEnabled(false);
      notifier->deleteLater();
    }
  }
  watches_.clear();
  curl_ = nullptr;
}

}  // namespace orbisane
