// Whole numbers in records are kept exactly as far as JSON carries them (64 bits); only a field with
// a range clamps.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "models/CanSettings.h"
#include "models/CanSignal.h"
#include "models/ModbusDatapoint.h"
#include "models/ModbusDevice.h"
#include "models/NetworkInput.h"
#include "models/NetworkIoGatewaySettings.h"
#include "models/NetworkOutput.h"
#include "models/SerialInterfaceSettings.h"

namespace whole_numbers_test {

using namespace orbisane;

namespace {
// Passes stored JSON through the record type and back, so a number narrowed or rounded by either
// the reader or the writer shows up in the result.
template <class Record>
Json savedAgain(const Json& stored) {
  return Record::fromJson(stored).toJson();
}

// One row per record type. The type itself is hidden behind save, so a single loop can drive
// records that share no base class.
struct Record {
  const char* name;
  std::function<Json(const Json&)> save;
  Json base;  // the keys the record needs
  std::vector<const char*> keys;
};
}  // namespace

TEST(WholeNumbers, KeptExactlyWhereNoRangeIsGiven) {
  const Record records[] = {
      {"NetworkInput",
       savedAgain<NetworkInput>,
       {{"id", "in-1"}},
       {"listenerPort", "refreshSeconds", "timeoutMs", "retries", "substringStartIndex", "substringEndIndex",
        "substringLength"}},
      {"NetworkOutput",
       savedAgain<NetworkOutput>,
       {{"id", "out-1"}},
       {"timeoutMs", "retries", "refreshSeconds"}},
      {"NetworkIoGatewaySettings",
       savedAgain<NetworkIoGatewaySettings>,
       Json::object(),
       {"defaultTimeoutMs"}},
      {"ModbusDevice",
       savedAgain<ModbusDevice>,
       {{"id", "m-1"}, {"host", "h"}},
       {"slaveId", "timeoutMs", "retries", "port"}},
      {"ModbusDatapoint", savedAgain<ModbusDatapoint>, {{"id", "p-1"}}, {"registerCount", "bitNumber"}},
      {"CanSettings", savedAgain<CanSettings>, Json::object(), {"bitrate"}},
      {"SerialInterfaceSettings",
       savedAgain<SerialInterfaceSettings>,
       Json::object(),
       {"baudRate", "dataBits", "stopBits"}},
  };
  // The values sit just inside and outside the 32-bit limits and at both ends of 64 bits. Cut to
  // 32 bits, 4294967296 would come back as 0 and 2147483648 as -2147483648.
  const std::int64_t numbers[] = {
      2147483647,
      2147483648,        // 2^31
      -2147483649,       // below -2^31
      4294967296,        // 2^32
      9007199254740993,  // 2^53 + 1, which a double cannot hold
      std::numeric_limits<std::int64_t>::max(),
      std::numeric_limits<std::int64_t>::min(),
  };
  for (const Record& record : records) {
    for (const char* key : record.keys) {
      for (const std::int64_t number : numbers) {
        Json stored = record.base;
        stored[key] = number;
        const Json saved = record.save(stored);
        // Compared as text, so a number that went through a double fails as well: 9007199254740993
        // would come back as 9007199254740992.
        EXPECT_EQ(saved.at(key).dump(), std::to_string(number)) << record.name << "." << key;
        // A second pass over the saved form must change nothing, or a project would drift with
        // each save.
        EXPECT_EQ(record.save(saved), saved) << record.name << "." << key;
      }
    }
  }
}

TEST(WholeNumbers, AFieldWithARangeStillClamps) {
  struct Case {
    const char* key;
    std::int64_t stored;
    std::int64_t read;
  };
  // The clamp to 0..7 has to happen on the full 64-bit number. Cut to 32 bits first, 4294967296
  // would be 0 and the largest int64 would be -1, so both would end at 0 instead of 7.
  const Case cases[] = {
      {"startByte", 4294967296, 7},
      {"startByte", -4294967296, 0},
      {"bitIndex", std::numeric_limits<std::int64_t>::max(), 7},
  };
  for (const Case& c : cases) {
    const Json saved = CanSignal::fromJson(Json{{"id", "s-1"}, {c.key, c.stored}}).toJson();
    EXPECT_EQ(saved.at(c.key), c.read) << c.key << " " << c.stored;
  }
}

}  // namespace whole_numbers_test
