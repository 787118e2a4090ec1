#include "support/FakeGateway.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <deque>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <utility>

namespace orbisane::testing {

namespace {

using Clock = std::chrono::steady_clock;

std::string lowerCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

const char* reasonOf(int status) {
  switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "No Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Status";
  }
}

// One accepted connection. Every wait also watches the server's stop signal, so that stopping never
// waits for a delay or a silent client.
class Connection {
 public:
  Connection(int fd, int stopFd) : fd_(fd), stopFd_(stopFd) {}
  ~Connection() {
    if (fd_ >= 0) ::close(fd_);
  }

  // Reads until the end of the request head; what came after it stays in the buffer.
  bool readHead(std::string& head) {
    while (true) {
      if (const auto end = buffer_.find("\r\n\r\n"); end != std::string::npos) {
        head = buffer_.substr(0, end);
        buffer_.erase(0, end + 4);
        return true;
      }
      if (!readMore()) return false;
    }
  }

  bool readBody(std::size_t length, std::string& body) {
    while (buffer_.size() < length) {
      if (!readMore()) return false;
    }
    body = buffer_.substr(0, length);
    buffer_.erase(0, length);
    return true;
  }

  // Waits for the time given; false when the client closed the connection meanwhile (or the server
  // stops).
  bool pause(std::chrono::milliseconds duration) {
    const auto deadline = Clock::now() + duration;
    while (true) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
      if (left.count() <= 0) return true;
      // Only the peer's hang-up (and errors, which poll always reports) and the server's stop end the
      // pause early.
      if (wait(POLLRDHUP, static_cast<int>(left.count())) || stopped_) return false;
    }
  }

  bool sendAll(const std::string& data) {
    std::size_t sent = 0;
    while (sent < data.size()) {
      if (!wait(POLLOUT, -1)) return false;
      const ssize_t n = ::send(fd_, data.data() + sent, data.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
      if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) continue;
      if (n <= 0) return false;
      sent += static_cast<std::size_t>(n);
    }
    return true;
  }

  // Sends the bytes in pieces of the given size, each on its own (all at once when 0).
  bool sendInPieces(const std::string& data, std::size_t piece) {
    if (piece == 0) return sendAll(data);
    for (std::size_t at = 0; at < data.size(); at += piece) {
      if (!sendAll(data.substr(at, piece))) return false;
    }
    return true;
  }

  // Waits until the client closes the connection (or the server stops).
  void awaitClose() {
    while (wait(POLLRDHUP, -1) && !clientClosed()) {
    }
  }

  // Ends the connection with a reset instead of an orderly close.
  void reset() {
    const linger abortive{1, 0};
    ::setsockopt(fd_, SOL_SOCKET, SO_LINGER, &abortive, sizeof abortive);
    close();
  }

  void close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  // True when the socket reported one of the events (or an error) before the time ran out; false on
  // time-out and when the server stops.
  bool wait(short events, int timeoutMs) {
    pollfd watched[2] = {{fd_, events, 0}, {stopFd_, POLLIN, 0}};
    while (true) {
      const int ready = ::poll(watched, 2, timeoutMs);
      if (ready < 0 && errno == EINTR) continue;
      if (watched[1].revents != 0) stopped_ = true;
      if (ready <= 0 || stopped_) return false;
      return watched[0].revents != 0;
    }
  }

  bool clientClosed() {
    char chunk[4096];
    const ssize_t n = ::recv(fd_, chunk, sizeof chunk, MSG_DONTWAIT);
    return n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);
  }

  bool readMore() {
    if (!wait(POLLIN, -1)) return false;
    char chunk[65536];
    const ssize_t n = ::recv(fd_, chunk, sizeof chunk, 0);
    if (n <= 0) return false;
    buffer_.append(chunk, static_cast<std::size_t>(n));
    return true;
  }

  int fd_;
  int stopFd_;
  // Set once the server's stop was seen: a held reply's wait ends with it instead of outlasting it.
  bool stopped_ = false;
  std::string buffer_;
};

FakeGateway::Request requestOf(const std::string& head) {
  FakeGateway::Request request;
  const auto lineEnd = head.find("\r\n");
  const std::string line = head.substr(0, lineEnd);
  const auto methodEnd = line.find(' ');
  const auto targetEnd = line.find(' ', methodEnd + 1);
  request.method = line.substr(0, methodEnd);
  const std::string target = line.substr(methodEnd + 1, targetEnd - methodEnd - 1);
  const auto question = target.find('?');
  request.path = target.substr(0, question);
  if (question != std::string::npos) request.query = target.substr(question + 1);
  std::size_t start = lineEnd == std::string::npos ? head.size() : lineEnd + 2;
  while (start < head.size()) {
    auto end = head.find("\r\n", start);
    if (end == std::string::npos) end = head.size();
    const std::string field = head.substr(start, end - start);
    if (const auto colon = field.find(':'); colon != std::string::npos)
      request.headers[lowerCase(field.substr(0, colon))] = trimmed(field.substr(colon + 1));
    start = end + 2;
  }
  return request;
}

