#pragma once

#include "data/InspectorHelpTexts.h"

// The help of the dashboard panels whose readouts are bound one by one (the generator, generic UPS and
// generic solar panels, the power-flow panel and the energy meter), by the field's key
// ("generatorCapacityKw", "fieldBindings.production", "fieldBindings.irradiance"; the auto-map button's is
// "fieldBindings"). A field without an entry shows the form's general text, objectTypeHelp(type).text.
namespace orbisane {

const FieldHelpMap& generatorPanelFieldHelp();
const FieldHelpMap& upsGenericPanelFieldHelp();
const FieldHelpMap& solarGenericPanelFieldHelp();
const FieldHelpMap& powerFlowPanelFieldHelp();
const FieldHelpMap& energyMeterFieldHelp();

}  // namespace orbisane
