#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "core/Json.h"
#include "utils/Text.h"
#include "views/forms/FormTable.h"

// Rules a row of a form table keeps between its control and its field, declared with the row:
//
//   storedTrimmed(row(&R::host, "Host", textField(), kHostHelp)).hint("192.168.1.60"),
//   roundedWithin(row(&C::intervalSeconds, "Interval (seconds)", numberField(), ""), 5, 86400, 300),
//
// Each returns the row with the rule; the row's caption, control, help and other rules stay.
namespace orbisane::forms {

// The text a control reported, or the empty text for any other value.
inline std::string textOf(const Json& value) {
  return value.is_string() ? value.get<std::string>() : std::string();
}

// A text field whose record gets the text trimmed while the field keeps it as typed; a value that is
// no text leaves the record as it is.
template <class Record>
FormRow<Record> storedTrimmed(FormRow<Record> row) {
  row.write = [inner = std::move(row.write)](const Record& record, const Json& value) {
    return value.is_string() ? inner(record, Json(text::trim(value.get<std::string>()))) : record;
  };
  return row;
}

// A number field whose text that is no whole number leaves the record as it is.
template <class Record>
FormRow<Record> onlyWholeNumbers(FormRow<Record> row) {
  row.write = [inner = std::move(row.write)](const Record& record, const Json& value) {
    return value.is_number_integer() ? inner(record, value) : record;
  };
  return row;
}

// A number field whose text that is no number stands for `value` (a power of 0 where a new item starts
// at 1000).
template <class Record>
FormRow<Record> notANumberAs(FormRow<Record> row, Json value) {
  row.write = [inner = std::move(row.write), stand = std::move(value)](const Record& record,
                                                                       const Json& typed) {
    return inner(record, typed.is_null() ? stand : typed);
  };
  return row;
}

// Any number rounded to whole (halves away from zero) and kept within min ... max; a value that is no
// finite number gives the fallback.
inline std::int64_t roundedWithin(const Json& value, double min, double max, std::int64_t fallback) {
  double number = value.is_number() ? value.get<double>() : static_cast<double>(fallback);
  if (!std::isfinite(number)) number = static_cast<double>(fallback);
  return static_cast<std::int64_t>(std::clamp(std::round(number), min, max));
}

// A number field that takes any number typed, a decimal too, rounded to whole and kept within
// min ... max; text that is no number stands for the fallback.
template <class Record>
FormRow<Record> roundedWithin(FormRow<Record> row, double min, double max, std::int64_t fallback) {
  row.info.integral = false;  // a decimal is read and rounded
  row.write = [inner = std::move(row.write), min, max, fallback](const Record& record, const Json& typed) {
    return inner(record, Json(roundedWithin(typed, min, max, fallback)));
  };
  return row;
}

// What the control shows, made from the record and what the row reads (an empty stored text shown as
// "Image", a stored number shown as it is); what the row writes stays as it is.
template <class Record>
FormRow<Record> shownAs(
    FormRow<Record> row,
    std::type_identity_t<std::function<Json(const Record& record, const Json& read)>> shown) {
  row.read = [read = std::move(row.read), shown = std::move(shown)](const Record& record) {
    return shown(record, read ? read(record) : Json());
  };
  return row;
}

// The value the control reports, turned by the form's own rule before the field takes it (a name that
// stays as it was when the text is emptied, a port typed as text); the field's ranges still apply.
template <class Record>
FormRow<Record> takenAs(
    FormRow<Record> row,
    std::type_identity_t<std::function<Json(const Record& record, const Json& reported)>> rule) {
  row.write = [inner = std::move(row.write), rule = std::move(rule)](
                  const Record& record, const Json& value) { return inner(record, rule(record, value)); };
  return row;
}

// An edit that leaves the value the row shows as it was reports nothing (choosing the controller a fan
// already has sends nothing); any other edit is reported as the row reports it.
template <class Record>
FormRow<Record> unchangedReportsNothing(FormRow<Record> row) {
  row.edits = [own = row](const Record& before, const Record& next) {
    if (own.read && own.read(before) == own.read(next)) return FieldEdits{};
    return own.editsBetween(before, next);
  };
  return row;
}

}  // namespace orbisane::forms