std::string statusLineOf(const FakeGateway::Reply& reply) {
  return "HTTP/1.1 " + std::to_string(reply.status) + " " + reasonOf(reply.status) + "\r\n";
}

std::string headOf(const FakeGateway::Reply& reply) {
  std::string head = statusLineOf(reply);
  if (!reply.contentType.empty()) head += "Content-Type: " + reply.contentType + "\r\n";
  for (const auto& [name, value] : reply.headers) head += name + ": " + value + "\r\n";
  head += "Connection: close\r\n";
  if (!reply.chunks.empty() || reply.conduct == FakeGateway::Conduct::endlessChunks)
    return head + "Transfer-Encoding: chunked\r\n\r\n";
  const std::size_t announced =
      reply.body.size() + (reply.conduct == FakeGateway::Conduct::closeInBody ? 100 : 0);
  return head + "Content-Length: " + std::to_string(announced) + "\r\n\r\n";
}

std::string chunkOf(const std::string& data) {
  char size[32];
  std::snprintf(size, sizeof size, "%zx\r\n", data.size());
  return size + data + "\r\n";
}

// What an endless reply starts with, and the piece it then repeats for ever.
std::pair<std::string, std::string> endlessReplyOf(const FakeGateway::Reply& reply) {
  using Conduct = FakeGateway::Conduct;
  const std::size_t size = reply.endlessPieceBytes;
  if (reply.conduct == Conduct::endlessChunks) return {headOf(reply), chunkOf(std::string(size, 'x'))};
  if (reply.conduct == Conduct::endlessHeaderLine)
    return {statusLineOf(reply) + "X-Pad: ", std::string(size, 'a')};
  const std::string line = "X-Pad: aaaaaaaaaaaaaaaa\r\n";
  std::string piece;
  while (piece.size() + line.size() <= std::max(size, line.size())) piece += line;
  return {statusLineOf(reply), piece};
}

bool isEndless(FakeGateway::Conduct conduct) {
  using Conduct = FakeGateway::Conduct;
  return conduct == Conduct::endlessChunks || conduct == Conduct::endlessHeaderLine ||
         conduct == Conduct::endlessHeaders;
}

}  // namespace

struct FakeGateway::Server {
  int listener = -1;
  int stopPipe[2] = {-1, -1};  // written to on stop: every wait of every connection returns
  std::thread acceptor;
  mutable std::mutex mutex;
  // The threads of the connections; each is joined once it is done, so that a long run of
  // connections holds no more threads than are open at a time.
  struct Worker {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> done;
  };
  std::list<Worker> connections;
  // The front answers; the last one stays. Shared, not copied, by the connections that answer with
  // it, so that a large reply costs its memory once.
  std::map<std::string, std::deque<std::shared_ptr<const Reply>>> replies;
  std::vector<Request> requests;
  std::atomic<bool> released{false};
  std::atomic<std::uint64_t> endlessBytes{0};

  void acceptLoop();
  void joinFinishedConnections();  // on the acceptor's thread, the only one that starts or joins them
  void serve(int fd);
  std::shared_ptr<const Reply> scripted(const Request& request);
  std::size_t record(Request request);
  void markClosedByClient(std::size_t index);
  void markAnswered(std::size_t index);
  // Streams the reply; false when the client went away before it was complete.
  bool answer(Connection& connection, const Reply& reply) const;
  // Sends an endless reply until the client goes away (or the server stops).
  void answerEndlessly(Connection& connection, const Reply& reply);
};

