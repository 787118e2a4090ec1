#pragma once

#include "models/RecordFields.h"

namespace orbisane {

// A record written from its fields alone: fromJson reads every row of Record::fields() (strictly
// unless Record or the row says otherwise), toJson writes the rows in table order and nothing else,
// `with` makes a changed copy and two records are equal when every field is.
template <class Record>
class TableRecord : public FieldTable<Record> {
 public:
  static constexpr ReadMode readMode = ReadMode::Strict;

  static Record fromJson(const Json& map) {
    const JsonFields fields(map, Record::readMode);
    Record record;
    forEachField<Record>([&](const auto& row) { row.read(fields, record); });
    return record;
  }

  Json toJson() const {
    Json map = Json::object();
    forEachField<Record>([&](const auto& row) { row.write(row.of(self()), map); });
    return map;
  }

  template <class Owner, class Member>
  Record with(Member Owner::*member, FieldValue<Member> value) const {
    Record copy = self();
    MemberValue<Member>::of(copy.*static_cast<Member Record::*>(member)) = std::move(value);
    return copy;
  }

  friend bool operator==(const Record& a, const Record& b) {
    bool same = true;
    forEachField<Record>([&](const auto& row) { same = same && row.of(a) == row.of(b); });
    return same;
  }

 private:
  const Record& self() const { return static_cast<const Record&>(*this); }
};

}  // namespace orbisane
