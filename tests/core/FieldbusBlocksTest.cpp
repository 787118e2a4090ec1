// The fieldbus blocks of the rich project read by their records and written back unchanged: every
// field in its place, the keys the records do not know after their own, reals as reals.
#include <gtest/gtest.h>

#include "models/EngineBlockHolders.h"
#include "support/RichProjectFixture.h"

namespace fieldbus_blocks_test {

using namespace orbisane;

namespace {
// Takes blocks of a saved project through the fieldbus records and compares what comes back with
// what was stored. For one key, expectRoundTrip parses the block, writes it, compares the two as
// text, then reads the written form again and compares the records. The second test reads single
// values through the getters, which shows a value landing in the wrong field even where the round
// trip still matches.
template <class Record>
void expectRoundTrip(const Json& project, const char* key) {
  SCOPED_TRACE(key);
  const Json& block = project.at(key);
  const Record record = Record::fromJson(block);
  // Comparing dumped text is stricter than comparing values: a moved key or a real written as an
  // integer (1.0 as 1) fails here.
  EXPECT_EQ(record.toJson().dump(), block.dump());
  EXPECT_EQ(Record::fromJson(record.toJson()), record);
}
}  // namespace

TEST(FieldbusBlocks, EachBlockOfTheRichProjectIsWrittenBackAsItWasStored) {
  const Json saved = orbisane::testing::richProjectAsSaved();
  expectRoundTrip<SerialInterfaceSettings>(saved, "rs485");
  expectRoundTrip<SerialInterfaceSettings>(saved, "rs232");
  expectRoundTrip<ModbusTcpSettings>(saved, "modbusTcp");
  expectRoundTrip<CanSettings>(saved, "can");
  expectRoundTrip<BacnetSettings>(saved, "bacnet");
}

TEST(FieldbusBlocks, TheRichProjectsDevicesAndSignalsAreReadAsRecords) {
  const Json project = orbisane::testing::richProjectMap();
  const SerialInterfaceSettings rs485 = SerialInterfaceSettings::fromJson(project.at("rs485"));
  // A fatal check, because the next line takes element 0, which an empty list does not have.
  ASSERT_EQ(rs485.modbusDevices().size(), 1u);
  const ModbusDevice& meter = rs485.modbusDevices()[0];
  EXPECT_EQ(meter.slaveId(), 3);
  ASSERT_EQ(meter.datapoints().size(), 2u);
  EXPECT_EQ(meter.datapoints()[0].scale(), 0.001);
  EXPECT_EQ(meter.datapoints()[1].bitNumber(), 3);
  EXPECT_EQ(meter.datapoints()[1].knxWriteGroupAddress(), "5/1/2");
  EXPECT_EQ(ModbusTcpSettings::fromJson(project.at("modbusTcp")).modbusDevices().at(0).host(), "10.0.0.40");
  EXPECT_EQ(CanSettings::fromJson(project.at("can")).canSignals().at(0).effectiveValueId(),
            "can:battery_soc");
  const BacnetSettings bacnet = BacnetSettings::fromJson(project.at("bacnet"));
  EXPECT_EQ(bacnet.devices().at(0).deviceInstance(), 1001);
  EXPECT_EQ(bacnet.devices()[0].points().at(0).key(), "supply_temp");
  EXPECT_EQ(SerialInterfaceSettings::fromJson(project.at("rs232")).baudRate(), 9600);
}

}  // namespace fieldbus_blocks_test
