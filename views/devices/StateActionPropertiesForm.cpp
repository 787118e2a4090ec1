#include <functional>
#include <utility>
#include <vector>

#include "data/StateActionHelpTexts.h"
#include "models/EngineBlockHolders.h"
#include "models/ObjectTypeProperties.h"
#include "models/SystemObjectPickers.h"
#include "models/ValueSources.h"
#include "views/devices/DeviceFormRows.h"
#include "views/devices/FeedbackStatesEditorDialog.h"
#include "views/devices/GateFormPictureButton.h"
#include "views/devices/ObjectFormRows.h"
#include "views/devices/StateActionFormParts.h"
#include "views/forms/Controls.h"
#include "views/forms/ObjectFormParts.h"
#include "views/forms/PropertyFormRegistry.h"

namespace orbisane::views::devices {

namespace {

using C = CommonProperties;
using S = StateActionProperties;

constexpr const char* kStem = "state-action-properties";

const TextProperty kKnxDataType{"knxDataType", "1 bit boolean - DPT 1"};
const TextProperty kExtraText{"extraText", ""};

QStringList knxDataTypes() {
  return {"1 bit boolean - DPT 1",           "1 byte (unsigned) - DPT 5",
          "1 byte (signed) - DPT 6",         "2 bytes floating point - DPT 9",
          "4 bytes (unsigned) - DPT 12",     "4 bytes (signed) - DPT 13",
          "4 bytes floating point - DPT 14", "string - DPT 16"};
}

bool typeIs(const SmartObject& object, std::string_view type) {
  return S::stateActionType.read(object) == type;
}
bool valuePicked(const SmartObject& object) {
  const std::string source = dataSourceOf(object);
  return source == "Zigbee" || source == "Modbus";
}

forms::ObjectFormTable headRows() {
  using namespace forms;
  return join({{objectLabelRow(),
                propertyRow(C::showLabel, "Show Label", toggle("Show Label"), "").named("show-label"),
                wholeNumberRow(C::labelOffsetY, "Label Position (px)", numberField(), "")
                    .clampedTo(-50, 50)
                    .named("label-offset")
                    .shownWhen([](const SmartObject& object) { return C::showLabel.read(object); })},
               textStyleRows(objectFrameOf("state-action")),
               {section("Type"),
                propertyRow(S::stateActionType, "Type", dropdown(textOptions({"Graphic", "Text"})), "")
                    .named("type")}});
}

forms::ObjectFormTable sourceRows(const std::shared_ptr<const ValueGroups>& groups, const FeedPtr& feed) {
  using namespace forms;
  const auto knx = [](const SmartObject& object) { return !valuePicked(object); };
  return {section("Value Source"),
          dataSourceRow(),
          valueDeviceRow(groups, feed),
          availableValuesRow(groups, feed),
          propertyRow(kKnxDataType, "KNX Data Type", dropdown(textOptions(knxDataTypes())), "")
              .named("knx-data-type")
              .shownWhen(knx),
          propertyRow(C::valueAddress, "KNX Group", knxAddressField(), "")
              .hint("1/1/1")
              .named("value-address")
              .shownWhen(knx)};
}

forms::ObjectFormTable textModeRows() {
  using namespace forms;
  const auto text = [](const SmartObject& object) { return typeIs(object, "Text"); };
  return {propertyRow(kExtraText, "Text Format", textField(), "")
              .hint("Value: {value}")
              .named("extra-text")
              .shownWhen(text),
          propertyRow(S::valueTextAlignment, "Value Text Alignment",
                      dropdown(textOptions({"Left", "Center", "Right"})), "")
              .named("alignment")
              .shownWhen(text)};
}

forms::ObjectFormTable geometryRows(const FeedPtr& feed) {
  using namespace forms;
  ObjectFormTable rows = objectGeometryRows();
  const ObjectFormTable more = {
      wholeNumberRow(C::rotation, "Rotation", numberField(), "").named("rotation"),
      propertyRow(C::mirror, "Mirror", dropdown(mirrorOptions()), "").named("mirror"),
      propertyRow(C::imageFitting, "Image Fitting", dropdown(imageFittingOptions()), "")
          .named("image-fitting"),
      imageDisplayRow(feed),
  };
  rows.insert(rows.end(), more.begin(), more.end());
  return rows;
}

// The command picker and the states editor the form opens.
struct Dialogs {
  OpenCommandPicker pickCommand;
  OpenStatesEditor editStates;
};

forms::ObjectFormTable stateActionTable(const std::shared_ptr<const ValueGroups>& groups,
                                        const Dialogs& dialogs, const FeedPtr& feed) {
  using namespace forms;
  const auto graphic = [](const SmartObject& object) { return typeIs(object, "Graphic"); };
  return join({headRows(),
               {section("Action"), actionRow(dialogs.pickCommand, feed)},
               sourceRows(groups, feed),
               textModeRows(),
               {section("Feedback States"), configureStatesRow(dialogs.editStates, feed),
                propertyRow(S::labelPosition, "Label Position",
                            dropdown(textOptions({"Disabled", "Bottom", "Top"})), "")
                    .named("label-position")
                    .shownWhen(graphic)},
               accessControlRows(objectFrameOf("state-action")),
               geometryRows(feed)});
}

forms::ObjectFormSpec stateActionSpec() {
  return {kStem, "State Action Properties", &stateActionFieldHelp(), stateActionGeneralHelp(), true};
}

// The grouped values of the project's Zigbee devices and of its Modbus devices (RS485, then RS232, then
// Modbus TCP).
std::shared_ptr<const ValueGroups> valueGroupsOf(const EngineBlockHolders& engines) {
  auto groups = std::make_shared<ValueGroups>();
  groups->zigbee = SystemObjectPickers::zigbeePickerOptionsGrouped(engines.zigbee.devices());
  groups->modbus = SystemObjectPickers::modbusPickerOptionsGrouped(mergedModbusDevices(engines));
  return groups;
}

const SmartObject& heldObject(const forms::FormView& form) {
  return static_cast<const forms::RecordForm<SmartObject>*>(form.source())->record();
}

OpenStatesEditor statesEditor(OpenCommandPicker pickCommand) {
  return [pickCommand](const std::vector<Json>& states, std::function<void(const std::vector<Json>&)> apply,
                       QWidget* parent) {
    FeedbackStatesEditorDialog::Services services;
    services.form.pickCommand = pickCommand;
    services.form.chooseImage = [choose = galleryPicture()](const CurrentPicture& current, QWidget* over) {
      return choose(over, current);
    };
    FeedbackStatesEditorDialog dialog(states, std::move(apply), std::move(services), parent);
    dialog.exec();
  };
}

forms::ObjectFormTable stateActionRows(const forms::PropertyFormSite& site, forms::ObjectFormFrame& frame) {
  const OpenCommandPicker pick = [pickCommand = site.pickCommand](const CommandPickRequest& request) {
    if (pickCommand) pickCommand(request, false, nullptr);
  };
  return stateActionTable(valueGroupsOf(site.engines), {pick, statesEditor(pick)},
                          new StateActionFeed(*site.object, &frame));
}

// The parts that show what the object holds follow each edit.
void showEdited(forms::ObjectFormFrame& frame, const FieldEdits&) {
  if (auto* feed = frame.findChild<StateActionFeed*>()) feed->tell(heldObject(*frame.form()));
}

// ... and the object as the project holds it at each refresh.
void showStored(forms::ObjectFormFrame& frame, const forms::PropertyFormSite& again) {
  if (auto* feed = frame.findChild<StateActionFeed*>()) feed->tell(*again.object);
}

}  // namespace

// The state action's form: label, text style, type, the action it runs, the live value's source (KNX,
// or a Zigbee or Modbus value), the text format, its feedback states and the one the canvas shows,
// access and geometry. A refresh while its key stays keeps every field as typed and brings the action,
// the states' count and Image Display up to date with the stored object; its Zigbee and Modbus values
// are those of the site it is made at. Select Action and a state's Select Command open the system
// command picker with the project's choices as they are when it opens (no objects or users), Configure
// States opens the states editor and a state's image the clipart gallery.
namespace {

const bool registered = forms::registerPropertyForm("StateActionPropertiesForm", [] {
  return forms::objectForm(stateActionSpec(),
                           {.rows = stateActionRows, .edited = showEdited, .refreshed = showStored});
});

}  // namespace

}  // namespace orbisane::views::devices
