// The record of the usage example at the top of models/RecordFields.h, exactly as written there, so
// that the example keeps compiling and doing what it says.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "models/TableRecord.h"
#include "models/TableRecordDefinitions.h"

namespace record_fields_example_test {

namespace record_fields_example {

using namespace orbisane;

// ---- As in the header comment ----
struct SyslogSettings : TableRecord<SyslogSettings, UnknownKeys::KeptAfter> {
  ReadOnly<bool> enabled;
  ReadOnly<std::string> label;
  // A missing key and a null both leave this at 514; see the first two rows of the read cases
  // below.
  ReadOnly<int> port{514};
  ReadOnly<int> timeoutMs{1000};
  // As a template, the body is compiled only when something uses fields(), and the default for R
  // lets callers name no type.
  template <class R = SyslogSettings>
  static const auto& fields() {
    // Built once, on the first call. The order of the entries is the order in which toJson()
    // writes the keys. clampedTo acts on reading, so 70000 becomes 65535 and 0 becomes 1, while
    // editedWithin leaves a read value alone, so a timeoutMs of 5 stays 5 although it lies below
    // 100. An entry without savedAtOnce() has the rule SaveRule::Autosave.
    static const auto table = std::tuple{
        field("enabled", &R::enabled).savedAtOnce(),
        field("label", &R::label),
        field("port", &R::port).clampedTo(1, 65535),
        field("timeoutMs", &R::timeoutMs).editedWithin(100, 60000),
    };
    return table;
  }
};
// ---- End of the example ----

struct ReadCase {
  // Streamed into a failed expectation, so that the report tells which row broke.
  const char* name;
  Json map;
  int port;
  int timeoutMs;
};

}  // namespace record_fields_example

using namespace orbisane;
using record_fields_example::ReadCase;
using record_fields_example::SyslogSettings;

TEST(RecordFieldsExample, ReadsClampsOnlyByTheReadRange) {
  // Each row gives both expected numbers, so a key that the row does not mention is checked for
  // its default as well.
  const ReadCase cases[] = {
      {"missing keys give the defaults", Json::object(), 514, 1000},
      {"null gives the default", {{"port", nullptr}}, 514, 1000},
      {"a port above the read range is clamped", {{"port", 70000}}, 65535, 1000},
      {"a port below it too", {{"port", 0}}, 1, 1000},
      {"the edit range leaves a read value as it is", {{"timeoutMs", 5}}, 514, 5},
  };
  // EXPECT_EQ does not end the test, so one failing row does not hide the rows after it.
  for (const ReadCase& c : cases) {
    const SyslogSettings settings = SyslogSettings::fromJson(c.map);
    EXPECT_EQ(settings.port(), c.port) << c.name;
    EXPECT_EQ(settings.timeoutMs(), c.timeoutMs) << c.name;
  }
}

TEST(RecordFieldsExample, WritesInTableOrderWithUnknownKeysAfterAndChangesThroughWith) {
  // The keys stand in another order than in the field table, and "extra" is not in the table at
  // all. Only a writer that follows the table can produce the text expected below.
  const Json file = {{"extra", 1}, {"port", 600}, {"enabled", true}};
  const SyslogSettings settings = SyslogSettings::fromJson(file);
  // Comparing the dumped text, not the JSON values, is what pins the key order. label and
  // timeoutMs are missing from the input, yet they are written with their defaults, "" and 1000.
  EXPECT_EQ(settings.toJson().dump(), R"({"enabled":true,"label":"","port":600,"timeoutMs":1000,"extra":1})");
  const SyslogSettings renamed = settings.with(&SyslogSettings::label, std::string("Log"));
  EXPECT_EQ(renamed.label(), "Log");
  // with() returns a changed record and leaves the one it was called on as it was.
  EXPECT_EQ(settings.label(), "");
  EXPECT_EQ(SyslogSettings::saveRuleOf(&SyslogSettings::enabled), SaveRule::AtOnce);
  EXPECT_EQ(SyslogSettings::saveRuleOf(&SyslogSettings::label), SaveRule::Autosave);
  // Reading an empty object must equal a default-constructed record, so the defaults of reading
  // and those of the member initialisers cannot drift apart unnoticed.
  EXPECT_EQ(SyslogSettings::fromJson(Json::object()), SyslogSettings());
}

}  // namespace record_fields_example_test