void FakeGateway::Server::acceptLoop() {
  while (true) {
    pollfd watched[2] = {{listener, POLLIN, 0}, {stopPipe[0], POLLIN, 0}};
    if (::poll(watched, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    if (watched[1].revents != 0) return;
    const int fd = ::accept(listener, nullptr, nullptr);
    if (fd < 0) continue;
    joinFinishedConnections();
    auto done = std::make_shared<std::atomic<bool>>(false);
    connections.push_back({std::thread([this, fd, done] {
                             serve(fd);
                             *done = true;
                           }),
                           done});
  }
}

void FakeGateway::Server::joinFinishedConnections() {
  for (auto it = connections.begin(); it != connections.end();) {
    if (!*it->done) {
      ++it;
      continue;
    }
    it->thread.join();
    it = connections.erase(it);
  }
}

std::shared_ptr<const FakeGateway::Reply> FakeGateway::Server::scripted(const Request& request) {
  std::lock_guard lock(mutex);
  const auto it = replies.find(request.method + " " + request.path);
  if (it == replies.end() || it->second.empty()) return std::make_shared<const Reply>(Reply{404, "", ""});
  auto& queue = it->second;
  std::shared_ptr<const Reply> reply = queue.front();
  if (queue.size() > 1) queue.pop_front();
  return reply;
}

std::size_t FakeGateway::Server::record(Request request) {
  std::lock_guard lock(mutex);
  requests.push_back(std::move(request));
  return requests.size() - 1;
}

void FakeGateway::Server::markClosedByClient(std::size_t index) {
  std::lock_guard lock(mutex);
  requests[index].closedByClient = true;
}

void FakeGateway::Server::markAnswered(std::size_t index) {
  std::lock_guard lock(mutex);
  requests[index].answered = true;
}

bool FakeGateway::Server::answer(Connection& connection, const Reply& reply) const {
  while (reply.held && !released) {
    if (!connection.pause(std::chrono::milliseconds(5))) return false;
  }
  if (!connection.pause(reply.delay) || !connection.sendAll(headOf(reply))) return false;
  if (reply.chunks.empty()) {
    if (!connection.sendAll(reply.body)) return false;
    if (reply.conduct == Conduct::closeInBody) connection.close();
    return true;
  }
  for (const std::string& chunk : reply.chunks) {
    if (!connection.pause(reply.chunkGap) || !connection.sendAll(chunkOf(chunk))) return false;
  }
  if (reply.breakOffAfterChunks) {
    connection.close();
    return true;
  }
  return connection.sendAll("0\r\n\r\n");
}

void FakeGateway::Server::answerEndlessly(Connection& connection, const Reply& reply) {
  const auto [start, piece] = endlessReplyOf(reply);
  if (!connection.sendAll(start)) return;
  while (connection.pause(reply.endlessGap) && connection.sendAll(piece)) endlessBytes += piece.size();
}

void FakeGateway::Server::serve(int fd) {
  Connection connection(fd, stopPipe[0]);
  std::string head;
  if (!connection.readHead(head)) return;
  Request request = requestOf(head);
  const std::shared_ptr<const Reply> script = scripted(request);
  const Reply& reply = *script;
  if (reply.conduct == Conduct::resetWhileReceiving) {
    record(std::move(request));
    connection.reset();
    return;
  }
  const auto length = request.headers.find("content-length");
  if (length != request.headers.end() && !connection.readBody(std::stoul(length->second), request.body))
    return;
  const std::size_t index = record(std::move(request));
  if (reply.conduct == Conduct::closeBeforeHeaders) {
    connection.close();
    return;
  }
  if (reply.conduct == Conduct::notHttp || reply.conduct == Conduct::raw) {
    if (connection.sendInPieces(reply.body, reply.rawPieceBytes) && reply.conduct == Conduct::raw) {
      connection.awaitClose();
      markClosedByClient(index);
    }
    connection.close();
    return;
  }
  if (isEndless(reply.conduct)) {
    answerEndlessly(connection, reply);
    markClosedByClient(index);
    return;
  }
  if (!answer(connection, reply)) {
    markClosedByClient(index);
    return;
  }
  connection.close();
  markAnswered(index);
}

FakeGateway::FakeGateway() : server_(std::make_unique<Server>()) {
  if (::pipe(server_->stopPipe) != 0) throw std::runtime_error("the fake gateway has no stop signal");
  server_->listener = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (::bind(server_->listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(server_->listener, SOMAXCONN) != 0 ||
      ::getsockname(server_->listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
    throw std::runtime_error("the fake gateway could not listen on 127.0.0.1");
  port_ = ntohs(address.sin_port);
  server_->acceptor = std::thread([this] { server_->acceptLoop(); });
}

FakeGateway::~FakeGateway() {
  const char stop = 's';
  [[maybe_unused]] const ssize_t written = ::write(server_->stopPipe[1], &stop, 1);
  server_->acceptor.join();
  ::close(server_->listener);
  for (Server::Worker& connection : server_->connections) connection.thread.join();
  ::close(server_->stopPipe[0]);
  ::close(server_->stopPipe[1]);
}

void FakeGateway::on(const std::string& method, const std::string& path, Reply reply) {
  std::vector<Reply> replies;
  replies.push_back(std::move(reply));
  onEach(method, path, std::move(replies));
}

void FakeGateway::onEach(const std::string& method, const std::string& path, std::vector<Reply> replies) {
  std::lock_guard lock(server_->mutex);
  auto& queue = server_->replies[method + " " + path];
  queue.clear();
  for (Reply& reply : replies) queue.push_back(std::make_shared<const Reply>(std::move(reply)));
}

void FakeGateway::release() { server_->released = true; }

QUrl FakeGateway::baseUri() const { return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port_)); }

QString FakeGateway::address() const { return QStringLiteral("127.0.0.1:%1").arg(port_); }

std::vector<FakeGateway::Request> FakeGateway::requests() const {
  std::lock_guard lock(server_->mutex);
  return server_->requests;
}

std::uint64_t FakeGateway::endlessBytesSent() const { return server_->endlessBytes; }

int closedLocalPort() {
  // A port the system just handed out and that was closed again: nothing listens there.
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t length = sizeof address;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  ::close(fd);
  return ntohs(address.sin_port);
}

}  // namespace orbisane::testing
