/*
 * Makes action button forms whose picker callback and refresh callback share one record of the
 * latest site. A refresh replaces that record and redraws the form; pressing Edit later builds the
 * picker's inputs from it.
 */
#include "views/devices/ActionButtonPropertiesFormSite.h"

#include <memory>
#include <optional>
#include <utility>

#include <QPointer>

#include "views/commands/CommandPickerDialog.h"
#include "views/devices/ActionButtonPropertiesForm.h"

namespace orbisane::views::devices {

forms::PropertyFormFactory actionButtonForm(CommandPickerInputsAt inputsAt) {
  return [inputsAt = std::move(inputsAt)](const forms::PropertyFormSite& site) {
    // The site as the pane handed it last: the picker reads the project as it is when it opens.
    auto latest = std::make_shared<std::optional<forms::PropertyFormSite>>(site);
    // The callback must exist before the form that receives it, so it holds this shared slot,
    // filled once the form is made. The QPointer turns null if the form is destroyed.
    auto over = std::make_shared<QPointer<QWidget>>();
    OpenCommandPicker openPicker = [inputsAt, latest, over](const CommandPickRequest& request) {
      const auto inputs = [&] { return inputsAt ? inputsAt(**latest) : commands::CommandPickerInputs{}; };
      commands::commandPickerOpener(inputs, over->data())(request);
    };
    auto* form = new ActionButtonPropertiesForm(*site.object, std::move(openPicker),
                                                forms::objectChangeCallback(site), site.onHelp);
    *over = form;
    // The site is replaced even when it carries no object; only the redraw is skipped then.
    return forms::PropertyForm{form, [form, latest](const forms::PropertyFormSite& next) {
                                 latest->emplace(next);
                                 if (next.object) form->showObject(*next.object);
                               }};
  };
}

}  // namespace orbisane::views::devices
