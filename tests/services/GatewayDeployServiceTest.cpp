#include <gtest/gtest.h>

#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include "services/GatewayDeployService.h"
#include "services/GatewayExceptions.h"
#include "support/AwaitFuture.h"
#include "support/FakeGateway.h"

namespace gateway_deploy_service_test {

using namespace orbisane;
using orbisane::testing::FakeGateway;

namespace {

// Expected for upload replies that are empty, HTML or oversize, whatever their status. A JSON
// object without an error text gives "Gateway returned" and the status instead.
constexpr const char* kNoDeployResponse =
    "Gateway did not return a deploy response. Restart the gateway runtime and try again.";

// The same text is expected for a refused connection and for a health check that ran out of time.
std::string unreachable(const QUrl& base) {
  return "Could not reach " + base.toString().toStdString() +
         ". Check the gateway IP, Wi-Fi/network, and runtime service.";
}

// The names hold characters of two and three UTF-8 bytes on purpose: each "Küche – Süd" has 11
// characters but 15 bytes, so the payload is 8 bytes longer than its character count and a size
// counted in characters would be noticed.
const Json kPayload =
    Json::parse(R"({"currentProject":{"id":"Küche – Süd","name":"Küche – Süd"},"pages":[]})");

std::string dumpOf(const Json& json) { return json.dump(); }

// A deploy that records its progress reports.
struct Deploy {
  std::vector<DeployProgress> reports;
  // Entry i belongs to reports[i], which shows whether a stage was reported before or after its
  // request went out.
  std::vector<std::size_t> requestsAtReport;  // requests the gateway had seen at each report

  // The progress callback keeps this object and the gateway by reference, so both must outlive the
  // returned future. The tests wait for it in the scope that holds them.
  QFuture<Json> run(const FakeGateway& gateway, const QString& token, const Json& payload = kPayload,
                    DeployTimeLimits limits = {}) {
    return GatewayDeployService::deploy(
        gateway.baseUri(), token,
        [this, &gateway](const DeployProgress& progress) {
          reports.push_back(progress);
          requestsAtReport.push_back(gateway.requests().size());
        },
        payload, limits);
  }
};

// The close reaches the gateway some time after the deploy has failed, so callers poll this
// instead of asking once.
bool closedByClient(const FakeGateway& gateway, const std::string& path) {
  for (const auto& seen : gateway.requests())
    if (seen.path == path && seen.closedByClient) return true;
  return false;
}

// A server on 127.0.0.1 that answers the request of each connection with the bytes its answer gives
// for the request's first line, then closes the connection.
class RawServer {
 public:
  // Listens on a port the system picks, which baseUri reads back. The handlers run in the event
  // loop of the creating thread, so answers go out only while a test lets that loop run.
  explicit RawServer(std::function<QByteArray(const QByteArray& requestLine)> answer)
      : answer_(std::move(answer)) {
    server_.listen(QHostAddress::LocalHost);
    // One signal may stand for several waiting connections, hence a loop that takes them until
    // none is left.
    QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
      while (QTcpSocket* socket = server_.nextPendingConnection()) serve(socket);
    });
  }
  QUrl baseUri() const { return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort())); }

 private:
  void serve(QTcpSocket* socket) {
    // A request may arrive in pieces, so each connection collects its bytes in a buffer of its
    // own. The handler shares its ownership, which keeps it alive between signals and frees it
    // with the socket.
    auto received = std::make_shared<QByteArray>();
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, received] {
      received->append(socket->readAll());
      const qsizetype headEnd = received->indexOf("\r\n\r\n");
      if (headEnd < 0) return;
      // The upload's body is read whole first, so that the client sees the answer, not a reset.
      const qsizetype length = contentLength(received->left(headEnd));
      // The 4 is the blank line that ends the head. With a head of 100 bytes and a body of 50, the
      // answer waits until 154 bytes are in.
      if (received->size() < headEnd + 4 + length) return;
      socket->write(answer_(received->left(received->indexOf("\r\n"))));
      // Closes only after the bytes just written have been sent, so the answer is not cut off.
      socket->disconnectFromHost();
    });
    // The sockets are children of the server and would otherwise pile up until it is destroyed.
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
  }

  // Header names are matched in any case, and 15 is the length of "content-length:". Splitting at
  // the line feed leaves a carriage return, which trimmed removes before the number is read.
  // Without the header the length is 0, so a GET is answered as soon as its head is complete.
  static qsizetype contentLength(const QByteArray& head) {
    for (const QByteArray& line : head.split('\n')) {
      if (line.toLower().startsWith("content-length:")) return line.mid(15).trimmed().toLongLong();
    }
    return 0;
  }

  QTcpServer server_;
  std::function<QByteArray(const QByteArray&)> answer_;
};

