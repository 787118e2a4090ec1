#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QIcon>
#include <QString>

#include "views/forms/EngineForm.h"
#include "views/forms/FieldControl.h"
#include "views/forms/HandedBackRow.h"

class QWidget;

// The outlined button of an engine form that opens the editor of one of its record's lists
// ("Configure Zones (3)") and the row it stands in.
namespace orbisane::forms {

// Takes every list the editor hands back.
template <class Item>
using ListHandBack = std::function<void(const std::vector<Item>&)>;

// Opens the editor of a list over `window`, with what the pane holds now.
template <class Item>
using ListEditorOpener =
    std::function<void(const FormContext& now, QWidget* window, ListHandBack<Item> handBack)>;

// The button: its text follows the pane's context; a press hands the window it sits in and the
// editor of its row to `press`. The icon, if any, stands before the text.
Control listEditorButton(const LiveFormContext& context, std::function<QString(const FormContext&)> text,
                         std::function<void(QWidget* window, FieldEditor& editor)> press, QIcon icon = {});

// The row of the list at Holder's member under `caption`: the button reads the caption and the
// list's count and opens the editor through `open` (an empty one opens nothing); each list the editor
// hands back becomes the record's list, saved by the list field's own rule.
template <auto Holder, class Item>
FormRow<HeldRecord<Holder>> listEditorRow(const LiveFormContext& context,
                                          ReadOnly<std::vector<Item>> HeldRecord<Holder>::*member,
                                          std::string caption, std::string help,
                                          ListEditorOpener<Item> open) {
  auto text = [member, caption](const FormContext& now) {
    return QString::fromStdString(caption) + " (" +
           QString::number(((now.engines.*Holder).*member)().size()) + ")";
  };
  auto button = [&context, text, open = std::move(open)](const HandedBack<std::vector<Item>>& back) {
    return listEditorButton(context, text, [&context, open, back](QWidget* window, FieldEditor& editor) {
      if (open) open(context.current(), window, back.to(editor));
    });
  };
  return handedListRow<HeldRecord<Holder>>(member, caption, std::move(button), std::move(help));
}

}  // namespace orbisane::forms
