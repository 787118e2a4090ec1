/*
 * Decides how a catalogue entry is pictured: which glyph, in which colour, with what behind it and
 * with what level. artFor strips the prefix from the entry's id and looks the rest up in a fixed
 * table of stems, while the last part of the entry's name may supply a colour and select a lit or
 * unlit glyph. The level of a gauge is read from the slug itself, not from the table. An entry
 * gets no art when no stem fits, or when neither its name nor its table row gives a colour.
 */
#include "tools/clipart/ClipartArt.h"

#include <array>
#include <string>
#include <string_view>

namespace orbisane::clipart {

namespace {

// The colours that the entries' names give.
struct NamedColor {
  // Compared whole and with its case, so "grey" or "Dark Grey" would not find "Grey".
  std::string_view word;
  // Alpha comes first (0xAARRGGBB) and has to be given, since artFor keeps it: FF is opaque.
  QRgb rgb;
};
constexpr std::array<NamedColor, 10> kNamedColors = {{
    {"Grey", 0xFF8C939D},
    {"Yellow", 0xFFFFD43B},
    {"White", 0xFFFFFFFF},
    {"Amber", 0xFFFFA31A},
    {"Red", 0xFFF0443A},
    {"Green", 0xFF3CC45A},
    {"Blue", 0xFF3D8BFD},
    {"On", 0xFFFFC53D},
    {"Off", 0xFF9AA0A6},
    {"Dim", 0xFFB8862B},
}};

// The glyph of each picture, by the entry's slug or the stem of its family. `onGlyph` and `offGlyph`
// replace the glyph for the "On" and "Off" variants where the icon set has a lit and an unlit form;
// `color` is the colour of entries whose name gives none; `behind` a glyph drawn behind the first.
struct Picture {
  // Fits a slug that equals it or goes on with a "-" right after it.
  std::string_view stem;
  const char* glyph;
  // 0 means that the row has no colour of its own, so the entry's name must give one. As a colour
  // it would be fully transparent, so no visible colour is lost to this marker.
  QRgb color = 0;
  const char* onGlyph = nullptr;
  const char* offGlyph = nullptr;
  const char* behind = nullptr;
};

constexpr QRgb kSlate = 0xFF5B6B82;
constexpr QRgb kLit = 0xFFFFC53D;
constexpr QRgb kWater = 0xFF2F9BEB;

// Longer stems first where one stem begins another ("cloud-rain" before a bare "cloud").
constexpr std::array kPictures = {
    // Security
    Picture{"alert", "warning"},
    Picture{"bellring", "notifications_active"},
    Picture{"bellsiren", "campaign"},
    Picture{"cm1", "sensor_door"},
    Picture{"cm2", "sensor_window"},
    Picture{"dooralarm", "door_front"},
    Picture{"garage", "garage"},
    Picture{"gate", "fence"},
    Picture{"homealarm", "security"},
    Picture{"lockclosed", "lock"},
    Picture{"motiondetect", "directions_run"},
    // Climate
    Picture{"cloud-rain", "beach_access"},
    Picture{"cloud-partly-sun", "cloud", 0, nullptr, nullptr, "wb_sunny"},
    Picture{"cloud-cloudy", "cloud"},
    Picture{"ac-cooling-alt", "heat_pump"},
    Picture{"ac-cooling", "hvac"},
    Picture{"ac-airflow", "air"},
    Picture{"ac-vent", "grid_on"},
    Picture{"ac-fabric-vent", "waves"},
    Picture{"thermostat", "thermostat"},
    Picture{"fan", "wind_power", 0, nullptr, "mode_fan_off"},
    Picture{"weather-rain", "beach_access", kWater},
    Picture{"weather-partly-cloudy", "cloud", 0xFFF6B73C, nullptr, nullptr, "wb_sunny"},
    Picture{"weather-humidity", "water_drop", kWater},
    Picture{"weather-thermometer", "device_thermostat", 0xFFF0443A},
    Picture{"weather-wind", "air", 0xFF7FA7C9},
    Picture{"snowflake", "ac_unit"},
    // Awnings
    Picture{"awning-closed", "roller_shades_closed"},
    Picture{"awning-middle", "blinds"},
    Picture{"awning-full", "roller_shades"},
    Picture{"awning-style-a", "storefront"},
    Picture{"awning-style-b", "curtains"},
    Picture{"awning-style-c", "blinds_closed"},
    Picture{"awning-style-d", "vertical_shades"},
    // Scenes
    Picture{"scene-clapper-outline", "movie_filter"},
    Picture{"scene-clapper", "movie"},
    Picture{"scene-play-filmstrip", "slideshow"},
    Picture{"scene-play", "play_circle"},
    // Lights
    Picture{"bulb", "lightbulb", 0, "lightbulb", "lightbulb_outline"},
    Picture{"hanging-lamp", "light"},
    Picture{"hanging-round-lamp", "emoji_objects"},
    Picture{"hanging-light-3", "wb_incandescent"},
    Picture{"hanging-light-oval", "tungsten"},
    Picture{"round-light", "light_mode"},
    Picture{"round-hanging-light", "lightbulb_circle"},
    Picture{"spotlight", "highlight"},
    Picture{"square-light", "square"},
    Picture{"wall-stand-light", "nightlight"},
    Picture{"table-lamp", "wb_twilight"},
    Picture{"table-stand-light", "flashlight_on", 0, "flashlight_on", "flashlight_off"},
    Picture{"wall-tube-light", "wb_iridescent"},
    Picture{"rgbw", "palette"},
    Picture{"dimmer-1", "brightness_low", kLit},
    Picture{"dimmer-2", "brightness_medium", kLit},
    Picture{"dimmer-3", "brightness_high", kLit},
    // Gauges (levels are added below)
    Picture{"gauge-type1", "speed", kSlate},
    Picture{"gauge-type2", "data_usage", kSlate},
    Picture{"gauge-12-stage", "speed", kSlate},
    // Other: dashboard pictures
    Picture{"dashboard-gauge-empty", "speed", kSlate},
    Picture{"dashboard-power-gauge", "electric_meter", 0xFFF6B73C},
    Picture{"dashboard-gas-gauge", "gas_meter", 0xFF7C8B9E},
    Picture{"dashboard-cold-water-gauge", "water_drop", kWater},
    Picture{"dashboard-hot-water-gauge", "hot_tub", 0xFFF0643A},
    Picture{"dashboard-sunny-cloud", "cloud", 0xFFF6B73C, nullptr, nullptr, "wb_sunny"},
    Picture{"dashboard-light", "lightbulb", kLit},
    Picture{"dashboard-shutter", "roller_shades", kSlate},
    Picture{"dashboard-alarm-locked", "lock", 0xFF3CC45A},
    Picture{"dashboard-alarm-unlocked", "lock_open", 0xFFF0443A},
    Picture{"dashboard-plug", "power", kSlate},
    Picture{"dashboard-camera", "videocam", kSlate},
    // Other: energy
    Picture{"energy-grid", "electrical_services", 0xFF3D8BFD},
    Picture{"energy-solar", "solar_power", 0xFFF6B73C},
    Picture{"energy-battery", "battery_charging_full", 0xFF3CC45A},
    Picture{"energy-ups", "battery_saver", 0xFF8E6CEF},
    Picture{"energy-generator", "bolt", 0xFFFF8A1F},
    Picture{"energy-load", "home", 0xFF5B6B82},
    // Other: single pictures
    Picture{"pump2", "plumbing"},
    Picture{"pump", "heat_pump"},
    Picture{"grid-tower-maroon", "cell_tower", 0xFF8E2A3B},
    Picture{"grid-tower", "cell_tower", kSlate},
    Picture{"solar-panel", "solar_power", 0xFF3D6FD8},
    Picture{"ups-cabinet", "battery_charging_full", kSlate},
    Picture{"generator-gold", "electric_bolt", 0xFFD4A72C},
    Picture{"ups-gold", "battery_saver", 0xFFD4A72C},
    Picture{"slide-switch", "toggle_on", 0, "toggle_on", "toggle_off"},
    Picture{"power-button", "power_settings_new"},
};

// "default:gauge-type1-7" gives "gauge-type1-7"; an id without the prefix is used whole.
std::string_view slugOf(const ClipartEntry& entry) {
  constexpr std::string_view prefix = "default:";
  return entry.id.substr(entry.id.starts_with(prefix) ? prefix.size() : 0);
}

// The colour word at the end of the name ("Default - Fan - Dim" gives "Dim"), or none.
const NamedColor* namedColorOf(std::string_view name) {
  // The last separator counts, so earlier parts of the name, such as the family, are never taken
  // for a colour.
  const std::size_t dash = name.rfind(" - ");
  if (dash == std::string_view::npos) return nullptr;
  // Skips the three characters of the separator itself.
  const std::string_view word = name.substr(dash + 3);
  for (const NamedColor& color : kNamedColors) {
    if (color.word == word) return &color;
  }
  // A last part that is no colour word counts the same as a name without a separator: the row's
  // own colour then applies.
  return nullptr;
}

// The first fitting row wins, so the order of the table matters: "ac-cooling-alt" also fits the
// stem "ac-cooling" and gets its own glyph only because its row stands earlier.
const Picture* pictureOf(std::string_view slug) {
  for (const Picture& picture : kPictures) {
    if (slug == picture.stem) return &picture;
    // The stem must end at a "-", or "pump2" would also fit "pump". The size is checked before the
    // character after the stem is read, which keeps the index inside the slug.
    if (slug.starts_with(picture.stem) && slug.size() > picture.stem.size() &&
        slug[picture.stem.size()] == '-') {
      return &picture;
    }
  }
  return nullptr;
}

// The number after the slug's last "-" ("gauge-type1-7" gives 7).
int trailingNumber(std::string_view slug) { return std::stoi(std::string(slug.substr(slug.rfind('-') + 1))); }

// "gauge-type1-7" gives an arc with 7 of 12 steps lit. The prefixes end in "-", so a bare
// "gauge-type1" has no level and is drawn as a plain glyph. What follows the last "-" must start
// with a number, because std::stoi throws otherwise; the value is not limited to the 12 steps
// here.
std::optional<Meter> meterOf(std::string_view slug) {
  if (slug.starts_with("gauge-type1-")) return Meter{Meter::Kind::arc, trailingNumber(slug), 12};
  if (slug.starts_with("gauge-type2-")) return Meter{Meter::Kind::bar, trailingNumber(slug), 12};
  if (slug.starts_with("gauge-12-stage-")) return Meter{Meter::Kind::stages, trailingNumber(slug), 12};
  return std::nullopt;
}

}  // namespace

std::optional<ClipartArt> artFor(const ClipartEntry& entry) {
  const std::string_view slug = slugOf(entry);
  const Picture* picture = pictureOf(slug);
  if (picture == nullptr) return std::nullopt;
  const NamedColor* named = namedColorOf(entry.name);
  // A row such as "alert" has no colour, so it yields art only under a name that ends in a colour
  // word. The clipart generator stops with an error on an entry without art.
  if (named == nullptr && picture->color == 0) return std::nullopt;
  ClipartArt art;
  art.glyph = QString::fromLatin1(picture->glyph);
  // Only "On" and "Off" can change the glyph, and only where the row has a form for them: "fan"
  // turns to "mode_fan_off" for "Off" but keeps "wind_power" for "On" and for every other colour.
  if (named != nullptr && named->word == "On" && picture->onGlyph) art.glyph = picture->onGlyph;
  if (named != nullptr && named->word == "Off" && picture->offGlyph) art.glyph = picture->offGlyph;
  // The name's colour goes before the row's: "dashboard-light" is drawn in kLit only while its
  // name ends in no colour word.
  art.color = QColor::fromRgba(named != nullptr ? named->rgb : picture->color);
  if (picture->behind) art.glyphBehind = picture->behind;
  // Empty for anything but the three gauge families. The generator draws no level for art with a
  // glyph behind, so a gauge's row must leave `behind` unset to show one.
  art.meter = meterOf(slug);
  return art;
}

}  // namespace orbisane::clipart
