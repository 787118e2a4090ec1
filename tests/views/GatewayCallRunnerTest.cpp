// The runner of the dialogs that call the gateway, against a fake gateway on 127.0.0.1: the busy flag
// over a chain of calls, failures as error messages, and a dialog closed or destroyed mid-call.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <QDialog>
#include <QTest>

#include "core/Json.h"
#include "services/GatewayAdminCall.h"
#include "support/FakeGateway.h"
#include "views/gateway/GatewayCallRunner.h"

namespace orbisane::views {
namespace {

using testing::FakeGateway;

// Members are built in the order written and destroyed in reverse, so the dialog exists before the
// runner is attached to it, and the gateway outlives the dialog.
class GatewayCallRunnerTest : public ::testing::Test {
 protected:
  QFuture<Json> call(const std::string& path) {
    GatewayAdminRequest request;
    request.baseUri = gateway.baseUri();
    request.path = QString::fromStdString(path);
    // Ties the request to the runner, so that closing or destroying the dialog aborts it. The
    // tests with a held reply rely on this.
    request.abortWith = runner->requestScope();
    request.timeoutMs = 120'000;  // only the abort can close a held request within a test's wait
    return gatewayAdminCall(request);
  }

  FakeGateway gateway;
  std::unique_ptr<QDialog> dialog = std::make_unique<QDialog>();
  int changes = 0;
  // The fixture does not delete the runner, and no test may use it once the dialog has been reset.
  GatewayCallRunner* runner = new GatewayCallRunner(dialog.get(), [this] { ++changes; });
};

TEST_F(GatewayCallRunnerTest, StaysBusyOverAChainOfCallsAndKeepsTheMessageAtStart) {
  gateway.on("GET", "/first", {.body = R"({"step":1})"});
  gateway.on("GET", "/second", {.body = R"({"step":2})"});
  runner->setMessage("Earlier result.");
  std::vector<int> steps;
  bool done = false;
  runner->begin();
  EXPECT_EQ(runner->message(), "Earlier result.");
  runner->await(call("/first"), [&](Json first) {
    steps.push_back(first["step"].get<int>());
    EXPECT_TRUE(runner->busy());
    // The second call starts inside the handler of the first, before finish(), so the busy flag
    // must show no gap between the two.
    runner->await(call("/second"), [&](Json second) {
      steps.push_back(second["step"].get<int>());
      runner->finish();
      done = true;
    });
  });
  EXPECT_TRUE(runner->busy());
  ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 30'000));
  EXPECT_EQ(steps, (std::vector<int>{1, 2}));
  EXPECT_FALSE(runner->busy());
  EXPECT_FALSE(runner->messageIsError());
}

TEST_F(GatewayCallRunnerTest, AFailureAnywhereEndsTheOperationWithItsTextAsAnError) {
  struct Case {
    FakeGateway::Reply reply;
    QString message;
  };
  const std::vector<Case> cases = {
      {{.status = 500, .body = R"({"error":"Bridge is busy."})"}, "Bridge is busy."},
      {{.status = 200, .body = "not json"}, admin_messages::kInvalidResponse},
  };
  for (const Case& c : cases) {
    // One runner serves both cases, so the second also shows that begin() works again after a
    // failure.
    gateway.on("GET", "/fails", c.reply);
    bool reachedValue = false;
    runner->begin();
    runner->await(call("/fails"), [&](Json) { reachedValue = true; });
    // Nothing here calls finish(): the wait ends only if the runner clears the busy flag itself on
    // a failure.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !runner->busy(); }, 30'000));
    EXPECT_FALSE(reachedValue);
    EXPECT_EQ(runner->message(), c.message);
    EXPECT_TRUE(runner->messageIsError());
  }
}

TEST_F(GatewayCallRunnerTest, ClosingTheDialogAbortsTheRequestAndDropsItsReply) {
  gateway.on("GET", "/held", {.body = R"({"late":true})", .held = true});
  bool reachedValue = false;
  runner->setMessage("Looking...");
  runner->begin();
  runner->await(call("/held"), [&](Json) { reachedValue = true; });
  ASSERT_TRUE(QTest::qWaitFor([&] { return gateway.requests().size() == 1; }, 30'000));
  // Taken after setMessage() and begin(), so that only changes reported from the closing onwards
  // can make the comparison below fail.
  const int changesBeforeClosing = changes;
  dialog->reject();
  EXPECT_FALSE(runner->isOpen());
  // This wait is shorter than the request's timeout of 120 s, so a connection closed within it was
  // aborted and did not time out.
  ASSERT_TRUE(QTest::qWaitFor([&] { return gateway.requests().front().closedByClient; }, 30'000));
  gateway.release();
  // Lets the event loop turn once after the release, so that a reply that was wrongly kept could
  // still reach the handler.
  QTest::qWait(0);
  EXPECT_FALSE(reachedValue);
  EXPECT_TRUE(runner->busy());  // left as it was: the dialog is gone for the user
  EXPECT_EQ(runner->message(), "Looking...");
  EXPECT_EQ(changes, changesBeforeClosing);
  runner->setMessage("after closing");
  EXPECT_EQ(runner->message(), "Looking...");
}

TEST_F(GatewayCallRunnerTest, DestroyingTheDialogAbortsItsRequests) {
  gateway.on("GET", "/held", {.body = "{}", .held = true});
  runner->begin();
  runner->await(call("/held"), [](Json) { FAIL() << "a reply reached a destroyed dialog"; });
  ASSERT_TRUE(QTest::qWaitFor([&] { return gateway.requests().size() == 1; }, 30'000));
  // From here the runner pointer is not touched again; only the gateway's view of the connection
  // is checked.
  dialog.reset();
  ASSERT_TRUE(QTest::qWaitFor([&] { return gateway.requests().front().closedByClient; }, 30'000));
}

}  // namespace
}  // namespace orbisane::views
