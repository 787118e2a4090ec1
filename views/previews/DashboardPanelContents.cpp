/*
 * Builds the block tree that each dashboard panel mock draws, from fixed texts, sample values and
 * a few settings of the object. Small local helpers turn texts into readouts, gauges and control
 * bars, and the panel functions line these up in a list of blocks that ends in panelColumn. A
 * column adds no spacing of its own, so each distance between its pieces is a gap block pushed at
 * that spot. The blocks are only described here; measuring and painting happen later through the
 * PanelBlock interface.
 */
#include "views/previews/DashboardPanelContents.h"

#include <cmath>
#include <string_view>

#include "core/SmartObject.h"
#include "models/AcManagerSettings.h"
#include "models/GensetManagerSettings.h"
#include "models/ObjectTypeProperties.h"
#include "models/SolarManagerSettings.h"
#include "models/UpsManagerSettings.h"
#include "views/canvas/CanvasRules.h"

namespace orbisane::views::previews {

namespace {

// Also the distance between the pieces of the grid meter and generic UPS panels, so a change here
// moves more than the AC panel.
constexpr double kAcGap = 12;
// Used by the beige panels and also above the bar chart captions of the navy energy meter and
// generic solar panels.
constexpr double kBeigeGap = 10;
// Set before a section by the panel function, since appendSection adds nothing above its heading.
constexpr double kSectionGap = 14;
// Below a section heading, and between the gauges and the string readouts in the solar
// "Performance" section.
constexpr double kHeadingGap = 8;
// Between stacked readouts, before each custom field row, and between a chart caption and its
// bars.
constexpr double kReadoutGap = 6;
constexpr double kEqualRowSpacing = 8;
// QRgb is laid out as 0xAARRGGBB, so the leading FF makes the note fully opaque.
constexpr QRgb kNoteColor = 0xFF5F8BAB;
constexpr double kNoteSize = 12;

using Panel = DashboardPanelProperties;

// Both shortcuts pass on a reference, not a copy. The blocks store the theme as a reference too,
// so whatever theme they are given has to outlive them.
const PanelTheme& navy() { return PanelTheme::navy(); }
const PanelTheme& beige() { return PanelTheme::beige(); }

PanelBlockPtr gap(double height) { return panelGap(height); }

// The block keeps a reference to the theme but its own copies of the texts, so temporary strings
// are fine here while a temporary theme would dangle.
PanelBlockPtr readout(const PanelTheme& theme, const QString& title, const QString& value) {
  return std::make_shared<PanelReadoutRow>(theme, title, value);
}

PanelBlockPtr readout(const PanelTheme& theme, const ReadoutText& text) {
  return readout(theme, text.title, text.value);
}

// A gauge of two lines: its caption and its value.
PanelBlockPtr gauge(const PanelTheme& theme, const QString& caption, const QString& value) {
  // The line break puts the value under the caption: "Fuel Level" and "--%" become one text of two
  // lines.
  return std::make_shared<PanelGauge>(theme, caption + "\n" + value);
}

// Without buttons the bar carries its title only.
PanelBlockPtr controlsBar(const PanelTheme& theme, const QString& title, const QStringList& buttons = {}) {
  return std::make_shared<PanelControlsBar>(theme, title, buttons);
}

// Keeps the order of the texts and adds no spacing, so the same result can go into a wrap or an
// equal row, which space their children themselves, or through stacked for a column.
PanelBlocks readouts(const PanelTheme& theme, const std::vector<ReadoutText>& texts) {
  PanelBlocks blocks;
  for (const ReadoutText& text : texts) blocks.push_back(readout(theme, text));
  return blocks;
}

// Readouts one below the other, 6 apart.
PanelBlocks stacked(const PanelBlocks& blocks) {
  // The gap goes between blocks, never before the first or after the last: three blocks give five
  // entries, one gives one. An empty input gives an empty column, which acPanelContent relies on
  // to leave out a section.
  PanelBlocks column;
  for (const PanelBlockPtr& block : blocks) {
    if (!column.empty()) column.push_back(gap(kReadoutGap));
    column.push_back(block);
  }
  return column;
}

// Copies the shared pointers, so both lists refer to the same blocks. The two arguments must be
// different vectors, because inserting a vector's own range into itself is undefined.
void append(PanelBlocks& to, const PanelBlocks& more) { to.insert(to.end(), more.begin(), more.end()); }

// The entries of a list property; none when it is missing or not a list.
std::vector<const Json*> entriesOf(const SmartObject& object, const JsonProperty& property) {
  // The pointers refer to the entries inside the list itself, so they may only be used while that
  // list is unchanged. The callers here read them at once and keep only the texts.
  std::vector<const Json*> entries;
  if (const Json* list = property.read(object)) {
    for (const Json& entry : *list) entries.push_back(&entry);
  }
  return entries;
}

// A text field of a list entry; empty when the entry is not a map or the field is not a text.
QString entryText(const Json& entry, const char* key) {
  if (!entry.is_object()) return {};
  const auto found = entry.find(key);
  return found != entry.end() && found->is_string() ? QString::fromStdString(found->get<std::string>())
                                                    : QString();
}

// Only an empty label gives way to the fallback; a label of spaces is kept as it is.
QString labelOr(const SmartObject& object, const char* fallback) {
  return object.label.empty() ? QString(fallback) : QString::fromStdString(object.label);
}

QString textOf(const SmartObject& object, const TextProperty& property) {
  return QString::fromStdString(property.read(object));
}

// One readout per entry with a fixed "--" as its value, without gaps. The grid meter puts these
// straight into its wrap, while customFieldPreviewRows adds the gaps a column needs.
PanelBlocks customFieldReadouts(const PanelTheme& theme, const SmartObject& object) {
  PanelBlocks blocks;
  for (const Json* entry : entriesOf(object, Panel::customFields)) {
    blocks.push_back(readout(theme, customFieldLabel(*entry), "--"));
  }
  return blocks;
}

// Control bar, gauge and readouts one below the other: the genset, UPS and solar mocks.
PanelBlockPtr beigePanel(const QString& title, const QStringList& buttons, const QString& gaugeText,
                         const std::vector<ReadoutText>& texts, const PanelBlocks& extra = {}) {
  // The gauge text is passed whole rather than as caption and value, so these panels show a single
  // line in the gauge.
  PanelBlocks column{controlsBar(beige(), title, buttons), gap(kBeigeGap),
                     std::make_shared<PanelGauge>(beige(), gaugeText), gap(kBeigeGap)};
  append(column, stacked(readouts(beige(), texts)));
  // No gap is added before the extra blocks, so they have to bring their own leading one, as
  // customFieldPreviewRows does.
  append(column, extra);
  return panelColumn(std::move(column));
}

// A section: heading, a gap of 8 and its content.
void appendSection(PanelBlocks& column, const QString& heading, const PanelBlocks& content) {
  // The distance above the heading is left to the caller, because what comes before differs from
  // panel to panel.
  column.push_back(panelHeading(heading));
  column.push_back(gap(kHeadingGap));
  append(column, content);
}

// The result is never empty: without units it holds a single note. Units are numbered from 1 in
// list order, and that number shows only for a unit without a name.
PanelBlocks acUnitRows(const AcManagerSettings& settings) {
  const std::vector<AcUnit>& units = settings.units();
  if (units.empty()) return {panelNote("No indoor units configured", kNoteColor, kNoteSize)};
  std::vector<ReadoutText> texts;
  for (std::size_t i = 0; i < units.size(); ++i)
    texts.push_back(acUnitReadout(units[i], static_cast<int>(i) + 1));
  return stacked(readouts(navy(), texts));
}

// The position counts every entry, including one that is not a map. Such an entry still gets a
// row: as the second in the list it reads "Additional unit-2" with the value "--".
PanelBlocks additionalUnitRows(const SmartObject& object) {
  std::vector<ReadoutText> texts;
  int position = 0;
  for (const Json* entry : entriesOf(object, Panel::additionalUnits))
    texts.push_back(additionalUnitReadout(*entry, ++position));
  return stacked(readouts(navy(), texts));
}

}  // namespace

QString roundedNumberText(double value) {
  // This check has to come before the clamp: NaN compares false with both limits, so the clamp
  // would hand it on to llround, whose result is then unspecified.
  if (!std::isfinite(value)) return QStringLiteral("0");
  constexpr double kLimit = 9.0e18;  // inside the range of a 64-bit integer
  // The clamp keeps llround within its range: 1e300 is written as "9000000000000000000". Halves go
  // away from zero, so -2.5 gives "-3", and -0.4 gives "0" without a sign because the result is an
  // integer.
  return QString::number(std::llround(std::clamp(value, -kLimit, kLimit)));
}

// The unit number is padded to two digits but never cut: group 1 with unit 3 starts with "1-03",
// with unit 12 "1-12" and with unit 123 "1-123". Temperatures and state are fixed sample text.
ReadoutText acUnitReadout(const AcUnit& unit, int position) {
  const QString name = QString::fromStdString(unit.name());
  return {name.isEmpty() ? QStringLiteral("AC Unit-%1").arg(position) : name,
          QString::number(unit.group()) + "-" + QString::number(unit.unitInGroup()).rightJustified(2, '0') +
              QStringLiteral(" · 23.5°C → 24.0°C · ON")};
}

// A location "Roof" gives the value "Roof · --"; without one the value is just "--". A field of
// another type than text counts as missing.
ReadoutText additionalUnitReadout(const Json& entry, int position) {
  const QString name = entryText(entry, "name");
  const QString location = entryText(entry, "location");
  return {name.isEmpty() ? QStringLiteral("Additional unit-%1").arg(position) : name,
          location.isEmpty() ? QStringLiteral("--") : location + QStringLiteral(" · --")};
}

// The fallback also covers an entry that is not a map, since entryText returns an empty text for
// it.
QString customFieldLabel(const Json& entry) {
  const QString label = entryText(entry, "label");
  return label.isEmpty() ? QStringLiteral("Custom field") : label;
}

// The gap leads each row, unlike in stacked, so the rows can follow directly after other readouts:
// two fields give gap, readout, gap, readout. Without fields nothing is added, not even a trailing
// gap.
PanelBlocks customFieldPreviewRows(const PanelTheme& theme, const SmartObject& object) {
  PanelBlocks rows;
  for (const PanelBlockPtr& field : customFieldReadouts(theme, object)) {
    rows.push_back(gap(kReadoutGap));
    rows.push_back(field);
  }
  return rows;
}

// The indoor units come from the manager's settings, the additional units from the object's own
// property.
PanelBlockPtr acPanelContent(const SmartObject& object, const AcManagerSettings& settings) {
  PanelBlocks column{controlsBar(navy(), QStringLiteral("Mode: Cool · Status: Normal · Alarm: No Alarm")),
                     gap(kAcGap)};
  append(column, acUnitRows(settings));
  column.push_back(gap(kAcGap));
  column.push_back(gauge(navy(), "Global Set Temperature", QStringLiteral("22.0°C")));
  const PanelBlocks additional = additionalUnitRows(object);
  // Without additional units the gap and the heading are left out as well, and the panel ends with
  // the temperature gauge.
  if (!additional.empty()) {
    column.push_back(gap(kAcGap));
    appendSection(column, "Additional units", additional);
  }
  return panelColumn(std::move(column));
}

// Only the voltage readout depends on the settings: a disabled manager shows the sample 230 V
// values, an enabled one dashes. The other readouts are the same in both cases.
PanelBlockPtr gensetPanelContent(const GensetManagerSettings& settings) {
  return beigePanel(QStringLiteral("Mode: Auto · Alarm: None"),
                    {"Start", "Stop", "Test", "Manual", "Auto", "Mute"}, "Power Consumption gauge (live)",
                    {{"Voltage L1/L2/L3", settings.enabled() ? "--/--/-- V" : "230/230/230 V"},
                     {"Current L1/L2/L3", "0.0/0.0/0.0 A"},
                     {"Frequency", "50.0 Hz"},
                     {"Speed", "-- RPM"},
                     {"Fuel Level", "--%"},
                     {"Battery Voltage", "-- V"}});
}

// The load is the one readout that follows the settings: "42%" while the manager is disabled,
// "--%" once it is enabled. Custom fields are listed below the fixed readouts.
PanelBlockPtr upsPanelContent(const SmartObject& object, const UpsManagerSettings& settings) {
  return beigePanel(QStringLiteral("Mode: On Mains · Alarm: None"),
                    {"Buzzer On", "Buzzer Off", "Alarm Reset", "Battery Test"},
                    "Battery Capacity gauge (live)",
                    {{"Load", settings.enabled() ? "--%" : "42%"},
                     {"Battery Capacity", "--%"},
                     {"Output Voltage/Current", "-- V / -- A"},
                     {"Output Frequency", "50.0 Hz"},
                     {"Battery Voltage", "-- V"},
                     {"UPS Temperature", QStringLiteral("-- °C")},
                     {"Remaining Backup Time", "-- min"},
                     {"Input Mains Voltage", "-- V"}},
                    customFieldPreviewRows(beige(), object));
}

// As in the UPS panel, one readout follows the settings: the AC power is the sample "4.7 kW" while
// disabled and "-- kW" when enabled.
PanelBlockPtr solarPanelContent(const SmartObject& object, const SolarManagerSettings& settings) {
  return beigePanel(QStringLiteral("State: MPPT · Alarm: None"), {"Connect", "Disconnect"},
                    "Production gauge (live)",
                    {{"AC Power", settings.enabled() ? "-- kW" : "4.7 kW"},
                     {"AC Voltage/Current", "-- V / -- A"},
                     {"AC Frequency", "50.0 Hz"},
                     {"DC Voltage/Current", "-- V / -- A"},
                     {"MPPT 1 Power", "-- W"},
                     {"Cabinet Temperature", QStringLiteral("-- °C")},
                     {"Lifetime Energy", "-- kWh"}},
                    customFieldPreviewRows(beige(), object));
}

PanelBlockPtr gridMeterPanelContent(const SmartObject& object) {
  PanelBlocks wrap = readouts(navy(), {{"Consumed today", "-- kWh"},
                                       {"Generated today", "-- kWh"},
                                       {"Consumed this month", "-- kWh"},
                                       {"Generated this month", "-- kWh"},
                                       {"Consumed total", "-- kWh"},
                                       {"Generated total", "-- kWh"},
                                       {"Voltage L1", "-- V"},
                                       {"Current L1", "-- A"},
                                       {"Frequency", "-- Hz"},
                                       {"Power factor", "--"}});
  // Custom fields join the same wrap as the fixed readouts, so they continue on its last line if
  // there is room. They go in without gaps because the wrap does its own spacing.
  append(wrap, customFieldReadouts(navy(), object));
  return panelColumn({controlsBar(navy(), labelOr(object, "Grid Meter") +
                                              QStringLiteral(" · Grid: -- · Active power: -- kW")),
                      gap(kAcGap),
                      panelGaugeRow({gauge(navy(), "Import (from grid)", "-- kW"),
                                     gauge(navy(), "Export (to grid)", "-- kW")}),
                      gap(kAcGap), panelReadoutWrap(std::move(wrap))});
}

// The object supplies only the label and the rated capacity; a capacity of 12.5 reads "13 kW
// rated". The rest is fixed text.
PanelBlockPtr generatorPanelContent(const SmartObject& object) {
  const QString rated = roundedNumberText(Panel::generatorCapacityKw.read(object)) + " kW rated";
  PanelBlocks column{panelTitleRow(labelOr(object, "Generator"), rated), gap(kSectionGap),
                     controlsBar(navy(), QStringLiteral("Mode: -- · Alarm: -- · Status: --"),
                                 {"Start", "Stop", "Test Run", "Auto", "Manual", "Mute Alarm"}),
                     gap(kSectionGap)};
  // The gauge takes the left half. The readouts on the right need a column of their own, since the
  // split row takes exactly one block per side.
  appendSection(
      column, "Alternator output",
      {panelSplitRow(gauge(navy(), "Power Consumption", "-- kW"),
                     panelColumn(stacked(readouts(navy(), {{"Voltage L1/L2/L3", "--/--/-- V"},
                                                           {"Current L1/L2/L3", "--/--/-- A"}}))))});
  column.push_back(gap(kSectionGap));
  // The three readouts share the full row width equally, whatever the length of their texts,
  // unlike those in a wrap, which keep their own widths.
  column.push_back(panelEqualRow(readouts(navy(), {{"Status", "--"}, {"Mode", "--"}, {"Alarms", "--"}}),
                                 kEqualRowSpacing));
  column.push_back(gap(kSectionGap));
  appendSection(
      column, "Engine",
      {panelGaugeRow({gauge(navy(), "Fuel Level", "--%"), gauge(navy(), "Engine Oil Pressure", "-- bar")})});
  column.push_back(gap(kSectionGap));
  appendSection(column, "Status readings",
                {panelReadoutWrap(readouts(navy(), {{"Grid Voltage L1/L2/L3", "--/--/-- V"},
                                                    {"Water Temperature", QStringLiteral("-- °C")},
                                                    {"Engine Temperature", QStringLiteral("-- °C")},
                                                    {"Frequency", "-- Hz"},
                                                    {"Speed", "-- RPM"},
                                                    {"Battery Voltage", "-- V"},
                                                    {"Crank Attempts", "--"},
                                                    {"Total Running Time", "--"}}))});
  return panelColumn(std::move(column));
}

// Takes neither object nor settings, so this panel looks the same for every object that uses it.
PanelBlockPtr upsGenericPanelContent() {
  return panelColumn(
      {controlsBar(navy(), QStringLiteral("States: -- · Alarms: -- · Status: --")), gap(kAcGap),
       panelGaugeRow({gauge(navy(), "Load Power", "-- kW"), gauge(navy(), "Battery Capacity", "--%"),
                      gauge(navy(), "Backup Time", "-- min")}),
       gap(kAcGap),
       panelReadoutWrap(readouts(navy(), {{"UPS DC", "-- V"},
                                          {"Temperature", QStringLiteral("-- °C")},
                                          {"Output Voltage L1", "-- V"},
                                          {"Load phase 1", "--%"},
                                          {"Total load", "--%"},
                                          {"Output current L1", "-- A"},
                                          {"Output frequency", "-- Hz"},
                                          {"Input mains voltage V1", "-- V"}}))});
}

PanelBlockPtr energyMeterPanelContent(const SmartObject& object) {
  // Only the exact text "three" selects the three-phase readouts; any other value, an empty one
  // included, shows the single-phase ones.
  const bool threePhase = Panel::meterPhaseType.read(object) == "three";
  std::vector<ReadoutText> phase;
  if (threePhase) {
    phase = {{"Voltage L1/L2/L3", "--/--/-- V"},
             {"Current L1/L2/L3", "--/--/-- A"},
             {"Load L1/L2/L3", "--/--/-- kW"}};
  } else {
    phase = {{"Voltage", "-- V"}, {"Current", "-- A"}, {"Load", "-- kW"}};
  }
  // The totals follow in both cases, so the wrap holds six readouts whichever phase type is set.
  phase.push_back({"Total Voltage", "-- V"});
  phase.push_back({"Total Current", "-- A"});
  phase.push_back({"Total Load", "-- kW"});
  PanelBlocks column{panelTitleRow(labelOr(object, "Energy Meter"), textOf(object, Panel::meterDescription)),
                     gap(kSectionGap)};
  appendSection(column, "Phase measurements", {panelReadoutWrap(readouts(navy(), phase))});
  column.push_back(gap(kSectionGap));
  appendSection(column, "Supply quality",
                {panelGaugeRow({gauge(navy(), "Frequency", "-- Hz"), gauge(navy(), "Power Factor", "--")})});
  column.push_back(gap(kSectionGap));
  appendSection(column, "Energy history",
                {panelReadoutWrap(readouts(navy(), {{"Current Month", "-- kWh"},
                                                    {"Previous Month", "-- kWh"},
                                                    {"Total Till Date", "-- kWh"}}))});
  // Smaller than the gap between sections, as the caption and bars still belong to "Energy
  // history".
  column.push_back(gap(kBeigeGap));
  column.push_back(panelCaption("Monthly consumption"));
  column.push_back(gap(kReadoutGap));
  // The number of bars is fixed and their heights come from no data.
  column.push_back(std::make_shared<PanelBarChartPlaceholder>(12));
  return panelColumn(std::move(column));
}

// The capacity goes through roundedNumberText, so 4.6 with the description "Roof" gives the
// subtitle "5 kWp · Roof".
PanelBlockPtr solarGenericPanelContent(const SmartObject& object) {
  const QString subtitle = roundedNumberText(Panel::solarCapacityKw.read(object)) +
                           QStringLiteral(" kWp · ") + textOf(object, Panel::panelDescription);
  PanelBlocks column{panelTitleRow(labelOr(object, "Solar"), subtitle), gap(kSectionGap)};
  appendSection(
      column, "Live production",
      {panelSplitRow(gauge(navy(), "Output Now", "-- kW"),
                     panelColumn(stacked(readouts(navy(), {{"Export to Grid", "-- kW"},
                                                           {"Self Consumption / DC Input", "--/-- kW"}}))))});
  column.push_back(gap(kSectionGap));
  // This section has two pieces, so the gap between them is part of its content; appendSection
  // only separates the heading from the first piece.
  appendSection(
      column, "Performance",
      {panelGaugeRow({gauge(navy(), "Inverter Efficiency", "--%"),
                      gauge(navy(), "Irradiance", QStringLiteral("-- W/M²"))}),
       gap(kHeadingGap),
       panelReadoutWrap(readouts(navy(), {{"String 1 DC", "--V / --A"}, {"String 2 DC", "--V / --A"}}))});
  column.push_back(gap(kSectionGap));
  appendSection(column, "Production history",
                {panelReadoutWrap(readouts(navy(), {{"Today", "-- kWh"},
                                                    {"Previous Day", "-- kWh"},
                                                    {"This Month", "-- kWh"},
                                                    {"Total Till Date", "-- kWh"}}))});
  column.push_back(gap(kSectionGap));
  appendSection(column, "Line voltage",
                {panelReadoutWrap(readouts(navy(), {{"L1/L2/L3", "--/--/-- V"},
                                                    {"Grid Frequency", "-- Hz"},
                                                    {"Power Factor", "--"},
                                                    {"Reactive Power", "-- kVAr"}}))});
  // The caption and its bars stand closer to the "Line voltage" readouts than a new section would,
  // and they get no heading of their own.
  column.push_back(gap(kBeigeGap));
  column.push_back(panelCaption("Daily production"));
  column.push_back(gap(kReadoutGap));
  column.push_back(std::make_shared<PanelBarChartPlaceholder>(14));
  return panelColumn(std::move(column));
}

}  // namespace orbisane::views::previews
