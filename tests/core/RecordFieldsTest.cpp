// One table of every record with a field table, and the reading and writing rules checked for each
// of their fields at once: a missing key, null, a value of the wrong kind, ranges, a round trip with
// keys the tool does not know, and the order of the keys written.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "models/AppSettings.h"
#include "models/BacnetSettings.h"
#include "models/EngineBlockHolders.h"
#include "models/KnxGroupAddress.h"
#include "models/PageSpec.h"
#include "models/PanelSpec.h"

using namespace orbisane;

namespace {

template <class Record>
struct RecordCase {
  using Type = Record;
  const char* name;
  ReadMode mode;                     // how the record reads a value of the wrong kind
  std::vector<std::string> written;  // the keys of the default record's JSON, in order
  // Keys whose value the record sets beyond its table (a type outside its list, a name made from other
  // keys): their reading rule is checked by the record's own tests, not by the value checks here.
  std::vector<std::string> ownRules = {};

  bool hasOwnRule(std::string_view key) const {
    return std::find(ownRules.begin(), ownRules.end(), key) != ownRules.end();
  }
};

// A record written from its fields whose unknown keys are kept after its own.
template <class Record>
RecordCase<Record> whole(const char* name, ReadMode mode, std::vector<std::string> written,
                         std::vector<std::string> ownRules = {}) {
  static_assert(Record::unknownKeyRule == UnknownKeys::KeptAfter);
  return {name, mode, std::move(written), std::move(ownRules)};
}

const std::vector<std::string> kModbusDeviceKeys = {
    "id", "name", "driverId", "slaveId", "enabled", "timeoutMs", "retries", "datapoints", "commands"};
const std::vector<std::string> kModbusDatapointKeys = {"id",
                                                       "name",
                                                       "address",
                                                       "readFunction",
                                                       "writeFunction",
                                                       "dataType",
                                                       "registerCount",
                                                       "scale",
                                                       "offset",
                                                       "unit",
                                                       "pollEnabled",
                                                       "wordOrder",
                                                       "valueId",
                                                       "publishToKnx",
                                                       "knxGroupAddress",
                                                       "knxDpt",
                                                       "publishOnChangeOnly",
                                                       "publishMinDelta"};

// A block record of the tests whose label must be a text when present, as some engines read a few
// of their fields strictly; `spare` is not in its table.
struct StrictLabelRecord : BlockRecord<StrictLabelRecord> {
  ReadOnly<std::string> label;
  ReadOnly<int> port{502};
  ReadOnly<int> spare;

