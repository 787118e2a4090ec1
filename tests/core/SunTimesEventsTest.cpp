// The sun-times events record: its block with the two objects, the default events, the reading rules
// of events and actions (fresh action ids that the project keeps), the action rows of the actions
// editor and the catalogues that sort events into sections.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SunEventCatalogue.h"
#include "models/ProjectDocument.h"
#include "models/SunActionRows.h"
#include "models/SunTimesEventsSettings.h"
#include "utils/JsonRead.h"

namespace sun_times_events_test {

using namespace orbisane;

namespace {

Json parse(const char* text) { return Json::parse(text); }

// Wraps a bare event list in the systemFunction object, so a test reaches the event reader through
// the same fromJson that reads a whole block. The component switches are left out and take their
// defaults.
SunTimesEventsSettings withEvents(const char* events) {
  return SunTimesEventsSettings::fromJson(Json{{"systemFunction", Json{{"timeEvents", parse(events)}}}});
}

std::vector<std::string> eventIds(const std::vector<TimeEvent>& events) {
  std::vector<std::string> ids;
  for (const TimeEvent& event : events) ids.push_back(event.eventId());
  return ids;
}

// Starts from a default action, so the command and value keep their defaults; with() returns a
// changed copy, which is why the calls can be chained on a temporary.
KnxAction action(const char* id, const char* group = "") {
  return KnxAction{}.with(&KnxAction::id, id).with(&KnxAction::groupAddress, group);
}

}  // namespace

TEST(SunTimesEvents, AMissingOrNullBlockIsTheDefaultWithTenEvents) {
  // Three ways to have no settings: the key is missing, null, or an empty object. Each must equal
  // a default-constructed record and leave changedOnRead false, so that opening such a project
  // does not mark it as unsaved.
  for (const char* project : {R"({})", R"({"sunTimesEvents":null})", R"({"sunTimesEvents":{}})"}) {
    const ProjectDocument d = ProjectDocument::fromJson(parse(project), "p.json");
    const SunTimesEventsSettings& s = d.engines.sunTimesEvents;
    EXPECT_EQ(s, SunTimesEventsSettings()) << project;
    EXPECT_FALSE(d.changedOnRead);
    EXPECT_EQ(eventIds(s.timeEvents()),
              (std::vector<std::string>{"sunrise", "sunset", "solar-noon", "dawn", "dusk", "fajr", "dhuhr",
                                        "asr", "maghrib", "isha"}));
  }
  // Comparing dumped text pins the order of the keys and the form of the numbers as well as the
  // values, so reordering the writer's keys fails here.
  const Json written = SunTimesEventsSettings().toJson();
  EXPECT_EQ(written["componentEnabled"].dump(),
            R"({"solar-engine":false,"solar-events":false,"prayer-times":false,"christian-events":false})");
  Json settings = written["systemFunction"];
  EXPECT_EQ(
      settings["timeEvents"][2].dump(),
      R"({"name":"Solar Noon","eventId":"solar-noon","offset":0,"actions":[],"sendEventTimeOnBus":false,)"
      R"("eventTimeGroupAddress":"","eventTimeDataType":"10.001"})");
  // The long event list is taken out so that the remaining keys fit in one string. The erase works
  // on a copy; the full object in "written" is still needed for the deploy check below.
  settings.erase("timeEvents");
  EXPECT_EQ(
      settings.dump(),
      R"({"label":"Solar Engine","useProjectLocation":true,"latitude":"","longitude":"","timezone":"",)"
      R"("prayerTimesEnabled":true,"hijriOffsetDays":0,"calculationMethod":"dubai","asrMethod":"Shafi",)"
      R"("ishaMethod":"MethodDefault","calculationSyncOffset":0,"christianEventsEnabled":true})");
  // What is deployed is the systemFunction object by itself; the componentEnabled switches stay in
  // the project.
  EXPECT_EQ(SunTimesEventsSettings().toDeployJson(), written["systemFunction"]);
}

TEST(SunTimesEvents, EventsAndActionsAreReadAsStored) {
  // An empty list is a stored choice and stays empty. The ten default events come in when the key
  // is missing, as the block further down without timeEvents shows.
  EXPECT_TRUE(withEvents("[]").timeEvents().empty());
  // An event without an eventId gets the slug of its name, so " Solar   Noon " becomes
  // "solar-noon". With neither name nor id, as in the last entry, the id is empty and the event is
  // still kept.
  const SunTimesEventsSettings s = withEvents(R"([
      {"name":" Solar   Noon "},
      {"name":"Garden Lights","offset":12.7},
      {"eventId":"easter","actions":[{"id":"a1","parameters":{"groupAddress":"1/1/1","value":"0"},"name":"Off","offset":-5}]},
      {}])");
  const auto& events = s.timeEvents();
  EXPECT_EQ(eventIds(events), (std::vector<std::string>{"solar-noon", "garden-lights", "easter", ""}));
  // Fractions are cut, not rounded: 12.7 gives 12 and not 13.
  EXPECT_EQ(events[1].offset(), 12);
  EXPECT_EQ(events[2].actions()[0].groupAddress(), "1/1/1");
  EXPECT_EQ(events[2].actions()[0].value(), "0");

