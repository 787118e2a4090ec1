#include "views/devices/ActionButtonPropertiesForm.h"

#include <memory>
#include <typeinfo>
#include <utility>

#include <QPointer>

#include "data/CommandFormHelpTexts.h"
#include "models/ObjectEdits.h"
#include "models/ObjectTypeProperties.h"
#include "views/devices/ActionButtonFormControls.h"
#include "views/devices/DeviceFormRows.h"
#include "views/devices/ObjectFormRows.h"
#include "views/forms/Controls.h"
#include "views/forms/ObjectPatchRows.h"
#include "views/forms/PropertyFormRegistry.h"
#include "views/forms/RowRules.h"

namespace orbisane::views::devices {

namespace {

constexpr const char* kStem = "action-button-properties";
using B = ActionButtonProperties;

Json storedOrNull(const SmartObject& object, std::string_view key) {
  const Json* stored = object.property(key);
  return stored ? *stored : Json();
}

Json storedCommand(const SmartObject& object) {
  const Json* parameters = object.property("commandParameters");
  return Json{{"id", storedOrNull(object, "systemCommandId")},
              {"parameters", parameters && !parameters->is_null() ? *parameters : Json::object()}};
}

forms::ObjectRow commandRow(OpenCommandPicker openPicker) {
  return forms::entriesRow("systemCommandId", "Command", commandSummaryControl(kStem, std::move(openPicker)),
                           storedCommand,
                           {{"systemCommandId", "systemCommandId"},
                            {"systemCommandCategory", "systemCommandCategory"},
                            {"commandParameters", "commandParameters"}})
      .named("command");
}

Json storedImage(const SmartObject& object) {
  return Json{{"name", storedOrNull(object, "customImageLabel")},
              {"path", storedOrNull(object, "customImageAssetPath")}};
}

bool showsImage(const SmartObject& object) { return B::displayType.read(object) != "Text"; }

// The control reports {"name", "path"}: written as the label and the path.
forms::ObjectRow imageRow() {
  return forms::entriesRow("customImageLabel", "Image",
                           actionImageControl("action-button-properties-remove-image"), storedImage,
                           {{"customImageLabel", "name"}, {"customImageAssetPath", "path"}})
      .named("image")
      .shownWhen(showsImage);
}

// "Type": an empty stored text shows as "Image", as the canvas draws it, and is written only on a pick.
forms::ObjectRow typeRow() {
  return forms::shownAs(
      textsShownAsStored(forms::propertyRow(B::displayType, "Type",
                                            forms::dropdown(forms::textOptions({"Image", "Text"})), ""))
          .named("type"),
      [](const SmartObject&, const Json& read) { return read == Json("") ? Json("Image") : read; });
}

forms::ObjectFormTable actionButtonTable(OpenCommandPicker openPicker) {
  using namespace forms;
  const ObjectFrame& frame = objectFrameOf("action-button");
  ObjectFormTable style = textStyleRows(frame);
  style.erase(style.begin());  // the style's fields stand in "Display", under no heading of their own
  return join({{objectLabelRow(), section("Command"), commandRow(std::move(openPicker)), section("Display"),
                typeRow(), imageRow()},
               style,
               {numbersShownAsText(propertyRow(B::extraText, "Extra Text", textField(), ""))},
               accessControlRows(frame),
               objectGeometryRows()});
}

forms::ObjectFormSpec actionButtonSpec() {
  return {kStem, "Action Button Properties", &actionButtonFieldHelp(), objectTypeHelp("action-button").text};
}

}  // namespace

ActionButtonPropertiesForm::ActionButtonPropertiesForm(const SmartObject& object,
                                                       OpenCommandPicker openPicker, Change onChange,
                                                       forms::HelpCallback onHelp, QWidget* parent)
    : forms::ObjectFormFrame(actionButtonSpec(), object, std::move(onChange), std::move(onHelp), parent) {
  showTable(actionButtonTable(std::move(openPicker)));
  commandRow_ = findChild<CommandSummaryRow*>();
}

void ActionButtonPropertiesForm::showObject(const SmartObject& object) {
  // The base of the next change, as showForm takes it for a form whose key stays.
  forms::FormSource* source = form()->source();
  if (source != nullptr && source->recordType() == typeid(SmartObject))
    static_cast<forms::RecordForm<SmartObject>*>(source)->take(object);
  if (commandRow_) commandRow_->showCommand(storedOrNull(object, "systemCommandId"));
}

// The action button form of the properties pane. The form follows the stored object on each refresh;
// its Edit button opens the system command picker over the form, which offers the other objects and the
// gateway's users among the project's choices as they are when it opens.
namespace {

forms::PropertyForm makeForm(const forms::PropertyFormSite& site) {
  auto over = std::make_shared<QPointer<QWidget>>();
  OpenCommandPicker openPicker = [pick = site.pickCommand, over](const CommandPickRequest& request) {
    if (pick) pick(request, true, over->data());
  };
  auto* form =
      new ActionButtonPropertiesForm(*site.object, std::move(openPicker), site.edit.object, site.onHelp);
  *over = form;
  return forms::PropertyForm{form, [form](const forms::PropertyFormSite& next) {
                               if (next.object) form->showObject(*next.object);
                             }};
}

const bool registered = forms::registerPropertyForm("ActionButtonPropertiesForm", [] { return makeForm; });

}  // namespace

}  // namespace orbisane::views::devices
