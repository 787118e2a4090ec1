// What the user waits for when the gateway answers at once (a gateway on 127.0.0.1): from Deploy's
// press to "Finding gateway" done, from Deploy's press to the result shown, and from the Modbus tab's Refresh
// to its rows shown. Each round also times the bare service call the path wraps and a plain socket exchange
// of the same request, so that the report shows what the path adds to the call and the call to the wire. 20
// rounds; the counters are medians in milliseconds, "first_ms" is the path's first round (the first network
// use of the process when the benchmark runs alone), and the deploy's "shown_" counters are the stage times
// the dialog itself shows.
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

#include "ProjectFixture.h"
#include "models/ProjectDocument.h"
#include "services/DeployPayloadBuilder.h"
#include "services/GatewayDeployService.h"
#include "services/GatewayJson.h"
#include "services/ModbusStatusService.h"
#include "support/FakeGateway.h"
#include "views/deploy/DeployDialog.h"
#include "views/diagnostics/ModbusTab.h"

namespace {

using orbisane::testing::FakeGateway;
using Clock = QElapsedTimer;

constexpr int kRounds = 20;
constexpr int kWaitLimitMs = 20000;
constexpr const char* kStatusPath = "/api/gateway/diagnostics/status";
constexpr const char* kStatusReply = R"({"rs485":{"devicePath":"/dev/ttyS1","enabled":true,"connected":true,
  "taskCount":4,"successCount":120,"errorCount":2},"rs232":{"enabled":false},"modbusTcp":[
  {"deviceName":"Meter","host":"10.0.0.20","port":502,"unitId":1,"enabled":true,"connected":false}]})";

