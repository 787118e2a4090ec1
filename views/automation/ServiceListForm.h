#pragma once

#include <utility>
#include <vector>

#include "views/forms/Controls.h"
#include "views/forms/EngineForm.h"
#include "views/forms/ListRequest.h"
#include "views/forms/ListRequestRow.h"

// The form of a service that is a switch, a label and one list edited in its own editor (the
// automations, the formulas): "Enabled", "Label" and the "Configure … (n)" button named "configure".
namespace orbisane::views::automation {

// The form's own texts.
struct ServiceListFormTexts {
  forms::PropertyFormSpec spec;  // {"automation-properties", "Automation", general help}
  const char* labelHelp;
  const char* caption;  // "Configure Automations"
  const char* listHelp;
};

// The form of the record at Holder, whose list at `member` the button opens through `open`.
template <auto Holder, class Item>
forms::PropertyFormFactory serviceListForm(ServiceListFormTexts texts,
                                           ReadOnly<std::vector<Item>> forms::HeldRecord<Holder>::*member,
                                           forms::OpenListRequest<Item> open) {
  using R = forms::HeldRecord<Holder>;
  forms::PropertyFormSpec spec = texts.spec;
  return forms::engineForm<Holder>(
      std::move(spec), [texts, member, open = std::move(open)](const forms::LiveFormContext& context) {
        using namespace forms;
        return FormTable<R>{
            row(&R::enabled, "Enabled", enabledBox(), ""),
            row(&R::label, "Label", textField(), texts.labelHelp),
            listRequestRow<Holder>(context, member, texts.caption, texts.listHelp, open).named("configure"),
        };
      });
}

}  // namespace orbisane::views::automation
