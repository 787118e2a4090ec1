#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "views/forms/EngineForm.h"

// The engine form whose table is made with what its factory is handed (the openers of its dialogs),
// so that a test hands the factory openers of its own:
//
//   PropertyFormFactory valueStorePropertiesForm(OpenConfigureList<StoredValue> openValues) {
//     return engineFormWith<&EngineBlockHolders::valueStore>({"value-store-properties", "Value Store",
//     kHelp},
//                                                            valueStoreTable, std::move(openValues));
//   }
namespace orbisane::forms {

// The form of the record at Holder over the rows `table` makes with the pane's context and `handed`.
template <auto Holder, class Handed>
PropertyFormFactory engineFormWith(PropertyFormSpec spec,
                                   FormTable<HeldRecord<Holder>> (*table)(const LiveFormContext&,
                                                                          const Handed&),
                                   std::type_identity_t<Handed> handed) {
  return engineForm<Holder>(
      std::move(spec),
      [table, handed = std::move(handed)](const LiveFormContext& context) { return table(context, handed); });
}

}  // namespace orbisane::forms

namespace orbisane::forms {

// What a form's own dialog stores straight through the editing state: each record it makes, also once
// the form that opened it is gone.
template <auto Holder>
using RecordStore = std::function<void(const HeldRecord<Holder>& next)>;

// The store that autosaves each record that differs from the one the project holds.
template <auto Holder>
RecordStore<Holder> autosavedChanges(const PropertyFormSite& site) {
  return [held = &site.engines, update = engineUpdate<Holder>(site)](const HeldRecord<Holder>& next) {
    if (next == held->*Holder) return;
    update(next, SaveRule::Autosave);
  };
}

// The form of the record at Holder over the rows `table` makes with the pane's context, `handed` and
// the store `storeOf` makes of the site the form is shown on.
template <auto Holder, class Handed>
PropertyFormFactory engineFormStoring(
    PropertyFormSpec spec,
    FormTable<HeldRecord<Holder>> (*table)(const LiveFormContext&, const Handed&, const RecordStore<Holder>&),
    std::type_identity_t<Handed> handed, RecordStore<Holder> (*storeOf)(const PropertyFormSite&)) {
  return [spec = std::move(spec), table, handed = std::move(handed), storeOf](const PropertyFormSite& site) {
    const PropertyFormFactory make =
        engineForm<Holder>(spec, [table, handed, store = storeOf(site)](const LiveFormContext& context) {
          return table(context, handed, store);
        });
    return make(site);
  };
}

}  // namespace orbisane::forms
