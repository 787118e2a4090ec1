#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/Json.h"
#include "models/FieldEdit.h"
#include "models/RecordFields.h"
#include "orbisane_app_export.h"

// The form table of a record: one row per shown field with its caption, control, help text and
// visibility. The record's own field table gives the rest (key, default, read and edit ranges, save
// rule), so a form row names only the member. With the record of RecordFields.h:
//
//   const FormTable<SyslogSettings> kSyslogForm = {
//       section("Syslog"),
//       row(&SyslogSettings::enabled, "Status", enabledDropdown(), "Sends the gateway's log."),
//       row(&SyslogSettings::label, "Name", textField(), "Shown in the project tree."),
//       row(&SyslogSettings::port, "Port", numberField(), "UDP port of the syslog server.")
//           .shownWhen([](const SyslogSettings& s) { return s.enabled(); }),
//       row(&SyslogSettings::timeoutMs, "Timeout (ms)", numberField(), "How long one send may take."),
//   };
//
// FormBuilder.h turns a table into widgets; Controls.h has the shared controls.

namespace orbisane::forms {

class FieldControl;
// The control of a row: one of the shared controls (Controls.h) or one of a form's own.
using Control = std::shared_ptr<const FieldControl>;

// What the builder and the controls know of one row, whatever the record.
struct FieldInfo {
  std::string key;        // the field's key in the record's table, or the row's own name; empty for a header
  std::string name;       // the control's own name in its form ("label"); empty: the key in kebab case
  std::string caption;    // shown above the control; empty: none
  std::string help;       // the help text of the field, reported when the field is touched
  std::string helpTitle;  // the title the help is reported under; empty: the caption
  Control control;
  bool required = false;        // the caption is marked with a red "* "
  std::string hint;             // shown in an empty text field
  std::string suffix;           // shown inside a number field at its right ("%")
  int width = 0;                // the control's fixed width; 0: as wide as the form lets it be
  bool besidePrevious = false;  // in a column form: on the line of the row before it, sharing its width
  // Of the record's field (none for a row without one):
  Json defaultValue;      // the member's initialiser
  bool integral = false;  // a whole number
  std::optional<double> min;
  std::optional<double> max;
  bool outsideKept = false;  // a number outside min ... max leaves the record as it is (onlyWithin)
  SaveRule save = SaveRule::Autosave;
  bool follows = false;  // the row's look follows the record (FormRow::follows)
};

// One entry of a drop-down: the value stored and the text shown.
struct Option {
  Json value;
  std::string shown;
};

// What a row shows that follows the record as it is edited: its caption, the hint of its text field,
// the options of its drop-down. Each part left unset stays as the table gives it.
struct RowLook {
  std::optional<std::string> caption;
  std::optional<std::string> hint;
  std::optional<std::vector<Option>> options;
};

// ---- Values between a record and its controls ---------------------------------------------------
// A control shows and reports a field's value as JSON; the record side turns it back into the
// member's type, clamped to the field's range. A value of the wrong kind gives the fallback.

namespace form_value {

// A whole number of the JSON, signed or not, without loss of its size.
inline long double wideInteger(const Json& value) {
  return value.is_number_unsigned() ? static_cast<long double>(value.get<std::uint64_t>())
                                    : static_cast<long double>(value.get<std::int64_t>());
}

template <class T>
Json of(const T& value) {
  return field_json::write(value);
}

template <class T, class Bounds>
T read(const Json& value, const T& fallback, const Bounds& bounds) {
  if constexpr (std::is_same_v<T, bool>) {
    return value.is_boolean() ? value.get<bool>() : fallback;
  } else if constexpr (std::is_integral_v<T>) {
    if (!value.is_number_integer()) return fallback;
    // Clamped while still wide, so that a huge typed number never wraps.
    const long double wide = wideInteger(value);
    long double min = std::numeric_limits<T>::lowest();
    long double max = std::numeric_limits<T>::max();
    if (bounds) {
      min = bounds->min;
      max = bounds->max;
    }
    return static_cast<T>(wide < min ? min : wide > max ? max : wide);
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!value.is_number() || !std::isfinite(value.get<double>())) return fallback;
    const T number = value.get<T>();
    if (bounds) return number < bounds->min ? bounds->min : number > bounds->max ? bounds->max : number;
    return number;
  } else if constexpr (std::is_same_v<T, std::string>) {
    return value.is_string() ? value.get<std::string>() : fallback;
  } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
    if (value.is_null()) return std::nullopt;
    return value.is_string() ? std::optional<std::string>(value.get<std::string>()) : fallback;
  } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
    if (!value.is_array()) return fallback;
    T texts;
    for (const Json& entry : value) {
      if (entry.is_string()) texts.push_back(entry.get<std::string>());
    }
    return texts;
  } else if constexpr (std::is_same_v<T, Json>) {
    return value;
  } else if constexpr (requires(const Json& map) { T::value_type::fromJson(map); }) {
    // A list of records (a list part that hands back the whole list): its object entries.
    if (!value.is_array()) return fallback;
    T items;
    for (const Json& entry : value) {
      if (entry.is_object()) items.push_back(T::value_type::fromJson(entry));
    }
    return items;
  } else {
    static_assert(!sizeof(T), "no form value of this type yet");
  }
}