// Runs the event loop until the condition holds; false when the limit passed first. A short timer
// keeps the loop waking, so that the wait never hangs on a condition no event announces.
bool runUntil(const std::function<bool()>& done) {
  QTimer wake;
  wake.start(1);
  const QDeadlineTimer deadline(kWaitLimitMs);
  while (!done()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  return true;
}

// The milliseconds until the action's work is done, or a negative number when it never was. What a
// widget shows is laid out and painted from the events posted meanwhile: one more turn of the loop.
double millisecondsUntil(const std::function<void()>& start, const std::function<bool()>& done) {
  Clock clock;
  clock.start();
  start();
  if (!runUntil(done)) return -1;
  QCoreApplication::processEvents();
  return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

template <typename T>
double millisecondsOf(const std::function<QFuture<T>()>& call) {
  QFuture<T> future;
  return millisecondsUntil([&] { future = call(); }, [&] { return future.isFinished(); });
}

// One request on a socket of its own, read to the gateway's close: the wire and the server alone.
double plainRequestMilliseconds(const FakeGateway& gateway, const QByteArray& method, const char* path,
                                const QByteArray& body = {}) {
  QTcpSocket socket;
  bool closed = false;
  QObject::connect(&socket, &QTcpSocket::disconnected, [&closed] { closed = true; });
  QObject::connect(&socket, &QTcpSocket::errorOccurred, [&closed] { closed = true; });
  QByteArray request = method + " " + path + " HTTP/1.1\r\nHost: " + gateway.address().toLatin1() +
                       "\r\nConnection: close\r\n";
  if (!body.isEmpty())
    request +=
        "Content-Type: application/json\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n";
  request += "\r\n" + body;
  QObject::connect(&socket, &QTcpSocket::connected, [&socket, request] { socket.write(request); });
  return millisecondsUntil([&] { socket.connectToHost(QStringLiteral("127.0.0.1"), gateway.port()); },
                           [&] { return closed; });
}

double plainExchangeMilliseconds(const FakeGateway& gateway, const char* path) {
  return plainRequestMilliseconds(gateway, "GET", path);
}

double median(std::vector<double> samples) {
  if (samples.empty()) return 0;
  std::sort(samples.begin(), samples.end());
  const std::size_t middle = samples.size() / 2;
  return samples.size() % 2 ? samples[middle] : (samples[middle - 1] + samples[middle]) / 2;
}

// The rounds' times of the path the user sees, the bare call and the plain exchange.
struct RoundTimes {
  std::vector<double> path;
  std::vector<double> bare;
  std::vector<double> wire;

  bool add(benchmark::State& state, double pathMs, double bareMs, double wireMs) {
    if (pathMs < 0 || bareMs < 0 || wireMs < 0) {
      state.SkipWithError("the gateway did not answer in time");
      return false;
    }
    path.push_back(pathMs);
    bare.push_back(bareMs);
    wire.push_back(wireMs);
    state.SetIterationTime(pathMs / 1000);
    return true;
  }

  void report(benchmark::State& state) const {
    if (path.empty()) return;
    state.counters["median_ms"] = median(path);
    state.counters["bare_median_ms"] = median(bare);
    state.counters["wire_median_ms"] = median(wire);
    state.counters["over_bare_ms"] = median(path) - median(bare);
    state.counters["first_ms"] = path.front();
  }
};

orbisane::DeployEnvironment quietEnvironment() {
  orbisane::DeployEnvironment environment = orbisane::DeployEnvironment::system();
  environment.log = [](const std::string&) {};
  return environment;
}

// The deploy dialog of a small project, its payload built on a worker as the editor's is.
orbisane::views::DeployDialogInputs deployInputs(const FakeGateway& gateway) {
  orbisane::views::DeployDialogInputs inputs;
  inputs.address = gateway.address();
  inputs.deployToken = QStringLiteral("bench-token");
  orbisane::Json map = orbisane::bench::makeProjectMap(1, 2, 10);
  map["gateway"]["users"] = orbisane::Json::array();  // no password to hash
  const orbisane::DeployInputs project =
      orbisane::DeployPayloadBuilder::inputsOf(orbisane::ProjectDocument::fromJson(std::move(map), "bench"));
  inputs.payload = [project] {
    return orbisane::DeployPayloadBuilder::buildForDeployAsync(project, quietEnvironment());
  };
  return inputs;
}

bool findingGatewayDone(const orbisane::views::DeployDialogState& state) {
  const QString finding = QString::fromLatin1(orbisane::views::DeployDialogState::kFindingStage);
  return std::any_of(state.finishedStages.begin(), state.finishedStages.end(),
                     [&](const auto& stage) { return stage.label == finding; }) ||
         state.state == orbisane::views::DeployState::error;
}

void BM_DeployPressToGatewayFound(benchmark::State& state) {
  using orbisane::views::DeployState;
  FakeGateway gateway;
  gateway.on("GET", "/health", {200, R"({"ok":true})"});
  gateway.on("POST", "/api/project", {200, R"({"success":true})"});
  orbisane::views::DeployDialog dialog(deployInputs(gateway), nullptr, {.closeDelayMs = 600000});
  dialog.show();
  auto* press = dialog.findChild<QAbstractButton*>(QStringLiteral("deploy-dialog-deploy"));
  const QUrl baseUri = gateway.baseUri();
  RoundTimes times;
  std::map<QString, std::vector<double>> stageTimes;  // as the dialog shows them
  for (auto _ : state) {
    const double pathMs = millisecondsUntil([press] { press->click(); },
                                            [&dialog] { return findingGatewayDone(dialog.state()); });
    // The rest of the deploy is not measured, nor is a failure hidden.
    runUntil([&dialog] { return dialog.state().state != DeployState::running; });
    if (dialog.state().state != DeployState::success) {
      const std::string why = dialog.state().errorText.value_or(QString()).toStdString();
      state.SkipWithError(("the deploy did not succeed: " + why).c_str());
      break;
    }
    for (const orbisane::views::StageResult& stage : dialog.state().finishedStages)
      stageTimes[stage.label].push_back(static_cast<double>(stage.milliseconds));
    const double bareMs =
        millisecondsOf<void>([&] { return orbisane::GatewayDeployService::checkHealth(baseUri); });
    if (!times.add(state, pathMs, bareMs, plainExchangeMilliseconds(gateway, "/health"))) break;
  }
  times.report(state);
  state.counters["shown_preparing_ms"] =
      median(stageTimes[orbisane::views::DeployDialogState::kPreparingStage]);
  state.counters["shown_finding_ms"] = median(stageTimes[orbisane::views::DeployDialogState::kFindingStage]);
}
BENCHMARK(BM_DeployPressToGatewayFound)->Iterations(kRounds)->UseManualTime()->Unit(benchmark::kMillisecond);

// A project of about 21 KB as sent, whose one user has a password and a PIN to hash.
orbisane::DeployInputs projectToDeploy() {
  orbisane::Json map = orbisane::bench::makeProjectMap(1, 2, 6);
  map["knxGroupAddresses"] = orbisane::Json::array();
  map["customClipartImages"] = orbisane::Json::array();
  map["gateway"]["users"] = orbisane::Json::array(
      {{{"id", "user-1"}, {"username", "owner"}, {"password", "s3cret-pass"}, {"pin", "1234"}}});
  return orbisane::DeployPayloadBuilder::inputsOf(
      orbisane::ProjectDocument::fromJson(std::move(map), "bench"));
}

// From Deploy's press to the result shown, in a dialog over a window that it dims, as the editor's is;
// beside it, the payload's preparing alone (the users' hashing included) and a plain HTTP client's
// time for the same two requests.
void BM_DeployPressToResultShown(benchmark::State& state) {
  using orbisane::views::DeployDialogState;
  using orbisane::views::DeployState;
  FakeGateway gateway;
  gateway.on("GET", "/health", {200, R"({"ok":true})"});
  gateway.on("POST", "/api/project", {200, R"({"success":true})"});
  const orbisane::DeployInputs project = projectToDeploy();
  QWidget window;
  window.resize(1280, 720);
  window.show();
  orbisane::views::DeployDialogInputs inputs;
  inputs.address = gateway.address();
  inputs.deployToken = QStringLiteral("bench-token");
  inputs.payload = [project] {
    return orbisane::DeployPayloadBuilder::buildForDeployAsync(project, quietEnvironment());
  };
  orbisane::views::DeployDialog dialog(inputs, &window, {.closeDelayMs = 600000});
  dialog.show();
  auto* press = dialog.findChild<QAbstractButton*>(QStringLiteral("deploy-dialog-deploy"));
  auto* result = dialog.findChild<QWidget*>(QStringLiteral("deploy-dialog-success"));
  std::vector<double> shownTimes, prepareTimes, plainTimes;
  std::map<QString, std::vector<double>> stageTimes;
  QByteArray body;
  for (auto _ : state) {
    const double pathMs =
        millisecondsUntil([press] { press->click(); },
                          [&] {
                            return dialog.state().state != DeployState::running &&
                                   (result->isVisible() || dialog.state().state == DeployState::error);
                          });
    if (pathMs < 0 || dialog.state().state != DeployState::success) {
      state.SkipWithError("the deploy did not succeed");
      break;
    }
    for (const orbisane::views::StageResult& stage : dialog.state().finishedStages)
      stageTimes[stage.label].push_back(static_cast<double>(stage.milliseconds));
    QFuture<orbisane::Json> payload;
    prepareTimes.push_back(millisecondsUntil(
        [&] { payload = orbisane::DeployPayloadBuilder::buildForDeployAsync(project, quietEnvironment()); },
        [&] { return payload.isFinished(); }));
    if (body.isEmpty()) body = orbisane::gatewayRequestBody(payload.result());
    plainTimes.push_back(plainRequestMilliseconds(gateway, "GET", "/health") +
                         plainRequestMilliseconds(gateway, "POST", "/api/project", body));
    shownTimes.push_back(pathMs);
    state.SetIterationTime(pathMs / 1000);
  }
  if (shownTimes.empty()) return;
  state.counters["median_ms"] = median(shownTimes);
  state.counters["first_ms"] = shownTimes.front();
  state.counters["prepare_alone_ms"] = median(prepareTimes);
  state.counters["plain_client_ms"] = median(plainTimes);
  state.counters["over_prepare_and_plain_ms"] =
      median(shownTimes) - median(prepareTimes) - median(plainTimes);
  state.counters["payload_kb"] = static_cast<double>(body.size()) / 1024;
  state.counters["shown_preparing_ms"] = median(stageTimes[DeployDialogState::kPreparingStage]);
  state.counters["shown_finding_ms"] = median(stageTimes[DeployDialogState::kFindingStage]);
  state.counters["shown_deploying_ms"] = median(stageTimes[DeployDialogState::kDeployingStage]);
}
BENCHMARK(BM_DeployPressToResultShown)->Iterations(kRounds)->UseManualTime()->Unit(benchmark::kMillisecond);

// The diagnostics inputs of a project whose gateway is the fake one.
orbisane::views::diagnostics::DiagnosticsInputsSource diagnosticsInputs(const FakeGateway& gateway) {
  return [address = gateway.address()] {
    orbisane::views::diagnostics::DiagnosticsInputs inputs;
    inputs.gatewayAddress = address;
    inputs.deployToken = QStringLiteral("bench-token");
    return inputs;
  };
}

void BM_ModbusRefreshToRows(benchmark::State& state) {
  using orbisane::views::diagnostics::ModbusTab;
  FakeGateway gateway;
  gateway.on("GET", kStatusPath, {200, kStatusReply});
  ModbusTab tab(diagnosticsInputs(gateway));
  tab.show();  // the first showing reads the status once
  if (!runUntil([&tab] { return tab.loaded() && !tab.loading(); })) {
    state.SkipWithError("the tab never loaded");
    return;
  }
  auto* press = tab.findChild<QAbstractButton*>(QStringLiteral("diagnostics-modbus-refresh"));
  const QUrl baseUri = gateway.baseUri();
  RoundTimes times;
  for (auto _ : state) {
    const double pathMs = millisecondsUntil(
        [press] { press->click(); },
        [&tab] {
          return !tab.loading() && tab.findChild<QWidget*>(QStringLiteral("diagnostics-modbus-row-rs485"));
        });
    const double bareMs = millisecondsOf<std::vector<orbisane::ModbusBusStatus>>(
        [&] { return orbisane::ModbusStatusService::fetch(baseUri, QStringLiteral("bench-token")); });
    if (!times.add(state, pathMs, bareMs, plainExchangeMilliseconds(gateway, kStatusPath))) break;
  }
  times.report(state);
}
BENCHMARK(BM_ModbusRefreshToRows)->Iterations(kRounds)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
