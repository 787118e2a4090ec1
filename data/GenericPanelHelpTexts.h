#pragma once

#include "data/InspectorHelpTexts.h"

// The help of the dashboard panels whose readouts are bound one by one (the generator, generic UPS and
// generic solar panels, the power-flow panel and the energy meter), by the help title of the field
// ("Capacity (kW)", "Production source", "Irradiance"). A field without an entry shows the form's
// general text, objectTypeHelp(type).text.
namespace orbisane {

const FieldHelpMap& generatorPanelFieldHelp();
const FieldHelpMap& upsGenericPanelFieldHelp();
const FieldHelpMap& solarGenericPanelFieldHelp();
const FieldHelpMap& powerFlowPanelFieldHelp();
const FieldHelpMap& energyMeterFieldHelp();

}  // namespace orbisane
