#include "views/devices/GenericPanelPropertiesForm.h"

#include <memory>

#include "models/GenericPanelBindingOptions.h"
#include "views/devices/GenericPanelFormRows.h"

namespace orbisane::views::devices {

namespace {

forms::ObjectFormTable genericPanelRows(const GenericPanelSpec& spec,
                                        const SystemObjectOptions& managerReadings,
                                        const std::vector<ModbusDevice>& devices) {
  forms::ObjectFormTable panel = {forms::section(spec.section)};
  panel.insert(panel.end(), spec.ownRows.begin(), spec.ownRows.end());
  if (!managerReadings.empty()) panel.push_back(autoMapRow(spec.autoMapCaption, spec.autoMap));
  const auto options = std::make_shared<const BindingOptionMap>(
      GenericPanelBindingOptions::withManagerReadings(managerReadings, devices));
  const forms::ObjectFormTable bindings = fieldBindingRows(spec.readouts, options);
  panel.insert(panel.end(), bindings.begin(), bindings.end());
  return dashboardTable(spec.frame.prefix, std::move(panel));
}

}  // namespace

GenericPanelPropertiesForm::GenericPanelPropertiesForm(
    const GenericPanelSpec& spec, const SmartObject& object, const SystemObjectOptions& managerReadings,
    const std::vector<ModbusDevice>& devices, Change onChange, forms::HelpCallback onHelp, QWidget* parent)
    : DashboardPropertiesForm(spec.frame, object, showingBindings(this, std::move(onChange)),
                              std::move(onHelp), parent) {
  showTable(genericPanelRows(spec, managerReadings, devices));
}

GenericPanelPropertiesForm::Change GenericPanelPropertiesForm::showingBindings(
    GenericPanelPropertiesForm* form, Change onChange) {
  // Called only once the form is made: the first change comes from one of its rows.
  return [form, onChange = std::move(onChange)](const FieldEdits& edits) {
    if (onChange) onChange(edits);
    if (form->form() != nullptr) form->form()->showStoredChanges();
  };
}

}  // namespace orbisane::views::devices
