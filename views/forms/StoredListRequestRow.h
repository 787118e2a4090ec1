#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <QIcon>
#include <QString>

#include "views/forms/EngineFormWith.h"
#include "views/forms/ListEditorButton.h"
#include "views/forms/ListRequest.h"

// The row of an engine form made by engineFormStoring whose "Configure … (n)" button opens the editor of
// one of the record's lists with a ListRequest:
//
//   row = storedListRequestRow<&EngineBlockHolders::waterTankPumpControl>(
//       context, "configure-tanks", &R::tanks, listCountText(...), kTanksHelp, openTanks, store);
//
// Each list the editor hands back is stored through the form's store in the record as it stood when the
// button was pressed, also once the form is gone; the row itself shows no value and reports nothing.
// An engine whose editor offers more than the list and the imported group addresses fills its part
// `Offers` from the pane's context through `static Offers of(const FormContext& now)`.
namespace orbisane::forms {

// The button's text as the pane's context stands.
using ButtonText = std::function<QString(const FormContext& now)>;

// "Configure Tanks (3)": the caption and the count of the list at Holder's member.
template <auto Holder, class Item>
ButtonText listCountText(std::string caption, ReadOnly<std::vector<Item>> HeldRecord<Holder>::*member) {
  return [caption = QString::fromStdString(caption), member](const FormContext& now) {
    return caption + " (" + QString::number(((now.engines.*Holder).*member)().size()) + ")";
  };
}

// The part `key` with the button reading `text` (the icon, if any, before it) that opens the editor of
// the list at Holder's member through `open` (an empty one opens nothing).
template <auto Holder, class Item, class... Offers>
FormRow<HeldRecord<Holder>> storedListRequestRow(const LiveFormContext& context, std::string key,
                                                 ReadOnly<std::vector<Item>> HeldRecord<Holder>::*member,
                                                 ButtonText text, std::string help,
                                                 OpenListRequest<Item, Offers...> open,
                                                 RecordStore<Holder> store, QIcon icon = {}) {
  using R = HeldRecord<Holder>;
  auto press = [&context, member, open = std::move(open), store = std::move(store)](QWidget* window,
                                                                                    FieldEditor&) {
    if (!open) return;
    const FormContext& now = context.current();
    const R pressed = now.engines.*Holder;
    open(ListRequest<Item, Offers...>{
        Offers::of(now)..., (pressed.*member)(), now.engines.knxGroupAddresses, window,
        [pressed, store, member](const std::vector<Item>& items) { store(pressed.with(member, items)); }});
  };
  return part(std::move(key), "",
              listEditorButton(context, std::move(text), std::move(press), std::move(icon)), std::move(help));
}

}  // namespace orbisane::forms
