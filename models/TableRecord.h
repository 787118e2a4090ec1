#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "models/JsonBlock.h"
#include "models/RecordFields.h"

namespace orbisane {

// What a table record does with the keys of its map that are not in its table.
enum class UnknownKeys {
  Dropped,    // read and forgotten
  KeptAfter,  // kept as they were and written after the record's own keys, so nothing in a file is lost
};

// A record written from its fields: fromJson reads every row of Record::fields() (strictly unless
// Record or the row says otherwise), toJson writes the rows in table order (then the kept unknown
// keys), `with` makes a changed copy and two records are equal when every field (and every kept
// unknown key) is.
template <class Record, UnknownKeys unknown = UnknownKeys::Dropped>
class TableRecord : public FieldTable<Record> {
  static constexpr bool kKeepsUnknownKeys = unknown == UnknownKeys::KeptAfter;
  struct NoUnknownKeys {
    bool operator==(const NoUnknownKeys&) const = default;
  };

 public:
  static constexpr ReadMode readMode = ReadMode::Strict;
  static constexpr UnknownKeys unknownKeyRule = unknown;

  static Record fromJson(const Json& map);
  Json toJson() const;

  // The record's own keys in table order, without the kept unknown keys (the base of deploy blocks).
  Json fieldsJson() const;

  // The own keys without "enabled": the block of a service under "systemFunctions" of the deploy,
  // whose switch travels under "serverComponents".
  Json fieldsJsonWithoutEnabled() const {
    Json map = fieldsJson();
    map.erase("enabled");
    return map;
  }

  template <class Owner, class Member>
  Record with(Member Owner::*member, FieldValue<Member> value) const {
    Record copy = self();
    MemberValue<Member>::set(copy.*static_cast<Member Record::*>(member), std::move(value));
    return copy;
  }

  friend bool operator==(const Record& a, const Record& b) {
    bool same = a.unknownKeys_ == b.unknownKeys_;
    forEachField<Record>([&](const auto& row) { same = same && row.of(a) == row.of(b); });
    return same;
  }

 private:
  const Record& self() const { return static_cast<const Record&>(*this); }

  // The entries of the map whose keys no row reads, in the map's order. Of a nested object that
  // rows read from ("autoClose"), the entries no row reads, under the object's key.
  static Json keysOutsideTable(const Json& map);
  // Whether a row reads the key from the nested object (from the map itself when object is empty).
  static bool isReadKey(std::string_view object, const std::string& key);
  static bool isNestedObjectKey(const std::string& key);
  // The kept unknown keys written into the map: those of a nested object after its own keys.
  void writeUnknownKeys(Json& map) const;

  [[no_unique_address]] std::conditional_t<kKeepsUnknownKeys, JsonBlock, NoUnknownKeys> unknownKeys_;
};

}  // namespace orbisane
