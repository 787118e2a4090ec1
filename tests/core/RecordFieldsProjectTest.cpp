// The field rules of every record with a field table (RecordFieldsChecks.h), over the project's own records:
// panels, pages, the app settings, the KNX engine, its group addresses and actions.
#include <string>
#include <tuple>
#include <vector>

#include "core/RecordFieldsChecks.h"
#include "models/AppSettings.h"
#include "models/EngineBlockHolders.h"
#include "models/KnxGroupAddress.h"
#include "models/PageSpec.h"
#include "models/PanelSpec.h"

namespace record_fields_project_test {

using namespace orbisane;
using orbisane::testing::record_fields::engine;
using orbisane::testing::record_fields::RecordCase;

namespace {

// A block record of the tests whose label must be a text when present, as some engines read a few
// of their fields strictly; `spare` is not in its table.
struct StrictLabelRecord : BlockRecord<StrictLabelRecord> {
  ReadOnly<std::string> label;
  ReadOnly<int> port{502};
  ReadOnly<int> spare;

  template <class R = StrictLabelRecord>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("label", &R::label).readAs(ReadMode::Strict),
        field("port", &R::port),
    };
    return table;
  }
};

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
      RecordCase<KnxEngineSettings>{"KnxEngineSettings",
                                    ReadMode::Strict,
                                    {"enabled", "label", "knxNetIpInterfaceEnabled", "knxNetIpRoutingEnabled",
                                     "knxNetIpDiscoveryEnabled", "knxNetIpClientCount"}},
      RecordCase<KnxAction>{.name = "KnxAction",
                            .mode = ReadMode::Strict,
                            .written = {"id", "systemCommandId", "parameters"},
                            .ownRules = {"id"}},
      engine<StrictLabelRecord>("StrictLabelRecord"),
  };
  return table;
}

}  // namespace

RECORD_FIELD_RULE_TESTS(RecordFieldsOfProject, records)

TEST(RecordFieldsOfProject, AFieldReadStrictlyFailsInARecordThatReadsTolerantly) {
  EXPECT_THROW(StrictLabelRecord::fromJson(Json{{"label", 7}}), JsonTypeError);
  const StrictLabelRecord read = StrictLabelRecord::fromJson(Json{{"label", "Hall"}, {"port", "x"}});
  EXPECT_EQ(read.label(), "Hall");
  EXPECT_EQ(read.port(), 502);
  EXPECT_THROW(read.with(&StrictLabelRecord::spare, 1), std::logic_error);
}

}  // namespace record_fields_project_test
