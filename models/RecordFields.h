#pragma once

#include <algorithm>
#include <concepts>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/Json.h"
#include "utils/JsonRead.h"

// The field table of a record: one row per field with its JSON key, the member that holds it (the
// member's initialiser is the default), its range, how it is read and how an edit of it is saved.
//
// The one shape of a record (models/SipAccount.h is one): a TableRecord, with UnknownKeys::KeptAfter
// when the file may hold keys this version does not know, whose members are ReadOnly: read as
// `record.port()`, changed only through `record.with(&R::port, 503)`. TableRecord reads, writes, copies
// and compares the record from its table. A record whose members are still plain is read and
// written the same way; BlockRecord is kept for the app settings file, which is written back with
// every key in the place it was read.
//
//   struct SyslogSettings : TableRecord<SyslogSettings, UnknownKeys::KeptAfter> {
//     ReadOnly<bool> enabled;
//     ReadOnly<std::string> label;
//     ReadOnly<int> port{514};
//     ReadOnly<int> timeoutMs{1000};
//     template <class R = SyslogSettings>  // built only where a caller reads the table
//     static const auto& fields() {
//       static const auto table = std::tuple{
//           field("enabled", &R::enabled).savedAtOnce(),
//           field("label", &R::label),
//           field("port", &R::port).clampedTo(1, 65535),
//           field("timeoutMs", &R::timeoutMs).editedWithin(100, 60000),
//       };
//       return table;
//     }
//   };
//
// `clampedTo` is the read range: the file's value is kept within it. `editedWithin` is the edit range
// of a field the file reads unclamped: forms keep what the user types within it. `offering` gives the
// texts a field is chosen from, which its forms offer; `deployedAt` places the field in the record's
// block of the deploy payload (deployedFieldsJson).

namespace orbisane {

// How an edit of a field reaches the project file: after the autosave delay, or at once.
enum class SaveRule { Autosave, AtOnce };

template <class T>
struct Range {
  T min;
  T max;
};

template <class Member>
struct MemberValue;

// Whether a ReadOnly holds its value shared between the copies of its record: lists, and any type
// that says so with `using SharedWhenHeld = void;` (a map of records, say).
template <class T>
struct SharedWhenHeld : std::false_type {};
template <class T, class A>
struct SharedWhenHeld<std::vector<T, A>> : std::true_type {};
template <class T>
requires requires { typename T::SharedWhenHeld; }
struct SharedWhenHeld<T> : std::true_type {};

// How a ReadOnly holds its value. A list is held shared: a record and its copies share one list until
// one of them is given another, so a copy of a record costs the same however long its lists are (the
// editors replace whole records on every change).
template <class T, bool Shared = SharedWhenHeld<T>::value>
class HeldValue {
 public:
  HeldValue() = default;
  explicit HeldValue(T value) : value_(std::move(value)) {}

  const T& get() const { return value_; }
  T& edited() { return value_; }
  void set(T value) { value_ = std::move(value); }
  bool operator==(const HeldValue&) const = default;

 private:
  T value_{};
};

template <class T>
class HeldValue<T, true> {
 public:
  HeldValue() = default;
  explicit HeldValue(T value) { set(std::move(value)); }

  const T& get() const { return held_ ? *held_ : none(); }
  // The value to change in place: this record's own, copied first while another record shares it.
  T& edited() {
    if (!held_) {
      held_ = std::make_shared<T>();
    } else if (held_.use_count() > 1) {
      held_ = std::make_shared<T>(*held_);
    }
    return *held_;
  }
  void set(T value) { held_ = value == none() ? nullptr : std::make_shared<T>(std::move(value)); }
  friend bool operator==(const HeldValue& a, const HeldValue& b) {
    return a.held_ == b.held_ || a.get() == b.get();
  }

 private:
  static const T& none() {
    static const T empty{};
    return empty;
  }
  std::shared_ptr<T> held_;
};

// A field of a record that keeps its JSON block (BlockRecord): read by calling it, as
// `record.label()`; changed only through the record's `with`, which writes the block as well.
template <class T>
class ReadOnly {
 public:
  ReadOnly() = default;
  explicit ReadOnly(T value) : value_(std::move(value)) {}

  const T& operator()() const { return value_.get(); }
  bool operator==(const ReadOnly&) const = default;

