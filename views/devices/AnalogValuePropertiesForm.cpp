#include <utility>

#include "data/ValueFormHelpTexts.h"
#include "models/EngineBlockHolders.h"
#include "models/ObjectEdits.h"
#include "models/ObjectTypeProperties.h"
#include "models/ValuePickerOptions.h"
#include "views/devices/DeviceFormRows.h"
#include "views/devices/GroupedValuePickerFormRows.h"
#include "views/devices/ObjectFormRows.h"
#include "views/forms/Controls.h"
#include "views/forms/ObjectForm.h"
#include "views/forms/PropertyFormRegistry.h"

namespace orbisane::views::devices {

namespace {

using C = CommonProperties;
using A = AnalogValueProperties;

// Where the value comes from: read from "dataSource" alone, written to it and to "protocol".
constexpr TextProperty kDataSource = C::knxDataSource;
constexpr TextProperty kKnxDataType{"knxDataType", "1 byte (unsigned) - DPT 5"};
constexpr FlagProperty kSendValue{"sendValue", false};
constexpr FlagProperty kHideWhenZero{"hideWhenZero", false};
constexpr TextProperty kAlignment{"valueTextAlignment", "Left"};
constexpr TextProperty kValueId{"systemObjectSourceId", ""};

const QStringList& pickerSources() {
  static const QStringList sources = {"Zigbee", "Modbus", "System Object"};
  return sources;
}

std::function<bool(const SmartObject&)> dataSourceIs(QString source) {
  return [source](const SmartObject& object) {
    return QString::fromStdString(kDataSource.read(object)) == source;
  };
}

// KNX, WiFi, MQTT, Internal and any other text read a KNX-style group address.
bool readsGroupAddress(const SmartObject& object) {
  return !pickerSources().contains(QString::fromStdString(kDataSource.read(object)));
}

forms::ObjectRow dataSourceRow() {
  const QStringList sources = {"KNX", "Zigbee", "Modbus", "WiFi", "MQTT", "Internal", "System Object"};
  return forms::pairRow(kDataSource, C::knxProtocol, "Data Source",
                        forms::dropdown(forms::textOptions(sources)), "", [](const Json& picked) {
                          return std::pair{picked, picked};
                        });
}

forms::ObjectFormTable groupAddressRows() {
  using namespace forms;
  const QStringList types = {"1 byte (unsigned) - DPT 5",      "1 byte (signed) - DPT 6",
                             "2 bytes (unsigned) - DPT 7",     "2 bytes (signed) - DPT 8",
                             "2 bytes floating point - DPT 9", "4 bytes (unsigned) - DPT 12",
                             "4 bytes (signed) - DPT 13",      "4 bytes floating point - DPT 14"};
  return shownUnder(
      {numbersShownAsText(propertyRow(C::valueAddress, "Value Address", knxAddressField(), "").hint("1/1/1")),
       propertyRow(kKnxDataType, "KNX Data Type", dropdown(textOptions(types)), "")},
      readsGroupAddress);
}

// The two-step picker of each picker source, shown while that source is chosen.
forms::ObjectFormTable pickerRows(const std::shared_ptr<const ValuePickerOptions>& options) {
  const auto groups = [&options](const GroupedOptionList& list) {
    return std::shared_ptr<const GroupedOptionList>(options, &list);
  };
  GroupedValuePicker zigbee{groups(options->zigbee), kValueId, "Zigbee Device",
                            "No Zigbee devices paired yet - pair one from the Zigbee interface first."};
  GroupedValuePicker modbus{
      groups(options->modbus), kValueId, "Modbus Device",
      "No Modbus RTU devices configured yet - add one from the RS485/RS232 interface first."};
  GroupedValuePicker system{groups(options->systemObjects), kValueId, "System Object Category", ""};
  return join({shownUnder(groupedValuePickerRows(zigbee), dataSourceIs("Zigbee")),
               shownUnder(groupedValuePickerRows(modbus), dataSourceIs("Modbus")),
               shownUnder(groupedValuePickerRows(system), dataSourceIs("System Object"))});
}

// A decimal number of the value: shown as stored (a whole number as its digits, a real number with a
// decimal point), written as a real number; a text that is no finite number writes the fallback.
forms::ObjectRow decimalRow(std::string key, std::string caption, double fallback) {
  forms::ObjectRow row;
  row.info.key = key;
  row.info.caption = std::move(caption);
  row.info.control = forms::numberField();
  row.info.defaultValue = Json(fallback);
  row.read = [key, fallback](const SmartObject& object) {
    const Json* stored = object.property(key);
    if (stored != nullptr && stored->is_string()) return *stored;
    if (stored != nullptr && stored->is_number()) return Json(stored->dump());
    return Json(Json(static_cast<std::int64_t>(fallback)).dump());
  };
  row.write = [key, fallback](const SmartObject& object, const Json& value) {
    return withEdits(object, {{key, Json(value.is_number() ? value.get<double>() : fallback)}});
  };
  row.edits = [key](const SmartObject&, const SmartObject& next) {
    return FieldEdits{{key, *next.property(key)}};
  };
  return row;
}

forms::ObjectFormTable valueRows() {
  using namespace forms;
  const NumberProperty decimalDigits = A::decimalDigits;
  return {
      section("Value"),
      propertyRow(kSendValue, "Send Value", toggle("Send Value"), ""),
      decimalRow("minValue", "Min Value", 0),
      decimalRow("maxValue", "Max Value", 100),
      decimalRow("factor", "Factor", 1),
      decimalRow("displayValue", "Display Value", 50),
      numbersShownAsText(propertyRow(A::unitOfMeasure, "Unit of Measure", textField(), "")).named("unit"),
      textsShownAsStored(wholeNumberRow(decimalDigits, "Decimal Digits", numberField(), "")),
      propertyRow(A::sign, "Sign", toggle("Sign"), ""),
      propertyRow(kHideWhenZero, "Hide when 0", toggle("Hide when 0"), ""),
      propertyRow(kAlignment, "Value Text Alignment", dropdown(textOptions({"Left", "Center", "Right"})), "")
          .named("alignment"),
  };
}

forms::ObjectFormTable analogValueTable(const std::shared_ptr<const ValuePickerOptions>& options) {
  using namespace forms;
  const ObjectFrame& frame = objectFrameOf("analog-value");
  return join({{objectLabelRow(), section("Data Source"), dataSourceRow()},
               pickerRows(options),
               groupAddressRows(),
               valueRows(),
               textStyleRows(frame),
               accessControlRows(frame),
               objectGeometryRows()});
}

forms::ObjectFormSpec analogValueSpec() {
  return {"analog-value-properties", "Analog Value Properties", &analogValueFieldHelp(),
          objectTypeHelp("analog-value").text};
}

}  // namespace

// The form of a number read from the building and shown as text: its data source (a KNX-style group
// address with its data type, or the two-step picker of a Zigbee, Modbus or gateway value), the
// number's limits, factor, preview value and format, its text style, access control and geometry. On
// the frame of every object form; showing it writes nothing but what the picker's rule allows.
namespace {

const bool registered = forms::registerPropertyForm("AnalogValuePropertiesForm", [] {
  return forms::objectForm(analogValueSpec(), [](const forms::PropertyFormSite& site) {
    return analogValueTable(sharedValuePickerOptions(site.engines));
  });
});

}  // namespace

}  // namespace orbisane::views::devices