// A number clamped to min ... max (a whole number stays whole); any other value as it is.
inline Json clamped(const Json& value, double min, double max) {
  if (value.is_number_integer()) {
    const long double wide = wideInteger(value);
    return Json(static_cast<std::int64_t>(wide < min ? min : wide > max ? max : wide));
  }
  if (value.is_number()) {
    const double number = value.get<double>();
    return Json(number < min ? min : number > max ? max : number);
  }
  return value;
}

}  // namespace form_value

// ---- One row of a form table ---------------------------------------------------------------------

// A row that edits no field of the record: a section header, or a part the form builds itself
// (custom). It becomes a row of any record's table.
struct LooseRow {
  FieldInfo info;
};

template <class Record>
struct FormRow {
  FieldInfo info;
  std::function<Json(const Record&)> read;                  // none: a row without a field
  std::function<Record(const Record&, const Json&)> write;  // the record with the field changed
  std::function<bool(const Record&)> visible;               // none: always shown
  // The fields an edit of the row changed, as it is reported: unset, the row's own field with its
  // value in the changed record. An empty list reports nothing (a number field holding no number).
  std::function<FieldEdits(const Record& before, const Record& next)> edits;
  std::function<RowLook(const Record&)> look;  // none: the table's caption, hint and options

  FormRow() = default;
  FormRow(LooseRow loose) : info(std::move(loose.info)) {}  // NOLINT: a header is a row of every table

  // ---- Building a row: row(&R::name, "Panel", textField(), "…").required().hint("Dashboard").width(220)
  FormRow required() const {
    return changed([](FormRow& r) { r.info.required = true; });
  }
  FormRow hint(std::string text) const {
    return changed([&](FormRow& r) { r.info.hint = std::move(text); });
  }
  FormRow suffix(std::string text) const {
    return changed([&](FormRow& r) { r.info.suffix = std::move(text); });
  }
  // The help shown under another title than the caption ("Fill Color" for "Fill Color (hex)").
  FormRow helpTitled(std::string title) const {
    return changed([&](FormRow& r) { r.info.helpTitle = std::move(title); });
  }
  FormRow width(int pixels) const {
    return changed([&](FormRow& r) { r.info.width = pixels; });
  }
  // The form's own limits of a number that the record reads unclamped (a client count the form keeps
  // within 1 to 32); the record's range, if any, still applies after them. A limit that every form
  // of the field shares belongs on the field's row instead (Field::editedWithin), which row() reads.
  FormRow clampedTo(double min, double max) const {
    return changed([&](FormRow& r) {
      r.info.min = min;
      r.info.max = max;
      r.write = [inner = std::move(r.write), min, max](const Record& record, const Json& value) {
        return inner(record, form_value::clamped(value, min, max));
      };
    });
  }
  // In a column form, the row stands on the line of the row before it; the rows of a line share its
  // width equally ("Timeout", "Retries" and "Refresh" side by side).
  FormRow besidePrevious() const {
    return changed([](FormRow& r) { r.info.besidePrevious = true; });
  }
  // The control's name in its form in place of the field's key ("label" names the control of `name`
  // "page-properties-label").
  FormRow named(std::string name) const {
    return changed([&](FormRow& r) { r.info.name = std::move(name); });
  }
  // A number field whose text is not a number keeps the record's current value instead of the
  // field's default (the form's limits still apply, and so does the field's edit range).
  FormRow currentWhenNotANumber() const {
    return changed([](FormRow& r) {
      r.write = [inner = std::move(r.write), read = r.read](const Record& record, const Json& value) {
        return inner(record, value.is_null() && read ? read(record) : value);
      };
    });
  }
  // A caption, hint or options made from the record, again after every change of the form (a caption
  // that names the value a field left empty stands for, the start bytes a data type leaves). A drop-down
  // lists the new options over the value the record holds; as everywhere, showing writes nothing.
  FormRow follows(std::function<RowLook(const Record&)> rule) const {
    return changed([&](FormRow& r) {
      r.look = std::move(rule);
      r.info.follows = true;
    });
  }
  // A number field that applies only a whole number within min ... max: a number outside them, or
  // text that is no number, leaves the record as it is (a port of 1 to 65535 that ignores 0).
  FormRow onlyWithin(double min, double max) const {
    return changed([&](FormRow& r) {
      r.info.min = min;
      r.info.max = max;
      r.info.outsideKept = true;
      r.write = [inner = std::move(r.write), min, max](const Record& record, const Json& value) {
        if (!value.is_number_integer()) return record;
        const long double number = form_value::wideInteger(value);
        return number < min || number > max ? record : inner(record, value);
      };
    });
  }
  // Shown only while the record meets the rule; a hidden row keeps its widgets and their text.
  FormRow shownWhen(std::function<bool(const Record&)> rule) const {
    return changed([&](FormRow& r) { r.visible = std::move(rule); });
  }
  // A row that writes a second field in the same change, derived from the record the row's own edit
  // made (a data type and its family): both are written together and reported as one change.
  template <class Member, class Owner>
  FormRow alsoWrites(Member Owner::*member, std::function<FieldValue<Member>(const Record&)> derive) const {
    Member Record::*const target = member;
    return changed([&](FormRow& r) {
      r.write = [inner = std::move(r.write), target, derive](const Record& record, const Json& value) {
        const Record first = inner(record, value);
        return first.with(target, derive(first));
      };
      r.edits = [own = r, target](const Record& before, const Record& next) {
        FieldEdits fields = own.editsBetween(before, next);
        fields.push_back(edit<Record>(target, MemberValue<Member>::of(next.*target)));
        return fields;
      };
    });
  }

