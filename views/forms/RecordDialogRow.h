#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <QIcon>
#include <QString>

#include "views/forms/EngineForm.h"
#include "views/forms/HandedBackRow.h"
#include "views/forms/ListEditorButton.h"

class QWidget;

// The row of an engine whose whole record is edited in its own dialog (a bridge with its devices, the
// blasters and their remotes): the outlined button ("open") that counts what the record holds and
// opens the dialog with the record the pane shows; each record the dialog hands back becomes the
// form's record.
namespace orbisane::forms {

// What a press of the button hands the form's opener of the dialog.
template <class R>
struct RecordDialogPress {
  QWidget* window;                     // the window the button sits in
  R shown;                             // the record the pane shows as the button is pressed
  const FormContext& now;              // the rest of what the pane holds now
  std::function<void(const R&)> take;  // the row's hand-back, for every record the dialog makes
};

template <class R>
using RecordDialogOpener = std::function<void(const RecordDialogPress<R>& press)>;

// The row of the record at Holder under `caption`, reported as the count of `first` and of each list
// of `counted` (handedRecordRow). The button's text is `text` of the record the pane shows, after the
// icon.
template <auto Holder, class Item, class... Lists>
FormRow<HeldRecord<Holder>> recordDialogRow(const LiveFormContext& context,
                                            ReadOnly<std::vector<Item>> HeldRecord<Holder>::*first,
                                            std::string caption, std::string help,
                                            std::function<QString(const HeldRecord<Holder>&)> text,
                                            QIcon icon, RecordDialogOpener<HeldRecord<Holder>> open,
                                            Lists HeldRecord<Holder>::*... counted) {
  using R = HeldRecord<Holder>;
  auto button = [&context, text = std::move(text), icon = std::move(icon),
                 open = std::move(open)](const HandedBack<R>& back) {
    return listEditorButton(
        context, [text](const FormContext& now) { return text(now.engines.*Holder); },
        [&context, open, back](QWidget* window, FieldEditor& editor) {
          const FormContext& now = context.current();
          open({window, now.engines.*Holder, now, back.to(editor)});
        },
        icon);
  };
  return handedRecordRow<R>(first, std::move(caption), std::move(button), std::move(help), counted...)
      .named("open");
}

}  // namespace orbisane::forms
