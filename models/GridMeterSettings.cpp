/*
 * Decides which grid meter rows are shown, which are mapped and what is deployed. The source
 * selects one of two maps, bindings for Modbus or addresses for KNX, and isMapped and toDeployJson
 * both follow that choice. Switching the source therefore leaves the other map's entries stored
 * but unused here.
 */
#include "models/GridMeterSettings.h"

#include <algorithm>

#include "models/TableRecordDefinitions.h"
#include "utils/Text.h"

namespace orbisane {

std::string_view GridMeterField::formGroup() const {
  if (key.starts_with("voltage") || key.starts_with("current")) return "Voltage and current";
  if (key.starts_with("consumed")) return "Energy consumed (import)";
  if (key.starts_with("generated")) return "Energy generated (export)";
  // Takes the keys without a listed prefix: frequency, activePower and powerFactor.
  return "Power";
}

std::string_view gridMeterDptOption(std::string_view dpt) {
  // Without a "." find returns npos and substr keeps the whole text, so "9" and "9.001" both give
  // "9.024".
  const std::string_view main = dpt.substr(0, dpt.find('.'));
  if (main == "9") return "9.024";
  if (main == "12") return "12.001";
  if (main == "13") return "13.013";
  return "14.056";
}

bool GridMeterSettings::isMapped(std::string_view key) const {
  return !text::trim(isModbus() ? bindingOf(key) : addressOf(key)).empty();
}

std::vector<GridMeterField> GridMeterSettings::visibleFields() const {
  const bool threePhase = phaseType() == "three";
  std::vector<GridMeterField> rows;
  for (const GridMeterField& row : kGridMeterFields) {
    if (threePhase || !row.threePhaseOnly) rows.push_back(row);
  }
  return rows;
}

bool GridMeterSettings::hasAnyMapping() const {
  // Hidden rows count too: a single-phase meter with only voltageL2 mapped gives true, although
  // toDeployJson then writes no mapping.
  return std::any_of(kGridMeterFields.begin(), kGridMeterFields.end(),
                     [&](const GridMeterField& row) { return isMapped(row.key); });
}

std::string GridMeterSettings::dptOf(const GridMeterField& row) const {
  std::string stored = dpts().at(row.key);
  if (!stored.empty()) return stored;
  // The table default "9.024" applies to active power in kW; in W the row changes to "14.056"
  // unless a DPT was stored.
  if (row.key == "activePower" && powerUnit() == "W") return "14.056";
  return std::string(row.defaultDpt);
}

Json GridMeterSettings::toDeployJson() const {
  Json addressBlock = Json::object();
  Json bindingBlock = Json::object();
  for (const GridMeterField& row : visibleFields()) {
    const std::string key(row.key);
    const std::string mapped = text::trim(isModbus() ? bindingOf(row.key) : addressOf(row.key));
    // A blank mapping is left out, so the block holds no empty address or binding.
    if (mapped.empty()) continue;
    if (isModbus()) {
      bindingBlock[key] = mapped;
    } else {
      addressBlock[key] = Json{{"groupAddress", mapped}, {"dpt", dptOf(row)}};
    }
  }
  return Json{{"label", label()},         {"source", source()},        {"phaseType", phaseType()},
              {"powerUnit", powerUnit()}, {"addresses", addressBlock}, {"bindings", bindingBlock}};
}

template class TableRecord<GridMeterSettings, UnknownKeys::KeptAfter>;

}  // namespace orbisane
