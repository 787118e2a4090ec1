#pragma once

#include "models/JsonBlock.h"
#include "models/RecordFields.h"

namespace orbisane {

// A record that keeps the JSON object it was read from (see JsonBlock), so that writing it back
// loses nothing this version of the tool does not know about. fromJson keeps the map and reads every
// row of Record::fields() from it (tolerantly unless Record or the row says otherwise: a value of the
// wrong kind gives the default and stays in the block untouched); toJson gives the block back; `with`
// makes a copy with one field changed and its key written in place, or appended when it is not there.
// Two records are equal when their blocks are. The fields are ReadOnly, so they never disagree with
// the block.
//
// A record whose block always holds some keys defines `static Json completeBlock(Json map)`, which
// adds them, and a default constructor that starts from the completed empty map.
template <class Record>
class BlockRecord : public FieldTable<Record> {
 public:
  static constexpr ReadMode readMode = ReadMode::Tolerant;

  static Record fromJson(Json map) {
    Record record;
    if constexpr (requires { Record::completeBlock(Json()); }) map = Record::completeBlock(std::move(map));
    record.block_ = JsonBlock(std::move(map));
    const JsonFields fields(record.block_.json(), Record::readMode);
    forEachField<Record>([&](const auto& row) { row.read(fields, record); });
    return record;
  }

  const JsonBlock& block() const { return block_; }
  Json toJson() const { return block_.json(); }

  template <class Owner, class Member>
  Record with(Member Owner::*member, FieldValue<Member> value) const {
    Record copy = static_cast<const Record&>(*this);
    Json map = block_.json();
    FieldTable<Record>::useRow(member, [&](const auto& row) {
      row.write(value, map);
      row.put(std::move(value), copy);
    });
    copy.block_ = JsonBlock(std::move(map));
    return copy;
  }

  friend bool operator==(const Record& a, const Record& b) { return a.block() == b.block(); }

 protected:
  JsonBlock block_;
};

}  // namespace orbisane
