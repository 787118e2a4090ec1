#pragma once

#include <string>
#include <utility>
#include <vector>

#include "views/automation/ServiceListFormRequest.h"
#include "views/forms/ListEditorButton.h"

// The row of a service's engine form that opens the editor of one of its record's lists
// ("Configure Formula Engine (3)").
namespace orbisane::views::automation {

// The row of the list at Holder's member under `caption`, named `name`: the button reads the caption
// and the list's count and opens the editor through `open` with the list as the project holds it.
template <auto Holder, class Item>
forms::FormRow<forms::HeldRecord<Holder>> serviceListRow(
    const forms::LiveFormContext& context, ReadOnly<std::vector<Item>> forms::HeldRecord<Holder>::*member,
    std::string caption, std::string name, std::string help, OpenServiceList<Item> open) {
  forms::ListEditorOpener<Item> opener;
  if (open)
    opener = [member, open = std::move(open)](const forms::FormContext& now, QWidget* window,
                                              forms::ListHandBack<Item> handBack) {
      open({((now.engines.*Holder).*member)(), now.engines.knxGroupAddresses, window, std::move(handBack)});
    };
  return forms::listEditorRow<Holder>(context, member, std::move(caption), std::move(help), std::move(opener))
      .named(std::move(name));
}

}  // namespace orbisane::views::automation
