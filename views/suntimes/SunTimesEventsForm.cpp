// The solar engine's form: the engine section (switch, label, location) and the three events
// sections (switch, calculation options, actions, event cards and the "Add Event" menu).
#include "views/suntimes/SunTimesEventsForm.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "models/SunTimesEventsSettings.h"
#include "views/forms/Controls.h"
#include "views/forms/EngineForm.h"
#include "views/forms/PropertyFormRegistry.h"
#include "views/suntimes/SunActionsEditorDialog.h"
#include "views/suntimes/SunEventsFormParts.h"

namespace orbisane::views::suntimes {

namespace {

using R = SunTimesEventsSettings;
using forms::row;

constexpr const char* kGeneralHelp =
    "Click any field below to see what it does. The gateway works out the sun times, prayer times and "
    "feast days for its location and fires each event's KNX actions.";
constexpr const char* kEnabledHelp =
    "The master switch of this section, the same state that the Enabled/Disabled badge beside its node "
    "in the Server tree shows.";
constexpr const char* kLabelHelp = "A display name for the engine; it has no effect on the gateway.";
constexpr const char* kLocationHelp =
    "Gateway GPS reuses the latitude, longitude and time zone of the gateway's own properties; Custom "
    "gives this engine its own coordinates.";
constexpr const char* kCoordinateHelp = "The engine's own value, used instead of the gateway's.";
constexpr const char* kTimezoneHelp =
    "An offset such as UTC+4 or a city name, used instead of the gateway's.";
// Shared by the "Prayer Times" and "Christian Events" dropdowns, whose flags are separate members
// from the component flags that the sections' Enabled switches write.
constexpr const char* kLegacyHelp =
    "Stored and deployed but without effect on the gateway: the section's own Enabled switch decides. "
    "The field remains so that older projects open.";
constexpr const char* kMethodHelp =
    "The angle and interval convention used for Fajr and Isha, the same that the gateway uses.";
constexpr const char* kAsrHelp =
    "The school of thought for the Asr shadow length: Hanafi uses a longer shadow factor than Shafi, "
    "Maliki and Hanbali, so Asr comes later.";
constexpr const char* kIshaHelp =
    "How Isha is computed when it is not the method's own angle: a fixed astronomical angle, halfway "
    "between sunset and the next sunrise, or one seventh of the night.";
constexpr const char* kHijriHelp =
    "Shifts the calculated Hijri date by that many days, to follow local moon-sighting announcements.";
constexpr const char* kSyncHelp =
    "Shifts all six calculated prayer times by that many minutes, to follow a local mosque's published "
    "times.";
constexpr const char* kEngineNote =
    "This configurator doesn't calculate live sun/prayer/calendar times itself - the deployed gateway "
    "does, continuously, once this engine and the relevant section below are both enabled.";
constexpr const char* kEventsNote =
    "This configurator doesn't calculate live times itself - the deployed gateway does, continuously, "
    "once Solar Engine and this section are both enabled.";

enum class SunSection { Engine, Solar, Prayer, Christian };

// Any id other than these three, the engine's own node included, falls back to the engine section.
SunSection sectionOfNode(const QString& nodeId) {
  if (nodeId == "solar-engine:solar-events") return SunSection::Solar;
  if (nodeId == "solar-engine:prayer-times") return SunSection::Prayer;
  if (nodeId == "solar-engine:christian-events") return SunSection::Christian;
  return SunSection::Engine;
}

// The default branch serves Solar but would also answer for Engine, so callers sort Engine out
// first. Copies of the result end up inside the form's closures and carry only the catalogue's
// address, so the catalogue must outlive the form.
SunEventsSection eventsSection(SunSection section) {
  switch (section) {
    case SunSection::Prayer: return {"prayer", "Muslim Prayer Times", &prayerEventCatalogue()};
    case SunSection::Christian: return {"christian", "Christian Events", &christianEventCatalogue()};
    default: return {"solar", "Solar Events", &solarEventCatalogue()};
  }
}

// The flag is picked by member pointer, so one helper serves the engine and the three events
// sections. The row is named "enabled" whichever flag it writes, while caption and help title
// carry the section, such as "Solar Events Enabled".
forms::FormRow<R> enabledRow(ReadOnly<bool> R::*flag, const std::string& title) {
  return row(flag, title + " Enabled", forms::enabledBox(title), kEnabledHelp)
      .named("enabled")
      .helpTitled(title + " Enabled");
}

forms::FormTable<R> engineTable() {
  // The Location Source dropdown stores true for Gateway GPS, so the coordinate and time zone rows
  // appear only while the flag is false.
  const auto custom = [](const R& s) { return !s.useProjectLocation(); };
  return {
      enabledRow(&R::solarEngineEnabled, "Solar Engine"),
      row(&R::label, "Label", forms::textField(), kLabelHelp),
      forms::section("LOCATION"),
      row(&R::useProjectLocation, "Location Source",
          forms::dropdown({{Json(true), "Gateway GPS"}, {Json(false), "Custom"}}), kLocationHelp)
          .named("location-source"),
      row(&R::latitude, "Latitude", forms::textField(), kCoordinateHelp)
          .hint("e.g., 25.2048")
          .shownWhen(custom),
      row(&R::longitude, "Longitude", forms::textField(), kCoordinateHelp)
          .hint("e.g., 55.2708")
          .shownWhen(custom),
      row(&R::timezone, "Timezone", forms::textField(), kTimezoneHelp).hint("e.g., UTC+4").shownWhen(custom),
      forms::note(kEngineNote),
  };
}

// An empty stored value reads as the first option, so the order of the options matters: with no
// calculation method stored, the dropdown shows "Dubai".
forms::Control keyedDropdown(std::vector<forms::Option> options) {
  return forms::dropdown(std::move(options), {}, forms::EmptyStored::ShownAsFirst);
}

// Appends to the table it is given, and rows appear in table order, so it has to run after the
// Enabled row and before the ACTIONS heading is added.
void addPrayerOptions(forms::FormTable<R>& table) {
  table.push_back(forms::section("CALCULATION"));
  table.push_back(row(&R::prayerTimesEnabled, "Prayer Times", forms::enabledDropdown(), kLegacyHelp));
  // The first text of each pair is the stored key, the second only its label. A label can be
  // reworded freely, but a changed key would no longer match what existing projects hold.
  table.push_back(row(&R::calculationMethod, "Calculation Method",
                      keyedDropdown({{Json("dubai"), "Dubai"},
                                     {Json("umm-al-qura"), "Umm al-Qura University, Makkah"},
                                     {Json("egyptian-authority"), "Egyptian General Authority of Survey"},
                                     {Json("isna"), "Islamic Society of North America (ISNA)"},
                                     {Json("muslim-world-league"), "Muslim World League"},
                                     {Json("karachi"), "University of Islamic Sciences, Karachi"},
                                     {Json("qom"), "Shia Ithna Ashari, Qum"}}),
                      kMethodHelp));
  table.push_back(
      row(&R::asrMethod, "Asr Method",
          keyedDropdown({{Json("Shafi"), "Standard (Shafi/Maliki/Hanbali)"}, {Json("Hanafi"), "Hanafi"}}),
          kAsrHelp));
  // The keys "Shafi" and "Hanafi" stand here for Isha angles of 18 and 15 degrees. They are
  // independent of the same keys in the Asr dropdown, which choose a shadow length and are stored
  // in another member.
  table.push_back(row(&R::ishaMethod, "Isha Method",
                      keyedDropdown({{Json("MethodDefault"), "Method's own default"},
                                     {Json("Shafi"), "Astronomical 18 degrees"},
                                     {Json("Hanafi"), "Astronomical 15 degrees"},
                                     {Json("Midnight"), "Midnight (Sunset to next Sunrise, halfway)"},
                                     {Json("OneSeventh"), "One-Seventh of the Night"}}),
                      kIshaHelp));
  // A typed 5 is held to 3 and -10 to -3; input that is no number falls back to the current value.
  table.push_back(row(&R::hijriOffsetDays, "Hijri Offset (days)", forms::numberField(), kHijriHelp)
                      .clampedTo(-3, 3)
                      .currentWhenNotANumber());
  table.push_back(
      row(&R::calculationSyncOffset, "Calculation Sync Offset (minutes)", forms::numberField(), kSyncHelp)
          .clampedTo(-60, 60)
          .currentWhenNotANumber());
}

// A part that stands on the row of the time events and reports the whole new list.
forms::FormRow<R> eventsPart(const char* name, forms::Control control) {
  // Several rows of one table bind the same member, timeEvents, so each needs its own name to be
  // told apart. The caption and help stay empty because the part draws its own content.
  return row(&R::timeEvents, "", std::move(control), "").named(name);
}

// The parts keep working with the context after this returns, so it has to live as long as the
// form.
forms::FormTable<R> eventsTable(SunSection which, const forms::LiveFormContext& context,
                                const SunActionsEditorOpener& openEditor) {
  // Must not be called for Engine: the section would come out as Solar while the flag below would
  // fall through to the Christian one.
  const SunEventsSection section = eventsSection(which);
  // These are the sections' own switches. For Prayer and Christian they are the component flags,
  // not the similarly named legacy flags in the dropdowns.
  ReadOnly<bool> R::*flag = which == SunSection::Solar    ? &R::solarEventsEnabled
                            : which == SunSection::Prayer ? &R::prayerTimesComponentEnabled
                                                          : &R::christianEventsComponentEnabled;
  forms::FormTable<R> table = {enabledRow(flag, section.title)};
  if (which == SunSection::Prayer) addPrayerOptions(table);
  if (which == SunSection::Christian)
    table.push_back(
        row(&R::christianEventsEnabled, "Christian Events", forms::enabledDropdown(), kLegacyHelp));
  table.push_back(forms::section("ACTIONS"));
  table.push_back(eventsPart("edit-actions", editActionsControl(context, section, openEditor)));
  table.push_back(forms::section("EVENTS"));
  table.push_back(eventsPart("events", eventCardsControl(context, section)));
  // Shows the row while at least one catalogue event is absent from the record. With a catalogue
  // of a, b and c and events a and b, c is missing and the row shows; once c is added the loop
  // finds nothing and the row hides. The section is captured by value because the predicate
  // outlives this function.
  table.push_back(eventsPart("add-event", addEventControl(context, section)).shownWhen([section](const R& s) {
    for (const auto& [id, name] : *section.catalogue) {
      // Compares ids alone, so an event listed twice still counts as present once. The
      // init-capture is there because C++17 doesn't let a lambda capture a structured binding by
      // its plain name.
      if (std::none_of(s.timeEvents().begin(), s.timeEvents().end(),
                       [id = id](const TimeEvent& event) { return event.eventId() == id; }))
        return true;
    }
    return false;
  }));
  table.push_back(forms::note(kEventsNote));
  return table;
}

// Engine is answered before eventsSection is asked, which would give it the title "Solar Events".
std::string headingOf(SunSection section) {
  return section == SunSection::Engine ? "Solar Engine" : eventsSection(section).title;
}

}  // namespace

// Works in two stages: this call keeps the opener, and the returned factory runs once per site,
// when the node to show is known. The opener is copied into the inner closure, so the table's
// builder doesn't depend on the outer one.
forms::PropertyFormFactory sunTimesEventsForm(SunActionsEditorOpener openEditor) {
  return [openEditor = std::move(openEditor)](const forms::PropertyFormSite& site) {
    const SunSection section = sectionOfNode(site.nodeId);
    // The engine factory is made per site instead of once, because its heading and its table both
    // depend on the section of the node. It is then called straight away with that same site.
    const forms::PropertyFormFactory make = forms::engineForm<&EngineBlockHolders::sunTimesEvents>(
        {"sun-times-properties", headingOf(section), kGeneralHelp},
        [section, openEditor](const forms::LiveFormContext& context) {
          return section == SunSection::Engine ? engineTable() : eventsTable(section, context, openEditor);
        });
    return make(site);
  };
}

// The solar engine's form of the properties pane, with the actions editor its sections open modally.
namespace {

const bool registered =
    forms::registerPropertyForm("SunTimesEventsForm", [] { return sunTimesEventsForm(runSunActionsEditor); });

}  // namespace

}  // namespace orbisane::views::suntimes