 private:
  friend struct MemberValue<ReadOnly>;
  HeldValue<T> value_;
};

// The value of a member: the member itself, or the value a ReadOnly holds.
template <class Member>
struct MemberValue {
  using Type = Member;
  static Member& of(Member& member) { return member; }
  static const Member& of(const Member& member) { return member; }
  static void set(Member& member, Type value) { member = std::move(value); }
};

template <class T>
struct MemberValue<ReadOnly<T>> {
  using Type = T;
  static T& of(ReadOnly<T>& member) { return member.value_.edited(); }
  static const T& of(const ReadOnly<T>& member) { return member.value_.get(); }
  static void set(ReadOnly<T>& member, T value) { member.value_.set(std::move(value)); }
};

template <class Member>
using FieldValue = typename MemberValue<Member>::Type;

// ---- Reading and writing one value ---------------------------------------------------------------

namespace field_json {

// The value under the key: missing, null and (read tolerantly) a value of the wrong kind give the
// fallback; read strictly, a value of the wrong kind throws JsonTypeError.
inline bool read(const JsonFields& map, std::string_view key, bool fallback) {
  return map.flag(key, fallback);
}

template <std::integral T>
T read(const JsonFields& map, std::string_view key, T fallback) {
  return map.integer<T>(key, fallback);
}

inline double read(const JsonFields& map, std::string_view key, double fallback) {
  return map.real(key, fallback);
}

inline std::string read(const JsonFields& map, std::string_view key, const std::string& fallback) {
  return map.text(key, fallback);
}

inline std::optional<std::string> read(const JsonFields& map, std::string_view key,
                                       const std::optional<std::string>& fallback) {
  std::optional<std::string> value = map.optionalText(key);
  return value ? value : fallback;
}

// Any JSON value, kept as it is; missing and null give the fallback.
inline std::optional<Json> read(const JsonFields& map, std::string_view key,
                                const std::optional<Json>& fallback) {
  const Json* value = map.value(key);
  return value ? std::optional<Json>(*value) : fallback;
}

// A list of texts: every entry in its text form (5 gives "5").
inline std::vector<std::string> read(const JsonFields& map, std::string_view key,
                                     const std::vector<std::string>& fallback) {
  const Json* list = map.list(key);
  if (list == nullptr) return fallback;
  std::vector<std::string> texts;
  texts.reserve(list->size());
  for (const Json& entry : *list) texts.push_back(textOfValue(entry));
  return texts;
}

// A list of maps kept as they are, every key of each (the app users): every entry must be an object.
inline std::vector<Json> read(const JsonFields& map, std::string_view key,
                              const std::vector<Json>& fallback) {
  const Json* list = map.list(key);
  if (list == nullptr) return fallback;
  std::vector<Json> maps;
  maps.reserve(list->size());
  for (const Json& entry : *list) {
    requireObjectEntry(entry, key);
    maps.push_back(entry);
  }
  return maps;
}

// A list kept as JSON.
inline Json read(const JsonFields& map, std::string_view key, const Json& fallback) {
  const Json* list = map.list(key);
  return list ? *list : fallback;
}

// A whole number that may be absent: only a JSON number gives one (read strictly, another kind
// throws; otherwise it gives the fallback, also in a lenient read).
template <std::integral T>
std::optional<T> read(const JsonFields& map, std::string_view key, const std::optional<T>& fallback) {
  const Json* v = map.value(key);
  if (v == nullptr || (!v->is_number() && map.mode() != ReadMode::Strict)) return fallback;
  return map.integer<T>(key, T{});
}

// A record held in a nested object: read by the record's own reader; the fallback when missing.
// A record whose reader takes the fallback (the slot's default) reads over it.
template <class Item>
requires requires(const Json& map) { Item::fromJson(map); }
Item read(const JsonFields& map, std::string_view key, const Item& fallback) {
  const Json* object = map.object(key);
  if (object == nullptr) return fallback;
  if constexpr (requires { Item::fromJson(*object, fallback); }) {
    return Item::fromJson(*object, fallback);
  } else {
    return Item::fromJson(*object);
  }
}

// A list of records: the object entries in list order. Read tolerantly, an entry of another kind is
// left out (it stays in the block all the same); read strictly, it throws.
template <class Item>
std::vector<Item> read(const JsonFields& map, std::string_view key, const std::vector<Item>& fallback) {
  const Json* list = map.list(key);
  if (list == nullptr) return fallback;
  std::vector<Item> items;
  items.reserve(list->size());
  for (const Json& entry : *list) {
    if (map.mode() == ReadMode::Strict) requireObjectEntry(entry, key);
    if (entry.is_object()) items.push_back(Item::fromJson(entry));
  }
  return items;
}

// An option set: an enum whose namespace has optionJsonText(value), its text in the file, and
// optionFromJsonText(text, fallback), the value of a text (the fallback for a text it does not know).
template <class T>
concept JsonOption = std::is_enum_v<T> && requires(T value, std::string_view text) {
  { optionJsonText(value) } -> std::convertible_to<std::string_view>;
  { optionFromJsonText(text, value) } -> std::same_as<T>;
};

// An option set from its text: a text it does not know gives the fallback.
template <JsonOption T>
T read(const JsonFields& map, std::string_view key, T fallback) {
  if (map.value(key) == nullptr) return fallback;
  return optionFromJsonText(map.text(key), fallback);
}

template <class T>
Json write(const T& value) {
  return Json(value);
}

template <JsonOption T>
Json write(const T& value) {
  return Json(std::string(optionJsonText(value)));
}

template <class T>
Json write(const std::optional<T>& value) {
  return value ? Json(*value) : Json(nullptr);
}

inline Json write(const std::vector<std::string>& texts) { return Json(texts); }

inline Json write(const std::vector<Json>& maps) {
  Json list = Json::array();
  for (const Json& map : maps) list.push_back(map);
  return list;
}

template <class Item>
Json write(const std::vector<Item>& items) {
  Json list = Json::array();
  for (const Item& item : items) list.push_back(item.toJson());
  return list;
}

template <class Item>
requires requires(const Item& item) { item.toJson(); }
Json write(const Item& item) { return item.toJson(); }

}  // namespace field_json

// ---- One row of a field table --------------------------------------------------------------------

struct NoRange {};

template <class Record, class Member>
struct Field {
  using Value = FieldValue<Member>;
  static constexpr bool kRanged = std::is_arithmetic_v<Value> && !std::is_same_v<Value, bool>;
  using Bounds = std::conditional_t<kRanged, std::optional<Range<Value>>, NoRange>;

