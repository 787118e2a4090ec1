#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <QUrl>

namespace orbisane::testing {

// A gateway for the tests: a real HTTP server on 127.0.0.1 at a free port, answering from a script.
// Each route answers with a status, a body and headers, after an optional delay; a streamed route
// sends its chunks one by one and may break off. Every request is recorded.
class FakeGateway {
 public:
  struct Reply {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    std::chrono::milliseconds delay{0};
    std::vector<std::string> chunks;  // streamed one after the other when not empty
    std::chrono::milliseconds chunkGap{20};
    bool breakOffAfterChunks = false;  // close the connection after the chunks instead of ending well
  };

  struct Request {
    std::string method;
    std::string path;
    std::string query;
    std::map<std::string, std::string> headers;  // names in lower case
    std::string body;
  };

  FakeGateway();
  ~FakeGateway();
  FakeGateway(const FakeGateway&) = delete;
  FakeGateway& operator=(const FakeGateway&) = delete;

  // Scripts the reply of a method and path ("POST", "/api/cameras/preview-session").
  void on(const std::string& method, const std::string& path, Reply reply);

  int port() const { return port_; }
  // "http://127.0.0.1:<port>"
  QUrl baseUri() const;
  QString address() const;  // "127.0.0.1:<port>"

  std::vector<Request> requests() const;

 private:
  struct Server;
  std::unique_ptr<Server> server_;
  int port_ = 0;
};

// A port on 127.0.0.1 where nothing listens.
int closedLocalPort();

}  // namespace orbisane::testing
