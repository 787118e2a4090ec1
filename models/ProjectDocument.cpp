#include "models/ProjectDocument.h"

#include <algorithm>
#include <utility>

#include "models/ProjectUser.h"
#include "utils/JsonRead.h"
#include "utils/JsonStream.h"
#include "utils/Text.h"

namespace orbisane {

namespace {

constexpr std::size_t kProjectKeyCount = 51;

// The value under the key moved out of the map, when it is of the kind the check accepts (the check
// throws for another kind); null when it is missing or null.
template <class Check>
Json take(Json& map, std::string_view key, Check check) {
  if (check(JsonFields(map), key) == nullptr) return Json();
  return std::move(*map.find(key));
}

Json takeList(Json& map, std::string_view key) {
  return take(map, key, [](const JsonFields& f, std::string_view k) { return f.list(k); });
}

Json takeObject(Json& map, std::string_view key) {
  Json object = take(map, key, [](const JsonFields& f, std::string_view k) { return f.object(k); });
  return object.is_null() ? Json::object() : std::move(object);
}

// The records of a list whose entries must all be objects.
template <class Record, class Read>
std::vector<Record> readRecords(Json& map, std::string_view key, Read read) {
  Json list = takeList(map, key);
  std::vector<Record> records;
  records.reserve(list.size());
  for (Json& entry : list) {
    requireObjectEntry(entry, key);
    records.push_back(read(std::move(entry)));
  }
  return records;
}

std::set<std::string> readCheckSkipped(Json& map) {
  std::set<std::string> skipped;
  for (const Json& entry : takeList(map, "knxCheckSkipped")) skipped.insert(textOfValue(entry));
  return skipped;
}

template <class Record>
Json listOf(const std::vector<Record>& records) {
  Json list = Json::array();
  list.get_ref<Json::array_t&>().reserve(records.size());
  for (const Record& record : records) list.push_back(record.toJson());
  return list;
}

Json listOf(const SmartObjectList& objects) {
  Json list = Json::array();
  list.get_ref<Json::array_t&>().reserve(objects.size());
  for (const SmartObjectPtr& object : objects) list.push_back(object->toJson());
  return list;
}

// Whether the read made up keys or ids that the file must keep, because the next open could not
// make them again the same way: action ids, the keys of items stored without name and key, the ids
// of IR buttons stored without one.
bool madeDataOnRead(const EngineBlockHolders& engines) {
  const auto keyMade = [](const auto& item) {
    return MemberValue<std::remove_cvref_t<decltype(item.keyMadeOnRead)>>::of(item.keyMadeOnRead);
  };
  const auto anyOf = [](const auto& items, const auto& test) {
    return std::any_of(items.begin(), items.end(), test);
  };
  return engines.sunTimesEvents.madeActionIdsOnRead() || anyOf(engines.hue.devices(), keyMade) ||
         anyOf(engines.lutron.devices(), keyMade) || anyOf(engines.ir.blasters(), keyMade) ||
         anyOf(engines.ir.devices(),
               [](const IrDevice& d) { return d.keyMadeOnRead() || d.buttonIdsMadeOnRead(); }) ||
         anyOf(engines.appletv.devices(), keyMade);
}

// The texts in character-code order.
Json listOf(const std::set<std::string>& texts) {
  std::vector<std::string_view> ordered(texts.begin(), texts.end());
  std::sort(ordered.begin(), ordered.end(), text::characterCodeLess);
  Json list = Json::array();
  for (const std::string_view text : ordered) list.push_back(std::string(text));
  return list;
}

}  // namespace

ProjectDocument ProjectDocument::fromJson(Json map, std::filesystem::path file) {
  // Key by key in the order of the project map, so that the first wrong value is the one reported.
  ProjectDocument d;
  d.project = ActiveProject::fromFile(map, std::move(file));
  d.panels = readRecords<PanelSpec>(map, "panels", [](Json entry) { return PanelSpec::fromJson(entry); });
  d.pages = readRecords<PageSpec>(map, "pages", [](Json entry) { return PageSpec::fromJson(entry); });
  d.objects = readRecords<SmartObjectPtr>(map, "objects", [](Json entry) {
    return std::make_shared<const SmartObject>(SmartObject::fromJson(std::move(entry)));
  });
  d.engines.knxEngine = KnxEngineSettings::fromJson(takeObject(map, "knxEngine"));
  d.engines.knxGroupAddresses = readRecords<KnxGroupAddress>(
      map, "knxGroupAddresses", [](Json entry) { return KnxGroupAddress::fromJson(entry); });
  d.engines.knxCheckSkipped = readCheckSkipped(map);
  d.knxGroupNames = KnxGroupNames::fromJson(takeObject(map, "knxGroupNames"));
  d.customClipartImages = CustomClipartLibrary::readJson(takeList(map, "customClipartImages"));
  EngineBlockHolders::forEachEngineBlock(d.engines, [&](std::string_view key, auto& record) {
    record = std::decay_t<decltype(record)>::fromJson(takeObject(map, key));
  });
  d.changedOnRead = madeDataOnRead(d.engines);
  d.engines.defaultHvacSystemType =
      JsonFields(map).text("defaultHvacSystemType", EngineBlockHolders::defaultHvacSystemTypeDefault);
  return d;
}

void ProjectDocument::hashClearUserSecrets() {
  std::vector<Json> users = project.gateway().users();
  bool hashed = false;
  for (Json& user : users) hashed = hashClearSecrets(user) || hashed;
  if (!hashed) return;
  project =
      project.with(&ActiveProject::gateway, project.gateway().with(&GatewaySeed::users, std::move(users)));
  changedOnRead = true;
}

namespace {

// Hands the members of the project map to the sink in the order of the project file: the header's
// members first (sink.header), then one block per key (sink.member for a Json value, sink.list for
// a list of records).
template <class Sink>
void emitProjectMap(Sink& sink, const ActiveProject& project, const GatewaySeed& gateway,
                    const std::vector<PanelSpec>& panels, const std::vector<PageSpec>& pages,
                    const SmartObjectList& objects, const EngineBlockHolders& engines,
                    const KnxGroupNameMap& knxGroupNames, const CustomClipartImageList& customClipart) {
  sink.header(project.toJson(gateway));
  sink.list("panels", panels);
  sink.list("pages", pages);
  sink.list("objects", objects);
  sink.member("knxEngine", engines.knxEngine.toJson());
  sink.list("knxGroupAddresses", engines.knxGroupAddresses);
  sink.member("knxCheckSkipped", listOf(engines.knxCheckSkipped));
  sink.member("knxGroupNames", KnxGroupNames::toJson(knxGroupNames));
  sink.member("customClipartImages", CustomClipartLibrary::toJson(customClipart));
  EngineBlockHolders::forEachEngineBlock(
      engines, [&](std::string_view key, const auto& record) { sink.member(key, record.toJson()); });
  sink.member("defaultHvacSystemType", Json(engines.defaultHvacSystemType));
}

// Builds the map.
class TreeSink {
 public:
  void header(Json members) {
    map_ = std::move(members);
    // Room for every key first: the map's entries are copied, not moved, when it grows, and the copy
    // of a grown map would copy the whole object list.
    map_.get_ref<Json::object_t&>().reserve(kProjectKeyCount);
  }
  void member(std::string_view key, Json value) { map_[std::string(key)] = std::move(value); }
  template <class Records>
  void list(std::string_view key, const Records& records) {
    member(key, listOf(records));
  }
  Json take() { return std::move(map_); }