  static const auto& fields() {
    using R = StrictLabelRecord;
    static const auto table = std::tuple{
        field("label", &R::label).readAs(ReadMode::Strict),
        field("port", &R::port),
    };
    return table;
  }
};

template <class Record>
RecordCase<Record> engine(const char* name) {
  return {name, ReadMode::Tolerant, {}};  // an engine never set up writes nothing
}

const auto& records() {
  static const auto table = std::tuple{
      RecordCase<PanelSpec>{"PanelSpec",
                            ReadMode::Strict,
                            {"id", "name", "fontType", "fontSize", "pictureLabel", "pictureAssetPath",
                             "scale", "resolutionProfile", "orientation", "theme"}},
      RecordCase<PageSpec>{
          "PageSpec",
          ReadMode::Strict,
          {"id", "panelId", "name", "fontType", "fontSize", "index", "isPopup", "popupSizePercent"}},
      RecordCase<KnxGroupAddress>{"KnxGroupAddress", ReadMode::Strict, {"address", "name", "dpt"}},
      RecordCase<AppSettings>{"AppSettings", ReadMode::Tolerant, {}},
      RecordCase<AcUnit>{"AcUnit", ReadMode::Tolerant, {}},
      RecordCase<GateConfig>{"GateConfig", ReadMode::Tolerant, {}},
      RecordCase<WateringZone>{"WateringZone", ReadMode::Tolerant, {}},
      RecordCase<SipIntercomDevice>{"SipIntercomDevice", ReadMode::Tolerant, {}},
      RecordCase<SunTimesEventsSettings>{
          "SunTimesEventsSettings", ReadMode::Tolerant, {"componentEnabled", "systemFunction"}},
      whole<ModbusDatapoint>("ModbusDatapoint", ReadMode::Strict, kModbusDatapointKeys),
      whole<ModbusCommand>("ModbusCommand", ReadMode::Strict,
                           {"id", "name", "functionCode", "startAddress", "values", "commandId"}),
      whole<ModbusDevice>("ModbusDevice", ReadMode::Strict, kModbusDeviceKeys),
      whole<CanSignal>("CanSignal", ReadMode::Strict,
                       {"id", "name", "canId", "dataType", "startByte", "bitIndex", "byteOrder", "scale",
                        "offset", "unit", "valueId", "publishToKnx", "knxGroupAddress", "knxDpt"}),
      whole<CanCommand>("CanCommand", ReadMode::Strict,
                        {"id", "name", "canId", "data", "triggerGroupAddress"}),
      whole<BacnetPoint>("BacnetPoint", ReadMode::Lenient,
                         {"id", "key", "name", "type", "instance", "scale", "unit", "writable"},
                         {"key", "name", "type", "scale", "writable"}),
      whole<BacnetDevice>("BacnetDevice", ReadMode::Lenient,
                          {"id", "name", "key", "enabled", "address", "writePriority", "points"},
                          {"name", "key"}),
      whole<BacnetMstpSettings>("BacnetMstpSettings", ReadMode::Lenient,
                                {"enabled", "device", "baudRate", "mac", "maxMaster"}, {"baudRate"}),
      engine<KnxEngineSettings>("KnxEngineSettings"),
      engine<ZigbeeSettings>("ZigbeeSettings"),
      whole<SerialInterfaceSettings>(
          "SerialInterfaceSettings", ReadMode::Strict,
          {"enabled", "label", "devicePath", "baudRate", "dataBits", "parity", "stopBits", "modbusDevices"}),
      whole<ModbusTcpSettings>("ModbusTcpSettings", ReadMode::Strict, {"enabled", "label", "modbusDevices"}),
      engine<MqttClientSettings>("MqttClientSettings"),
      engine<MqttBrokerSettings>("MqttBrokerSettings"),
      whole<CanSettings>("CanSettings", ReadMode::Strict,
                         {"enabled", "label", "device", "bitrate", "listenOnly", "signals", "commands"}),
      engine<NetworkMonitorSettings>("NetworkMonitorSettings"),
      engine<GateControllerSettings>("GateControllerSettings"),
      engine<HueSettings>("HueSettings"),
      whole<BacnetSettings>("BacnetSettings", ReadMode::Lenient,
                            {"enabled", "label", "port", "pollSec", "mstp", "devices"}),
      engine<LutronSettings>("LutronSettings"),
      engine<AppleTvSettings>("AppleTvSettings"),
      engine<IrSettings>("IrSettings"),
      engine<SwitchScheduleSettings>("SwitchScheduleSettings"),
      engine<VoiceGatewaySettings>("VoiceGatewaySettings"),
      engine<WateringManagerSettings>("WateringManagerSettings"),
      engine<SipGatewaySettings>("SipGatewaySettings"),
      engine<PowerFlowManagerSettings>("PowerFlowManagerSettings"),
      engine<NetworkIoGatewaySettings>("NetworkIoGatewaySettings"),
      engine<AutomationSettings>("AutomationSettings"),
      engine<RuleGatewaySettings>("RuleGatewaySettings"),
      engine<FormulaEngineSettings>("FormulaEngineSettings"),
      engine<LogicStudioSettings>("LogicStudioSettings"),
      engine<HistoryRecorderSettings>("HistoryRecorderSettings"),
      engine<ValueStoreSettings>("ValueStoreSettings"),
      engine<WaterTankPumpControlSettings>("WaterTankPumpControlSettings"),
      engine<SolarManagerSettings>("SolarManagerSettings"),
      engine<UpsManagerSettings>("UpsManagerSettings"),
      engine<GridMeterSettings>("GridMeterSettings"),
      engine<DisplaySensorsSettings>("DisplaySensorsSettings"),
      engine<GensetManagerSettings>("GensetManagerSettings"),
      engine<AcManagerSettings>("AcManagerSettings"),
      engine<StrictLabelRecord>("StrictLabelRecord"),
  };
  return table;
}

template <class Case, class Check>
void checkFieldsOf(const Case& recordCase, Check& check) {
  forEachField<typename Case::Type>([&](const auto& row) {
    SCOPED_TRACE(std::string(recordCase.name) + "." + std::string(row.key));
    check(recordCase, row);
  });
}

template <class Case, class Check>
void checkRecord(const Case& recordCase, Check& check) {
  SCOPED_TRACE(recordCase.name);
  check(recordCase);
}

// Calls check(recordCase, row) for every field of every record, inside a trace naming both.
template <class Check>
void forEveryField(Check check) {
  std::apply([&](const auto&... recordCase) { (checkFieldsOf(recordCase, check), ...); }, records());
}

// Calls check(recordCase) for every record, inside a trace naming it.
template <class Check>
void forEveryRecord(Check check) {
  std::apply([&](const auto&... recordCase) { (checkRecord(recordCase, check), ...); }, records());
}

template <class Case>
using RecordOf = typename std::decay_t<Case>::Type;

template <class Row>
using ValueOf = typename std::decay_t<Row>::Value;

template <class Record>
constexpr bool kKeepsBlock = requires(const Record& record) {
  record.block();
};

template <class Record>
constexpr bool kKeepsUnknownKeysAfter = [] {
  if constexpr (requires { Record::unknownKeyRule; }) return Record::unknownKeyRule == UnknownKeys::KeptAfter;
  return false;
}();

template <class T>
struct IsList : std::false_type {};
template <class Item>
struct IsList<std::vector<Item>> : std::true_type {};

template <class T>
struct IsOptionalNumber : std::false_type {};
template <class T>
struct IsOptionalNumber<std::optional<T>> : std::is_arithmetic<T> {};

template <class T>
constexpr bool kIsRecord = requires(const Json& map) {
  T::fromJson(map);
};

// A nested object or list: a lenient read requires its kind as a strict one does.
template <class T>
constexpr bool kIsContainer = std::is_same_v<T, Json> || IsList<T>::value || kIsRecord<T>;

// A value of the field's type that differs from its default.
template <class Row, class Record>
ValueOf<Row> sample(const Row& row, const Record& defaults) {
  using T = ValueOf<Row>;
  const T& fallback = row.of(defaults);
  if constexpr (std::is_same_v<T, bool>) {
    return !fallback;
  } else if constexpr (std::is_arithmetic_v<T>) {
    if (row.range) return fallback == row.range->min ? row.range->max : row.range->min;
    return fallback + T(7);
  } else if constexpr (std::is_same_v<T, Json>) {
    return Json::array({Json{{"id", "sample"}}});
  } else if constexpr (IsList<T>::value) {
    // An item as a saved file holds it: read back once more, so that keys made from other keys are set.
    using Item = typename T::value_type;
    return T{Item::fromJson(Item::fromJson(Json{{"sample", std::string(row.key)}}).toJson())};
  } else if constexpr (IsOptionalNumber<T>::value) {
    return T{7};
  } else if constexpr (kIsRecord<T>) {
    return T::fromJson(Json{{"sample", std::string(row.key)}});
  } else {
    return "sample " + std::string(row.key);
  }
}

// A JSON value of another kind than the field reads (a lenient read takes a number written as text).
template <class T>
Json wrongKind(ReadMode mode) {
  if constexpr (std::is_same_v<T, bool> || std::is_arithmetic_v<T> || IsOptionalNumber<T>::value) {
    return mode == ReadMode::Lenient ? "seven" : "7";
  }
  if constexpr (std::is_same_v<T, Json> || IsList<T>::value) return Json{{"not", "a list"}};
  return 7;
}

// The map that holds value under the row's key (inside the row's nested object when it has one).
template <class Row>
Json mapWith(const Row& row, Json value) {
  Json map = Json::object();
  Json& target = row.object.empty() ? map : map[std::string(row.object)];
  target[std::string(row.key)] = std::move(value);
  return map;
}

template <class Row>
const Json& valueAt(const Json& map, const Row& row) {
  const Json& holder = row.object.empty() ? map : map.at(std::string(row.object));
  return holder.at(std::string(row.key));
}

template <class Record>
std::vector<std::string> keysOf(const Record& record) {
  const Json json = record.toJson();
  std::vector<std::string> keys;
  for (const auto& entry : json.items()) keys.push_back(entry.key());
  return keys;
}

}  // namespace