// The length is passed because the fifth byte is zero: without it the array would end after four
// bytes.
const QByteArray kGarbage("\x16\x03\x01\x02\x00garbage that is no HTTP at all\r\n\r\n", 40);

}  // namespace

// Every failure of the health check and of the upload is the deploy's own, whatever the transport did.
TEST(GatewayDeploy, TransportFailuresAreDeployFailures) {
  struct Case {
    const char* name;
    bool healthAnswersGarbage;
    DeployStage lastStage;
  };
  const Case cases[] = {
      {"the health check answered with bytes that are no HTTP", true, DeployStage::checking},
      {"the upload answered with bytes that are no HTTP", false, DeployStage::uploading},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // For the upload row the health check must pass first, so it gets a plain 204 and only the
    // POST meets the garbage.
    RawServer server([&c](const QByteArray& requestLine) {
      if (requestLine.startsWith("GET /health ") && !c.healthAnswersGarbage)
        return QByteArray("HTTP/1.1 204 No Content\r\nConnection: close\r\n\r\n");
      return kGarbage;
    });
    std::vector<DeployProgress> reports;
    const auto [deployFailure, message] =
        orbisane::testing::failureKindOf<GatewayDeployException>(GatewayDeployService::deploy(
            server.baseUri(), "s3cret", [&reports](const DeployProgress& p) { reports.push_back(p); },
            kPayload));
    EXPECT_TRUE(deployFailure) << message;
    // The wording for such bytes is left open, and only an empty message would be wrong.
    EXPECT_FALSE(message.empty());
    ASSERT_FALSE(reports.empty());
    // Garbage in answer to the upload leaves the stage at uploading, since verifying is reported
    // only once a reply has come.
    EXPECT_EQ(reports.back().stage, c.lastStage);
  }
}

// Neither status comes with a body, so health rests on the status alone.
TEST(GatewayHealthCheck, AnyTwoHundredIsHealthyAndNoTokenIsSent) {
  for (const int status : {200, 204}) {
    FakeGateway gateway;
    gateway.on("GET", "/health", {status, ""});
    EXPECT_NO_THROW(orbisane::testing::await(GatewayDeployService::checkHealth(gateway.baseUri())));
    const auto seen = gateway.requests().at(0);
    EXPECT_EQ(seen.method, "GET");
    EXPECT_EQ(seen.headers.count("x-orbisane-deploy-token"), 0u);
  }
}

TEST(GatewayDeploy, ReportsTheStagesInOrderWithTheUploadedByteCount) {
  FakeGateway gateway;
  gateway.on("GET", "/health", {204, ""});
  gateway.on("POST", "/api/project", {201, R"({"success":true,"revision":7})"});
  Deploy deploy;
  // The spaces around the token must be gone in the header checked below.
  const Json reply = orbisane::testing::await(deploy.run(gateway, "  s3cret "));
  EXPECT_EQ(reply, Json::parse(R"({"success":true,"revision":7})"));

  const auto seen = gateway.requests();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].path, "/health");
  EXPECT_EQ(seen[0].headers.count("x-orbisane-deploy-token"), 0u);  // never on the health check
  EXPECT_EQ(seen[1].method, "POST");
  EXPECT_EQ(seen[1].path, "/api/project");
  EXPECT_EQ(seen[1].headers.at("x-orbisane-deploy-token"), "s3cret");
  EXPECT_EQ(seen[1].headers.at("content-type"), "application/json; charset=utf-8");
  EXPECT_EQ(seen[1].body, dumpOf(kPayload));  // compact UTF-8 JSON

  const long long size = static_cast<long long>(seen[1].body.size());
  // Guards the payload itself: with plain ASCII names both counts would agree and the size check
  // would prove nothing.
  EXPECT_GT(size,
            static_cast<long long>(QString::fromStdString(seen[1].body).size()));  // bytes, not characters
  // Only uploading and success carry the byte count, and it equals the size of the body that the
  // gateway received.
  const std::vector<DeployProgress> expected = {{DeployStage::checking, std::nullopt},
                                                {DeployStage::uploading, size},
                                                {DeployStage::verifying, std::nullopt},
                                                {DeployStage::success, size}};
  EXPECT_EQ(deploy.reports, expected);
  // Uploading is reported before the first byte of the upload goes out.
  EXPECT_EQ(deploy.requestsAtReport, (std::vector<std::size_t>{0, 1, 2, 2}));
}