  // What an edit of the row from before to next reports (see edits).
  FieldEdits editsBetween(const Record& before, const Record& next) const {
    if (edits) return edits(before, next);
    if (!read) return {};
    return {FieldEdit{info.key, read(next)}};
  }

 private:
  template <class Change>
  FormRow changed(Change change) const {
    FormRow copy = *this;
    change(copy);
    return copy;
  }
};

template <class Record>
using FormTable = std::vector<FormRow<Record>>;

namespace detail {

template <class FieldRow>
void describeField(const FieldRow& fieldRow, const typename FieldRow::Value& defaultValue, FieldInfo& info) {
  using Value = typename FieldRow::Value;
  info.key = std::string(fieldRow.key);
  info.defaultValue = form_value::of(defaultValue);
  info.integral = std::is_integral_v<Value> && !std::is_same_v<Value, bool>;
  info.save = fieldRow.save;
  if constexpr (FieldRow::kRanged) {
    if (const auto& limits = fieldRow.editRange ? fieldRow.editRange : fieldRow.range) {
      info.min = static_cast<double>(limits->min);
      info.max = static_cast<double>(limits->max);
    }
  }
}

// A value entered in a form, kept within the field's edit range (none: as it is).
template <class FieldRow>
Json withinEditRange(const FieldRow& fieldRow, const Json& value) {
  if constexpr (FieldRow::kRanged) {
    if (fieldRow.editRange)
      return form_value::clamped(value, fieldRow.editRange->min, fieldRow.editRange->max);
  }
  return value;
}

}  // namespace detail

// The row of a member of Record's field table. Record is the member's class unless given (a member
// that a record takes over from a base of its own names the record: row<Record>(&Base::enabled, …)).
// An entered number is kept within the field's edit range, then its read range.
template <class Record = void, class Member, class Owner>
auto row(Member Owner::*member, std::string caption, Control control, std::string help) {
  using R = std::conditional_t<std::is_void_v<Record>, Owner, Record>;
  Member R::*const target = member;
  FormRow<R> result;
  result.info.caption = std::move(caption);
  result.info.help = std::move(help);
  result.info.control = std::move(control);
  useFieldRow<R>(target, [&](const auto& fieldRow) {
    using Value = FieldValue<Member>;
    detail::describeField(fieldRow, fieldRow.of(R{}), result.info);
    result.read = [fieldRow](const R& record) { return form_value::of(fieldRow.of(record)); };
    result.write = [fieldRow, target](const R& record, const Json& value) {
      const Value fallback = fieldRow.of(R{});
      const Json entered = detail::withinEditRange(fieldRow, value);
      return record.with(target, form_value::read<Value>(entered, fallback, fieldRow.range));
    };
  });
  return result;
}

// The control of a row made over the texts its field is chosen from (Field::offering), each stored
// and shown as it stands: row(&PageSpec::fontType, "Font Type", optionsDropdown, "…").
using ControlOverOptions = std::function<Control(std::vector<Option>)>;

template <class Record = void, class Member, class Owner>
auto row(Member Owner::*member, std::string caption, const ControlOverOptions& control, std::string help) {
  using R = std::conditional_t<std::is_void_v<Record>, Owner, Record>;
  std::vector<Option> options;
  useFieldRow<R>(member, [&](const auto& fieldRow) {
    for (const std::string_view text : fieldRow.options)
      options.push_back({Json(std::string(text)), std::string(text)});
  });
  return row<R>(member, std::move(caption), control(std::move(options)), std::move(help));
}

// A section header: the title that opens a group of fields.
ORBISANE_APP_EXPORT LooseRow section(std::string title);

// A note in small grey type between the rows.
ORBISANE_APP_EXPORT LooseRow note(std::string text);

// A part of the form that edits no field of the record, built by its own control (a picture chooser
// that sets two fields at once, the form's buttons); named and captioned like a field.
ORBISANE_APP_EXPORT LooseRow part(std::string key, std::string caption, Control control,
                                  std::string help = {});

}  // namespace orbisane::forms