  std::string_view key;
  Member Record::*member;
  std::string_view object = {};  // the nested object of the map that holds the key; empty: the map itself
  Value (*fresh)() = nullptr;    // makes the value of a missing or null key instead of the default (an id)
  Bounds range = {};             // the read range: a value of the file is clamped to it
  Bounds editRange = {};         // the edit range of a field read unclamped: what a form lets the user enter
  SaveRule save = SaveRule::Autosave;
  std::optional<ReadMode> mode = {};        // none: the record's own
  bool omittedWhenAbsent = false;           // an absent optional value is left out instead of written as null
  bool isRequired = false;                  // a missing or null value fails the read (an id)
  bool (*accepts)(const Value&) = nullptr;  // a read value it refuses gives the default
  Value (*cleaned)(Value) = nullptr;        // applied to a read value before it is kept
  bool isDerived = false;  // neither read nor written: the record's reader sets it from other keys
  std::span<const std::string_view> options = {};  // the texts the field is chosen from, in menu order
  int deployPlace = -1;                            // its place in the deploy block; -1: not deployed
  std::string_view deployKey = {};                 // its key there; empty: its own key

  // ---- Building a row: field("port", &R::port).clampedTo(1, 65535).savedAtOnce()
  Field freshWhenMissing(Value (*maker)()) const {
    return changed([&](Field& f) { f.fresh = maker; });
  }
  Field savedAtOnce() const {
    return changed([](Field& f) { f.save = SaveRule::AtOnce; });
  }
  Field clampedTo(Value min, Value max) const requires kRanged {
    return changed([&](Field& f) { f.range = Range<Value>{min, max}; });
  }
  // The edit range of a field that the file reads unclamped (the page's font size): the forms keep an
  // entered value within it; a value of the file is taken as it is.
  Field editedWithin(Value min, Value max) const requires kRanged {
    return changed([&](Field& f) { f.editRange = Range<Value>{min, max}; });
  }
  Field in(std::string_view objectKey) const {
    return changed([&](Field& f) { f.object = objectKey; });
  }
  Field readAs(ReadMode readMode) const {
    return changed([&](Field& f) { f.mode = readMode; });
  }
  Field writtenOnlyWhenSet() const {
    return changed([](Field& f) { f.omittedWhenAbsent = true; });
  }
  Field required() const {
    return changed([](Field& f) { f.isRequired = true; });
  }
  // Only a value that passes the test is taken; any other gives the default (an option text).
  Field acceptedWhen(bool (*test)(const Value&)) const {
    return changed([&](Field& f) { f.accepts = test; });
  }
  Field cleanedBy(Value (*clean)(Value)) const {
    return changed([&](Field& f) { f.cleaned = clean; });
  }
  // The texts the field is chosen from, stored and shown as they stand: what its forms offer.
  Field offering(std::span<const std::string_view> choices) const {
    return changed([&](Field& f) { f.options = choices; });
  }
  // The field goes into the record's block of the deploy payload at this place (counted from 0),
  // under payloadKey when the block names it otherwise than the file.
  Field deployedAt(int place, std::string_view payloadKey = {}) const {
    return changed([&](Field& f) {
      f.deployPlace = place;
      f.deployKey = payloadKey;
    });
  }
  // A field that follows from other keys of the map (whether a nested object is there): the
  // record's own reader sets it and its writer decides what it writes.
  Field derived() const {
    return changed([](Field& f) { f.isDerived = true; });
  }

