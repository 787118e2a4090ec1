#include "views/devices/StateActionPropertiesForm.h"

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

forms::ObjectFormTable stateActionTable(const std::shared_ptr<const ValueGroups>& groups,
                                        const StateActionPropertiesForm::Dialogs& dialogs,
                                        const FeedPtr& feed) {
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
  return {kStem, "State Action Properties", &stateActionFieldHelp(), stateActionGeneralHelp()};
}

std::shared_ptr<const ValueGroups> valueGroupsOf(const StateActionPropertiesForm::ValueSources& sources) {
  auto groups = std::make_shared<ValueGroups>();
  groups->zigbee = SystemObjectPickers::zigbeePickerOptionsGrouped(sources.zigbee);
  groups->modbus = SystemObjectPickers::modbusPickerOptionsGrouped(sources.modbus);
  return groups;
}

const SmartObject& heldObject(const forms::FormView& form) {
  return static_cast<const forms::RecordForm<SmartObject>*>(form.source())->record();
}

}  // namespace

StateActionPropertiesForm::StateActionPropertiesForm(const SmartObject& object, ValueSources sources,
                                                     Dialogs dialogs, Change onChange,
                                                     forms::HelpCallback onHelp, QWidget* parent)
    : forms::ObjectFormFrame(
          stateActionSpec(), object,
          [this, onChange = std::move(onChange)](const FieldEdits& edits) {
            if (onChange) onChange(edits);
            // The parts that show what the object holds follow the edit.
            feed_->tell(heldObject(*form()));
          },
          std::move(onHelp), parent),
      feed_(std::make_shared<StateActionFeed>()) {
  showTable(stateActionTable(valueGroupsOf(sources), dialogs, feed_));
  feed_->tell(object);
}

StateActionPropertiesForm::~StateActionPropertiesForm() = default;

void StateActionPropertiesForm::refresh(const SmartObject& object) {
  static_cast<forms::RecordForm<SmartObject>*>(form()->source())->take(object);
  feed_->tell(object);
}

// The state action form of the properties pane. The form follows the stored object on each refresh;
// its Zigbee and Modbus values are those of the site it is made at. Select Action and a state's Select
// Command open the system command picker with the project's choices as they are when it opens (no
// objects or users), Configure States opens the states editor and a state's image the clipart gallery.
namespace {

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

forms::PropertyForm makeForm(const forms::PropertyFormSite& site) {
  const OpenCommandPicker pick = [pickCommand = site.pickCommand](const CommandPickRequest& request) {
    if (pickCommand) pickCommand(request, false, nullptr);
  };
  StateActionPropertiesForm::ValueSources sources{site.engines.zigbee.devices(),
                                                  mergedModbusDevices(site.engines)};
  auto* form = new StateActionPropertiesForm(*site.object, std::move(sources), {pick, statesEditor(pick)},
                                             site.edit.object, site.onHelp);
  return forms::PropertyForm{form, [form](const forms::PropertyFormSite& next) {
                               if (next.object) form->refresh(*next.object);
                             }};
}

const bool registered = forms::registerPropertyForm("StateActionPropertiesForm", [] { return makeForm; });

}  // namespace

}  // namespace orbisane::views::devices