TEST(RecordFields, AMissingKeyAndNullGiveTheDefault) {
  forEveryField([](const auto& recordCase, const auto& row) {
    using Record = RecordOf<decltype(recordCase)>;
    const Record defaults;
    if constexpr (requires { row.fresh; }) {
      if (row.fresh != nullptr) {  // a missing id is a new one each time
        const auto first = row.of(Record::fromJson(Json::object()));
        EXPECT_FALSE(first == row.of(defaults));
        EXPECT_FALSE(first == row.of(Record::fromJson(mapWith(row, nullptr))));
        return;
      }
    }
    EXPECT_TRUE(row.of(Record::fromJson(Json::object())) == row.of(defaults));
    EXPECT_TRUE(row.of(Record::fromJson(Json())) == row.of(defaults));
    EXPECT_TRUE(row.of(Record::fromJson(mapWith(row, nullptr))) == row.of(defaults));
  });
}

TEST(RecordFields, AValueOfTheWrongKindFailsOrGivesTheDefaultAndStays) {
  forEveryField([](const auto& recordCase, const auto& row) {
    using Record = RecordOf<decltype(recordCase)>;
    using T = ValueOf<decltype(row)>;
    const ReadMode mode = row.mode.value_or(recordCase.mode);
    const Json wrong = wrongKind<T>(mode);
    if (mode == ReadMode::Strict || (mode == ReadMode::Lenient && kIsContainer<T>)) {
      EXPECT_THROW(Record::fromJson(mapWith(row, wrong)), JsonTypeError);
      return;
    }
    const Record read = Record::fromJson(mapWith(row, wrong));
    EXPECT_TRUE(row.of(read) == row.of(Record()));
    if (kKeepsUnknownKeysAfter<Record>) {  // the field's own key holds its value again
      EXPECT_EQ(read.toJson().value(std::string(row.key), Json()),
                Record().toJson().value(std::string(row.key), Json()));
    } else {
      EXPECT_EQ(valueAt(read.toJson(), row), wrong);
    }
  });
}