  // ---- Using a row
  const Value& of(const Record& record) const { return MemberValue<Member>::of(record.*member); }
  Value& of(Record& record) const { return MemberValue<Member>::of(record.*member); }
  void put(Value value, Record& record) const { MemberValue<Member>::set(record.*member, std::move(value)); }

  // Reads the field from the record's map (the record holds its default), clamped to the range.
  void read(const JsonFields& map, Record& record) const {
    if (isDerived) return;
    const JsonFields own(map.map(), mode.value_or(map.mode()));
    if (isRequired && object.empty() && own.value(key) == nullptr) {
      throw JsonTypeError("The value of \"" + std::string(key) + "\" is missing.");
    }
    if (object.empty()) {
      if (fresh != nullptr && own.value(key) == nullptr) {
        put(fresh(), record);
        return;
      }
      keep(field_json::read(own, key, of(std::as_const(record))), record);
      return;
    }
    static const Json kNoObject = Json::object();
    const Json* inner = own.object(object);
    const JsonFields nested(inner ? *inner : kNoObject, own.mode());
    keep(field_json::read(nested, key, of(std::as_const(record))), record);
  }

  // Writes the value under its key: in place when the key is there, appended when not. An absent
  // value that is written only when set removes the key.
  void write(const Value& value, Json& map) const {
    if (isDerived) return;
    Json* target = &map;
    if (!object.empty()) {
      target = &map[std::string(object)];
      if (!target->is_object()) *target = Json::object();
    }
    if constexpr (requires { value.has_value(); }) {
      if (omittedWhenAbsent && !value.has_value()) {
        target->erase(std::string(key));
        return;
      }
    }
    (*target)[std::string(key)] = field_json::write(value);
  }

  // Keeps a value in the record as a read one is kept: cleaned, clamped and, when refused, not taken.
  void store(Value value, Record& record) const { keep(std::move(value), record); }

  Value clamp(Value value) const {
    if constexpr (kRanged) {
      if (range) return value < range->min ? range->min : value > range->max ? range->max : value;
    }
    return value;
  }

 private:
  void keep(Value value, Record& record) const {
    if (cleaned != nullptr) value = cleaned(std::move(value));
    value = clamp(std::move(value));
    if (accepts == nullptr || accepts(value)) put(std::move(value), record);
  }