  // Numbers are not clamped on read: 9 days and 300 come back exactly as stored.
  const SunTimesEventsSettings stored = SunTimesEventsSettings::fromJson(
      parse(R"({"systemFunction":{"hijriOffsetDays":9,"calculationSyncOffset":300}})"));
  EXPECT_EQ(stored.hijriOffsetDays(), 9);
  EXPECT_EQ(stored.calculationSyncOffset(), 300);
  EXPECT_EQ(stored.timeEvents().size(), 10u);

  // A value of the wrong kind is refused instead of being replaced by a default. The exception
  // leaves fromJson itself, so a single bad parameter deep inside one action makes the read of the
  // whole block fail.
  const char* failing[] = {
      R"({"systemFunction":{"timeEvents":[{"actions":[{"id":"a","parameters":{"value":1}}]}]}})",
      R"({"systemFunction":{"timeEvents":[{"actions":[{"id":"a","parameters":"1/1/1"}]}]}})",
      R"({"systemFunction":{"timeEvents":{}}})",
      R"({"systemFunction":{"hijriOffsetDays":"1"}})",
      R"({"componentEnabled":{"solar-engine":"on"}})",
      R"({"systemFunction":[]})",
  };
  for (const char* json : failing)
    EXPECT_THROW(SunTimesEventsSettings::fromJson(parse(json)), JsonTypeError) << json;
}

TEST(SunTimesEvents, ActionsWriteTheirNameAndOffsetOnlyWhenSet) {
  // An empty name and an offset of 0 count as unset and leave no key behind. The parameters are
  // different: the group address and value are written even at their defaults, "" and "1", and so
  // is the default command id.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"id":"a","name":"","offset":0})",
       R"({"id":"a","systemCommandId":"knx-send-bit-dpt-1","parameters":{"groupAddress":"","value":"1"}})"},
      {R"({"id":"a","name":"Lights","offset":-5,"parameters":{"groupAddress":"1/2/3","value":"x"}})",
       R"({"id":"a","systemCommandId":"knx-send-bit-dpt-1","parameters":{"groupAddress":"1/2/3","value":"x"},)"
       R"("name":"Lights","offset":-5})"},
  };
  for (const auto& [json, written] : cases)
    EXPECT_EQ(KnxAction::fromJson(parse(json)).toJson().dump(), written);

  const KnxAction held = KnxAction::fromJson(parse(R"({"id":"action-1"})"));
  // Two edits in a row must carry the id along. If with() made a new id, an edited action could no
  // longer be recognised as the one that was read.
  const KnxAction edited = held.with(&KnxAction::value, std::string("0")).with(&KnxAction::offset, 30);
  EXPECT_EQ(edited.id(), "action-1");
}

