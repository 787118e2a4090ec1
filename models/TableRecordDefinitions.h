#pragma once

// The bodies of TableRecord's reading and writing. A record's header declares its table's
// instantiation extern and one source file of the models instantiates it, so the code of each table
// is compiled once rather than in every file that reads or writes the record. Include this only where
// a table is instantiated (or for a record local to one file).

#include "models/TableRecord.h"

namespace orbisane {

template <class Record, UnknownKeys unknown>
Record TableRecord<Record, unknown>::fromJson(const Json& map) {
  const JsonFields fields(map, Record::readMode);
  Record record;
  forEachField<Record>([&](const auto& row) { row.read(fields, record); });
  if constexpr (kKeepsUnknownKeys) record.unknownKeys_ = JsonBlock(keysOutsideTable(fields.map()));
  return record;
}

template <class Record, UnknownKeys unknown>
Json TableRecord<Record, unknown>::toJson() const {
  Json map = fieldsJson();
  if constexpr (kKeepsUnknownKeys) writeUnknownKeys(map);
  return map;
}

template <class Record, UnknownKeys unknown>
Json TableRecord<Record, unknown>::fieldsJson() const {
  Json map = Json::object();
  forEachField<Record>([&](const auto& row) { row.write(row.of(self()), map); });
  return map;
}

template <class Record, UnknownKeys unknown>
Json TableRecord<Record, unknown>::keysOutsideTable(const Json& map) {
  Json rest = Json::object();
  // Named entries rather than structured bindings: clang before 16 cannot capture those in a lambda.
  for (const auto& entry : map.items()) {
    const std::string& key = entry.key();
    if (!isNestedObjectKey(key)) {
      if (!isReadKey({}, key)) rest[key] = entry.value();
      continue;
    }
    if (!entry.value().is_object()) continue;
    Json inner = Json::object();
    for (const auto& innerEntry : entry.value().items()) {
      if (!isReadKey(key, innerEntry.key())) inner[innerEntry.key()] = innerEntry.value();
    }
    if (!inner.empty()) rest[key] = std::move(inner);
  }
  return rest;
}

template <class Record, UnknownKeys unknown>
bool TableRecord<Record, unknown>::isReadKey(std::string_view object, const std::string& key) {
  bool read = false;
  forEachField<Record>([&](const auto& row) { read = read || (row.object == object && row.key == key); });
  return read;
}

template <class Record, UnknownKeys unknown>
bool TableRecord<Record, unknown>::isNestedObjectKey(const std::string& key) {
  bool nested = false;
  forEachField<Record>(
      [&](const auto& row) { nested = nested || (!row.object.empty() && row.object == key); });
  return nested;
}

template <class Record, UnknownKeys unknown>
void TableRecord<Record, unknown>::writeUnknownKeys(Json& map) const {
  if constexpr (kKeepsUnknownKeys) {
    for (const auto& entry : unknownKeys_.json().items()) {
      Json& target = map[entry.key()];
      if (isNestedObjectKey(entry.key()) && target.is_object() && entry.value().is_object()) {
        for (const auto& innerEntry : entry.value().items()) target[innerEntry.key()] = innerEntry.value();
      } else {
        target = entry.value();
      }
    }
  }
}

}  // namespace orbisane
