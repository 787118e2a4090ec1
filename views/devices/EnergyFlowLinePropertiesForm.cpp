/*
 * Builds the property rows of an energy-flow line and registers the form under its name. When the
 * form is made, the system values are gathered from the engines and joined with the object into
 * one table of source, path, look, direction and place rows. Visibility rules take the object as
 * their argument, so a choice of source, shape or style decides which other rows appear. The
 * source and direction rows each store two properties, and their write and edits functions must
 * stay in step.
 */
#include <algorithm>
#include <utility>
#include <vector>

#include "data/DashboardFormHelpTexts.h"
#include "models/EngineBlockHolders.h"
#include "models/ObjectEdits.h"
#include "models/ObjectTypeProperties.h"
#include "models/OptionList.h"
#include "models/SystemObjectPickers.h"
#include "models/ValueSources.h"
#include "utils/ColorText.h"
#include "utils/EnergyFlowShapes.h"
#include "views/devices/DashboardPropertiesForm.h"
#include "views/devices/DeviceFormControls.h"
#include "views/devices/DeviceFormRows.h"
#include "views/devices/ObjectFormRows.h"
#include "views/forms/Controls.h"
#include "views/forms/ObjectForm.h"
#include "views/forms/PropertyFormRegistry.h"

namespace orbisane::views::devices {

namespace {

using F = EnergyFlowProperties;
using Rule = std::function<bool(const SmartObject&)>;

// Must equal the option text in dataSourceRow letter for letter, because fromSystemObject compares
// the stored source with it.
constexpr std::string_view kSystemObject = "System Object";
constexpr TextProperty kSystemValue{"systemObjectSourceId", ""};
// The second text is also an option of the KNX Data Type drop-down in sourceRows; change both
// together, or the drop-down no longer offers it.
constexpr TextProperty kKnxDataType{"knxDataType", "4 bytes floating point - DPT 14"};
constexpr TextProperty kDotColor{"energyFlowDotColor", ""};

// "dataSource" as stored; without one, "protocol"; without either, "KNX".
Json sourceOf(const SmartObject& object) {
  for (const char* key : {"dataSource", "protocol"}) {
    const Json* stored = object.property(key);
    // A stored null counts as missing, so {"dataSource": null, "protocol": "KNX"} yields "KNX"
    // from the second key. An empty string is not null and is returned as it stands.
    if (stored != nullptr && !stored->is_null()) return *stored;
  }
  return Json("KNX");
}

// Any source other than this exact text, an unknown or empty one included, is treated as KNX by
// the rows below.
bool fromSystemObject(const SmartObject& object) { return sourceOf(object) == kSystemObject; }

std::string shapeOf(const SmartObject& object) { return F::shape.read(object); }

// The list is moved into the returned rule, which therefore stays valid after the caller's list is
// gone. An empty list matches no shape.
Rule shapeIsOneOf(std::vector<std::string> shapes) {
  return [shapes = std::move(shapes)](const SmartObject& object) {
    return std::find(shapes.begin(), shapes.end(), shapeOf(object)) != shapes.end();
  };
}

// The source drop-down writes "protocol" with it.
forms::ObjectRow dataSourceRow() {
  forms::ObjectRow row;
  row.info.key = "dataSource";
  row.info.name = "data-source";
  row.info.caption = "Data Source";
  row.info.control = forms::dropdown(forms::textOptions({"KNX", "System Object"}));
  // Reading falls back to "protocol", so an object that holds just that key still shows its
  // source.
  row.read = sourceOf;
  // Both keys get the same value, so code that reads either one sees the same source.
  row.write = [](const SmartObject& object, const Json& value) {
    return withEdits(object, {{"dataSource", value}, {"protocol", value}});
  };
  // Both properties are dereferenced without a null check, so this relies on write having put them
  // into the next object. Reporting just one would leave the other stale for the receiver.
  row.edits = [](const SmartObject&, const SmartObject& next) {
    return FieldEdits{{"dataSource", *next.property("dataSource")}, {"protocol", *next.property("protocol")}};
  };
  return row;
}

std::vector<forms::Option> optionsOf(const OptionList& list) {
  std::vector<forms::Option> options;
  options.reserve(list.size());
  // The first of the pair is what gets stored, the second what the user sees; the order of the
  // list is kept.
  for (const auto& [value, shown] : list) options.push_back({Json(value), shown});
  return options;
}

forms::ObjectFormTable sourceRows(const OptionList& systemValues) {
  using namespace forms;
  // The exact opposite of fromSystemObject, so either the System Value row or the two KNX rows are
  // shown, never both and never neither.
  const Rule knx = [](const SmartObject& o) { return !fromSystemObject(o); };
  return {section("Flow Source"), dataSourceRow(),
          propertyRow(kSystemValue, "System Value", dropdown(optionsOf(systemValues)), "")
              .named("system-object")
              .shownWhen(fromSystemObject),
          propertyRow(CommonProperties::valueAddress, "Value Address", knxAddressField(), "")
              .hint("0/0/26")
              .shownWhen(knx),
          propertyRow(kKnxDataType, "KNX Data Type",
                      dropdown(textOptions({"1 byte (unsigned) - DPT 5", "2 bytes floating point - DPT 9",
                                            "4 bytes floating point - DPT 14"})),
                      "")
              .shownWhen(knx)};
}

std::vector<forms::Option> shapeOptions() {
  // The first text of an entry is the stored value. The rules in pathRows test "elbow-up" and
  // "elbow-down" by these texts, so renaming one here alone would hide its bend row.
  return {{"straight", "Straight"},
          {"curve-up", "Curve up"},
          {"curve-down", "Curve down"},
          {"elbow-up", "Elbow up"},
          {"elbow-down", "Elbow down"},
          {"l-top-left", "L - corner top left"},
          {"l-top-right", "L - corner top right"},
          {"l-bottom-left", "L - corner bottom left"},
          {"l-bottom-right", "L - corner bottom right"},
          {"u-open-up", "U - open at the top"},
          {"u-open-down", "U - open at the bottom"},
          {"u-open-left", "U - open on the left"},
          {"u-open-right", "U - open on the right"},
          {"rectangle", "Rectangle - closed box (clockwise)"}};
}

forms::ObjectFormTable pathRows() {
  using namespace forms;
  // Bend Position belongs to the two elbows alone, while the corner radius below also applies to
  // the corner shapes.
  const Rule elbow = shapeIsOneOf({"elbow-up", "elbow-down"});
  // Captures a copy of the elbow rule, since the rows keep their rules after this function
  // returns. For "elbow-up" the first test already holds; an L shape depends on
  // isEnergyFlowCornerShape.
  const Rule turns = [elbow](const SmartObject& o) {
    return elbow(o) || isEnergyFlowCornerShape(shapeOf(o));
  };
  // Orientation disappears for the corner shapes, while Line Width, Line Height, Shape and
  // Thickness carry no visibility rule. Shape has to stay visible, as it is the way back from a
  // shape that hides other rows.
  return {
      clampedSizeRow("objectWidth", "Line Width", "width", 220, 24, 1200),
      clampedSizeRow("objectHeight", "Line Height", "height", 44, 12, 240),
      propertyRow(F::orientation, "Orientation",
                  dropdown({{"horizontal", "Horizontal"}, {"vertical", "Vertical"}}), "")
          .named("orientation")
          .shownWhen([](const SmartObject& o) { return !isEnergyFlowCornerShape(shapeOf(o)); }),
      propertyRow(F::shape, "Shape", dropdown(shapeOptions()), "").named("shape"),
      wholeNumberRow(F::bendPercent, "Bend Position (%)", filledWhenFirstShown(numberField()), "",
                     WholeShown::Rounded)
          .named("bend-percent")
          .helpTitled("Bend Position")
          .shownWhen(elbow),
      wholeNumberRow(F::cornerRadius, "Corner Radius", filledWhenFirstShown(numberField()), "",
                     WholeShown::Rounded)
          .named("corner-radius")
          .shownWhen(turns),
      wholeNumberRow(F::thickness, "Thickness", numberField(), "", WholeShown::Rounded).named("thickness"),
  };
}

// A colour text beside its swatch; the swatch of a text that is no colour shows the row's default colour.
forms::ObjectRow colourRow(const TextProperty& property, std::string caption, std::string name,
                           std::string title, forms::Control control) {
  // The caption may carry a format hint such as "(hex)"; the separate title keeps that hint out of
  // the help heading.
  return numbersShownAsText(forms::propertyRow(property, std::move(caption), std::move(control), "")
                                .named(std::move(name))
                                .helpTitled(std::move(title)));
}

// The dot colour's swatch falls back to the flow colour the object holds, else the flow default.
std::string dotFallbackOf(const SmartObject& object) {
  const std::string flow = F::color.read(object);
  // A flow colour of "#ff0000" is returned unchanged; a text that parseHexColor rejects gives the
  // flow property's initial colour, so the swatch has a colour to draw.
  return object_colors::parseHexColor(flow) ? flow : std::string(F::color.initial());
}

forms::ObjectFormTable lookRows(const SmartObject& object) {
  using namespace forms;
  using CT = ColourText;
  // Built ahead of the list because its default colour depends on the object. It is hidden for
  // "dashes", the one style on offer that draws no dots.
  ObjectRow dot = colourRow(kDotColor, "Dot Color (empty = Flow Color)", "dot-color", "Dot Color",
                            filledWhenFirstShown(colourField(CT::LowerHex)))
                      .hint("same as Flow Color")
                      .shownWhen([](const SmartObject& o) { return F::style.read(o) != "dashes"; });
  // Worked out once while the table is built, from the object passed in; the row does not
  // recompute it when the flow colour is edited later.
  dot.info.defaultValue = dotFallbackOf(object);
  return {
      colourRow(F::color, "Flow Color (hex)", "flow-color", "Flow Color", colourField(CT::LowerHex))
          .hint("#36c5ff"),
      colourRow(F::idleColor, "Idle Color (R,G,B)", "idle-color", "Idle Color", colourField(CT::Rgb))
          .hint("80,86,94"),
      clampedDecimalRow(F::threshold, "Start Threshold", "threshold", 1, 0),
      propertyRow(
          F::style, "Flow Style",
          dropdown({{"dashes", "Moving dashes"}, {"dot", "One moving dot"}, {"dots", "Two moving dots"}}), "")
          .named("style"),
      dot,
      clampedDecimalRow(F::speed, "Speed (sec/cycle)", "speed", 1.4, 0.2, 8).helpTitled("Speed"),
  };
}

// The direction writes "energyFlowReverse" with it.
forms::ObjectRow directionRow() {
  // The row keeps the reading that propertyRow sets up from F::direction; just the write and edits
  // functions are replaced below.
  forms::ObjectRow row = forms::propertyRow(F::direction, "Direction",
                                            forms::dropdown({{"forward", "Forward"},
                                                             {"reverse", "Reverse"},
                                                             {"auto", "Auto from value"},
                                                             {"bus", "Live bus (no direction)"}}),
                                            "");
  row.info.name = "direction";
  // "reverse" stores true in the flag; "forward", "auto" and "bus" store false. The key written
  // here must be the one F::direction reads, or the drop-down would not show the pick.
  row.write = [](const SmartObject& object, const Json& value) {
    return withEdits(object,
                     {{"energyFlowDirection", value}, {"energyFlowReverse", Json(value == "reverse")}});
  };
  // Sends the direction together with its flag, so the receiver cannot end up with "forward"
  // beside a flag left true. As in dataSourceRow, both properties must already be in the next
  // object.
  row.edits = [](const SmartObject&, const SmartObject& next) {
    return FieldEdits{{"energyFlowDirection", *next.property("energyFlowDirection")},
                      {"energyFlowReverse", *next.property("energyFlowReverse")}};
  };
  return row;
}

// Position X, Position Y and Size %: the line has its own width and height.
forms::ObjectFormTable placeRows() {
  forms::ObjectFormTable rows = objectGeometryRows();
  // Rows are matched by control name, not by caption. This runs on the geometry rows alone, before
  // the join, so the Line Width and Line Height rows of pathRows are untouched.
  std::erase_if(rows,
                [](const forms::ObjectRow& r) { return r.info.name == "width" || r.info.name == "height"; });
  return rows;
}

// The order of the parts is the order on screen. The object is needed just for the dot's fallback
// colour; the other rows are built without looking at it.
forms::ObjectFormTable energyFlowLineTable(const SmartObject& object, const OptionList& systemValues) {
  return join({{objectLabelRow()},
               sourceRows(systemValues),
               {forms::section("Flow Style")},
               pathRows(),
               lookRows(object),
               {directionRow(), clampedDecimalRow(F::displayValue, "Preview Value", "preview-value", 0)},
               placeRows()});
}

DashboardFormSpec energyFlowLineSpec() {
  return {"energy-flow-line", "Energy Flow Line Properties", &energyFlowLineFieldHelp(),
          objectTypeHelp("energy-flow-line").text};
}

forms::ObjectFormTable energyFlowLineRows(const forms::PropertyFormSite& site) {
  const EngineBlockHolders& engines = site.engines;
  // The choices combine Modbus devices, pickable inputs, gateway rules and the watering manager.
  // They are collected when the rows are built, so the list is as current as that moment.
  const OptionList systemValues = SystemObjectPickers::energyFlowLineSystemObjectPickerOptions(
      mergedModbusDevices(engines), pickableInputs(engines), engines.ruleGateway.rules(),
      engines.wateringManager);
  // The site's object pointer is dereferenced unchecked, so a caller must supply an object before
  // asking for the rows.
  return energyFlowLineTable(*site.object, systemValues);
}

// The form of an animated energy-flow line: where its driving value comes from (a KNX group address
// with its data type, or a gateway value), its box, path, look and animation, and the preview value that
// drives it on the canvas. Rows that a shape or a style hides read the object when they first appear.
// Showing it writes nothing but the one rule of the shared drop-down: a System Value that is empty
// stores the first value once its row is drawn.
const bool registered = forms::registerPropertyForm("EnergyFlowLinePropertiesForm", [] {
  return forms::objectForm(objectFormSpecOf(energyFlowLineSpec()), forms::ObjectFormRows(energyFlowLineRows));
});

}  // namespace

}  // namespace orbisane::views::devices
