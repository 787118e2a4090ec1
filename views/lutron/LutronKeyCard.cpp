/*
 * Shows one virtual key as two form lines, the first with its general fields and the second with
 * its addresses. The card stores only the key's id and looks the key up again at each
 * showSettings(). An edit yields a changed copy of the key, which goes out through the changed
 * callback; the card itself does not alter the settings. Two texts, one of the choices on offer
 * and one of the visible addresses, tell when a line has to be built differently.
 */
#include "views/lutron/LutronKeyCard.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "models/LutronLinkEdits.h"
#include "utils/Numbers.h"
#include "views/forms/FormBuilder.h"
#include "views/lutron/LutronLinkRows.h"

namespace orbisane::views::lutron {

namespace {

using K = LutronKnxKey;

template <class Table>
std::vector<forms::Option> tableOptions(const Table& table) {
  std::vector<forms::Option> options;
  for (const auto& [value, shown] : table) options.push_back({Json(std::string(value)), std::string(shown)});
  return options;
}

// The buttons of the keypad, each stored as its component number in decimal and shown as the
// number, " - " and its name.
std::vector<forms::Option> buttonOptions(const LutronDevice* keypad) {
  std::vector<forms::Option> options;
  // The key may name a device that is not found, and its list of buttons is then empty.
  if (keypad == nullptr) return options;
  for (const LutronButton& button : keypad->buttons()) {
    const std::string component = std::to_string(button.component());
    options.push_back({Json(component), component + " - " + button.name()});
  }
  return options;
}

// Choosing a keypad moves the key to its first button.
forms::FormRow<K> keypadRow(std::vector<LutronDevice> keypads) {
  forms::FormRow<K> row = memberRow(&K::deviceId, "device", "Keypad",
                                    forms::dropdown(deviceOptions(keypads), forms::UnlistedValue{}))
                              .width(180);
  // A value that is not text leaves the key as it is. A known keypad goes through withKeypad,
  // which also picks the button; for an unknown id only the device id changes and the component
  // number stays. The list is moved into the function only after the options above were made from
  // it.
  row.write = [keypads = std::move(keypads)](const K& key, const Json& value) {
    if (!value.is_string()) return key;
    const std::string id = value.get<std::string>();
    const auto keypad = std::find_if(keypads.begin(), keypads.end(),
                                     [&](const LutronDevice& device) { return device.id() == id; });
    return keypad == keypads.end() ? key.with(&K::deviceId, id) : lutron_edits::withKeypad(key, *keypad);
  };
  return row;
}

// The button as its component number in decimal.
forms::FormRow<K> buttonRow(std::vector<forms::Option> buttons) {
  forms::FormRow<K> row = memberRow(&K::component, "button", "Button",
                                    forms::dropdown(std::move(buttons), forms::UnlistedValue{}))
                              .width(150);
  // The key holds a number but the options hold text, so both directions convert: component 3 is
  // read as "3", which matches the option made in buttonOptions(), and is written back as 3. Text
  // that is not a whole number leaves the key unchanged.
  row.read = [](const K& key) { return Json(std::to_string(key.component())); };
  row.write = [](const K& key, const Json& value) {
    const std::optional<std::int64_t> number =
        value.is_string() ? parseWholeNumber(value.get<std::string>()) : std::nullopt;
    return number ? key.with(&K::component, static_cast<int>(*number)) : key;
  };
  return row;
}

// The keypad pointer may be null. It is used only while the table is being built and is not kept,
// so it need not outlive this call.
forms::FormTable<K> firstLineTable(std::vector<LutronDevice> keypads, const LutronDevice* keypad,
                                   std::function<void()> remove) {
  using namespace forms;
  return {
      memberRow(&K::name, "name", "Name", textField()).width(170),
      keypadRow(std::move(keypads)),
      buttonRow(buttonOptions(keypad)),
      memberRow(&K::function, "function", "Button function",
                dropdown(tableOptions(kLutronKeyFunctions), UnlistedValue{}))
          .width(140),
      memberRow(&K::led, "led", "LED behaviour", dropdown(tableOptions(kLutronKeyLeds), UnlistedValue{}))
          .width(160),
      removePart(std::move(remove)),
  };
}

// Used both for the feedback row's condition and for the text in showSettings(), so the two cannot
// disagree.
bool followsFeedback(const K& key) { return key.led() == "follow"; }

forms::FormTable<K> addressTable() {
  // Exactly one of these two conditions holds for a key, so the scene rows and the switching row
  // are never visible together. The feedback row depends on the LED alone and can join either.
  const auto scene = [](const K& key) { return key.isScene(); };
  const auto switching = [](const K& key) { return !key.isScene(); };
  forms::FormRow<K> sceneGroup = slotRow<K>("scene", "Scene (1 byte)").named("scene-group").shownWhen(scene);
  // Both scene rows are created under "scene", so the address row takes a key of its own to stay
  // apart from the scene number.
  sceneGroup.info.key = "sceneGroup";
  // KNX numbers scenes from 1 to 64, which is the range the number field is held to.
  return {
      sceneGroup,
      memberRow(&K::scene, "scene", "Scene number", forms::numberField())
          .clampedTo(1, 64)
          .currentWhenNotANumber()
          .width(110)
          .shownWhen(scene),
      slotRow<K>("switch", "Switching (1 bit)").shownWhen(switching),
      slotRow<K>("feedback", "LED feedback (1 bit)").shownWhen(followsFeedback),
  };
}

}  // namespace

// The first line's table as last shown, with the keypads it was made for: made anew only when they
// change, so that the fields keep their text while the key is edited.
struct LutronKeyCard::Tables {
  std::string keypadsText;
  forms::FormTable<K> first;
  // Made once, because the address rows do not depend on the keypads; what differs between keys is
  // only which rows are shown.
  forms::FormTable<K> addresses = addressTable();
};

LutronKeyCard::LutronKeyCard(std::string id, Callbacks callbacks, QWidget* parent)
    : LutronLinkCard(QString::fromStdString("lutron-key-" + id), parent),
      id_(std::move(id)),
      callbacks_(std::move(callbacks)),
      tables_(std::make_unique<Tables>()) {}

// Defined here because Tables is complete only in this file, and the unique_ptr needs the full
// type to delete it.
LutronKeyCard::~LutronKeyCard() = default;

void LutronKeyCard::showSettings(const LutronSettings& settings) {
  const auto& keys = settings.knxKeys();
  const auto found = std::find_if(keys.begin(), keys.end(), [&](const K& k) { return k.id() == id_; });
  // A key that is no longer in the settings leaves the card as it was last shown.
  if (found == keys.end()) return;
  std::vector<LutronDevice> keypads = lutron_edits::keypads(settings);
  // Looked up among all devices by the id the key stores, separately from the keypad list, which
  // is moved away further down.
  const LutronDevice* keypad = settings.deviceById(found->deviceId());
  // What the first line offers: the keypads and the buttons of each.
  std::string keypadsText = found->deviceId() + "\n" + optionsText(deviceOptions(keypads));
  // The text begins with the chosen device id and covers the buttons of each keypad, so choosing
  // another keypad or renaming a button changes it and the button list is made anew. Editing the
  // key's name does not change it.
  for (const LutronDevice& each : keypads) keypadsText += "\n" + optionsText(buttonOptions(&each));
  // The table is empty on the first call, which forces it to be built then.
  if (tables_->first.empty() || keypadsText != tables_->keypadsText) {
    tables_->first = firstLineTable(std::move(keypads), keypad, [this] {
      if (callbacks_.remove) callbacks_.remove(id_);
    });
    tables_->keypadsText = keypadsText;
  }
  // The save rule is ignored: whatever the form reports is passed on at once.
  const auto report = [this](const K& next, SaveRule) {
    if (callbacks_.changed) callbacks_.changed(next);
  };
  forms::showForm<K>(*firstLine(), {"lutron-key", keypadsText, "-" + id_}, tables_->first, *found, report);
  // Another function or LED behaviour shows other addresses, each with the address it keeps.
  const std::string shown =
      std::string(found->isScene() ? "scene" : "switch") + (followsFeedback(*found) ? "\nfeedback" : "");
  // The text differs whenever the set of visible rows does: a scene key whose LED follows gives
  // "scene" and "feedback" on two lines, and a switching key whose LED does not gives just
  // "switch".
  forms::showForm<K>(*secondLine(), {"lutron-key", shown, "-" + id_}, tables_->addresses, *found, report);
}

}  // namespace orbisane::views::lutron
