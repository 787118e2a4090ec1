#include <gtest/gtest.h>

#include <QSignalSpy>

#include "views/diagnostics/KnxTelegramModel.h"

namespace knx_telegram_model_test {

using namespace orbisane;
using namespace orbisane::views::diagnostics;

namespace {

// Telegrams to the addresses 0/0/first .. 0/0/last (numbers above 255 run on in the middle group), in
// the order they arrived.
std::vector<KnxTelegram> arrivals(int first, int last) {
  std::vector<KnxTelegram> telegrams;
  for (int n = first; n <= last; ++n)
    telegrams.push_back({.service = "GroupValue_Write",
                         .source = "1.1.5",
                         .destination = "0/" + std::to_string(n / 256) + "/" + std::to_string(n % 256),
                         .value = std::to_string(n)});
  return telegrams;
}

struct ArrivalCase {
  int held;      // telegrams 1 .. held are in the table already
  int arriving;  // then telegrams held + 1 .. held + arriving arrive together
  int rows;      // rows afterwards
  int firstRow;  // the number of the telegram in the first row
  int lastRow;   // and in the last row
  int removed;   // rows the insertion pushed out
};

// Names the case in test listings: "500_held_1_arriving".
std::string caseName(const ::testing::TestParamInfo<ArrivalCase>& info) {
  return std::to_string(info.param.held) + "_held_" + std::to_string(info.param.arriving) + "_arriving";
}

class KnxTelegramModelArrivalTest : public ::testing::TestWithParam<ArrivalCase> {};

TEST_P(KnxTelegramModelArrivalTest, PutsTheNewestFirstAndDropsTheOldestBeyond500) {
  const ArrivalCase& c = GetParam();
  KnxTelegramModel model;
  model.addArrived(arrivals(1, c.held));
  QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
  QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
  model.addArrived(arrivals(c.held + 1, c.held + c.arriving));

  ASSERT_EQ(model.rowCount(), c.rows);
  EXPECT_EQ(model.index(0, 6).data().toString().toInt(), c.firstRow);
  EXPECT_EQ(model.index(c.rows - 1, 6).data().toString().toInt(), c.lastRow);
  for (int row = 0; row < c.rows; ++row)
    ASSERT_EQ(model.telegrams()[row].value, std::to_string(c.firstRow - row)) << row;
  EXPECT_EQ(inserted.size(), c.arriving > 0 ? 1 : 0);  // one insertion however many arrived
  EXPECT_EQ(removed.size(), c.removed > 0 ? 1 : 0);
  if (c.removed > 0) EXPECT_EQ(removed[0][2].toInt() - removed[0][1].toInt() + 1, c.removed);
}

INSTANTIATE_TEST_SUITE_P(Arrivals, KnxTelegramModelArrivalTest,
                         ::testing::Values(ArrivalCase{0, 1, 1, 1, 1, 0},        // the first telegram
                                           ArrivalCase{0, 0, 0, 0, 0, 0},        // nothing arrives
                                           ArrivalCase{3, 64, 67, 67, 1, 0},     // a batch on top
                                           ArrivalCase{499, 1, 500, 500, 1, 0},  // the 500th fits
                                           ArrivalCase{500, 1, 500, 501, 2, 1},  // the 501st drops the 1st
                                           ArrivalCase{480, 64, 500, 544, 45, 44},
                                           ArrivalCase{500, 500, 500, 1000, 501, 500},
                                           ArrivalCase{10, 2000, 500, 2010, 1511, 10}),  // a flood
                         caseName);

TEST(KnxTelegramModelTest, HasTheSevenColumnsAndTheirTexts) {
  KnxTelegramModel model;
  QStringList titles;
  for (int column = 0; column < model.columnCount(); ++column)
    titles << model.headerData(column, Qt::Horizontal).toString();
  EXPECT_EQ(titles, QStringList({"Time", "Direction", "Event", "Source", "Destination", "DPT", "Value"}));

  KnxTelegram read{.service = "GroupValue_Read", .source = "1.1.5", .destination = "1/1/1"};
  read.time = std::chrono::system_clock::now();
  KnxTelegram write = read;
  write.service = "GroupValue_Write";
  write.dpt = "9.001";
  write.value = "21";
  model.addArrived({read, write});
  const QStringList expected[] = {{"inbound", "GroupValue_Write", "1.1.5", "1/1/1", "9.001", "21"},
                                  {"inbound", "GroupValue_Read", "1.1.5", "1/1/1", "", ""}};
  for (int row = 0; row < 2; ++row) {
    EXPECT_EQ(model.index(row, 0).data().toString(),
              QDateTime::fromMSecsSinceEpoch(
                  std::chrono::duration_cast<std::chrono::milliseconds>(read.time.time_since_epoch()).count())
                  .toString("HH:mm:ss"));
    for (int column = 1; column < 7; ++column)
      EXPECT_EQ(model.index(row, column).data().toString(), expected[row][column - 1]) << row << column;
  }

  QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
  model.clear();
  EXPECT_EQ(model.rowCount(), 0);
  EXPECT_EQ(reset.size(), 1);
}

}  // namespace

}  // namespace knx_telegram_model_test
