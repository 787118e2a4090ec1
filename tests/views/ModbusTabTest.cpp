#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "screens/DiagnosticsScreen.h"
#include "services/GatewayTokenHelp.h"
#include "support/WaitUntil.h"
#include "views/DiagnosticsTestSupport.h"
#include "views/RowGeometryCounter.h"
#include "views/WidgetLookup.h"
#include "views/diagnostics/ModbusTab.h"

namespace modbus_tab_test {

using namespace orbisane;
using orbisane::testing::childNamed;
using orbisane::testing::DiagnosticsInputsHolder;
using orbisane::testing::FakeGateway;
using orbisane::testing::requestsTo;
namespace status_colour = orbisane::testing::status_colour;
using views::diagnostics::ModbusTab;

namespace {

constexpr const char* kStatusPath = "/api/gateway/diagnostics/status";

// The texts of the labels inside a widget, in their order, with their colours.
std::vector<std::pair<QString, QColor>> linesOf(QWidget& box) {
  std::vector<std::pair<QString, QColor>> lines;
  for (QLabel* label : box.findChildren<QLabel*>())
    if (!label->text().isEmpty())
      lines.emplace_back(label->text(), label->palette().color(QPalette::WindowText));
  return lines;
}

bool hasLine(QWidget& box, const QString& text) {
  const auto lines = linesOf(box);
  return std::any_of(lines.begin(), lines.end(), [&](const auto& line) { return line.first == text; });
}

QColor statusColourOf(QWidget& row) {
  return row.findChild<QLabel*>("diagnostics-modbus-status")->palette().color(QPalette::WindowText);
}

}  // namespace

// The first visit reads the gateway; later visits show the last result until Refresh is pressed.
TEST(ModbusTab, LoadsTheFirstTimeItShows) {
  FakeGateway gateway;
  gateway.on("GET", kStatusPath,
             {.status = 200, .body = R"({"success":true})", .delay = std::chrono::milliseconds(100)});
  DiagnosticsInputsHolder holder(gateway);
  screens::DiagnosticsScreen screen([] {}, holder.source());
  screen.show();
  auto* tab = screen.findChild<ModbusTab*>();
  auto* empty = childNamed<QLabel>(screen, "diagnostics-modbus-empty");
  QTest::mouseClick(childNamed<QPushButton>(screen, "diagnostics-tab-modbus"), Qt::LeftButton);
  ORBISANE_WAIT_UNTIL(tab->loading());
  EXPECT_EQ(childNamed<QPushButton>(screen, "diagnostics-modbus-refresh")->text(), "Reading...");
  EXPECT_FALSE(empty->isVisible());  // nothing below the text until the reply
  ORBISANE_WAIT_UNTIL(tab->loaded());
  EXPECT_TRUE(empty->isVisible());
  EXPECT_EQ(empty->text(), "The gateway reports no Modbus connection.");
  EXPECT_EQ(requestsTo(gateway, kStatusPath), 1u);
  EXPECT_EQ(gateway.requests().at(0).headers.at("x-orbisane-deploy-token"), "diag-token");

  for (const char* name : {"can", "modbus", "modbus"})
    QTest::mouseClick(childNamed<QPushButton>(screen, QString("diagnostics-tab-") + name), Qt::LeftButton);
  QCoreApplication::processEvents();  // where a load would start
  EXPECT_FALSE(tab->loading());

  gateway.on("GET", kStatusPath, {200, R"({"rs485":{"enabled":true,"connected":true}})"});
  QTest::mouseClick(childNamed<QPushButton>(screen, "diagnostics-modbus-refresh"), Qt::LeftButton);
  ORBISANE_WAIT_UNTIL(screen.findChild<QWidget*>("diagnostics-modbus-row-rs485") != nullptr);
  EXPECT_FALSE(empty->isVisible());
  EXPECT_EQ(requestsTo(gateway, kStatusPath), 2u);
}

TEST(ModbusTab, RowsShowEachBusInItsColour) {
  FakeGateway gateway;
  gateway.on("GET", kStatusPath, {200, R"({
    "rs485": {"devicePath": "/dev/ttyS1", "enabled": true, "connected": true, "taskCount": 4,
              "successCount": 120, "errorCount": 2},
    "rs232": {"enabled": false, "lastError": "<b>port busy</b>"},
    "modbusTcp": [{"interfaceKey": "tcp:meter", "deviceName": "<i>Meter</i>", "host": "10.0.0.9",
                   "enabled": true, "connected": false}]})"});
  DiagnosticsInputsHolder holder(gateway);
  ModbusTab tab(holder.source());
  tab.show();
  ORBISANE_WAIT_UNTIL(tab.loaded());

  QWidget* rs485 = childNamed<QWidget>(tab, "diagnostics-modbus-row-rs485");
  QWidget* rs232 = childNamed<QWidget>(tab, "diagnostics-modbus-row-rs232");
  QWidget* meter = childNamed<QWidget>(tab, "diagnostics-modbus-row-tcp:meter");
  ASSERT_TRUE(rs485 && rs232 && meter);
  EXPECT_TRUE(hasLine(*rs485, "RS485"));
  EXPECT_TRUE(hasLine(*rs485, "Online"));
  EXPECT_TRUE(hasLine(*rs485, "/dev/ttyS1"));
  EXPECT_TRUE(hasLine(*rs485, "4 datapoint(s) - OK 120 / errors 2 - last success never"));
  EXPECT_EQ(statusColourOf(*rs485), QColor(status_colour::kReady));

  // Not set up: no counter line, but its last error.
  EXPECT_TRUE(hasLine(*rs232, "Not set up"));
  EXPECT_TRUE(hasLine(*rs232, "Last error: <b>port busy</b> (never)"));
  EXPECT_EQ(statusColourOf(*rs232), QColor(status_colour::kPlanned));
  for (const auto& [text, colour] : linesOf(*rs232))
    EXPECT_FALSE(text.contains("datapoint")) << text.toStdString();

  EXPECT_TRUE(hasLine(*meter, "<i>Meter</i>"));
  EXPECT_TRUE(hasLine(*meter, "Offline"));
  EXPECT_TRUE(hasLine(*meter, "10.0.0.9:502 (unit 1)"));
  EXPECT_EQ(statusColourOf(*meter), QColor(status_colour::kError));

  // What the gateway sends is never read as markup.
  for (QLabel* label : tab.findChildren<QLabel*>())
    if (label->pixmap().isNull())
      EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->text().toStdString();
}

// A failure shows the gateway's message in red in place of the rows; the next good read brings them
// back.
TEST(ModbusTab, FailureHidesTheRowsUntilTheNextGoodRead) {
  FakeGateway gateway;
  gateway.on("GET", kStatusPath, {200, R"({"rs485":{}})"});
  DiagnosticsInputsHolder holder(gateway);
  ModbusTab tab(holder.source());
  tab.show();
  ORBISANE_WAIT_UNTIL(tab.findChild<QWidget*>("diagnostics-modbus-row-rs485") != nullptr);
  auto* error = childNamed<QLabel>(tab, "diagnostics-modbus-error");
  EXPECT_FALSE(error->isVisible());

  // A refused token keeps the gateway's message and says what to fix, on a line of its own.
  const std::pair<FakeGateway::Reply, QString> failures[] = {
      {{401, R"({"error":"Deploy token <missing>"})"},
       QStringLiteral("Deploy token <missing>\n") + token_help::kWrongToken},
      {{403, "{}"}, QStringLiteral("Gateway returned 403.\n") + token_help::kWrongToken},
      {{404, "<html>404</html>", "text/html"}, "Gateway did not return a valid response."},
  };
  for (const auto& [reply, message] : failures) {
    gateway.on("GET", kStatusPath, reply);
    tab.refresh();
    ORBISANE_WAIT_UNTIL(!tab.loading());
    EXPECT_TRUE(error->isVisible());
    EXPECT_EQ(error->text(), message);
    EXPECT_EQ(error->palette().color(QPalette::WindowText), QColor(status_colour::kError));
    EXPECT_EQ(tab.findChild<QWidget*>("diagnostics-modbus-row-rs485"), nullptr);
    EXPECT_FALSE(childNamed<QLabel>(tab, "diagnostics-modbus-empty")->isVisible());
  }
  gateway.on("GET", kStatusPath, {200, R"({"rs232":{}})"});
  tab.refresh();
  ORBISANE_WAIT_UNTIL(tab.findChild<QWidget*>("diagnostics-modbus-row-rs232") != nullptr);
  EXPECT_FALSE(error->isVisible());
}

// A gateway with many devices: the rows are laid out together, not the whole list again for every row
// added, which grew with the square of the devices and held the window for over a minute at a
// thousand devices.
TEST(ModbusTab, ManyDevicesAreLaidOutTogether) {
  constexpr int kDevices = 150;
  std::string devices;
  for (int i = 0; i < kDevices; ++i)
    devices +=
        std::string(i ? "," : "") + R"({"interfaceKey":"tcp:d)" + std::to_string(i) + R"(","enabled":true})";
  FakeGateway gateway;
  gateway.on("GET", kStatusPath, {200, R"({"modbusTcp":[)" + devices + "]}"});
  DiagnosticsInputsHolder holder(gateway);
  ModbusTab tab(holder.source());
  tab.resize(600, 400);
  tab.show();
  ORBISANE_WAIT_UNTIL(tab.loaded());
  orbisane::testing::RowGeometryCounter counter(
      [](QObject* watched) { return watched->objectName().startsWith("diagnostics-modbus-row-"); });
  tab.refresh();
  ORBISANE_WAIT_UNTIL(!tab.loading());
  ORBISANE_WAIT_UNTIL(childNamed<QWidget>(tab, "diagnostics-modbus-row-tcp:d149")->isVisible());
  QCoreApplication::processEvents();
  EXPECT_LE(counter.count, 8 * kDevices);  // each row is placed a few times at most
}

}  // namespace modbus_tab_test
