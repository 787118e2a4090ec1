/*
 * Downloads projects from a fake gateway and checks either the project that arrives or the message
 * the user gets. A fetch makes two requests, first the health check and then the project source,
 * so each test scripts both replies before it starts the fetch. The limits for time and size are
 * injected where a test has to reach them quickly. The reading of the saved time is also tested
 * alone, on plain texts without a gateway.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <QTimeZone>

#include "services/GatewayExceptions.h"
#include "services/GatewayProjectSourceService.h"
#include "services/ProjectFileService.h"
#include "support/AwaitFuture.h"
#include "support/FakeGateway.h"

namespace gateway_project_source_fetch_test {

using namespace orbisane;
using orbisane::testing::FakeGateway;

namespace {

// Shared by replies that cannot be read as a project file and by bodies beyond the size cap: the
// user gets the same message for both.
constexpr const char* kNotAProjectFile = "The gateway sent something that is not a Orbisane project file.";
constexpr const char* kSourcePath = "/api/project/source";

// The blanks around the name are deliberate: the project has to keep them, while name() gives the
// trimmed form.
const Json kProject = Json::parse(R"({"name":"  Villa Süd ","panels":[],"pages":[]})");

// 2026-12-01 10:00:00.250 local time, as the project file writes it.
std::int64_t savedAtMicros() {
  // No zone is given, so this is local time on whatever machine runs the test. The 250 ms show
  // that the fraction of a second survives the way through the file.
  const QDateTime local(QDate(2026, 12, 1), QTime(10, 0, 0, 250));
  return local.toMSecsSinceEpoch() * 1000;
}

std::string projectFileText() { return ProjectFileService::encode(kProject, savedAtMicros()); }

// A 204 without a body is enough for the health check to pass, so the fetch goes on to the source
// request.
FakeGateway::Reply healthy() { return {204, ""}; }

// Runs a fetch that is expected to fail and gives its message; without limits of its own a test
// runs under the defaults.
std::string failureOf(const FakeGateway& gateway, const QString& token = {},
                      ProjectSourceLimits limits = {}) {
  return orbisane::testing::failureOf<GatewayDeployException>(
      GatewayProjectSourceService::fetch(gateway.baseUri(), token, limits));
}

}  // namespace

TEST(ProjectSourceDownload, GivesTheProjectFileAsSentWithItsProjectAndSavedTime) {
  FakeGateway gateway;
  gateway.on("GET", "/health", healthy());
  // Kept in a variable because the download is compared with it byte for byte: the text must come
  // through as sent, not encoded anew.
  const std::string text = projectFileText();
  gateway.on("GET", kSourcePath, {200, text});
  const GatewayProject downloaded =
      orbisane::testing::await(GatewayProjectSourceService::fetch(gateway.baseUri(), "  s3cret "));

  EXPECT_EQ(downloaded.text(), text);
  EXPECT_EQ(downloaded.project(), kProject);
  EXPECT_EQ(downloaded.name(), "Villa Süd");
  ASSERT_TRUE(downloaded.savedAt);
  // The file is written from microseconds and the date is read in milliseconds, hence the division
  // by 1000.
  EXPECT_EQ(downloaded.savedAt->toMSecsSinceEpoch(), savedAtMicros() / 1000);

  const auto seen = gateway.requests();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].path, "/health");
  // The health check goes out without the token even when one is given; only the source request
  // carries it, with its blanks trimmed.
  EXPECT_EQ(seen[0].headers.count("x-orbisane-deploy-token"), 0u);
  EXPECT_EQ(seen[1].method, "GET");
  EXPECT_EQ(seen[1].path, kSourcePath);
  EXPECT_EQ(seen[1].headers.at("x-orbisane-deploy-token"), "s3cret");
}

TEST(ProjectSourceDownload, AnEmptyTokenSendsNoTokenHeader) {
  FakeGateway gateway;
  gateway.on("GET", "/health", healthy());
  gateway.on("GET", kSourcePath, {200, projectFileText()});
  orbisane::testing::await(GatewayProjectSourceService::fetch(gateway.baseUri(), ""));
  // Request 0 is the health check, so 1 is the source request. The header has to be left out
  // altogether, not sent with an empty value.
  EXPECT_EQ(gateway.requests().at(1).headers.count("x-orbisane-deploy-token"), 0u);
}

TEST(ProjectSourceDownload, FailureMessages) {
  using Conduct = FakeGateway::Conduct;
  struct Case {
    const char* name;
    FakeGateway::Reply health;
    FakeGateway::Reply source;
    std::string message;
  };
  // A 401 has a fixed message whatever the body says. A 404 shows the gateway's own "error" text
  // when there is one. The other error statuses here, and a 404 without a body, give just the
  // number: the 403's "message" and the 409's "error" object are both passed over. In the first
  // row the fetch ends at the health check, so its source reply is left empty.
  const std::vector<Case> cases = {
      {"health 503", {503, ""}, {}, "Gateway health check returned 503."},
      {"401",
       healthy(),
       {401, R"({"error":"Bad token"})"},
       "The gateway refused the deploy token. Check it in this project's Gateway settings, or copy it from "
       "the gateway console."},
      {"404 with an error text",
       healthy(),
       {404, R"({"error":"No project has been deployed yet."})"},
       "No project has been deployed yet."},
      {"404 without a body", healthy(), {404, ""}, "The gateway answered 404."},
      {"403 takes the general rule",
       healthy(),
       {403, R"({"message":"forbidden"})"},
       "The gateway answered 403."},
      {"500 with an HTML page",
       healthy(),
       {500, "<html>oops</html>", "text/html"},
       "The gateway answered 500."},
      {"an error that is not a text",
       healthy(),
       {409, R"({"error":{"code":1}})"},
       "The gateway answered 409."},
      {"redirects are not followed",
       healthy(),
       {.status = 302, .headers = {{"Location", "/elsewhere"}}},
       "The gateway answered 302."},
      {"an HTML page with 200",
       healthy(),
       {200, "<!doctype html><html><body>Runtime</body></html>", "text/html"},
       kNotAProjectFile},
      {"an empty 200", healthy(), {200, ""}, kNotAProjectFile},
      {"a success reply instead of a file", healthy(), {200, R"({"success":true})"}, kNotAProjectFile},
      {"a wrong version",
       healthy(),
       {200, R"({"schema":"orbisane-configurator-glimmet","version":2,"project":{}})"},
       kNotAProjectFile},
      {"no project block",
       healthy(),
       {200, R"({"schema":"orbisane-configurator-glimmet","version":1})"},
       kNotAProjectFile},
      {"closed before the answer",
       healthy(),
       {.conduct = Conduct::closeBeforeHeaders},
       "The gateway closed the connection before it answered."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new gateway for each row, so that no scripted reply or recorded request carries over from
    // the row before.
    FakeGateway gateway;
    gateway.on("GET", "/health", c.health);
    gateway.on("GET", kSourcePath, c.source);
    EXPECT_EQ(failureOf(gateway, "tok"), c.message);
  }
}

TEST(ProjectSourceDownload, AnErrorTextNeverShowsTheToken) {
  FakeGateway gateway;
  gateway.on("GET", "/health", healthy());
  // The 404 text is shown to the user as the gateway wrote it, so a token repeated in it has to be
  // masked on the way.
  gateway.on("GET", kSourcePath, {404, R"({"error":"No project for token s3cret."})"});
  EXPECT_EQ(failureOf(gateway, "s3cret"), "No project for token ***.");
}

TEST(ProjectSourceDownload, AnUnreachableGatewayIsNamedByItsBaseAddress) {
  const QUrl base(QStringLiteral("http://127.0.0.1:%1").arg(orbisane::testing::closedLocalPort()));
  EXPECT_EQ(
      orbisane::testing::failureOf<GatewayDeployException>(GatewayProjectSourceService::fetch(base, "")),
      "Could not reach " + base.toString().toStdString() +
          ". Check the gateway IP, Wi-Fi/network, and runtime service.");
}

TEST(ProjectSourceDownload, ADownloadBeyondItsTimeLimitFails) {
  FakeGateway gateway;
  gateway.on("GET", "/health", healthy());
  gateway.on("GET", kSourcePath,
             {.status = 200, .body = projectFileText(), .delay = std::chrono::seconds(5)});
  ProjectSourceLimits limits;
  // Far below the reply's delay of 5 seconds, so the limit ends the call. The message still speaks
  // of 90 seconds, as its text does not follow the injected limit.
  limits.downloadMs = 200;
  EXPECT_EQ(failureOf(gateway, "", limits), "The gateway did not send the project within 90 seconds.");
  // The request was dropped, not left to finish.
  EXPECT_TRUE(QTest::qWaitFor(
      [&] {
        // The requests are fetched afresh on each poll, since the gateway may notice the closed
        // connection only after the call has already failed.
        for (const auto& seen : gateway.requests())
          if (seen.path == kSourcePath && seen.closedByClient) return true;
        return false;
      },
      5000));
}

TEST(ProjectSourceDownload, ABodyBeyondTheSizeCapIsRefused) {
  const std::string text = projectFileText();
  ProjectSourceLimits limits;
  // One byte less than the body, the smallest excess there is; together with the last part of the
  // test this pins the cap as inclusive.
  limits.maxBytes = static_cast<qint64>(text.size()) - 1;
  struct Case {
    const char* name;
    FakeGateway::Reply source;
  };
  // An announced length can give the excess away before the body is read; without one it shows
  // only as the pieces add up.
  const std::vector<Case> cases = {
      {"announced", {200, text}},
      {"streamed without a length",
       {.status = 200,
        .chunks = {text.substr(0, 40), text.substr(40)},
        .chunkGap = std::chrono::milliseconds(1)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeGateway gateway;
    gateway.on("GET", "/health", healthy());
    gateway.on("GET", kSourcePath, c.source);
    EXPECT_EQ(failureOf(gateway, "", limits), kNotAProjectFile);
  }
  // At the cap exactly, it is taken.
  FakeGateway gateway;
  gateway.on("GET", "/health", healthy());
  gateway.on("GET", kSourcePath, {200, text});
  limits.maxBytes = static_cast<qint64>(text.size());
  EXPECT_EQ(
      orbisane::testing::await(GatewayProjectSourceService::fetch(gateway.baseUri(), "", limits)).text(),
      text);
}

TEST(ProjectSourceDownload, TheDefaultCapIs256Megabytes) {
  EXPECT_EQ(ProjectSourceLimits{}.maxBytes, 256LL * 1024 * 1024);
  // In milliseconds: the 90 seconds that the time limit's message names, so the two have to change
  // together.
  EXPECT_EQ(ProjectSourceLimits{}.downloadMs, 90000);
}

TEST(ProjectSourceSavedAt, ReadFromTheStartOfTheText) {
  const QDateTime local(QDate(2026, 12, 1), QTime(10, 0, 0));
  // The same clock reading as the local one but, outside UTC, another instant. On a machine set to
  // UTC the two coincide, and the rows cannot tell them apart.
  const QDateTime utc(QDate(2026, 12, 1), QTime(10, 0, 0), Qt::UTC);
  // With the opening brace before them, these blanks put the key behind 401 characters, past the
  // part that is searched.
  const std::string padding(400, ' ');
  const std::string accents = [] {
    std::string out;
    for (int i = 0; i < 180; ++i) out += "\xC3\xA9";  // 180 characters, 360 bytes
    return out;
  }();
  struct Case {
    const char* name;
    std::string text;
    std::optional<QDateTime> expected;
  };
  // The key is looked for as text, with its colon directly behind it, and the first match wins, so
  // a nested savedAt further on does not count. Whatever cannot be read as a time gives no value
  // instead of a failure.
  const std::vector<Case> cases = {
      {"without a zone: local",
       R"({"schema":"x","version":1,"savedAt":"2026-12-01T10:00:00.000","project":{}})", local},
      {"Z: UTC", R"({"savedAt":"2026-12-01T10:00:00Z"})", utc},
      {"an offset", R"({"savedAt":"2026-12-01T12:00:00+02:00"})", utc},
      {"blanks after the colon", "{\"savedAt\":  \n \"2026-12-01T10:00:00.000\"}", local},
      {"microseconds", R"({"savedAt":"2026-12-01T10:00:00.000400"})", local},
      {"the first of two", R"({"savedAt":"2026-12-01T10:00:00","x":{"savedAt":"2020-01-01T00:00:00"}})",
       local},
      {"no savedAt", R"({"schema":"x","project":{}})", std::nullopt},
      {"not a time", R"({"savedAt":"yesterday"})", std::nullopt},
      {"an empty time", R"({"savedAt":""})", std::nullopt},
      {"a blank before the colon", R"({"savedAt" :"2026-12-01T10:00:00"})", std::nullopt},
      {"beyond the first 400 characters", "{" + padding + R"("savedAt":"2026-12-01T10:00:00"})",
       std::nullopt},
      {"within 400 characters though beyond 400 bytes",
       "{\"a\":\"" + accents + "\",\"savedAt\":\"2026-12-01T10:00:00\"}", local},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<QDateTime> read = GatewayProjectSourceService::readSavedAt(c.text);
    // Has to stop the test on a mismatch, because the next line reads the expected value whenever
    // a time was read.
    ASSERT_EQ(read.has_value(), c.expected.has_value());
    // Compares instants, not zones: 12:00 at +02:00 equals 10:00 UTC.
    if (read) EXPECT_EQ(read->toMSecsSinceEpoch(), c.expected->toMSecsSinceEpoch());
  }
}

TEST(ProjectSourceDownload, AProjectWithoutSavedTimeStillDownloads) {
  FakeGateway gateway;
  gateway.on("GET", "/health", healthy());
  gateway.on("GET", kSourcePath,
             {200, R"({"schema":"orbisane-configurator-glimmet","version":1,"project":{"name":"Villa"}})"});
  const GatewayProject downloaded =
      orbisane::testing::await(GatewayProjectSourceService::fetch(gateway.baseUri(), ""));
  // The saved time is optional: a file without it still passes the check as a project file, and
  // only this field stays empty.
  EXPECT_FALSE(downloaded.savedAt);
  EXPECT_EQ(downloaded.name(), "Villa");
}

}  // namespace gateway_project_source_fetch_test