TEST(GatewayDeploy, FailureMessages) {
  struct Case {
    const char* name;
    FakeGateway::Reply health;
    // Left empty in the rows whose health check fails, because the deploy then ends before any
    // upload.
    FakeGateway::Reply upload;
    std::string message;
    DeployStage lastStage;
    bool deployFailure = true;
    std::size_t payloadBytes = 0;  // a payload this big is still being sent when the gateway resets
  };
  using Conduct = FakeGateway::Conduct;
  const FakeGateway::Reply healthy{204, ""};
  // An error text in the reply wins over the status, even beside a success of true, and has the
  // token masked. Without one the status is named. Success must be the JSON value true: the text
  // "true" fails although the status is 200. Redirects count as failures and are not followed.
  const std::vector<Case> cases = {
      {"health 404", {404, ""}, {}, "Gateway health check returned 404.", DeployStage::checking},
      {"health 503", {503, "{}"}, {}, "Gateway health check returned 503.", DeployStage::checking},
      {"health redirect",
       {.status = 302, .headers = {{"Location", "/up"}}},
       {},
       "Gateway health check returned 302.",
       DeployStage::checking},
      {"health closed before the headers",
       {.conduct = Conduct::closeBeforeHeaders},
       {},
       "The gateway closed the connection before it answered.",
       DeployStage::checking,
       true},
      {"success as a text",
       healthy,
       {200, R"({"success":"true"})"},
       "Gateway returned 200.",
       DeployStage::verifying},
      {"no success", healthy, {200, "{}"}, "Gateway returned 200.", DeployStage::verifying},
      {"401 with an error",
       healthy,
       {401, R"({"error":"Wrong deploy token"})"},
       "Wrong deploy token",
       DeployStage::verifying},
      {"401 empty", healthy, {401, ""}, kNoDeployResponse, DeployStage::verifying},
      {"404 has no message of its own",
       healthy,
       {404, R"({"error":"No project endpoint"})"},
       "No project endpoint",
       DeployStage::verifying},
      {"403 without an error", healthy, {403, "{}"}, "Gateway returned 403.", DeployStage::verifying},
      {"500 HTML", healthy, {500, "<html/>", "text/html"}, kNoDeployResponse, DeployStage::verifying},
      {"error with success true",
       healthy,
       {500, R"({"success":true,"error":"Disk full"})"},
       "Disk full",
       DeployStage::verifying},
      {"error echoes the token",
       healthy,
       {400, R"({"error":"Token s3cret unknown"})"},
       "Token *** unknown",
       DeployStage::verifying},
      {"redirect",
       healthy,
       {.status = 307, .body = "{}", .headers = {{"Location", "/api/other"}}},
       "Gateway returned 307.",
       DeployStage::verifying},
      {"oversize reply",
       healthy,
       {200, R"({"success":true,"x":")" + std::string(5 << 20, 'x') + R"("})"},
       kNoDeployResponse,
       DeployStage::verifying},
      {"reset while uploading",
       healthy,
       {.conduct = Conduct::resetWhileReceiving},
       "Could not reach the gateway during upload. Check that the gateway is online and try again.",
       DeployStage::uploading,
       true,
       8u << 20},
      {"closed before the headers",
       healthy,
       {.conduct = Conduct::closeBeforeHeaders},
       "The gateway closed the connection before it answered.",
       DeployStage::uploading,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeGateway gateway;
    gateway.on("GET", "/health", c.health);
    gateway.on("POST", "/api/project", c.upload);
    Json payload = kPayload;
    // Added to every payload, as an empty text in most rows. The reset row sends 8 MiB, so that
    // the connection breaks in the middle of the upload and not after it.
    payload["pad"] = std::string(c.payloadBytes, 'p');
    Deploy deploy;
    // The token must be the one that the echo row has in its error text, or nothing would be
    // masked there.
    const auto [deployFailure, message] =
        orbisane::testing::failureKindOf<GatewayDeployException>(deploy.run(gateway, "s3cret", payload));
    EXPECT_EQ(message, c.message);
    EXPECT_EQ(deployFailure, c.deployFailure);
    // Stops the test here if nothing was reported, because back() on an empty vector is undefined.
    ASSERT_FALSE(deploy.reports.empty());
    EXPECT_EQ(deploy.reports.back().stage, c.lastStage);
    for (const auto& seen : gateway.requests()) EXPECT_NE(seen.path, "/up");  // no redirect followed
    for (const auto& seen : gateway.requests()) EXPECT_NE(seen.path, "/api/other");
  }
}

TEST(GatewayDeploy, UnreachableGateway) {
  // Nothing listens on this port, so the connection is refused and the deploy ends in its first
  // stage.
  const QUrl closed(QStringLiteral("http://127.0.0.1:%1").arg(orbisane::testing::closedLocalPort()));
  Deploy deploy;
  const auto failure = orbisane::testing::failureKindOf<GatewayDeployException>(GatewayDeployService::deploy(
      closed, "t", [&](const DeployProgress& p) { deploy.reports.push_back(p); }, kPayload));
  EXPECT_EQ(failure, std::make_pair(true, unreachable(closed)));
  EXPECT_EQ(deploy.reports, (std::vector<DeployProgress>{{DeployStage::checking, std::nullopt}}));
}

// Each time limit aborts its request: the gateway sees the connection closed, so a second deploy never
// races an upload still running.
TEST(GatewayDeploy, TimeLimitsAbortTheRequest) {
  // Both limits are 150 ms against answers held back for 30 seconds, so the failure can only come
  // from the limit.
  const DeployTimeLimits shortLimits{150, 150};
  {
    FakeGateway gateway;
    gateway.on("GET", "/health", {.status = 204, .delay = std::chrono::seconds(30)});
    Deploy deploy;
    const auto failure = orbisane::testing::failureKindOf<GatewayDeployException>(
        deploy.run(gateway, "t", kPayload, shortLimits));
    EXPECT_EQ(failure, std::make_pair(true, unreachable(gateway.baseUri())));
    // Waits up to 5 seconds, well short of the 30 second delay, so the close seen here comes from
    // the client giving up and not from a finished exchange.
    EXPECT_TRUE(QTest::qWaitFor([&] { return closedByClient(gateway, "/health"); }, 5000));
  }
  {
    FakeGateway gateway;
    gateway.on("GET", "/health", {204, ""});
    gateway.on("POST", "/api/project",
               {.status = 200, .body = R"({"success":true})", .delay = std::chrono::seconds(30)});
    Deploy deploy;
    const auto failure = orbisane::testing::failureKindOf<GatewayDeployException>(
        deploy.run(gateway, "t", kPayload, shortLimits));
    // The text states the production limit whatever limit was passed: here the upload was given up
    // after 150 ms.
    EXPECT_EQ(failure,
              std::make_pair(true, std::string("Gateway did not respond within 60 seconds during upload.")));
    EXPECT_EQ(deploy.reports.back().stage, DeployStage::uploading);
    EXPECT_TRUE(QTest::qWaitFor([&] { return closedByClient(gateway, "/api/project"); }, 5000));
  }
}

// The upload limit and the "60 seconds" in the timeout message must change together, as the
// message does not follow the limit in use.
TEST(GatewayDeploy, ProductionTimeLimits) {
  const DeployTimeLimits limits;
  EXPECT_EQ(limits.healthMs, 8000);
  EXPECT_EQ(limits.uploadMs, 60000);
}

}  // namespace gateway_deploy_service_test
