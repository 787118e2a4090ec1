#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/Json.h"
#include "models/RecordFields.h"

// An edit as a form reports it: each changed field by its key in the record's field table, with its
// new value as JSON. The owner applies it field by field through the same table, so a field is named
// in its table row and its form row only:
//
//   state.updatePage(pageId, {edit(&PageSpec::fontSize, 24)});
//   PageSpec next = withEdits(page, edits);  // each value read as the table reads the key, clamped

namespace orbisane {

struct FieldEdit {
  std::string key;
  Json value;
  bool operator==(const FieldEdit&) const = default;
};

// The fields one edit changed, in the order the form wrote them (one, or two for a row that writes a
// pair of fields together).
using FieldEdits = std::vector<FieldEdit>;

// The edit of a member of Record's table, typed: edit(&PageSpec::isPopup, true) gives {"isPopup", true}.
template <class Record = void, class Owner, class Member>
FieldEdit edit(Member Owner::*member, std::type_identity_t<FieldValue<Member>> value) {
  using R = std::conditional_t<std::is_void_v<Record>, Owner, Record>;
  FieldEdit result;
  useFieldRow<R>(member, [&](const auto& row) {
    result.key = std::string(row.key);
    result.value = field_json::write(value);
  });
  return result;
}

// The value given for the key, or none.
inline const Json* editedValue(const FieldEdits& edits, std::string_view key) {
  for (const FieldEdit& edit : edits) {
    if (edit.key == key) return &edit.value;
  }
  return nullptr;
}

namespace detail {

// The value of one edit as the row reads its key from a map, tolerantly: the record's current value
// for a value of the wrong kind, clamped to the row's range.
template <class Record, class Row>
Record withEditedField(const Record& record, const Row& row, const Json& value) {
  Json map = Json::object();
  if (row.object.empty()) {
    map[std::string(row.key)] = value;
  } else {
    map[std::string(row.object)][std::string(row.key)] = value;
  }
  Record read = record;
  auto tolerant = row;
  tolerant.mode = ReadMode::Tolerant;
  tolerant.read(JsonFields(map, ReadMode::Tolerant), read);
  return record.with(row.member, row.of(read));
}

}  // namespace detail

// The record with each edit written into the field of its key, in order; a key outside the table
// changes nothing.
template <class Record>
Record withEdits(Record record, const FieldEdits& edits) {
  for (const FieldEdit& edit : edits) {
    forEachField<Record>([&](const auto& row) {
      if (row.key == edit.key && !row.isDerived) record = detail::withEditedField(record, row, edit.value);
    });
  }
  return record;
}

// The edits that make `after` of `before`: every field of the table whose written value differs, in
// table order (none when the two hold the same values).
template <class Record>
FieldEdits fieldEditsBetween(const Record& before, const Record& after) {
  FieldEdits edits;
  forEachField<Record>([&](const auto& row) {
    if (row.isDerived) return;
    Json value = field_json::write(row.of(after));
    if (value != field_json::write(row.of(before))) edits.push_back({std::string(row.key), std::move(value)});
  });
  return edits;
}

}  // namespace orbisane
