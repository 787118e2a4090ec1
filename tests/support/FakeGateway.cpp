#include "support/FakeGateway.h"

#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

namespace orbisane::testing {

struct FakeGateway::Server {
  httplib::Server http;
  std::thread thread;
  mutable std::mutex mutex;
  std::map<std::string, Reply> replies;
  std::vector<Request> requests;
};

namespace {

std::string lowerCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

FakeGateway::FakeGateway() : server_(std::make_unique<Server>()) {
  auto handler = [this](const httplib::Request& request, httplib::Response& response) {
    Reply reply;
    {
      std::lock_guard lock(server_->mutex);
      Request seen{request.method, request.path, {}, {}, request.body};
      std::string query;
      for (const auto& [key, value] : request.params) query += (query.empty() ? "" : "&") + key + "=" + value;
      seen.query = query;
      for (const auto& [name, value] : request.headers) seen.headers[lowerCase(name)] = value;
      server_->requests.push_back(std::move(seen));
      const auto it = server_->replies.find(request.method + " " + request.path);
      if (it == server_->replies.end()) {
        response.status = 404;
        return;
      }
      reply = it->second;
    }
    std::this_thread::sleep_for(reply.delay);
    response.status = reply.status;
    if (reply.chunks.empty()) {
      response.set_content(reply.body, reply.contentType.c_str());
      return;
    }
    auto chunks = std::make_shared<std::vector<std::string>>(reply.chunks);
    auto index = std::make_shared<std::size_t>(0);
    response.set_chunked_content_provider(reply.contentType,
                                          [chunks, index, reply](std::size_t, httplib::DataSink& sink) {
                                            if (*index < chunks->size()) {
                                              std::this_thread::sleep_for(reply.chunkGap);
                                              const std::string& chunk = (*chunks)[(*index)++];
                                              sink.write(chunk.data(), chunk.size());
                                              return true;
                                            }
                                            if (reply.breakOffAfterChunks)
                                              return false;  // the connection is dropped
                                            sink.done();
                                            return true;
                                          });
  };
  for (const char* pattern : {R"(/.*)"}) {
    server_->http.Get(pattern, handler);
    server_->http.Post(pattern, handler);
  }
  port_ = server_->http.bind_to_any_port("127.0.0.1");
  server_->thread = std::thread([this] { server_->http.listen_after_bind(); });
  while (!server_->http.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

FakeGateway::~FakeGateway() {
  server_->http.stop();
  if (server_->thread.joinable()) server_->thread.join();
}

void FakeGateway::on(const std::string& method, const std::string& path, Reply reply) {
  std::lock_guard lock(server_->mutex);
  server_->replies[method + " " + path] = std::move(reply);
}

QUrl FakeGateway::baseUri() const { return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port_)); }

QString FakeGateway::address() const { return QStringLiteral("127.0.0.1:%1").arg(port_); }

std::vector<FakeGateway::Request> FakeGateway::requests() const {
  std::lock_guard lock(server_->mutex);
  return server_->requests;
}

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
