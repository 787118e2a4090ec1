/*
 * Checks what the dashboard panel previews contain, how they are drawn and how they scroll. Many
 * tests build a panel's content from an object, from manager settings or from both, flatten it
 * with describePanel into text lines, and compare these with lists put together by the helpers
 * below. Others draw through a PreviewRun, which yields an image for pixel checks or the recorded
 * texts with their position, size and colour. The last two put one object on a stage and send it
 * wheel events. Expected lists must match the description's order, indentation and gap lines
 * exactly.
 */
#include <gtest/gtest.h>

#include <QWheelEvent>

#include "views/RecordedPreview.h"
#include "views/SingleObjectStage.h"
#include "views/previews/DashboardPanelContents.h"
#include "views/previews/DashboardPanelPreview.h"
#include "views/previews/PreviewPaint.h"

namespace dashboard_panel_preview_test {

using namespace orbisane;
using namespace orbisane::testing;
using namespace orbisane::views::previews;

namespace {

const QRectF kPageBox(0, 0, 1280, 720);

// Readout lines one below the other, 6 apart, as the description writes them.
QStringList stacked(std::initializer_list<const char*> readouts, const QString& indent = {}) {
  QStringList lines;
  for (const char* readout : readouts) {
    // The gap goes between readouts, not before the first or after the last, so three readouts
    // give five lines.
    if (!lines.isEmpty()) lines << indent + "gap 6";
    lines << indent + "readout: " + QString::fromUtf8(readout);
  }
  return lines;
}

// Mirrors how the description nests an arrangement: the kind and an opening brace, the inner lines
// two spaces deeper, and a closing brace. A stacked list passed in keeps its gap lines, which are
// indented along with the rest.
QStringList block(const QString& kind, const QStringList& inner) {
  QStringList lines{kind + " {"};
  for (const QString& line : inner) lines << "  " + line;
  return lines << "}";
}

// Unlike stacked, adds no gap lines: inside a wrap or row block the arrangement spaces its
// children itself, so the description has none there.
QStringList readoutLines(std::initializer_list<const char*> readouts) {
  QStringList lines;
  for (const char* readout : readouts) lines << "readout: " + QString::fromUtf8(readout);
  return lines;
}

AcManagerSettings acManager(Json units) { return AcManagerSettings::fromJson({{"units", std::move(units)}}); }

// Serves only as a paint device to measure text against. Its pixels are never set, so it must not
// be used for comparing images.
QImage measuringImage() { return QImage(10, 10, QImage::Format_ARGB32_Premultiplied); }

}  // namespace

TEST(DashboardPanelPreview, RoundedNumbers) {
  const struct {
    double value;
    const char* text;
  } cases[] = {{12.5, "13"},
               {12.4, "12"},
               {15, "15"},
               {2.5, "3"},
               {-2.5, "-3"},
               {-0.4, "0"},
               {0.5, "1"},
               {1e20, "9000000000000000000"},
               {-1e20, "-9000000000000000000"}};
  for (const auto& c : cases) EXPECT_EQ(roundedNumberText(c.value), c.text) << c.value;
}

// The address is the group, a dash and the unit number padded to two digits, so group 2 with unit
// 5 reads 2-05. An empty name is replaced using the position, as in AC Unit-3. A missing name is
// another case: it reads plain AC Unit, without the position, even though position 2 is passed.
TEST(DashboardPanelPreview, AcUnitReadouts) {
  const struct {
    Json unit;
    int position;
    ReadoutText readout;
  } cases[] = {
      {{{"id", "u-1"}, {"name", ""}, {"group", 2}, {"unitInGroup", 5}},
       3,
       {"AC Unit-3", "2-05 · 23.5°C → 24.0°C · ON"}},
      {{{"id", "u-2"}, {"name", ""}, {"group", 2}, {"unitInGroup", 12}},
       3,
       {"AC Unit-3", "2-12 · 23.5°C → 24.0°C · ON"}},
      {{{"id", "u-3"}, {"name", "Living"}, {"group", 1}, {"unitInGroup", 0}},
       1,
       {"Living", "1-00 · 23.5°C → 24.0°C · ON"}},
      {{{"id", "u-4"}, {"group", 4}, {"unitInGroup", 15}}, 2, {"AC Unit", "4-15 · 23.5°C → 24.0°C · ON"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(acUnitReadout(AcUnit::fromJson(c.unit), c.position), c.readout) << c.unit.dump();
  }
}

// Here a missing name and an empty one count the same, and both take the position. A location
// comes before the dashes, joined by a dot; without one the dashes stand alone. An entry that is
// not a map is treated like an empty one instead of being refused.
TEST(DashboardPanelPreview, AdditionalUnitsAndCustomFields) {
  const struct {
    Json entry;
    int position;
    ReadoutText readout;
  } units[] = {
      {Json::object(), 1, {"Additional unit-1", "--"}},
      {{{"name", ""}, {"location", ""}}, 2, {"Additional unit-2", "--"}},
      {{{"name", "Server room"}, {"location", "Basement"}}, 1, {"Server room", "Basement · --"}},
      {{{"location", "Roof"}}, 4, {"Additional unit-4", "Roof · --"}},
      {"not a map", 5, {"Additional unit-5", "--"}},
  };
  for (const auto& c : units)
    EXPECT_EQ(additionalUnitReadout(c.entry, c.position), c.readout) << c.entry.dump();

  // A label that is missing, empty or not a string falls back to the same words, so the number 5
  // is not shown as text.
  const struct {
    Json entry;
    const char* label;
  } fields[] = {{{{"label", "Room temperature"}}, "Room temperature"},
                {{{"label", ""}}, "Custom field"},
                {Json::object(), "Custom field"},
                {{{"label", 5}}, "Custom field"}};
  for (const auto& c : fields) EXPECT_EQ(customFieldLabel(c.entry), c.label) << c.entry.dump();
}

TEST(DashboardPanelPreview, AcPanelContents) {
  // The bar and the gauge frame the panel whether or not units exist; what changes is the part
  // between them and the additional units after them.
  const QStringList bar{"bar: Mode: Cool · Status: Normal · Alarm: No Alarm", "gap 12"};
  const QStringList gauge{"gap 12", "gauge: Global Set Temperature / 22.0°C"};

  EXPECT_EQ((describePanel(*acPanelContent(objectOf("ac-panel", Json::object()), acManager(Json::array())))),
            (bar + QStringList{"note: No indoor units configured"} + gauge));

  // The third unit has an empty name and so takes its number from its place in the list, AC
  // Unit-3. Additional units are counted separately and start again at 1.
  const Json units = {{{"id", "u-1"}, {"name", "Living"}, {"group", 1}, {"unitInGroup", 0}},
                      {{"id", "u-2"}, {"name", "Bedroom"}, {"group", 4}, {"unitInGroup", 12}},
                      {{"id", "u-3"}, {"name", ""}, {"group", 2}, {"unitInGroup", 5}}};
  const Json additional = {
      {"additionalUnits", {Json::object(), {{"name", "Kitchen unit"}, {"location", "Kitchen"}}}}};
  EXPECT_EQ((describePanel(*acPanelContent(objectOf("ac-panel", additional), acManager(units)))),
            (bar +
             stacked({"Living → 1-00 · 23.5°C → 24.0°C · ON", "Bedroom → 4-12 · 23.5°C → 24.0°C · ON",
                      "AC Unit-3 → 2-05 · 23.5°C → 24.0°C · ON"}) +
             gauge + QStringList{"gap 12", "heading: Additional units", "gap 8"} +
             stacked({"Additional unit-1 → --", "Kitchen unit → Kitchen · --"})));

  // The heading comes only with at least one additional unit.
  const QStringList empty = describePanel(
      *acPanelContent(objectOf("ac-panel", {{"additionalUnits", Json::array()}}), acManager(units)));
  EXPECT_FALSE(empty.contains("heading: Additional units"));
}

// Empty settings leave the genset and solar managers switched off, so their first readouts show
// sample values such as 230/230/230 V. The UPS manager is switched on here, which is why its load
// reads --% and not 42%.
TEST(DashboardPanelPreview, BeigePanelContents) {
  EXPECT_EQ(
      (describePanel(*gensetPanelContent(GensetManagerSettings::fromJson(Json::object())))),
      (QStringList({"bar: Mode: Auto · Alarm: None [Start, Stop, Test, Manual, Auto, Mute]", "gap 10",
                    "gauge: Power Consumption gauge (live)", "gap 10"}) +
       stacked({"Voltage L1/L2/L3 → 230/230/230 V", "Current L1/L2/L3 → 0.0/0.0/0.0 A", "Frequency → 50.0 Hz",
                "Speed → -- RPM", "Fuel Level → --%", "Battery Voltage → -- V"})));

  // Custom fields follow the fixed readouts in their stored order and with the same gap of 6. The
  // second entry has no label and shows the fallback.
  const SmartObject ups = objectOf("ups-panel", {{"customFields", {{{"label", "Bypass"}}, Json::object()}}});
  EXPECT_EQ(
      (describePanel(*upsPanelContent(ups, UpsManagerSettings::fromJson({{"enabled", true}})))),
      (QStringList({"bar: Mode: On Mains · Alarm: None [Buzzer On, Buzzer Off, Alarm Reset, Battery Test]",
                    "gap 10", "gauge: Battery Capacity gauge (live)", "gap 10"}) +
       stacked({"Load → --%", "Battery Capacity → --%", "Output Voltage/Current → -- V / -- A",
                "Output Frequency → 50.0 Hz", "Battery Voltage → -- V", "UPS Temperature → -- °C",
                "Remaining Backup Time → -- min", "Input Mains Voltage → -- V"}) +
       QStringList({"gap 6", "readout: Bypass → --", "gap 6", "readout: Custom field → --"})));

  EXPECT_EQ((describePanel(*solarPanelContent(objectOf("solar-panel", Json::object()),
                                              SolarManagerSettings::fromJson(Json::object())))),
            (QStringList({"bar: State: MPPT · Alarm: None [Connect, Disconnect]", "gap 10",
                          "gauge: Production gauge (live)", "gap 10"}) +
             stacked({"AC Power → 4.7 kW", "AC Voltage/Current → -- V / -- A", "AC Frequency → 50.0 Hz",
                      "DC Voltage/Current → -- V / -- A", "MPPT 1 Power → -- W",
                      "Cabinet Temperature → -- °C", "Lifetime Energy → -- kWh"})));
}

// With its manager off, a panel's first readout shows a sample value; with it on, dashes. Each
// type is drawn in both states, so a switch that is ignored or reversed fails.
TEST(DashboardPanelPreview, FirstReadoutFollowsTheManagerSwitch) {
  const struct {
    const char* type;
    const char* title;
    const char* disabled;
    const char* enabled;
  } cases[] = {{"genset-panel", "Voltage L1/L2/L3", "230/230/230 V", "--/--/-- V"},
               {"ups-panel", "Load", "42%", "--%"},
               {"solar-panel", "AC Power", "4.7 kW", "-- kW"}};
  for (const auto& c : cases) {
    for (const bool on : {false, true}) {
      PreviewRun run;
      run.canvas = QSize(1280, 720);
      run.object = objectOf(c.type, Json::object());
      // All three managers get the same switch, so the loop needs no case per type.
      run.engines.gensetManager = GensetManagerSettings::fromJson({{"enabled", on}});
      run.engines.upsManager = UpsManagerSettings::fromJson({{"enabled", on}});
      run.engines.solarManager = SolarManagerSettings::fromJson({{"enabled", on}});
      const QStringList texts = textsOf(run.texts(kPageBox));
      // The value is drawn right after its title.
      const qsizetype title = texts.indexOf(c.title);
      // indexOf gives -1 for a missing title, and title + 1 would then quietly read the first text
      // drawn.
      ASSERT_GE(title, 0) << c.type;
      EXPECT_EQ(texts.value(title + 1), on ? c.enabled : c.disabled) << c.type << " " << on;
      // The other state's text must be gone as well. The UPS panel is exempt because its battery
      // capacity reads --% in both states, so finding that text there proves nothing about the
      // load.
      EXPECT_FALSE(texts.contains(on ? c.disabled : c.enabled) && std::string(c.type) != "ups-panel")
          << c.type;
      // The other samples never change.
      if (std::string(c.type) == "genset-panel") {
        EXPECT_TRUE(texts.contains("0.0/0.0/0.0 A"));
        EXPECT_TRUE(texts.contains("50.0 Hz"));
      }
    }
  }
}

// The import binding has no effect on the contents: its gauge still reads -- kW. The custom field
// joins the same wrap block as the fixed readouts, as its last entry.
TEST(DashboardPanelPreview, GridMeterContents) {
  const SmartObject meter = objectOf(
      "grid-meter-panel", {{"customFields", {{{"label", "Tariff"}}}}, {"fieldBindings", {{"import", "x"}}}});
  EXPECT_EQ((describePanel(*gridMeterPanelContent(meter))),
            (QStringList({"bar: Grid Meter · Grid: -- · Active power: -- kW", "gap 12"}) +
             block("gauges", {"gauge: Import (from grid) / -- kW", "gauge: Export (to grid) / -- kW"}) +
             QStringList{"gap 12"} +
             block("wrap", readoutLines({"Consumed today → -- kWh", "Generated today → -- kWh",
                                         "Consumed this month → -- kWh", "Generated this month → -- kWh",
                                         "Consumed total → -- kWh", "Generated total → -- kWh",
                                         "Voltage L1 → -- V", "Current L1 → -- A", "Frequency → -- Hz",
                                         "Power factor → --", "Tariff → --"}))));
  // A label on the object replaces the words Grid Meter at the start of the bar; the rest of the
  // bar stays.
  const QStringList labelled =
      describePanel(*gridMeterPanelContent(objectOf("grid-meter-panel", {}, "Utility")));
  EXPECT_EQ(labelled.first(), "bar: Utility · Grid: -- · Active power: -- kW");
}

// The rated power passes through the number rounding, so 12.5 kW is titled 13 kW. In the split
// block the gauge is the first child and the stacked voltage and current readouts form the other
// side, which is why gap lines appear only between those two.
TEST(DashboardPanelPreview, GeneratorContents) {
  const SmartObject generator = objectOf("generator-panel", {{"generatorCapacityKw", 12.5}}, "Main Genset");
  EXPECT_EQ((describePanel(*generatorPanelContent(generator))),
            (QStringList(
                 {"title: Main Genset | 13 kW rated", "gap 14",
                  "bar: Mode: -- · Alarm: -- · Status: -- [Start, Stop, Test Run, Auto, Manual, Mute Alarm]",
                  "gap 14", "heading: Alternator output", "gap 8"}) +
             block("split", QStringList{"gauge: Power Consumption / -- kW"} +
                                stacked({"Voltage L1/L2/L3 → --/--/-- V", "Current L1/L2/L3 → --/--/-- A"})) +
             QStringList{"gap 14"} + block("row", readoutLines({"Status → --", "Mode → --", "Alarms → --"})) +
             QStringList({"gap 14", "heading: Engine", "gap 8"}) +
             block("gauges", {"gauge: Fuel Level / --%", "gauge: Engine Oil Pressure / -- bar"}) +
             QStringList({"gap 14", "heading: Status readings", "gap 8"}) +
             block("wrap", readoutLines({"Grid Voltage L1/L2/L3 → --/--/-- V", "Water Temperature → -- °C",
                                         "Engine Temperature → -- °C", "Frequency → -- Hz", "Speed → -- RPM",
                                         "Battery Voltage → -- V", "Crank Attempts → --",
                                         "Total Running Time → --"}))));

  // A missing capacity and a null one both give 15 kW. Any number is taken as it is and only
  // rounded, even a negative one: -2.5 becomes -3. An empty label falls back to Generator.
  const struct {
    Json properties;
    std::string label;
    const char* title;
  } cases[] = {
      {Json::object(), "", "title: Generator | 15 kW rated"},
      {{{"generatorCapacityKw", 12.4}}, "", "title: Generator | 12 kW rated"},
      {{{"generatorCapacityKw", 0.5}}, "G1", "title: G1 | 1 kW rated"},
      {{{"generatorCapacityKw", -2.5}}, "", "title: Generator | -3 kW rated"},
      {{{"generatorCapacityKw", nullptr}}, "", "title: Generator | 15 kW rated"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(
        describePanel(*generatorPanelContent(objectOf("generator-panel", c.properties, c.label))).first(),
        c.title)
        << c.properties.dump();
  }
}

// The content function takes no object at all, so neither the label nor the phase type can reach
// it. The image comparison confirms that the drawing around the content ignores them too.
TEST(DashboardPanelPreview, GenericUpsIsOneConstantMock) {
  EXPECT_EQ((describePanel(*upsGenericPanelContent())),
            (QStringList({"bar: States: -- · Alarms: -- · Status: --", "gap 12"}) +
             block("gauges", {"gauge: Load Power / -- kW", "gauge: Battery Capacity / --%",
                              "gauge: Backup Time / -- min"}) +
             QStringList{"gap 12"} +
             block("wrap", readoutLines({"UPS DC → -- V", "Temperature → -- °C", "Output Voltage L1 → -- V",
                                         "Load phase 1 → --%", "Total load → --%", "Output current L1 → -- A",
                                         "Output frequency → -- Hz", "Input mains voltage V1 → -- V"}))));
  // Drawn the same whatever the object says.
  PreviewRun first, second;
  first.canvas = second.canvas = QSize(1280, 720);
  first.object = objectOf("ups-generic-panel", {{"phaseType", "single"}}, "Rack UPS");
  second.object = objectOf("ups-generic-panel", {{"phaseType", "three"}}, "");
  EXPECT_EQ(first.image(kPageBox), second.image(kPageBox));
}

// The two objects differ in label and in custom fields, which the UPS panel would list. The genset
// content is built from the manager's settings alone, and both runs leave these at their defaults,
// so the images must be equal.
TEST(DashboardPanelPreview, GensetIgnoresTheObject) {
  PreviewRun first, second;
  first.canvas = second.canvas = QSize(1280, 720);
  first.object = objectOf("genset-panel", {{"customFields", {{{"label", "X"}}}}}, "Genset A");
  second.object = objectOf("genset-panel", Json::object(), "Genset B");
  EXPECT_EQ(first.image(kPageBox), second.image(kPageBox));
}

TEST(DashboardPanelPreview, EnergyMeterContents) {
  // The part after the phase measurements does not depend on the phase type, so both meters below
  // are checked against this one list.
  const QStringList tail =
      QStringList({"gap 14", "heading: Supply quality", "gap 8"}) +
      block("gauges", {"gauge: Frequency / -- Hz", "gauge: Power Factor / --"}) +
      QStringList({"gap 14", "heading: Energy history", "gap 8"}) +
      block("wrap",
            readoutLines({"Current Month → -- kWh", "Previous Month → -- kWh", "Total Till Date → -- kWh"})) +
      QStringList({"gap 10", "caption: Monthly consumption", "gap 6", "bars: 12"});
  const QStringList totals =
      readoutLines({"Total Voltage → -- V", "Total Current → -- A", "Total Load → -- kW"});

  EXPECT_EQ((describePanel(*energyMeterPanelContent(objectOf("energy-meter", Json::object())))),
            (QStringList(
                 {"title: Energy Meter | 3 phase 4 wire", "gap 14", "heading: Phase measurements", "gap 8"}) +
             block("wrap", readoutLines({"Voltage L1/L2/L3 → --/--/-- V", "Current L1/L2/L3 → --/--/-- A",
                                         "Load L1/L2/L3 → --/--/-- kW"}) +
                               totals) +
             tail));
  // A single-phase meter loses the L1/L2/L3 triples from its first three readouts but keeps the
  // three totals. The text after the bar in the title comes from the meter description, not from
  // the phase type; without a description it reads 3 phase 4 wire.
  EXPECT_EQ(
      (describePanel(*energyMeterPanelContent(
          objectOf("energy-meter", {{"phaseType", "single"}, {"meterDescription", "1 phase"}}, "Office")))),
      (QStringList({"title: Office | 1 phase", "gap 14", "heading: Phase measurements", "gap 8"}) +
       block("wrap", readoutLines({"Voltage → -- V", "Current → -- A", "Load → -- kW"}) + totals) + tail));
}

// Without stored values the title falls back to 10 kWp and 2 strings. The gap between the gauges
// and the string readouts is 8, not 14, because both belong under the Performance heading.
TEST(DashboardPanelPreview, GenericSolarContents) {
  EXPECT_EQ(
      (describePanel(*solarGenericPanelContent(objectOf("solar-generic-panel", Json::object())))),
      (QStringList({"title: Solar | 10 kWp · 2 strings", "gap 14", "heading: Live production", "gap 8"}) +
       block("split", QStringList{"gauge: Output Now / -- kW"} +
                          stacked({"Export to Grid → -- kW", "Self Consumption / DC Input → --/-- kW"})) +
       QStringList({"gap 14", "heading: Performance", "gap 8"}) +
       block("gauges", {"gauge: Inverter Efficiency / --%", "gauge: Irradiance / -- W/M²"}) +
       QStringList{"gap 8"} +
       block("wrap", readoutLines({"String 1 DC → --V / --A", "String 2 DC → --V / --A"})) +
       QStringList({"gap 14", "heading: Production history", "gap 8"}) +
       block("wrap", readoutLines({"Today → -- kWh", "Previous Day → -- kWh", "This Month → -- kWh",
                                   "Total Till Date → -- kWh"})) +
       QStringList({"gap 14", "heading: Line voltage", "gap 8"}) +
       block("wrap", readoutLines({"L1/L2/L3 → --/--/-- V", "Grid Frequency → -- Hz", "Power Factor → --",
                                   "Reactive Power → -- kVAr"})) +
       QStringList({"gap 10", "caption: Daily production", "gap 6", "bars: 14"})));
  // Only the title depends on these properties here, so the first line is enough: 7.5 rounds to 8
  // kWp, and the description takes the place of the string count.
  EXPECT_EQ((describePanel(*solarGenericPanelContent(
                               objectOf("solar-generic-panel",
                                        {{"solarCapacityKw", 7.5}, {"panelDescription", "East roof"}}, "PV")))
                 .first()),
            ("title: PV | 8 kWp · East roof"));
}

// The point (2, 2) lies within the padding of either colour set and (1270, 700) near the opposite
// corner, so both must show the bare background. The bar is probed 4 right of and 12 below its
// corner: at (20, 28) with a padding of 16 and at (14, 22) with a padding of 10.
TEST(DashboardPanelPreview, ColourSets) {
  const struct {
    const char* type;
    QRgb background;
    QRgb barFill;
    double padding;
  } cases[] = {
      {"ac-panel", 0xFF0F1C2E, 0xFF13233A, 16},         {"genset-panel", 0xFFEEEEEE, 0xFFF3ECE1, 10},
      {"ups-panel", 0xFFEEEEEE, 0xFFF3ECE1, 10},        {"solar-panel", 0xFFEEEEEE, 0xFFF3ECE1, 10},
      {"grid-meter-panel", 0xFF0F1C2E, 0xFF13233A, 16}, {"ups-generic-panel", 0xFF0F1C2E, 0xFF13233A, 16}};
  for (const auto& c : cases) {
    PreviewRun run;
    run.canvas = QSize(1280, 720);
    run.object = objectOf(c.type, Json::object());
    const QImage image = run.image(kPageBox);
    EXPECT_EQ(image.pixel(2, 2), c.background) << c.type;
    EXPECT_EQ(image.pixel(1270, 700), c.background) << c.type;
    // Just inside the control bar's corner: its fill.
    EXPECT_EQ(image.pixel(static_cast<int>(c.padding) + 4, static_cast<int>(c.padding) + 12), c.barFill)
        << c.type;
  }
}

TEST(DashboardPanelPreview, TextColoursAndSizesAreFixed) {
  // The expected sizes are the same at each scale: the title stays about 20 pixels and a readout
  // value about 12, whether the scale is 0.5 or 2. The tolerance of half a pixel leaves room for
  // font rounding.
  for (const double scale : {0.5, 1.0, 2.0}) {
    PreviewRun navy;
    navy.canvas = QSize(1280, 720);
    navy.scale = scale;
    navy.object = objectOf("generator-panel", Json::object());
    const auto texts = navy.texts(kPageBox);
    const RecordedText* title = findText(texts, "Generator");
    ASSERT_NE(title, nullptr);
    EXPECT_NEAR(title->pixels, 20, 0.5);
    EXPECT_EQ(title->weight, 700);
    EXPECT_EQ(title->color, QColor(Qt::white));
    EXPECT_EQ(findText(texts, "15 kW rated")->color.rgba(), 0xFF5F8BABu);
    EXPECT_EQ(findText(texts, "Engine")->weight, 700);
    EXPECT_NEAR(findText(texts, "Engine")->pixels, 14, 0.5);
    const RecordedText* readoutTitle = findText(texts, "Crank Attempts");
    ASSERT_NE(readoutTitle, nullptr);
    EXPECT_NEAR(readoutTitle->pixels, 13, 0.5);
    EXPECT_EQ(readoutTitle->weight, 600);
    EXPECT_EQ(readoutTitle->color.rgba(), 0xFFBCD8ECu);
    EXPECT_EQ(findText(texts, "-- RPM")->color.rgba(), 0xFF5F8BABu);
    EXPECT_NEAR(findText(texts, "-- RPM")->pixels, 12, 0.5);
    EXPECT_EQ(findText(texts, "Mute Alarm")->color.rgba(), 0xFFBCD8ECu);
    EXPECT_EQ(findText(texts, "-- bar")->color.rgba(), 0xFF7FB8D9u);
  }
  PreviewRun beige;
  beige.canvas = QSize(1280, 720);
  beige.object = objectOf("ups-panel", Json::object());
  const auto texts = beige.texts(kPageBox);
  EXPECT_EQ(findText(texts, "Battery Test")->color.rgba(), 0xFF845D3Au);
  EXPECT_EQ(findText(texts, "Load")->color.rgba(), 0xFF4A3620u);
  EXPECT_EQ(findText(texts, "42%")->color.rgba(), 0xFF8C8C8Cu);
  EXPECT_EQ(findText(texts, "Battery Capacity gauge (live)")->color.rgba(), 0xFF8C8C8Cu);
}

TEST(DashboardPanelPreview, ReadoutsAreLaidOutAsTheirArrangementSays) {
  PreviewRun run;
  run.canvas = QSize(1280, 900);
  run.object = objectOf("generator-panel", Json::object());
  const auto texts = run.texts(QRectF(0, 0, 1280, 900));
  // Status, Mode and Alarms share the width in three equal parts 8 apart, from the padding.
  const double each = equalChildWidth(3, 1280 - 32, 8);
  EXPECT_NEAR(findText(texts, "Status")->origin.x(), 16 + 12, 1);
  EXPECT_NEAR(findText(texts, "Mode")->origin.x(), 16 + each + 8 + 12, 1);
  EXPECT_NEAR(findText(texts, "Alarms")->origin.x(), 16 + 2 * (each + 8) + 12, 1);
  // The alternator readouts stand right of the gauge's half, one below the other.
  const double half = equalChildWidth(2, 1280 - 32, 10);
  EXPECT_NEAR(findText(texts, "Voltage L1/L2/L3")->origin.x(), 16 + half + 10 + 12, 1);
  EXPECT_GT(findText(texts, "Current L1/L2/L3")->origin.y(), findText(texts, "Voltage L1/L2/L3")->origin.y());
  // The status readings wrap left to right: the second starts right of the first on the same line.
  EXPECT_EQ(findText(texts, "Water Temperature")->origin.y(),
            findText(texts, "Grid Voltage L1/L2/L3")->origin.y());
  EXPECT_GT(findText(texts, "Water Temperature")->origin.x(),
            findText(texts, "Grid Voltage L1/L2/L3")->origin.x());
}

// The canvas is 100 higher than the box, so anything drawn past the box would show up in the strip
// below it.
TEST(DashboardPanelPreview, TallContentShowsItsTopPartInsideTheBox) {
  PreviewRun run;
  run.canvas = QSize(400, 300);
  run.object = objectOf("generator-panel", Json::object());
  const QImage image = run.image(QRectF(0, 0, 400, 200));
  EXPECT_EQ(image.pixel(2, 2), 0xFF0F1C2Eu);
  // Row 205 lies just under the box and must stay fully transparent. Sampling every seventh pixel
  // is enough to catch a background or a readout that spills over.
  for (int x = 0; x < 400; x += 7) ASSERT_EQ(qAlpha(image.pixel(x, 205)), 0) << x;
  std::vector<RecordedShape> shapes;
  const auto texts = run.texts(QRectF(0, 0, 400, 200), &shapes);
  // The title sits at the very top of the content, so finding it shows that the overflow is cut at
  // the bottom and the content is not centred.
  EXPECT_NE(findText(texts, "Generator"), nullptr);
}

// In the first case 50 + 8 + 50 = 108 fits into 120, but a third item would need 166 and starts a
// new line at 20 + 8 = 28, below the tallest item. With centring, the 10-high item moves down by 5
// in the 20-high line. An item wider than the space keeps its width and gets its own line. Three
// items of 30 need exactly 106 and still fit, so the limit is inclusive.
TEST(DashboardPanelPreview, ArrangementRules) {
  const struct {
    std::vector<QSizeF> sizes;
    double width;
    bool centre;
    std::vector<QRectF> rects;
  } cases[] = {
      {{{50, 10}, {50, 20}, {50, 10}}, 120, false, {{0, 0, 50, 10}, {58, 0, 50, 20}, {0, 28, 50, 10}}},
      {{{50, 10}, {50, 20}, {50, 10}}, 120, true, {{0, 5, 50, 10}, {58, 0, 50, 20}, {0, 28, 50, 10}}},
      {{{200, 10}, {20, 10}}, 100, false, {{0, 0, 200, 10}, {0, 18, 20, 10}}},
      {{{30, 10}, {30, 10}, {30, 10}}, 106, false, {{0, 0, 30, 10}, {38, 0, 30, 10}, {76, 0, 30, 10}}},
      {{}, 100, false, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(wrapLayout(c.sizes, c.width, 8, 8, c.centre), c.rects);

  // The gaps come off first and the rest is shared: (316 - 2 * 8) / 3 = 100. When the gaps alone
  // exceed the width, the result is 0 and not negative, and zero children give 0 instead of a
  // division by zero.
  EXPECT_DOUBLE_EQ(equalChildWidth(3, 316, 8), 100);
  EXPECT_DOUBLE_EQ(equalChildWidth(2, 1248, 10), 619);
  EXPECT_DOUBLE_EQ(equalChildWidth(2, 5, 10), 0);
  EXPECT_DOUBLE_EQ(equalChildWidth(0, 100, 10), 0);

  // The bars run from x = 12 to 188 in a box 200 wide, so the sides are inset by 12. With bars 11
  // wide and gaps of 4, the twelfth starts at 12 + 11 * 15 = 177. They end at y = 52, which is 8
  // above the bottom.
  const std::vector<QRectF> bars = PanelBarChartPlaceholder::barRects(QRectF(0, 0, 200, 60), 12);
  ASSERT_EQ(bars.size(), 12u);
  EXPECT_EQ(bars.front(), QRectF(12, 42, 11, 10));
  EXPECT_EQ(bars.back(), QRectF(177, 42, 11, 10));
  EXPECT_TRUE(PanelBarChartPlaceholder::barRects(QRectF(0, 0, 200, 60), 0).empty());
}

TEST(DashboardPanelPreview, ControlBarIsAsWideAsItsContentAndWraps) {
  const QImage device = measuringImage();
  const PanelControlsBar bar(PanelTheme::navy(), "Mode: -- · Alarm: -- · Status: --",
                             {"Start", "Stop", "Test Run", "Auto", "Manual", "Mute Alarm"});
  // With far more room than needed, widthIn returns the width of the content and not the 5000 on
  // offer. Passing that same width to heightAt must then give a single line, so the two
  // calculations have to agree on where a line breaks.
  const double natural = bar.widthIn(5000, device);
  EXPECT_LT(natural, 1000);
  EXPECT_DOUBLE_EQ(bar.heightAt(natural, device), 32 + 20);  // one line of 32-high buttons
  EXPECT_LE(bar.widthIn(300, device), 300);
  EXPECT_GT(bar.heightAt(300, device), 2 * 32 + 10 + 20);  // wrapped onto several lines
}

namespace {

// Sends a wheel step to the stage at the point; true when the stage took it.
bool wheelAt(views::canvas::CanvasStage& stage, QPointF at, int angleY) {
  QWheelEvent event(at, stage.mapToGlobal(at), QPoint(), QPoint(0, angleY), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  // A Qt event is constructed as accepted, so without clearing the flag a step nobody handled
  // could pass for one that was taken.
  event.setAccepted(false);
  QCoreApplication::sendEvent(&stage, &event);
  return event.isAccepted();
}

// Crops to the frame, so that whatever the stage draws around the object cannot affect the
// comparison. toAlignedRect rounds outwards to whole pixels.
QImage frameImage(SingleObjectStage& on) { return on.image().copy(on.frame().toAlignedRect()); }

}  // namespace

// Follows one preview through a step down, a step back, a jump past the end and a further step
// there. The stage keeps the scroll position between events, so the order of the steps matters.
TEST(DashboardPanelPreview, ContentTallerThanTheBoxScrollsWithTheWheel) {
  SingleObjectStage on(placedObject("generator-panel", 420, 200));
  const auto& preview = views::canvas::previewFor("generator-panel");
  const EngineBlockHolders engines;
  const QString address;
  const views::canvas::PreviewContext context{*on.inputs.page.objects.front(), 1, false, engines, address};
  const double extent = preview.scrollExtent(on.frame(), context);
  // Ends the test here if there is nothing to scroll, since the image comparisons below would then
  // mislead.
  ASSERT_GT(extent, 200);  // the generator mock is far taller than 200

  const QPointF inside = on.frame().center();
  const QImage top = frameImage(on);
  EXPECT_TRUE(wheelAt(on.stage, inside, -120));
  const QImage scrolled = frameImage(on);
  EXPECT_NE(scrolled, top);
  // Scrolled by 120: what was 120 pixels down is now at the top (the padding scrolls along).
  EXPECT_EQ(scrolled.copy(0, 0, scrolled.width(), 60), top.copy(0, 120, top.width(), 60));

  // Back up, and it is the top again; past the end it stays at the end.
  EXPECT_TRUE(wheelAt(on.stage, inside, 120));
  EXPECT_EQ(frameImage(on), top);
  // The step of 100000 stops at the end of the content. The next step down changes nothing and is
  // still taken, so reaching the end does not hand the wheel on to the canvas.
  EXPECT_TRUE(wheelAt(on.stage, inside, -100000));
  const QImage end = frameImage(on);
  EXPECT_TRUE(wheelAt(on.stage, inside, -120));
  EXPECT_EQ(frameImage(on), end);
  EXPECT_NE(end, scrolled);

  // It still takes no taps of its own: a tap selects the frame.
  QTest::mouseClick(&on.stage, Qt::LeftButton, {}, inside.toPoint());
  // The list holds this one entry only, which also shows that the wheel steps before it selected
  // nothing.
  EXPECT_EQ(on.selected, (std::vector<std::optional<std::string>>{std::string("generator-panel-1")}));
  // The wheel over the empty stage goes on to the canvas's scrolling area.
  EXPECT_FALSE(wheelAt(on.stage, QPointF(on.frame().right() + 40, on.frame().center().y()), -120));
}

// The counterpart of the scrolling case: in a 600-high frame the AC panel has nothing hidden, so
// the step over its middle must stay unaccepted and remain free for the canvas to use.
TEST(DashboardPanelPreview, ContentThatFitsLetsTheWheelThrough) {
  SingleObjectStage on(placedObject("ac-panel", 600, 600));
  EXPECT_FALSE(wheelAt(on.stage, on.frame().center(), -120));
}

}  // namespace dashboard_panel_preview_test
