// The window behind a dialog that talks to the gateway stays drawn: it is dimmed from inside (a child of
// the window, never a translucent window of its own), and the window's thread keeps turning and
// painting while the gateway holds its reply.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

#include "DeployTestSupport.h"
#include "WidgetLookup.h"
#include "services/GatewayProjectSourceService.h"
#include "support/FakeGateway.h"
#include "views/deploy/DeployDialog.h"
#include "views/export/GatewayProjectDialog.h"

namespace window_behind_dialog_test {

using namespace orbisane;
using orbisane::testing::childNamed;
using orbisane::testing::FakeGateway;
using orbisane::testing::kDeployWaitMs;

namespace {

// A part of the window that fills itself with its colour and counts how often it was painted.
class CountingPane : public QWidget {
 public:
  explicit CountingPane(QWidget* parent) : QWidget(parent) {}
  int paints = 0;
  QColor color = Qt::red;

 protected:
  void paintEvent(QPaintEvent*) override {
    ++paints;
    QPainter(this).fillRect(rect(), color);
  }
};

// The main window: one pane over all of it.
struct Window {
  QWidget window;
  CountingPane* pane = new CountingPane(&window);

  Window() {
    window.setGeometry(0, 0, 1280, 720);
    pane->setGeometry(window.rect());
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
  }
};

// A dialog over the window whose request the gateway holds, and what tells that it is still under way.
struct Case {
  const char* name;
  std::function<QDialog*(QWidget* parent, const FakeGateway& gateway)> open;
  std::function<bool(QDialog&)> running;
};

std::vector<Case> cases() {
  return {
      {"deploy",
       [](QWidget* parent, const FakeGateway& gateway) {
         views::DeployDialogInputs inputs;
         inputs.address = gateway.address();
         inputs.payload = [] { return QtFuture::makeReadyFuture(Json{{"project", Json::object()}}); };
         auto* dialog = new views::DeployDialog(inputs, parent);
         dialog->show();
         orbisane::testing::pressDeploy(*dialog);
         return dialog;
       },
       [](QDialog& dialog) {
         return static_cast<views::DeployDialog&>(dialog).state().state == views::DeployState::running;
       }},
      {"get project from gateway",
       [](QWidget* parent, const FakeGateway& gateway) {
         views::GatewayProjectDialogInputs inputs;
         inputs.initialAddress = gateway.address();
         inputs.fetch = [](const QUrl& base, const QString& token) {
           return GatewayProjectSourceService::fetch(base, token);
         };
         auto* dialog = new views::GatewayProjectDialog(inputs, parent);
         dialog->show();
         QTest::mouseClick(childNamed<QPushButton>(*dialog, "gateway-project-download"), Qt::LeftButton);
         return dialog;
       },
       [](QDialog& dialog) { return childNamed<QWidget>(dialog, "gateway-project-progress")->isVisible(); }},
  };
}

bool heldRequestArrived(const FakeGateway& gateway) {
  for (const FakeGateway::Request& request : gateway.requests()) {
    if (request.path == "/api/project" || request.path == "/api/project/source") return true;
  }
  return false;
}

}  // namespace

TEST(WindowBehindDialog, StaysDrawnDimmedFromInsideAndKeepsTurningWhileTheGatewayHoldsItsReply) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.name);
    FakeGateway gateway;
    gateway.on("GET", "/health", {200, R"({"ok":true})"});
    FakeGateway::Reply held{200, R"({"success":true})"};
    held.held = true;
    gateway.on("POST", "/api/project", held);
    gateway.on("GET", "/api/project/source", held);
    Window main;
    std::unique_ptr<QDialog> dialog(c.open(&main.window, gateway));
    ASSERT_TRUE(QTest::qWaitFor([&] { return heldRequestArrived(gateway); }, kDeployWaitMs));

    // The dimming lies inside the window, over all of it; no window of the application is translucent.
    const QPointer<QWidget> dimming = main.window.findChild<QWidget*>("window-dimming");
    ASSERT_NE(dimming, nullptr);
    EXPECT_EQ(dimming->parentWidget(), &main.window);
    EXPECT_FALSE(dimming->isWindow());
    EXPECT_TRUE(dimming->isVisible());
    EXPECT_EQ(dimming->geometry(), main.window.rect());
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (window->isVisible()) EXPECT_FALSE(window->testAttribute(Qt::WA_TranslucentBackground));
    }

    // The window's thread turns and paints while the reply is held: a blocking wait would stop both
    // until the gateway answers, which it does only once the test lets it.
    int turns = 0;
    QTimer turn;
    QObject::connect(&turn, &QTimer::timeout, [&] {
      ++turns;
      main.pane->update();
    });
    turn.start(0);
    const int paintsBefore = main.pane->paints;
    ASSERT_TRUE(QTest::qWaitFor([&] { return turns >= 200 && main.pane->paints >= paintsBefore + 20; },
                                kDeployWaitMs));
    turn.stop();
    EXPECT_TRUE(c.running(*dialog));

    // What the window draws meanwhile shows outside the dialog, dimmed.
    main.pane->color = Qt::blue;
    main.pane->update();
    QWidget* piece = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
      piece = dialog->findChild<QWidget*>("outside-click-barrier");
      return piece != nullptr && piece->isVisible();
    }));
    const QColor shown = piece->grab().toImage().pixelColor(2, 2);
    EXPECT_EQ(shown.red(), 0);
    EXPECT_NEAR(shown.blue(), 166, 2);

    gateway.release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !c.running(*dialog); }, kDeployWaitMs));
    dialog->hide();
    EXPECT_TRUE(dimming.isNull() || !dimming->isVisible());
  }
}

}  // namespace window_behind_dialog_test
