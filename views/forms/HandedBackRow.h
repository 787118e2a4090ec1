#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/Json.h"
#include "models/FieldEdit.h"
#include "views/forms/FieldControl.h"
#include "views/forms/FormTable.h"

// The rows whose button opens a dialog that edits part of the record and hands it back: a list of the
// record (its zones, its bindings) or the whole record (a bridge with its devices). The button is made
// with the row's hand-back; each value the dialog hands through it becomes the row's change:
//
//   row = handedListRow(&ZigbeeSettings::devices, "Configure Devices",
//                       [&](HandedBack<std::vector<ZigbeeDevice>> back) { return devicesButton(…, back); },
//                       kDevicesHelp);
//   …and in the button: open({…, back.to(editor)});
namespace orbisane::forms {

// What the dialog hands back to its row, held for the row's write.
template <class Value>
class HandedBack {
 public:
  // The hand-back of the dialog that the control of `editor` opens: each value is held and reported as
  // the row's change, also once the form is gone (FieldEditor::lastingReport).
  std::function<void(const Value&)> to(const FieldEditor& editor) const {
    return [report = editor.lastingReport(), held = held_](const Value& value) {
      *held = value;
      report(Json("handed"));
    };
  }
  const Value& held() const { return *held_; }

 private:
  std::shared_ptr<Value> held_ = std::make_shared<Value>();
};

// Makes the row's button with the row's hand-back.
template <class Value>
using HandedBackButton = std::function<Control(const HandedBack<Value>& back)>;

// The row of a list of the record, edited in the dialog the button opens: each list handed back becomes
// the record's list, saved by the list field's rule and reported as the list's count under the field's
// key. The row shows no value of its own.
template <class Record = void, class Item, class Owner>
auto handedListRow(ReadOnly<std::vector<Item>> Owner::*member, std::string caption,
                   std::type_identity_t<HandedBackButton<std::vector<Item>>> button, std::string help) {
  using R = std::conditional_t<std::is_void_v<Record>, Owner, Record>;
  ReadOnly<std::vector<Item>> R::*const target = member;
  HandedBack<std::vector<Item>> back;
  FormRow<R> handed = row<R>(target, std::move(caption), button(back), std::move(help));
  handed.read = {};
  handed.write = [back, target](const R& record, const Json&) { return record.with(target, back.held()); };
  handed.edits = [key = handed.info.key, target](const R&, const R& next) {
    return FieldEdits{FieldEdit{key, Json((next.*target)().size())}};
  };
  return handed;
}

// The row of the whole record, edited in the dialog the button opens (a bridge and its devices): each
// record handed back becomes the form's record, reported as the count of `first` (the row's field) and
// of each further list of `counted`.
template <class Record, class Item, class... Lists>
FormRow<Record> handedRecordRow(ReadOnly<std::vector<Item>> Record::*first, std::string caption,
                                HandedBackButton<Record> button, std::string help,
                                Lists Record::*... counted) {
  using Count = std::function<FieldEdit(const Record&)>;
  const auto countOf = [](auto member) {
    std::string key;
    useFieldRow<Record>(member, [&key](const auto& fieldRow) { key = std::string(fieldRow.key); });
    return Count([key, member](const Record& record) {
      return FieldEdit{key, Json((record.*member)().size())};
    });
  };
  const std::vector<Count> counts{countOf(first), countOf(counted)...};
  HandedBack<Record> back;
  FormRow<Record> handed = row<Record>(first, std::move(caption), button(back), std::move(help));
  handed.read = {};
  handed.write = [back](const Record&, const Json&) { return back.held(); };
  handed.edits = [counts](const Record&, const Record& next) {
    FieldEdits fields;
    for (const Count& count : counts) fields.push_back(count(next));
    return fields;
  };
  return handed;
}

// The row of a button that opens a dialog storing what it edits by itself: named and helped as the
// field at `member`, it shows no value and reports nothing.
template <class Record = void, class Member, class Owner>
auto dialogButtonRow(Member Owner::*member, std::string caption, Control button, std::string help) {
  using R = std::conditional_t<std::is_void_v<Record>, Owner, Record>;
  FormRow<R> shown = row<R>(member, std::move(caption), std::move(button), std::move(help));
  shown.read = {};
  shown.write = [](const R& record, const Json&) { return record; };
  return shown;
}

}  // namespace orbisane::forms
