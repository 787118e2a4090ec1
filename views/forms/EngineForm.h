#pragma once

#include <functional>
#include <utility>

#include "models/EngineBlockHolders.h"
#include "views/forms/FormBuilder.h"
#include "views/forms/LiveFormContext.h"
#include "views/forms/PropertyFormFrame.h"
#include "views/forms/PropertyFormSite.h"

// The factory of every engine form: an engine's record, held in EngineBlockHolders, shown through its
// form table in the shared property-form frame. An engine form is then one table in one file:
//
//   const FormTable<ModbusTcpSettings> kTable = { row(&ModbusTcpSettings::enabled, …), … };
//   const bool registered = registerPropertyForm("ModbusTcpPropertiesForm", [] {
//     return engineForm<&EngineBlockHolders::modbusTcp>({"modbus-tcp-properties", "Modbus TCP", kHelp},
//     kTable);
//   });
namespace orbisane::forms {

// The record type an engine holder holds.
template <class Record>
Record heldRecordOf(Record EngineBlockHolders::*);
template <auto Holder>
using HeldRecord = decltype(heldRecordOf(Holder));

// The site's engine update bound to the record at Holder, for a dialog that hands its record back
// while the form that opened it may be gone.
template <auto Holder>
std::function<void(const HeldRecord<Holder>& next, SaveRule rule)> engineUpdate(
    const PropertyFormSite& site) {
  return [update = site.edit.engines](const HeldRecord<Holder>& next, SaveRule rule) {
    if (update) update([&next](EngineBlockHolders& engines) { engines.*Holder = next; }, rule);
  };
}

// The same for a whole new record, saved by the rule of the fields whose values changed.
template <auto Holder>
std::function<void(const HeldRecord<Holder>& next)> engineReplace(const PropertyFormSite& site) {
  return [held = &site.engines, update = engineUpdate<Holder>(site)](const HeldRecord<Holder>& next) {
    update(next, HeldRecord<Holder>::saveRuleOfReplacing(held->*Holder, next));
  };
}

// The table of an engine form, made once for each form shown. Rows of the form's own (parts that edit
// no field of the record) read what the pane hands through `context`.
template <class Record>
using EngineFormTable = std::function<FormTable<Record>(const LiveFormContext& context)>;

// Makes the form of the record at Holder: the frame of `spec` over the rows of `table`, filled once
// from the project's record and kept while the pane keeps the form (a refresh takes the newer record
// as the base of the next change and leaves every field as typed). Every change goes to the editing
// state's one engine update with the field's save rule; a change that leaves the record as held (text
// that is no number in a number field) stores nothing, unless `spec` stores repeated picks.
template <auto Holder>
PropertyFormFactory engineForm(PropertyFormSpec spec, EngineFormTable<HeldRecord<Holder>> table) {
  using Record = HeldRecord<Holder>;
  return [spec = std::move(spec), table = std::move(table)](const PropertyFormSite& site) {
    auto* frame = new PropertyFormFrame(spec, formContext(site));
    const FormKey key{spec.names, {}, {}};
    auto show = [frame, key, storesRepeats = spec.storesRepeatedPicks,
                 rows = table(frame->context())](const PropertyFormSite& now) {
      frame->showContext(formContext(now));
      const EngineBlockHolders* held = &now.engines;
      showForm(*frame->form(), key, rows, held->*Holder,
               [held, storesRepeats, update = engineUpdate<Holder>(now)](const Record& next, SaveRule rule) {
                 const bool repeatedPick = storesRepeats && rule == SaveRule::AtOnce;
                 if (next == held->*Holder && !repeatedPick) return;
                 update(next, rule);
               });
    };
    show(site);
    return PropertyForm{frame, std::move(show)};
  };
}

// The same for a table without parts of its own.
template <auto Holder>
PropertyFormFactory engineForm(PropertyFormSpec spec, FormTable<HeldRecord<Holder>> table) {
  return engineForm<Holder>(std::move(spec),
                            EngineFormTable<HeldRecord<Holder>>(
                                [table = std::move(table)](const LiveFormContext&) { return table; }));
}

}  // namespace orbisane::forms
