#include "models/SunTimesEventsSettings.h"

#include <utility>

namespace orbisane {

namespace {

constexpr const char* kComponents = "componentEnabled";
constexpr const char* kSystemFunction = "systemFunction";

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
  for (const char* key : {"solar-engine", "solar-events", "prayer-times", "christian-events"})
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

}  // namespace

Json SunTimesEventsSettings::completeBlock(Json map) {
  if (!map.is_object()) map = Json::object();
  for (const auto& [key, makeDefault] :
       {std::pair{kComponents, &defaultComponents}, std::pair{kSystemFunction, &defaultSystemFunction}}) {
    Json& value = map[key];
    if (value.is_null()) value = makeDefault();
  }
  return map;
}

SunTimesEventsSettings::SunTimesEventsSettings() {
  static const JsonBlock defaultBlock(completeBlock(Json::object()));
  block_ = defaultBlock;
}

const Json& SunTimesEventsSettings::timeEvents() const {
  const Json* events = JsonFields(block_.json().at(kSystemFunction), ReadMode::Tolerant).list("timeEvents");
  return events ? *events : defaultTimeEvents();
}

}  // namespace orbisane
