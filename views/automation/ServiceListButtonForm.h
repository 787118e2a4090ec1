#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QString>

#include "views/automation/ServiceListFormRequest.h"
#include "views/forms/EngineForm.h"
#include "views/forms/FieldControl.h"

// The outlined button of a service's engine form that opens the editor of one of its record's lists
// ("Configure Formula Engine (3)").
namespace orbisane::views::automation {

// The button: its text follows the pane's context; a press hands the window it sits in and the
// editor of its row to `press`.
forms::Control serviceListButton(const forms::LiveFormContext& context,
                                 std::function<QString(const forms::FormContext&)> text,
                                 std::function<void(QWidget* window, forms::FieldEditor& editor)> press);

// The row of the list at Holder's member: the button reads the caption and the list's count, opens
// the editor through `open` with the list as the project holds it, and each list the editor hands
// back becomes the record's list, saved by the list field's own rule.
template <auto Holder, class Item>
forms::FormRow<forms::HeldRecord<Holder>> serviceListRow(
    const forms::LiveFormContext& context, ReadOnly<std::vector<Item>> forms::HeldRecord<Holder>::*member,
    std::string caption, std::string name, std::string help, OpenServiceList<Item> open) {
  using R = forms::HeldRecord<Holder>;
  auto handed = std::make_shared<std::vector<Item>>();
  auto text = [member, caption](const forms::FormContext& now) {
    return QString::fromStdString(caption) + " (" +
           QString::number(((now.engines.*Holder).*member)().size()) + ")";
  };
  auto press = [&context, member, open = std::move(open), handed](QWidget* window,
                                                                  forms::FieldEditor& editor) {
    if (!open) return;
    const forms::FormContext& now = context.current();
    open({((now.engines.*Holder).*member)(), now.engines.knxGroupAddresses, window,
          [&editor, handed](const std::vector<Item>& items) {
            *handed = items;
            editor.report(Json("list"));
          }});
  };
  forms::FormRow<R> row =
      forms::row(member, caption, serviceListButton(context, std::move(text), std::move(press)),
                 std::move(help))
          .named(std::move(name));
  const std::string key = row.info.key;
  row.read = {};
  row.write = [handed, member](const R& record, const Json&) { return record.with(member, *handed); };
  row.edits = [key, member](const R&, const R& next) {
    return FieldEdits{FieldEdit{key, Json((next.*member)().size())}};
  };
  return row;
}

}  // namespace orbisane::views::automation
