#pragma once

#include <QString>

#include "core/Json.h"
#include "orbisane_app_export.h"
#include "views/previews/DashboardPanelBlocks.h"

namespace orbisane {
struct SmartObject;
class AcUnit;
class AcManagerSettings;
class GensetManagerSettings;
class UpsManagerSettings;
class SolarManagerSettings;
}  // namespace orbisane

// What each dashboard panel mock shows, top to bottom. The values are placeholders ("--") or fixed
// samples: nothing is read from the gateway or from the object's value bindings.
namespace orbisane::views::previews {

// A number rounded half away from zero and written without decimals (12.5 gives "13").
ORBISANE_APP_EXPORT QString roundedNumberText(double value);

// The readout of an AC manager's indoor unit at a 1-based position: its name ("AC Unit-" and the
// position when empty) and "group-NN · 23.5°C → 24.0°C · ON".
struct ReadoutText {
  QString title;
  QString value;
  bool operator==(const ReadoutText&) const = default;
};
ORBISANE_APP_EXPORT ReadoutText acUnitReadout(const AcUnit& unit, int position);
// The readout of an entry of "additionalUnits" at a 1-based position.
ORBISANE_APP_EXPORT ReadoutText additionalUnitReadout(const Json& entry, int position);
// The title of an entry of "customFields".
ORBISANE_APP_EXPORT QString customFieldLabel(const Json& entry);

// The rows of the object's "customFields": a gap of 6 and a "--" readout each.
ORBISANE_APP_EXPORT PanelBlocks customFieldPreviewRows(const PanelTheme& theme, const SmartObject& object);

ORBISANE_APP_EXPORT PanelBlockPtr acPanelContent(const SmartObject& object,
                                                 const AcManagerSettings& settings);
ORBISANE_APP_EXPORT PanelBlockPtr gensetPanelContent(const GensetManagerSettings& settings);
ORBISANE_APP_EXPORT PanelBlockPtr upsPanelContent(const SmartObject& object,
                                                  const UpsManagerSettings& settings);
ORBISANE_APP_EXPORT PanelBlockPtr solarPanelContent(const SmartObject& object,
                                                    const SolarManagerSettings& settings);
ORBISANE_APP_EXPORT PanelBlockPtr gridMeterPanelContent(const SmartObject& object);
ORBISANE_APP_EXPORT PanelBlockPtr generatorPanelContent(const SmartObject& object);
ORBISANE_APP_EXPORT PanelBlockPtr upsGenericPanelContent();
ORBISANE_APP_EXPORT PanelBlockPtr solarGenericPanelContent(const SmartObject& object);
ORBISANE_APP_EXPORT PanelBlockPtr energyMeterPanelContent(const SmartObject& object);

}  // namespace orbisane::views::previews
