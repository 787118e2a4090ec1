/*
 * Checks the building blocks of the diagnostics view without a gateway: the wording of a past
 * time, a table that swaps its rows for an empty text, and the inputs read from the editor state.
 * The wording test runs one fixture over a list of ages against a fixed clock. The table tests
 * fill the table both ways, with rows handed over whole and with a model it then follows by
 * itself. The inputs tests compare the state without a project with the state after a project map
 * is opened.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QStandardItemModel>

#include "document/EditorShellPageState.h"
#include "support/RichProjectFixture.h"
#include "support/TempHome.h"
#include "views/diagnostics/DiagnosticsBlocks.h"
#include "views/diagnostics/DiagnosticsInputs.h"

namespace diagnostics_blocks_test {

using namespace orbisane::views::diagnostics;

namespace {

// One age and the exact text expected for it; a negative age stands for a time that lies ahead of
// now.
struct AgeCase {
  std::optional<qint64> ageSeconds;  // none: no time at all
  const char* text;
};

class FormatAgoTest : public ::testing::TestWithParam<AgeCase> {};

TEST_P(FormatAgoTest, SaysHowLongAgo) {
  const QDateTime now(QDate(2026, 6, 1), QTime(12, 0), Qt::UTC);
  std::optional<QDateTime> time;
  // The extra 400 ms put each time a little past the whole second, so the limits must hold for
  // fractions too: age 89 is really 89.4 s, or 1.49 minutes, and still reads "1m ago".
  if (GetParam().ageSeconds) time = now.addSecs(-*GetParam().ageSeconds).addMSecs(-400);
  EXPECT_EQ(formatAgo(time, now).toStdString(), GetParam().text);
}

// The values sit on both sides of each change. The unit follows the unrounded age and the number
// is rounded, so 3599 s stays in minutes and reads "60m ago", while 5400 s is 1.5 hours and reads
// "2h ago".
INSTANTIATE_TEST_SUITE_P(Ages, FormatAgoTest,
                         ::testing::Values(AgeCase{std::nullopt, "never"}, AgeCase{-3600, "just now"},
                                           AgeCase{0, "just now"}, AgeCase{59, "just now"},
                                           AgeCase{60, "1m ago"}, AgeCase{89, "1m ago"},
                                           AgeCase{90, "2m ago"}, AgeCase{3599, "60m ago"},
                                           AgeCase{3600, "1h ago"}, AgeCase{5399, "1h ago"},
                                           AgeCase{5400, "2h ago"}, AgeCase{86399, "24h ago"},
                                           AgeCase{86400, "1d ago"}, AgeCase{129600, "2d ago"}));

TEST(TableShellTest, ShowsItsEmptyTextUnderItsKeyUntilRowsArrive) {
  TableShell table({"Time", "Source"}, "Nothing yet", "table-empty");
  table.resize(400, table.sizeHint().height());
  auto* empty = table.findChild<QLabel*>("table-empty");
  ASSERT_NE(empty, nullptr);
  // The table is never shown here, so isVisible() would be false throughout; isHidden() tells
  // whether the label itself was hidden.
  EXPECT_FALSE(empty->isHidden());
  EXPECT_EQ(table.shownEmptyText(), "Nothing yet");

  table.setRows({{"12:00:01", "1.1.1"}, {"12:00:02"}});
  EXPECT_TRUE(empty->isHidden());
  EXPECT_EQ(table.shownEmptyText(), "");
  EXPECT_EQ(table.rowCount(), 2);
  EXPECT_EQ(table.cellText(0, 1), "1.1.1");
  EXPECT_EQ(table.cellText(1, 1), "");  // a short row leaves its last cells empty
  // Row 2 lies past the two rows, and asking for it gives an empty text instead of failing.
  EXPECT_EQ(table.cellText(2, 0), "");

  table.setRows({});
  EXPECT_FALSE(empty->isHidden());
}

TEST(TableShellTest, GrowsWithItsRowsAndPaintsHundredsOfThem) {
  TableShell table({"A", "B", "C"}, "Empty", "empty");
  std::vector<QStringList> rows(500, QStringList{"a very long cell text that has to be elided", "b", "c"});
  table.setRows(rows);
  EXPECT_EQ(table.sizeHint().height(), TableShell::kHeaderHeight + 500 * TableShell::kRowHeight + 1);
  table.resize(300, table.sizeHint().height());
  const QPixmap shot = table.grab();
  // The two heights agree at a device pixel ratio of 1, as a grabbed pixmap is measured in device
  // pixels.
  EXPECT_EQ(shot.height(), table.height());
}

TEST(TableShellTest, FollowsTheRowsOfAModel) {
  TableShell table({"A", "B"}, "Empty", "empty");
  // Declared after the table, the model is destroyed before it, while still set on it.
  QStandardItemModel model(0, 2);
  table.setModel(&model);
  auto* empty = table.findChild<QLabel*>("empty");
  EXPECT_EQ(table.shownEmptyText(), "Empty");

  model.appendRow({new QStandardItem("a1"), new QStandardItem("b1")});
  // Inserted above the row that came first, so the checks below tell model order from order of
  // arrival.
  model.insertRow(0, {new QStandardItem("a0"), new QStandardItem("b0")});
  EXPECT_TRUE(empty->isHidden());
  EXPECT_EQ(table.rowCount(), 2);
  EXPECT_EQ(table.cellText(0, 1), "b0");
  EXPECT_EQ(table.cellText(1, 0), "a1");
  EXPECT_EQ(table.cellText(2, 0), "");
  EXPECT_EQ(table.sizeHint().height(), TableShell::kHeaderHeight + 2 * TableShell::kRowHeight + 1);

  // Nothing is called on the table here; the new text has to reach it through the model alone.
  model.item(1, 0)->setText("changed");
  EXPECT_EQ(table.cellText(1, 0), "changed");
  model.removeRows(0, 2);
  EXPECT_FALSE(empty->isHidden());
  EXPECT_EQ(table.shownEmptyText(), "Empty");
}

TEST(DiagnosticsInputsTest, WithoutProjectGiveTheDefaultsAndTheDefaultGateway) {
  orbisane::testing::TempHome home;
  orbisane::document::EditorShellPageState state{false};
  const DiagnosticsInputs inputs = diagnosticsInputsOf(state);
  EXPECT_EQ(inputs.gatewayAddress, "192.168.1.15:3127");
  EXPECT_EQ(inputs.deployToken, "");
  EXPECT_EQ(inputs.gatewayKnxAddress, "");
  EXPECT_FALSE(inputs.knxEngineEnabled);
  EXPECT_TRUE(inputs.knxGroupAddresses.empty());
}

TEST(DiagnosticsInputsTest, FollowTheOpenProject) {
  orbisane::testing::TempHome home;
  orbisane::document::EditorShellPageState state{false};
  state.openProjectMap(orbisane::testing::richProjectMap(), home.path() / "villa.json");
  const DiagnosticsInputs inputs = diagnosticsInputsOf(state);
  EXPECT_EQ(inputs.gatewayAddress, "10.0.0.5:3127");
  EXPECT_EQ(inputs.gatewayKnxAddress, "15.15.250");
  EXPECT_EQ(inputs.deployToken, "tok-7781");
  EXPECT_EQ(inputs.knxGroupAddresses.size(), 3u);
  // Each flag is paired with a name so that a failure in the loop says which one is wrong.
  const std::vector<std::pair<const char*, bool>> flags = {
      {"knx", inputs.knxEngineEnabled},     {"solar", inputs.solarEngineEnabled},
      {"rs485", inputs.rs485Enabled},       {"rs232", inputs.rs232Enabled},
      {"tcp", inputs.modbusTcpEnabled},     {"can", inputs.canEnabled},
      {"broker", inputs.mqttBrokerEnabled}, {"client", inputs.mqttClientEnabled},
      {"zigbee", inputs.zigbee.enabled()}};
  // Goes by position with the list above, so both must change together; only rs232 and broker are
  // expected to be off.
  const std::vector<bool> expected = {true, true, true, false, true, true, false, true, true};
  for (size_t i = 0; i < flags.size(); ++i) EXPECT_EQ(flags[i].second, expected[i]) << flags[i].first;
}

}  // namespace

}  // namespace diagnostics_blocks_test