 private:
  Json map_;
};

// Writes the map's text member by member; only the records of one list entry at a time become Json.
class StreamSink {
 public:
  explicit StreamSink(JsonStream& out) : out_(out) {}
  void header(const Json& members) {
    for (auto it = members.begin(); it != members.end(); ++it) member(it.key(), it.value());
  }
  void member(std::string_view key, const Json& value) {
    out_.key(key);
    out_.value(value);
  }
  template <class Records>
  void list(std::string_view key, const Records& records) {
    out_.key(key);
    out_.beginArray();
    for (const auto& record : records) write(record);
    out_.end();
  }

 private:
  template <class Record>
  void write(const Record& record) {
    out_.value(record.toJson());
  }
  void write(const SmartObjectPtr& object) { object->writeJson(out_); }

  JsonStream& out_;
};

}  // namespace

Json buildProjectJson(const ActiveProject& project, const GatewaySeed& gateway,
                      const std::vector<PanelSpec>& panels, const std::vector<PageSpec>& pages,
                      const SmartObjectList& objects, const EngineBlockHolders& engines) {
  return buildProjectJson(project, gateway, panels, pages, objects, engines, KnxGroupNames::names,
                          CustomClipartLibrary::images());
}

Json buildProjectJson(const ActiveProject& project, const GatewaySeed& gateway,
                      const std::vector<PanelSpec>& panels, const std::vector<PageSpec>& pages,
                      const SmartObjectList& objects, const EngineBlockHolders& engines,
                      const KnxGroupNameMap& knxGroupNames, const CustomClipartImageList& customClipart) {
  TreeSink sink;
  emitProjectMap(sink, project, gateway, panels, pages, objects, engines, knxGroupNames, customClipart);
  return sink.take();
}

void writeProjectJson(JsonStream& out, const ActiveProject& project, const GatewaySeed& gateway,
                      const std::vector<PanelSpec>& panels, const std::vector<PageSpec>& pages,
                      const SmartObjectList& objects, const EngineBlockHolders& engines) {
  StreamSink sink(out);
  out.beginObject();
  emitProjectMap(sink, project, gateway, panels, pages, objects, engines, KnxGroupNames::names,
                 CustomClipartLibrary::images());
  out.end();
}

}  // namespace orbisane
