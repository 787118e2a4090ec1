// The gateway's HTTP beside its floors, on 127.0.0.1 against the tests' fake gateway: one status
// call through the tool's exchange beside the same GET through libcurl's easy interface on its own
// and beside curl's command-line tool (its own measure of the transfer, "time_total"); and the
// deploy upload of a 25,000-object project through the exchange beside writing the same request
// bytes to a loopback socket and reading the gateway's answer. Counters are medians in milliseconds;
// "ratio" is the exchange's median over its floor's.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkRequest>
#include <QProcess>
#include <QThread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <curl/curl.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ProjectFixture.h"
#include "models/ProjectDocument.h"
#include "services/DeployPayloadBuilder.h"
#include "services/GatewayJson.h"
#include "services/HttpExchange.h"
#include "support/FakeGateway.h"

namespace {

using orbisane::HttpExchange;
using orbisane::HttpResult;
using orbisane::testing::FakeGateway;

constexpr int kRounds = 30;
constexpr int kUploadRounds = 8;
constexpr const char* kStatusPath = "/api/gateway/diagnostics/status";
constexpr const char* kStatusReply = R"({"rs485":{"devicePath":"/dev/ttyS1","enabled":true,"connected":true,
  "taskCount":4,"successCount":120,"errorCount":2},"rs232":{"enabled":false},"modbusTcp":[]})";

double median(std::vector<double> samples) {
  std::sort(samples.begin(), samples.end());
  const std::size_t middle = samples.size() / 2;
  return samples.size() % 2 ? samples[middle] : (samples[middle - 1] + samples[middle]) / 2;
}

double millisecondsOf(const std::function<void()>& work) {
  QElapsedTimer clock;
  clock.start();
  work();
  return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

// The exchange as every gateway call uses it, waited for on the event loop.
HttpResult exchange(const QUrl& url, const QByteArray& method, const QByteArray& body) {
  QNetworkRequest request(url);
  if (!body.isEmpty()) request.setRawHeader("content-type", "application/json; charset=utf-8");
  QFuture<HttpResult> future = HttpExchange::send(request, method, body, 60000, 64LL * 1024 * 1024);
  while (!future.isFinished()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  return future.result();
}

size_t discard(char*, size_t size, size_t count, void*) { return size * count; }

// The same GET through libcurl's easy interface alone: the floor of any client on libcurl.
void easyGet(const std::string& url) {
  CURL* easy = curl_easy_init();
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &discard);
  curl_easy_perform(easy);
  curl_easy_cleanup(easy);
}

// curl's command-line tool's own time for the transfer, in milliseconds; negative when it failed.
double commandLineMilliseconds(const std::string& url) {
  QProcess curl;
  curl.start(QStringLiteral("curl"),
             {QStringLiteral("-s"), QStringLiteral("-o"), QStringLiteral("/dev/null"), QStringLiteral("-w"),
              QStringLiteral("%{time_total}"), QString::fromStdString(url)});
  if (!curl.waitForFinished(10000) || curl.exitCode() != 0) return -1;
  return curl.readAllStandardOutput().toDouble() * 1000;
}

void BM_GatewayCallBesideCurl(benchmark::State& state) {
  FakeGateway gateway;
  gateway.on("GET", kStatusPath, {200, kStatusReply});
  const QUrl url(gateway.baseUri().toString() + kStatusPath);
  const std::string address = url.toString().toStdString();
  exchange(url, "GET", {});  // the library is loaded once, as for the first call of a session
  std::vector<double> tool, easy, commandLine;
  for (auto _ : state) {
    for (int round = 0; round < kRounds; ++round) {
      tool.push_back(millisecondsOf([&] { exchange(url, "GET", {}); }));
      easy.push_back(millisecondsOf([&] { easyGet(address); }));
      const double command = commandLineMilliseconds(address);
      if (command >= 0) commandLine.push_back(command);
    }
  }
  state.counters["tool_ms"] = median(tool);
  state.counters["libcurl_easy_ms"] = median(easy);
  state.counters["ratio_over_easy"] = median(tool) / median(easy);
  if (!commandLine.empty()) {
    state.counters["curl_tool_ms"] = median(commandLine);
    state.counters["ratio_over_curl_tool"] = median(tool) / median(commandLine);
  }
}
BENCHMARK(BM_GatewayCallBesideCurl)->Iterations(1)->Unit(benchmark::kMillisecond);

QByteArray uploadBytes() {
  orbisane::Json map = orbisane::bench::makeProjectMap(4, 25, 250);
  map["gateway"]["users"] = orbisane::Json::array();
  const orbisane::DeployInputs inputs =
      orbisane::DeployPayloadBuilder::inputsOf(orbisane::ProjectDocument::fromJson(std::move(map), "bench"));
  orbisane::DeployEnvironment environment = orbisane::DeployEnvironment::system();
  environment.log = [](const std::string&) {};
  return orbisane::gatewayRequestBody(orbisane::DeployPayloadBuilder::build(inputs, environment));
}

// The same request written to a loopback socket by hand, and the gateway's answer read to its close.
void socketPost(int port, const QByteArray& head, const QByteArray& body) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  const int on = 1;
  ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  for (const QByteArray* part : {&head, &body}) {
    qsizetype sent = 0;
    while (sent < part->size()) {
      const ssize_t n = ::send(fd, part->constData() + sent, static_cast<size_t>(part->size() - sent), 0);
      if (n <= 0) break;
      sent += n;
    }
  }
  char reply[4096];
  while (::recv(fd, reply, sizeof reply, 0) > 0) {
  }
  ::close(fd);
}

void BM_DeployUploadBesideSocketWrite(benchmark::State& state) {
  const QByteArray body = uploadBytes();
  FakeGateway gateway;
  gateway.on("POST", "/api/project", {200, R"({"success":true})"});
  const QUrl url(gateway.baseUri().toString() + "/api/project");
  const QByteArray head = "POST /api/project HTTP/1.1\r\nHost: " + gateway.address().toLatin1() +
                          "\r\ncontent-type: application/json; charset=utf-8\r\nContent-Length: " +
                          QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n";
  exchange(url, "POST", body);
  std::vector<double> tool, socketWrite;
  for (auto _ : state) {
    for (int round = 0; round < kUploadRounds; ++round) {
      tool.push_back(millisecondsOf([&] { exchange(url, "POST", body); }));
      socketWrite.push_back(millisecondsOf([&] { socketPost(gateway.port(), head, body); }));
    }
  }
  state.counters["bytes"] = static_cast<double>(body.size());
  state.counters["tool_ms"] = median(tool);
  state.counters["socket_ms"] = median(socketWrite);
  state.counters["ratio"] = median(tool) / median(socketWrite);
}
BENCHMARK(BM_DeployUploadBesideSocketWrite)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
