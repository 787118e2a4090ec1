#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QString>
#include <QUrl>

namespace orbisane::testing {

// A gateway for the tests: a real HTTP/1.1 server on 127.0.0.1 at a free port, answering from a
// script, one request per connection, each on a thread of its own that is joined once it is done. A route
// answers with a status, headers and a body after an optional delay, streams chunks, or misbehaves on the
// socket (closes it before answering, breaks off in the body, resets it while the request is still arriving).
// Every request is recorded, and so is a client that closes the connection before its answer is complete. It
// can also answer without end (a body, a header line, header lines) or with bytes that are no HTTP at all.
class FakeGateway {
 public:
  enum class Conduct {
    answer,               // the scripted reply
    closeBeforeHeaders,   // reads the request, then closes the connection without a word
    closeInBody,          // announces more body than it sends, then closes the connection
    resetWhileReceiving,  // reads the request head, then resets the connection with the body unread
    endlessChunks,        // a chunked body that never ends, sent as fast as the client takes it
    endlessHeaderLine,    // the status line, then one header line that never ends
    endlessHeaders,       // the status line, then header lines that never end
    notHttp,              // the body as it is instead of an HTTP reply, then the connection closed
    raw,                  // the body as it is instead of an HTTP reply; the connection then stays open
                          // until the client closes it
  };

  struct Reply {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    std::chrono::milliseconds delay{0};  // before the reply; a client that closes meanwhile is recorded
    std::vector<std::string> chunks{};   // streamed one after the other when not empty
    std::chrono::milliseconds chunkGap{20};
    bool breakOffAfterChunks = false;  // close the connection after the chunks instead of ending well
    std::map<std::string, std::string> headers{};  // further reply headers ("Location")
    Conduct conduct = Conduct::answer;
    // An endless reply repeats a piece of this size, with this pause before each.
    std::size_t endlessPieceBytes = 64 * 1024;
    std::chrono::milliseconds endlessGap{0};
    // The bytes of a raw or not-HTTP reply go out in pieces of this size, each on its own (0: at once).
    std::size_t rawPieceBytes = 0;
    bool held = false;  // answered only once the test lets it go (release), or when the server stops
  };

  struct Request {
    std::string method;
    std::string path;
    std::string query;                           // as sent, still percent-encoded
    std::map<std::string, std::string> headers;  // names in lower case
    std::string body;
    bool closedByClient = false;  // the client closed the connection before its answer was complete
    bool answered = false;        // the whole answer was sent and the connection closed after it
  };

  FakeGateway();
  ~FakeGateway();
  FakeGateway(const FakeGateway&) = delete;
  FakeGateway& operator=(const FakeGateway&) = delete;

  // Scripts the reply of a method and path ("POST", "/api/cameras/preview-session"). An unscripted
  // route answers 404 with an empty body.
  void on(const std::string& method, const std::string& path, Reply reply);
  // Scripts a reply per request of a method and path, in order; the last one answers every request
  // after it (a poll that sees a scan run and then end). It replaces what `on` scripted there.
  void onEach(const std::string& method, const std::string& path, std::vector<Reply> replies);
  // Lets every held reply go, those waiting now and those to come.
  void release();

  int port() const { return port_; }
  // "http://127.0.0.1:<port>"
  QUrl baseUri() const;
  QString address() const;  // "127.0.0.1:<port>"

  std::vector<Request> requests() const;
  // The bytes of the endless replies sent so far, on all connections.
  std::uint64_t endlessBytesSent() const;

 private:
  struct Server;
  std::unique_ptr<Server> server_;
  int port_ = 0;
};

// A port on 127.0.0.1 where nothing listens.
int closedLocalPort();

}  // namespace orbisane::testing
