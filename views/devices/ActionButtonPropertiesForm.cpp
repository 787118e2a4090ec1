#include <memory>
#include <utility>

#include <QPointer>

#include "data/CommandFormHelpTexts.h"
#include "models/ObjectEdits.h"
#include "models/ObjectTypeProperties.h"
#include "views/devices/ActionButtonFormControls.h"
#include "views/devices/DeviceFormRows.h"
#include "views/devices/ObjectFormRows.h"
#include "views/forms/Controls.h"
#include "views/forms/ObjectFormParts.h"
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
  return {kStem, "Action Button Properties", &actionButtonFieldHelp(), objectTypeHelp("action-button").text,
          true};
}

// The Edit button opens the system command picker over the form, which offers the other objects and the
// gateway's users among the project's choices as they are when it opens.
forms::ObjectFormTable actionButtonRows(const forms::PropertyFormSite& site, forms::ObjectFormFrame& frame) {
  OpenCommandPicker openPicker = [pick = site.pickCommand,
                                  over = QPointer<QWidget>(&frame)](const CommandPickRequest& request) {
    if (pick) pick(request, true, over.data());
  };
  return actionButtonTable(std::move(openPicker));
}

// The command summary and its Clear button follow the object as stored; every field keeps what it shows.
void showStoredCommand(forms::ObjectFormFrame& frame, const forms::PropertyFormSite& again) {
  if (auto* command = frame.findChild<CommandSummaryRow*>())
    command->showCommand(storedOrNull(*again.object, "systemCommandId"));
}

// The form of an action button (and of a generic command, drawn alike): its label, the command it runs
// (chosen in the system command picker), how it shows on the canvas (an image from the clipart gallery
// or a text caption with its style), access control and geometry. The form follows the stored object on
// each refresh. Showing it writes nothing.
const bool registered = forms::registerPropertyForm("ActionButtonPropertiesForm", [] {
  return forms::objectForm(actionButtonSpec(),
                           {.rows = actionButtonRows, .edited = {}, .refreshed = showStoredCommand});
});

}  // namespace

}  // namespace orbisane::views::devices