TEST(SunTimesEvents, ActionsReadWithoutAnIdGetAFreshOneAndTheProjectIsUnsaved) {
  // The first action has no id and the second has one, so a single read shows both that a missing
  // id is filled in and that a stored one is left alone.
  const char* project =
      R"({"sunTimesEvents":{"systemFunction":{"timeEvents":[{"eventId":"sunset","actions":[{"name":"A"},{"id":"kept"}]}]}}})";
  const ProjectDocument first = ProjectDocument::fromJson(parse(project), "p.json");
  const ProjectDocument second = ProjectDocument::fromJson(parse(project), "p.json");
  EXPECT_TRUE(first.changedOnRead);
  const auto& actions = first.engines.sunTimesEvents.timeEvents()[0].actions();
  EXPECT_TRUE(actions[0].id().starts_with("action-"));
  // Both documents come from the same text, so differing ids show that a fresh id does not depend
  // on the action's content or its place in the list. That is also why it has to be saved: a later
  // read would produce another one.
  EXPECT_NE(actions[0].id(), second.engines.sunTimesEvents.timeEvents()[0].actions()[0].id());
  EXPECT_EQ(actions[1].id(), "kept");

  // Saved with its ids, the project reads back the same and is not changed by the read.
  const ProjectDocument reopened =
      ProjectDocument::fromJson(Json{{"sunTimesEvents", first.engines.sunTimesEvents.toJson()}}, "p.json");
  EXPECT_FALSE(reopened.changedOnRead);
  EXPECT_EQ(reopened.engines.sunTimesEvents.timeEvents()[0].actions()[0].id(), actions[0].id());

  EXPECT_NE(generateId(), generateId());
  EXPECT_TRUE(generateId().starts_with("action-"));
}

TEST(SunTimesEvents, SlugsAndSections) {
  // Slugs are lower-cased beyond ASCII, white space at the ends is dropped, and each inner run
  // becomes one hyphen. Unicode spaces count too: the no-break space in the Greek and Cyrillic
  // case turns into a hyphen. Dots and underscores pass through unchanged.
  const std::pair<const char*, const char*> slugs[] = {
      {"Solar Noon", "solar-noon"},
      {"  Solar \t  Noon  ", "solar-noon"},
      {"Eid al-Fitr", "eid-al-fitr"},
      {"A_B.C", "a_b.c"},
      {"", ""},
      {"ÉTÉ Fest", "été-fest"},
      {"Ωmega\u00a0ДЕНЬ", "ωmega-день"},
      {"\u3000Nuit\u2003Blanche ", "nuit-blanche"},
  };
  for (const auto& [name, slug] : slugs) EXPECT_EQ(slugify(name), slug) << name;

  // An id that belongs to no catalogue, such as "my-event", falls into the solar section, so
  // custom events still have a place where they can be edited.
  const std::pair<const char*, const char*> kinds[] = {
      {"easter", "christian"}, {"fajr", "prayer"},    {"islamic-new-year", "prayer"},
      {"dusk", "solar"},       {"my-event", "solar"}, {"christmas", "christian"},
  };
  for (const auto& [id, kind] : kinds) EXPECT_EQ(eventKindOf(id), kind) << id;
  EXPECT_EQ(solarEventCatalogue().size(), 5u);
  EXPECT_EQ(prayerEventCatalogue().size(), 12u);
  EXPECT_EQ(christianEventCatalogue().size(), 12u);
  EXPECT_EQ(prayerEventCatalogue()[6].second, "First Day of Ramadan");
  EXPECT_EQ(christianEventCatalogue().front().first, "holy-mother-of-god");
}

