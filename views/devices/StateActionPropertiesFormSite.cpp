/*
 * Builds the state action form for the properties pane and connects it to the dialogs it opens.
 * Each form gets its own shared copy of the site, which the refresh callback replaces and the
 * picker callback reads. That one picker callback serves both the form and the states editor, so
 * both work from the latest site.
 */
#include "views/devices/StateActionPropertiesFormSite.h"

#include <memory>
#include <optional>
#include <utility>

#include <QPointer>

#include "document/EditorShellPageState.h"
#include "views/clipart/ClipartGalleryDialog.h"
#include "views/commands/CommandPickerDialog.h"
#include "views/controls/MessageScope.h"
#include "views/devices/FeedbackStatesEditorDialog.h"
#include "views/devices/StateActionPropertiesForm.h"

namespace orbisane::views::devices {

namespace {

OpenStatesEditor statesEditor(OpenCommandPicker pickCommand) {
  return [pickCommand](const std::vector<Json>& states, std::function<void(const std::vector<Json>&)> apply,
                       QWidget* parent) {
    FeedbackStatesEditorDialog::Services services;
    services.form.pickCommand = pickCommand;
    services.form.chooseImage = [](const CurrentPicture& current, QWidget* over) {
      return ClipartGalleryDialog::pick(over, current, MessageScope::of(over));
    };
    FeedbackStatesEditorDialog dialog(states, std::move(apply), std::move(services), parent);
    // Blocks until the editor closes, so the dialog can live on the stack.
    dialog.exec();
  };
}

}  // namespace

forms::PropertyFormFactory stateActionForm(CommandPickerInputsAt inputsAt) {
  return [inputsAt = std::move(inputsAt)](const forms::PropertyFormSite& site) {
    // The site as the pane handed it last: the picker reads the project as it is when it opens.
    auto latest = std::make_shared<std::optional<forms::PropertyFormSite>>(site);
    const OpenCommandPicker pick = [inputsAt, latest](const CommandPickRequest& request) {
      // Dereferencing the optional is sound because it starts filled and is only ever replaced;
      // without inputsAt the picker gets default inputs.
      const auto inputs = [&] { return inputsAt ? inputsAt(**latest) : commands::CommandPickerInputs{}; };
      commands::commandPickerOpener(inputs)(request);
    };
    // Zigbee devices come straight from the site, but Modbus devices come through inputsAt, so
    // that list is empty without it.
    StateActionPropertiesForm::ValueSources sources{
        site.state.engines.zigbee.devices(),
        inputsAt ? inputsAt(site).modbusDevices : std::vector<ModbusDevice>{}};
    auto* form = new StateActionPropertiesForm(*site.object, std::move(sources), {pick, statesEditor(pick)},
                                               forms::objectChangeCallback(site), site.onHelp);
    return forms::PropertyForm{form, [form, latest](const forms::PropertyFormSite& next) {
                                 // Stored before the object check, so the picker follows even a
                                 // refresh that carries no object.
                                 latest->emplace(next);
                                 if (next.object) form->refresh(*next.object);
                               }};
  };
}

}  // namespace orbisane::views::devices
