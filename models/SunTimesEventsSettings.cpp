#include "models/SunTimesEventsSettings.h"

#include <utility>

namespace orbisane {

namespace {

constexpr const char* kComponents = "componentEnabled";
constexpr const char* kSystemFunction = "systemFunction";
constexpr const char* kSolarEngine = "solar-engine";
constexpr const char* kSolarEvents = "solar-events";
constexpr const char* kPrayerTimes = "prayer-times";
constexpr const char* kChristianEvents = "christian-events";

Json defaultTimeEvent(const char* name, const char* eventId) {
  Json event = Json::object();
  event["name"] = name;
  event["eventId"] = eventId;
  event["offset"] = 0;
  event["actions"] = Json::array();
  event["sendEventTimeOnBus"] = false;
  event["eventTimeGroupAddress"] = "";
  event["eventTimeDataType"] = "10.001";
  return event;
}

const Json& defaultTimeEvents() {
  static const Json events = [] {
    const std::pair<const char*, const char*> builtIn[] = {
        {"Sunrise", "sunrise"}, {"Sunset", "sunset"}, {"Solar Noon", "solar-noon"}, {"Dawn", "dawn"},
        {"Dusk", "dusk"},       {"Fajr", "fajr"},     {"Dhuhr", "dhuhr"},           {"Asr", "asr"},
        {"Maghrib", "maghrib"}, {"Isha", "isha"},
    };
    Json list = Json::array();
    for (const auto& [name, id] : builtIn) list.push_back(defaultTimeEvent(name, id));
    return list;
  }();
  return events;
}

Json defaultComponents() {
  Json components = Json::object();
  for (const char* key : {kSolarEngine, kSolarEvents, kPrayerTimes, kChristianEvents})
    components[key] = false;
  return components;
}

Json defaultSystemFunction() {
  Json settings = Json::object();
  settings["label"] = "Solar Engine";
  settings["useProjectLocation"] = true;
  settings["latitude"] = "";
  settings["longitude"] = "";
  settings["timezone"] = "";
  settings["prayerTimesEnabled"] = true;
  settings["hijriOffsetDays"] = 0;
  settings["calculationMethod"] = "dubai";
  settings["asrMethod"] = "Shafi";
  settings["ishaMethod"] = "MethodDefault";
  settings["calculationSyncOffset"] = 0;
  settings["christianEventsEnabled"] = true;
  settings["timeEvents"] = defaultTimeEvents();
  return settings;
}

// The block with the two objects that are always written: a missing or null one gets its default.
Json withDefaultObjects(Json block) {
  if (!block.is_object()) block = Json::object();
  for (const auto& [key, makeDefault] :
       {std::pair{kComponents, &defaultComponents}, std::pair{kSystemFunction, &defaultSystemFunction}}) {
    Json& value = block[key];
    if (value.is_null()) value = makeDefault();
  }
  return block;
}

}  // namespace

SunTimesEventsSettings::SunTimesEventsSettings() {
  static const JsonBlock defaultBlock(withDefaultObjects(Json::object()));
  block_ = defaultBlock;
}

SunTimesEventsSettings SunTimesEventsSettings::fromJson(Json map) {
  SunTimesEventsSettings s;
  s.block_ = JsonBlock(withDefaultObjects(std::move(map)));
  s.readFields();
  return s;
}

// The fields of one of the two objects of the block (none when it is of another kind).
JsonFields SunTimesEventsSettings::fieldsOf(const char* objectKey) const {
  return JsonFields(block_.json().at(objectKey), ReadMode::Tolerant);
}

void SunTimesEventsSettings::readFields() {
  const JsonFields components = fieldsOf(kComponents);
  solarEngineEnabled_ = components.flag(kSolarEngine, false);
  solarEventsEnabled_ = components.flag(kSolarEvents, false);
  prayerTimesComponentEnabled_ = components.flag(kPrayerTimes, false);
  christianEventsComponentEnabled_ = components.flag(kChristianEvents, false);
  label_ = fieldsOf(kSystemFunction).text("label", label_);
}

const Json& SunTimesEventsSettings::timeEvents() const {
  const Json* events = fieldsOf(kSystemFunction).list("timeEvents");
  return events ? *events : defaultTimeEvents();
}

SunTimesEventsSettings SunTimesEventsSettings::copyWith(const Changes& changes) const {
  SunTimesEventsSettings copy = *this;
  JsonBlockEdit edit(copy.block_);
  edit.setIn(kComponents, kSolarEngine, copy.solarEngineEnabled_, changes.solarEngineEnabled);
  edit.setIn(kComponents, kSolarEvents, copy.solarEventsEnabled_, changes.solarEventsEnabled);
  edit.setIn(kComponents, kPrayerTimes, copy.prayerTimesComponentEnabled_,
             changes.prayerTimesComponentEnabled);
  edit.setIn(kComponents, kChristianEvents, copy.christianEventsComponentEnabled_,
             changes.christianEventsComponentEnabled);
  edit.setIn(kSystemFunction, "label", copy.label_, changes.label);
  copy.block_ = std::move(edit).result();
  return copy;
}

}  // namespace orbisane