TEST(SunTimesEvents, RowsOfASectionAndBack) {
  // The solar events stand on both sides of events from other sections, so a row function that
  // relied on neighbouring positions would fail. Sunset gives two rows and sunrise one, in list
  // order, which makes three.
  const SunTimesEventsSettings s = withEvents(R"([
      {"eventId":"sunset","actions":[{"id":"s1"},{"id":"s2"}]},
      {"eventId":"fajr","actions":[{"id":"p1"}]},
      {"eventId":"easter","actions":[{"id":"c1"}]},
      {"eventId":"sunrise","actions":[{"id":"s3"}]},
      {"eventId":"isha","actions":[]}])");
  const auto& events = s.timeEvents();
  const std::vector<SunActionRow> solar = sunActionRows(events, "solar");
  ASSERT_EQ(solar.size(), 3u);
  EXPECT_EQ(solar[2].eventId, "sunrise");
  EXPECT_EQ(solar[2].action.id(), "s3");

  // Rows naming "dusk", which the list lacks, add the event at the end with its catalogue label.
  const std::vector<TimeEvent> added = withSunActionRows(
      events, "solar", {{"sunrise", action("s1")}, {"dusk", action("d1")}, {"dusk", action("d2")}},
      solarEventCatalogue());
  EXPECT_EQ(eventIds(added),
            (std::vector<std::string>{"sunset", "fajr", "easter", "sunrise", "isha", "dusk"}));
  // The rows passed in are the whole new content of the section, not additions to it. Sunset has
  // no row, so it loses both actions but stays in the list; sunrise has its s3 replaced by s1.
  EXPECT_TRUE(added[0].actions().empty());
  EXPECT_EQ(added[3].actions().size(), 1u);
  EXPECT_EQ(added[5].name(), "Dusk");
  // Both dusk rows land in the one event that was added, instead of adding an event for each row.
  EXPECT_EQ(added[5].actions().size(), 2u);
  EXPECT_EQ(added[1].actions().size(), 1u);  // another section stays
  EXPECT_EQ(added[2].actions().size(), 1u);

  // Removing every prayer row empties the prayer events only; an id of no catalogue names the event.
  const std::vector<TimeEvent> cleared = withSunActionRows(events, "prayer", {}, prayerEventCatalogue());
  EXPECT_TRUE(cleared[1].actions().empty());
  EXPECT_EQ(cleared[0].actions().size(), 2u);
  EXPECT_EQ(cleared[2].actions().size(), 1u);
  EXPECT_EQ(withSunActionRows(events, "solar", {{"porch", action("x")}}, solarEventCatalogue()).back().name(),
            "porch");
  // Writing the rows back unedited must give an equal list, including the untouched sections and
  // the order of events.
  EXPECT_EQ(withSunActionRows(events, "solar", solar, solarEventCatalogue()), events);
}

TEST(SunTimesEvents, WithDuplicateEventIdsRowsGoToTheFirstEventOnly) {
  const SunTimesEventsSettings s = withEvents(R"([
      {"name":"Sunset","eventId":"sunset","actions":[{"id":"a"}]},
      {"name":"Sunset again","eventId":"sunset","actions":[{"id":"b"}]}])");
  const auto& events = s.timeEvents();
  // Both events share the id "sunset", but a row carries nothing except that id to say where it
  // belongs. Showing action "b" would therefore make it move to the first event on the way back,
  // so it yields no row.
  const std::vector<SunActionRow> rows = sunActionRows(events, "solar");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].action.id(), "a");

  std::vector<SunActionRow> edited = rows;
  edited.push_back({"sunset", action("c")});
  const std::vector<TimeEvent> result = withSunActionRows(events, "solar", edited, solarEventCatalogue());
  ASSERT_EQ(result.size(), 2u);
  ASSERT_EQ(result[0].actions().size(), 2u);
  EXPECT_EQ(result[0].actions()[1].id(), "c");
  // The second event keeps "b". Its action was not among the rows, so emptying the event would
  // delete something the editor had not shown.
  ASSERT_EQ(result[1].actions().size(), 1u);
  EXPECT_EQ(result[1].actions()[0].id(), "b");
}

TEST(SunTimesEvents, EveryChangeWaitsForTheAutosaveDelay) {
  const SunTimesEventsSettings held;
  // The save rule can be asked for in two ways: by comparing a record with its edited copy, as
  // here, or by naming the changed fields through member pointers, as below. Both must lead to the
  // delayed save.
  EXPECT_EQ(SunTimesEventsSettings::saveRuleOfReplacing(
                held, held.with(&SunTimesEventsSettings::solarEngineEnabled, true)),
            SaveRule::Autosave);
  EXPECT_EQ(SunTimesEventsSettings::saveRuleOf(&SunTimesEventsSettings::christianEventsComponentEnabled,
                                               &SunTimesEventsSettings::timeEvents),
            SaveRule::Autosave);
}

}  // namespace sun_times_events_test
