#pragma once

#include <functional>
#include <string>
#include <utility>

#include "views/forms/FormTable.h"

// Rows of a record that a form shows over a record it holds (a card of fields over its solar part, the
// action of an editor's row), and rows that show a value the record gives without editing it.
namespace orbisane::forms {

// A row of a part of the record as a row of the record: it reads, shows, hides and follows over the
// part, and writes the changed part back into the record. Its edits are the part row's; `key`, when
// given, names the row in place of the part's field (the form's control names and the edit reported).
template <class Record, class Part>
FormRow<Record> ofPart(std::function<const Part&(const Record&)> partOf,
                       std::function<Record(const Record&, Part)> withPart, const FormRow<Part>& inner,
                       std::string key = {}) {
  FormRow<Record> lifted;
  lifted.info = inner.info;
  if (!key.empty()) lifted.info.key = std::move(key);
  if (inner.read) lifted.read = [partOf, read = inner.read](const Record& r) { return read(partOf(r)); };
  if (inner.write) {
    lifted.write = [partOf, withPart, write = inner.write](const Record& r, const Json& value) {
      return withPart(r, write(partOf(r), value));
    };
  }
  if (inner.visible)
    lifted.visible = [partOf, visible = inner.visible](const Record& r) { return visible(partOf(r)); };
  if (inner.edits) {
    lifted.edits = [partOf, edits = inner.edits](const Record& before, const Record& next) {
      return edits(partOf(before), partOf(next));
    };
  }
  if (inner.look) lifted.look = [partOf, look = inner.look](const Record& r) { return look(partOf(r)); };
  return lifted;
}

// The same for a part held in a field of the record's table (record.with(part, …) writes it).
template <class Record, class Part>
FormRow<Record> ofPart(ReadOnly<Part> Record::*part, const FormRow<Part>& inner, std::string key = {}) {
  return ofPart<Record, Part>([part](const Record& r) -> const Part& { return (r.*part)(); },
                              [part](const Record& r, Part next) { return r.with(part, std::move(next)); },
                              inner, std::move(key));
}

// The same for a part in a plain member of a record without a field table.
template <class Record, class Part>
FormRow<Record> ofPart(Part Record::*part, const FormRow<Part>& inner, std::string key = {}) {
  return ofPart<Record, Part>([part](const Record& r) -> const Part& { return r.*part; },
                              [part](const Record& r, Part next) {
                                Record changed = r;
                                changed.*part = std::move(next);
                                return changed;
                              },
                              inner, std::move(key));
}

// A card of fields over a part of the record (a gate's limit switch, a live signal of the power flow):
// the card's control shows the part as JSON (`shown`, by default the part's own JSON) and reports it
// whole; the record takes it back through the part's fromJson. A report that is no JSON object
// changes nothing.
template <class Record, class Part>
FormRow<Record> partCardRow(std::string key, Control card, std::string help,
                            std::function<Part(const Record&)> partOf,
                            std::function<Record(const Record&, Part)> withPart,
                            std::function<Json(const Part&)> shown = {}) {
  FormRow<Record> row(part(std::move(key), "", std::move(card), std::move(help)));
  if (!shown) shown = [](const Part& p) { return p.toJson(); };
  row.read = [partOf, shown](const Record& r) { return shown(partOf(r)); };
  row.write = [withPart](const Record& r, const Json& value) {
    return value.is_object() ? withPart(r, Part::fromJson(value)) : r;
  };
  return row;
}

// A value the record gives that the user does not edit (a tank's capacity from its size, the count of
// mapped values): shown by `control` under its own key and shown anew after every change of the form.
template <class Record>
FormRow<Record> followerRow(std::string key, std::string caption, Control control,
                            std::function<Json(const Record&)> value, std::string help = {}) {
  FormRow<Record> row(part(std::move(key), std::move(caption), std::move(control), std::move(help)));
  row.read = std::move(value);
  return row.follows([](const Record&) { return RowLook{}; });
}

}  // namespace orbisane::forms
