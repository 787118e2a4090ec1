#pragma once

#include <string>
#include <utility>
#include <vector>

#include "views/forms/ListEditorButton.h"
#include "views/forms/ListRequest.h"

// The row whose "Configure … (n)" button opens the editor of one of an engine's lists with a
// ListRequest:
//
//   row = listRequestRow<&EngineBlockHolders::can>(context, &CanSettings::commands, "Configure Commands",
//                                                  kCommandsHelp, openCommands);
//
// An engine whose editors offer more than the list and the imported group addresses fills its part
// `Offers` from the pane's context through `static Offers of(const FormContext& now)`.
namespace orbisane::forms {

// The row of the list at Holder's member under `caption`: the button reads the caption and the list's
// count and opens the editor through `open` (an empty one opens nothing) with what the pane holds when
// it is pressed; each list the editor hands back becomes the record's list.
template <auto Holder, class Item, class... Offers>
FormRow<HeldRecord<Holder>> listRequestRow(const LiveFormContext& context,
                                           ReadOnly<std::vector<Item>> HeldRecord<Holder>::*member,
                                           std::string caption, std::string help,
                                           OpenListRequest<Item, Offers...> open) {
  ListEditorOpener<Item> opener;
  if (open)
    opener = [member, open = std::move(open)](const FormContext& now, QWidget* window,
                                              ListHandBack<Item> handBack) {
      open(ListRequest<Item, Offers...>{Offers::of(now)..., ((now.engines.*Holder).*member)(),
                                        now.engines.knxGroupAddresses, window, std::move(handBack)});
    };
  return listEditorRow<Holder>(context, member, std::move(caption), std::move(help), std::move(opener));
}

}  // namespace orbisane::forms
