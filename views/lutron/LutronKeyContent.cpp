/*
 * Makes the two form lines of a virtual key's card. On each show the base content finds the key by
 * its id in the settings, then asks for a first line with the key's own fields and a second line
 * with its addresses. Each line brings a text saying what its table was made for, and the table is
 * built again only when that text differs. A row's write turns an edit into the next key, which
 * the base content hands to the changed callback.
 */
#include "views/lutron/LutronKeyContent.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "models/LutronLinkEdits.h"
#include "utils/Numbers.h"
#include "views/lutron/LutronLinkRows.h"

namespace orbisane::views::lutron {

namespace {

using K = LutronKnxKey;

// The entries keep the order of the table, and value and label are copied into strings of their
// own.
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
  // This replaces the write of memberRow, which would change the device id alone and keep the old
  // keypad's button number. The keypads are captured by value because the row is kept after the
  // call that received the settings.
  row.write = [keypads = std::move(keypads)](const K& key, const Json& value) {
    if (!value.is_string()) return key;
    const std::string id = value.get<std::string>();
    const auto keypad = std::find_if(keypads.begin(), keypads.end(),
                                     [&](const LutronDevice& device) { return device.id() == id; });
    // An id that is not among the keypads changes only the device id; the button number stays.
    return keypad == keypads.end() ? key.with(&K::deviceId, id) : lutron_edits::withKeypad(key, *keypad);
  };
  return row;
}

// The button as its component number in decimal.
forms::FormRow<K> buttonRow(std::vector<forms::Option> buttons) {
  forms::FormRow<K> row = memberRow(&K::component, "button", "Button",
                                    forms::dropdown(std::move(buttons), forms::UnlistedValue{}))
                              .width(150);
  // The entries hold text while the key holds a number, so both directions convert: component 3
  // reads as "3" and matches its entry, and a chosen "3" is written back as 3. Text that is no
  // whole number leaves the key as it is.
  row.read = [](const K& key) { return Json(std::to_string(key.component())); };
  row.write = [](const K& key, const Json& value) {
    const std::optional<std::int64_t> number =
        value.is_string() ? parseWholeNumber(value.get<std::string>()) : std::nullopt;
    return number ? key.with(&K::component, static_cast<int>(*number)) : key;
  };
  return row;
}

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

bool followsFeedback(const K& key) { return key.led() == "follow"; }

// The table holds the rows of every case, and their conditions pick by the key at hand: a scene
// key whose LED follows shows the scene address, the scene number and the feedback address.
forms::FormTable<K> addressTable() {
  const auto scene = [](const K& key) { return key.isScene(); };
  const auto switching = [](const K& key) { return !key.isScene(); };
  forms::FormRow<K> sceneGroup = slotRow<K>("scene", "Scene (1 byte)").named("scene-group").shownWhen(scene);
  // slotRow sets the row's key to the slot, "scene", which the scene number row below uses too.
  // Only the row's key changes here; reading and writing still go to the slot "scene".
  sceneGroup.info.key = "sceneGroup";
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

// A virtual key of the settings' KNX keys.
class KeyContent : public LutronLinkContent<K> {
 public:
  using LutronLinkContent::LutronLinkContent;

 protected:
  const std::vector<K>& linksOf(const LutronSettings& settings) const override { return settings.knxKeys(); }

  // What the first line offers: the keypads and the buttons of each.
  LutronLinkLine<K> firstLine(const LutronSettings& settings, const K& key) override {
    std::vector<LutronDevice> keypads = lutron_edits::keypads(settings);
    // The text covers all that the table captures: the chosen device decides which buttons are
    // listed, and the buttons of each keypad belong to the copy that the keypad row uses when
    // another one is chosen.
    std::string keypadsText = key.deviceId() + "\n" + optionsText(deviceOptions(keypads));
    for (const LutronDevice& each : keypads) keypadsText += "\n" + optionsText(buttonOptions(&each));
    // This points into the settings, so make may run only during the show call, as showLine does;
    // the button entries are copied out of it there.
    const LutronDevice* keypad = settings.deviceById(key.deviceId());
    return {
        keypadsText,
        [this, keypads = std::move(keypads), keypad] { return firstLineTable(keypads, keypad, remover()); },
        {"lutron-key", keypadsText, "-" + id()}};
  }

  // Another function or LED behaviour shows other addresses, each with the address it keeps.
  LutronLinkLine<K> secondLine(const LutronSettings&, const K& key) override {
    const std::string shown =
        std::string(key.isScene() ? "scene" : "switch") + (followsFeedback(key) ? "\nfeedback" : "");
    // The empty text lets the table be made once, since its rows choose by condition. What is
    // shown goes into the form key instead, such as "scene\nfeedback".
    return {"", addressTable, {"lutron-key", shown, "-" + id()}};
  }
};

}  // namespace

// The card is made without a parent, so it belongs to the caller until a widget or layout takes
// it.
LutronLinkCard* lutronKeyCard(const std::string& id, LutronLinkCallbacks<LutronKnxKey> callbacks) {
  return new LutronLinkCard(QString::fromStdString("lutron-key-" + id),
                            std::make_unique<KeyContent>(id, std::move(callbacks)));
}

}  // namespace orbisane::views::lutron