  template <class Change>
  Field changed(Change change) const {
    Field copy = *this;
    change(copy);
    return copy;
  }
};

// A row of Record's table. Record is the member's class unless given (a member that a record takes
// over from a base of its own names the record: field<Record>("enabled", &Base::enabled)).
template <class Record = void, class Member, class Owner>
auto field(std::string_view key, Member Owner::*member) {
  using R = std::conditional_t<std::is_void_v<Record>, Owner, Record>;
  return Field<R, Member>{key, member};
}

// A field that several records hold under the same key (the gateway's time server in the gateway
// settings, the wizard's result and the wizard's own values): its key, its default and the texts it is
// chosen from, declared once. Each record's member starts from `initial`, and its row is
// field(declared, &R::member).
template <class T>
struct SharedField {
  std::string_view key;
  T initial;
  std::span<const std::string_view> options = {};
};

template <class Record = void, class Member, class Owner, class T>
auto field(const SharedField<T>& declared, Member Owner::*member) {
  return field<Record>(declared.key, member).offering(declared.options);
}

// Calls visit(row) for every row of the record's table, in table order.
template <class Record, class Visit>
void forEachField(Visit&& visit) {
  std::apply([&](const auto&... row) { (visit(row), ...); }, Record::fields());
}

// Calls use(row) with the row of a member in Record's table (a member of a base of the record names
// the record). A member outside the table is a fault of the caller: std::logic_error.
template <class Record, class Owner, class Member, class Use>
void useFieldRow(Member Owner::*member, Use&& use) {
  static_assert(std::is_base_of_v<Owner, Record>, "a member of another record");
  Member Record::*const target = member;
  bool found = false;
  forEachField<Record>([&](const auto& row) {
    if constexpr (std::is_same_v<decltype(row.member), Member Record::*>) {
      if (!found && row.member == target) {
        found = true;
        use(row);
      }
    }
  });
  if (!found) throw std::logic_error("The member is not in the record's field table.");
}

// Copies into `to` every field of `from` whose key and type a field of To's table shares, each kept as
// To's row keeps a read value (cleaned, clamped): the values one record hands another under the same
// names (the wizard's result its notes to the project header).
template <class To, class From>
void copyFieldsByKey(const From& from, To& to) {
  forEachField<To>([&](const auto& toRow) {
    forEachField<From>([&](const auto& fromRow) {
      using ToValue = typename std::decay_t<decltype(toRow)>::Value;
      using FromValue = typename std::decay_t<decltype(fromRow)>::Value;
      if constexpr (std::is_same_v<ToValue, FromValue>) {
        const bool same = toRow.key == fromRow.key && toRow.object.empty() && fromRow.object.empty();
        if (same) toRow.store(fromRow.of(from), to);
      }
    });
  });
}

// The record's block of the deploy payload: each field deployed at a place (Field::deployedAt), in
// the order of the places, under its payload key, with the value the file holds.
template <class Record>
Json deployedFieldsJson(const Record& record) {
  struct Placed {
    int place;
    std::string_view key;
    Json value;
  };
  std::vector<Placed> placed;
  forEachField<Record>([&](const auto& row) {
    if (row.deployPlace < 0) return;
    placed.push_back({row.deployPlace, row.deployKey.empty() ? row.key : row.deployKey,
                      field_json::write(row.of(record))});
  });
  std::stable_sort(placed.begin(), placed.end(),
                   [](const Placed& a, const Placed& b) { return a.place < b.place; });
  Json block = Json::object();
  for (Placed& entry : placed) block[std::string(entry.key)] = std::move(entry.value);
  return block;
}

// One field and its new value, as an edit hands it over: change(&ZigbeeSettings::channel, 15).
template <class Owner, class Member>
struct FieldChange {
  Member Owner::*member;
  FieldValue<Member> value;
};

template <class Owner, class Member>
FieldChange<Owner, Member> change(Member Owner::*member, std::type_identity_t<FieldValue<Member>> value) {
  return {member, std::move(value)};
}

// ---- What every record base shares ----------------------------------------------------------------

template <class Record>
class FieldTable {
 public:
  // When one edit gives fields of both save rules, this one wins. A record whose typing fields hold
  // back the save (a label, a capacity) sets its own prevailingSaveRule to Autosave.
  static constexpr SaveRule prevailingSaveRule = SaveRule::AtOnce;

  // The rule of an edit that gives these fields, whatever their values: the prevailing rule when
  // any of them has it, the other rule otherwise.
  template <class... Members>
  static SaveRule saveRuleOf(Members... members) {
    return ruleWhere(((ruleOf(members) == Record::prevailingSaveRule) || ...));
  }

  // The rule of replacing a held record by a whole new one: that of the fields whose values differ.
  static SaveRule saveRuleOfReplacing(const Record& held, const Record& next) {
    bool prevails = false;
    forEachField<Record>([&](const auto& row) {
      if (row.save == Record::prevailingSaveRule && !(row.of(held) == row.of(next))) prevails = true;
    });
    return ruleWhere(prevails);
  }

 protected:
  // Calls use(row) with the row of a member. A member outside the table is a fault of the caller.
  template <class Owner, class Member, class Use>
  static void useRow(Member Owner::*member, Use&& use) {
    useFieldRow<Record>(member, std::forward<Use>(use));
  }

 private:
  template <class Owner, class Member>
  static SaveRule ruleOf(Member Owner::*member) {
    SaveRule rule = SaveRule::Autosave;
    useRow(member, [&](const auto& row) { rule = row.save; });
    return rule;
  }

  static SaveRule ruleWhere(bool prevails) {
    const SaveRule prevailing = Record::prevailingSaveRule;
    const SaveRule other = prevailing == SaveRule::AtOnce ? SaveRule::Autosave : SaveRule::AtOnce;
    return prevails ? prevailing : other;
  }
};

}  // namespace orbisane
