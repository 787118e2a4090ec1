/*
 * Shows one virtual output as two forms: its name and linked device with the remove icon, then the
 * addresses of the device's slots. Each showSettings looks the output up by id, rebuilds a table
 * only if what it was made for has changed, and shows both tables with the output as now held.
 * Edits come back through the changed callback as a whole new output, and an output no longer in
 * the settings leaves the card as it was.
 */
#include "views/lutron/LutronOutputCard.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "models/LutronLinkEdits.h"
#include "views/forms/FormBuilder.h"
#include "views/lutron/LutronLinkRows.h"

namespace orbisane::views::lutron {

namespace {

using O = LutronKnxOutput;

struct Slot {
  const char* key;
  const char* label;
};

// The keys name the slots under which the addresses are read and written, so a renamed key no
// longer finds an address stored under the old one. Lights and shades share "dim", "value" and
// "valueFeedback" with other captions.
constexpr std::array<Slot, 5> kLightSlots = {{{"switch", "Switching (1 bit)"},
                                              {"feedback", "Switching feedback (1 bit)"},
                                              {"dim", "Relative dimming (4 bit)"},
                                              {"value", "Level (1 byte, %)"},
                                              {"valueFeedback", "Level feedback (1 byte, %)"}}};
constexpr std::array<Slot, 5> kShadeSlots = {{{"move", "Move up / down (1 bit)"},
                                              {"stop", "Stop (1 bit)"},
                                              {"dim", "Relative move (4 bit)"},
                                              {"value", "Position (1 byte, %)"},
                                              {"valueFeedback", "Position feedback (1 byte, %)"}}};

// Choosing another device empties every address.
forms::FormRow<O> deviceRow(std::vector<forms::Option> devices) {
  forms::FormRow<O> row = memberRow(&O::deviceId, "device", "Lutron output",
                                    forms::dropdown(std::move(devices), forms::UnlistedValue{}))
                              .width(240);
  // The write of memberRow would change the device id alone and leave the old device's addresses
  // in place.
  row.write = [](const O& output, const Json& value) {
    return value.is_string() ? lutron_edits::withOutputDevice(output, value.get<std::string>()) : output;
  };
  return row;
}

forms::FormTable<O> firstLineTable(std::vector<forms::Option> devices, std::function<void()> remove) {
  return {
      memberRow(&O::name, "name", "Name", forms::textField()).width(220),
      deviceRow(std::move(devices)),
      removePart(std::move(remove)),
  };
}

forms::FormTable<O> slotTable(bool shade) {
  forms::FormTable<O> table;
  // Both arrays must have the same length: with different array types the conditional would not
  // compile.
  for (const Slot& slot : shade ? kShadeSlots : kLightSlots)
    table.push_back(slotRow<O>(slot.key, slot.label));
  return table;
}

}  // namespace

// The tables as last shown, each with what it was made for: made anew only when that changes, so
// that the fields keep their text while the output is edited.
struct LutronOutputCard::Tables {
  std::string devicesText;  // the device entries of `first`
  forms::FormTable<O> first;
  bool shade = false;
  forms::FormTable<O> slotRows;
};

LutronOutputCard::LutronOutputCard(std::string id, Callbacks callbacks, QWidget* parent)
    : LutronLinkCard(QString::fromStdString("lutron-output-" + id), parent),
      id_(std::move(id)),
      callbacks_(std::move(callbacks)),
      tables_(std::make_unique<Tables>()) {}

LutronOutputCard::~LutronOutputCard() = default;

void LutronOutputCard::showSettings(const LutronSettings& settings) {
  const auto& outputs = settings.knxOutputs();
  const auto found = std::find_if(outputs.begin(), outputs.end(), [&](const O& o) { return o.id() == id_; });
  if (found == outputs.end()) return;
  std::vector<forms::Option> devices = deviceOptions(lutron_edits::linkableOutputs(settings));
  const std::string devicesText = optionsText(devices);
  // The emptiness check makes the first table even when there are no devices, since their text is
  // then empty and equals the initial devicesText.
  if (tables_->first.empty() || devicesText != tables_->devicesText) {
    tables_->first = firstLineTable(std::move(devices), [this] {
      if (callbacks_.remove) callbacks_.remove(id_);
    });
    tables_->devicesText = devicesText;
  }
  const bool shade = lutron_edits::hasShadeSlots(settings, *found);
  // A light on the first show equals the initial false in the same way, so only the empty table
  // tells that nothing was made yet.
  if (tables_->slotRows.empty() || shade != tables_->shade) {
    tables_->slotRows = slotTable(shade);
    tables_->shade = shade;
  }
  // Both forms report alike: the next output already carries the edited field, and the save rule
  // is not used.
  const auto report = [this](const O& next, SaveRule) {
    if (callbacks_.changed) callbacks_.changed(next);
  };
  forms::showForm<O>(*firstLine(), {"lutron-output", devicesText, "-" + id_}, tables_->first, *found, report);
  // Another device fills the addresses anew: they are empty then.
  const std::string slotsFor = found->deviceId() + (shade ? "\nshade" : "\nlight");
  // The form key holds the device id besides the kind, so going from one light to another changes
  // it, say from "12\nlight" to "15\nlight", while the slot table stays.
  forms::showForm<O>(*secondLine(), {"lutron-output-" + id_, slotsFor, ""}, tables_->slotRows, *found,
                     report);
}

}  // namespace orbisane::views::lutron