TEST(RecordFields, NumbersDropFractionsAndAreClampedOnlyToTheirRange) {
  forEveryField([](const auto& recordCase, const auto& row) {
    using Record = RecordOf<decltype(recordCase)>;
    using T = ValueOf<decltype(row)>;
    if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
      if (recordCase.hasOwnRule(row.key)) return;
      const auto read = [&](Json value) { return row.of(Record::fromJson(mapWith(row, std::move(value)))); };
      if (row.range) {
        EXPECT_EQ(read(row.range->min - 1), row.range->min);
        EXPECT_EQ(read(row.range->max + 1), row.range->max);
      } else {
        EXPECT_EQ(read(-100000), T(-100000));
        EXPECT_EQ(read(100000), T(100000));
      }
      if constexpr (std::is_integral_v<T>) {
        const T inside = row.range ? row.range->min : T(15);
        if (row.mode.value_or(recordCase.mode) == ReadMode::Lenient) {  // rounded, and read from a text
          EXPECT_EQ(read(inside + 0.4), inside);
          EXPECT_EQ(read(" " + std::to_string(inside) + " "), inside);
        } else {
          EXPECT_EQ(read(inside + 0.9), inside);
        }
      }
    }
  });
}

TEST(RecordFields, ARoundTripKeepsEveryValueAndTheBlockKeepsUnknownKeysInPlace) {
  forEveryRecord([](const auto& recordCase) {
    using Record = RecordOf<decltype(recordCase)>;
    const Record defaults;
    Json map = Json::object();
    map["unknownBefore"] = Json{{"kept", true}};
    forEachField<Record>([&](const auto& row) { row.write(sample(row, defaults), map); });
    map["unknownAfter"] = Json::array({1, "two"});

    const Record read = Record::fromJson(map);
    forEachField<Record>([&](const auto& row) {
      // Compared as JSON: a sample list of items with new ids differs from every other sample.
      if (!recordCase.hasOwnRule(row.key))
        EXPECT_EQ(field_json::write(row.of(read)), valueAt(map, row)) << row.key;
      EXPECT_FALSE(defaults.with(row.member, sample(row, defaults)) == defaults) << row.key;
    });
    EXPECT_EQ(Record::fromJson(read.toJson()), read);
    if constexpr (kKeepsBlock<Record>) {
      EXPECT_EQ(read.toJson().dump(), map.dump());
    } else if (kKeepsUnknownKeysAfter<Record>) {
      const std::vector<std::string> keys = keysOf(read);
      ASSERT_GE(keys.size(), 2u);
      EXPECT_EQ(std::vector<std::string>(keys.end() - 2, keys.end()),
                (std::vector<std::string>{"unknownBefore", "unknownAfter"}));
      EXPECT_EQ(read.toJson()["unknownBefore"], map["unknownBefore"]);
      EXPECT_EQ(read.toJson()["unknownAfter"], map["unknownAfter"]);
    } else {
      EXPECT_FALSE(read.toJson().contains("unknownBefore"));
      EXPECT_FALSE(read.toJson().contains("unknownAfter"));
    }
  });
}

