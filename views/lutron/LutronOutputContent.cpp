/*
 * Supplies the two lines of a virtual output's card to the shared link content, which finds the
 * output by id, keeps the tables between shows and passes edits on. The first line depends on the
 * devices that can be linked, the second on whether the linked device has shade or light slots.
 * Choosing a device therefore can change both the output's addresses and the set of slots below.
 */
#include "views/lutron/LutronOutputContent.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "models/LutronLinkEdits.h"
#include "views/lutron/LutronLinkRows.h"

namespace orbisane::views::lutron {

namespace {

using O = LutronKnxOutput;

struct Slot {
  const char* key;
  const char* label;
};

// Each key is the slot that slotRow reads and writes, and also the row's key, so it must be unique
// within its array. The order here is the order of the fields.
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
  // A device change has to go through withOutputDevice so that id and addresses change in one
  // edit; a value that is not text changes nothing.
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
  // The conditional picks one of two arrays of the same type, so a slot added to one alone would
  // not compile.
  for (const Slot& slot : shade ? kShadeSlots : kLightSlots)
    table.push_back(slotRow<O>(slot.key, slot.label));
  return table;
}

// A virtual output of the settings' KNX outputs.
class OutputContent : public LutronLinkContent<O> {
 public:
  using LutronLinkContent::LutronLinkContent;

 protected:
  const std::vector<O>& linksOf(const LutronSettings& settings) const override {
    return settings.knxOutputs();
  }

  LutronLinkLine<O> firstLine(const LutronSettings& settings, const O&) override {
    // Adding, removing or renaming a linkable device changes this text and so remakes the table;
    // editing the output's own name does not.
    std::vector<forms::Option> devices = deviceOptions(lutron_edits::linkableOutputs(settings));
    const std::string devicesText = optionsText(devices);
    return {devicesText,
            [this, devices = std::move(devices)] { return firstLineTable(devices, remover()); },
            {"lutron-output", devicesText, "-" + id()}};
  }

  // Another device fills the addresses anew: they are empty then.
  LutronLinkLine<O> secondLine(const LutronSettings& settings, const O& output) override {
    const bool shade = lutron_edits::hasShadeSlots(settings, output);
    const std::string slotsFor = output.deviceId() + (shade ? "\nshade" : "\nlight");
    // The table depends on the kind alone, the form key on the device too: between two lights the
    // rows are reused but shown under another key.
    return {shade ? "shade" : "light",
            [shade] { return slotTable(shade); },
            {"lutron-output-" + id(), slotsFor, ""}};
  }
};

}  // namespace

// The id is used twice, in the card's object name and by the content to find its output. The
// caller receives a card without a parent.
LutronLinkCard* lutronOutputCard(const std::string& id, LutronLinkCallbacks<LutronKnxOutput> callbacks) {
  return new LutronLinkCard(QString::fromStdString("lutron-output-" + id),
                            std::make_unique<OutputContent>(id, std::move(callbacks)));
}

}  // namespace orbisane::views::lutron