TEST(RecordFields, KeysAreWrittenInTableOrderOrKeptInTheirPlaceInTheBlock) {
  forEveryRecord([](const auto& recordCase) {
    using Record = RecordOf<decltype(recordCase)>;
    const Record defaults;
    EXPECT_EQ(keysOf(defaults), recordCase.written);

    // Each field set in reverse table order, starting from a block with a key of its own.
    std::vector<std::function<Record(const Record&)>> edits;
    std::vector<std::string> tableKeys;
    forEachField<Record>([&](const auto& row) {
      edits.push_back(
          [&row, &defaults](const Record& r) { return r.with(row.member, sample(row, defaults)); });
      tableKeys.emplace_back(row.object.empty() ? row.key : row.object);
    });
    Record record = Record::fromJson(Json{{"own", 1}});
    std::vector<std::string> expected = keysOf(record);
    for (std::size_t i = edits.size(); i-- > 0;) {
      record = edits[i](record);
      if (std::find(expected.begin(), expected.end(), tableKeys[i]) == expected.end()) {
        expected.push_back(tableKeys[i]);
      }
    }
    record = edits.back()(record);  // a key that is there stays in its place
    if constexpr (kKeepsBlock<Record>) {
      EXPECT_EQ(keysOf(record), expected);
    } else {
      tableKeys.erase(std::unique(tableKeys.begin(), tableKeys.end()), tableKeys.end());
      if (kKeepsUnknownKeysAfter<Record>) tableKeys.emplace_back("own");
      EXPECT_EQ(keysOf(record), tableKeys);
    }
  });
}

TEST(RecordFields, AFieldReadStrictlyFailsInARecordThatReadsTolerantly) {
  EXPECT_THROW(StrictLabelRecord::fromJson(Json{{"label", 7}}), JsonTypeError);
  const StrictLabelRecord read = StrictLabelRecord::fromJson(Json{{"label", "Hall"}, {"port", "x"}});
  EXPECT_EQ(read.label(), "Hall");
  EXPECT_EQ(read.port(), 502);
  EXPECT_THROW(read.with(&StrictLabelRecord::spare, 1), std::logic_error);
}
