// The form of the Logic Studio in the Server tree: its switch, its label and the button that opens the
// editor of the Logic Functions with a count of those enabled.
#include "views/logic/LogicStudioPropertiesForm.h"

#include <memory>
#include <string>
#include <utility>

#include <QPushButton>

#include "models/LogicSheetEdits.h"
#include "models/LogicStudioSettings.h"
#include "views/controls/DialogParts.h"
#include "views/forms/Controls.h"
#include "views/forms/DialogOpener.h"
#include "views/forms/EngineForm.h"
#include "views/forms/FieldControl.h"
#include "views/forms/HandedBackRow.h"
#include "views/forms/ListEditorButton.h"
#include "views/forms/PropertyFormRegistry.h"
#include "views/logic/LogicStudioDialog.h"

namespace orbisane::views::logic {

namespace {

using R = LogicStudioSettings;

constexpr const char* kGeneralHelp =
    "Click any field below to see what it does. Logic Studio runs your Logic Functions on the gateway. Of "
    "the blocks, the gateway evaluates inputs, logic gates, math, timers, counters and scripting (scripts "
    "run in a sandbox), most analog and output blocks; trigger and condition blocks are not evaluated.";
constexpr const char* kLabelHelp = "The name of this service, as the project shows it.";
constexpr const char* kConfigureHelp =
    "Opens the editor of the Logic Functions: a list of independent functions, each a drag-and-drop scheme "
    "of wired blocks from the categories inputs, outputs, logic gates, math, timers, counters, analog, "
    "scripting, triggers, conditions and comments. Once deployed, the gateway evaluates the inputs, logic "
    "gates, math, timers, counters and scripting blocks (scripts run in a sandbox), most analog and output "
    "blocks, and does not evaluate trigger and condition blocks.";

QString configureText(const forms::FormContext& now) {
  return "Configure Logic Studio (" +
         QString::fromStdString(logicStudioSummary(now.engines.logicStudio.sheets())) + ")";
}

using Handed = forms::HandedBack<std::vector<LogicSheet>>;

// The button that opens the dialog; its summary follows the record while the dialog is open, and each
// list the dialog hands back becomes the Logic Functions of the record shown when it was pressed.
forms::Control configureButton(const forms::LiveFormContext& context, OpenLogicStudio open,
                               const Handed& back) {
  return forms::listEditorButton(
      context, configureText, [&context, open, back](QWidget* window, forms::FieldEditor& editor) {
        if (!open) return;
        const forms::FormContext& now = context.current();
        open({now.engines.logicStudio.sheets(), std::make_shared<const EngineBlockHolders>(now.engines),
              window, back.to(editor)});
      });
}

forms::FormRow<R> configureRow(const forms::LiveFormContext& context, OpenLogicStudio open) {
  return forms::handedListRow(
             &R::sheets, "Configure Logic Studio",
             [&context, open = std::move(open)](const Handed& back) {
               return configureButton(context, open, back);
             },
             kConfigureHelp)
      .named("configure");
}

forms::FormTable<R> logicStudioTable(const forms::LiveFormContext& context, const OpenLogicStudio& open) {
  using namespace forms;
  return {
      row(&R::enabled, "Enabled", enabledBox(), ""),
      row(&R::label, "Label", textField(), kLabelHelp),
      configureRow(context, open),
  };
}

}  // namespace

forms::PropertyFormFactory logicStudioPropertiesForm(OpenLogicStudio open) {
  return forms::engineForm<&EngineBlockHolders::logicStudio>(
      {"logic-studio-properties", "Logic Studio", kGeneralHelp},
      [open = std::move(open)](const forms::LiveFormContext& context) {
        return logicStudioTable(context, open);
      });
}

// The Logic Studio's form of the properties pane: its Configure button opens the dialog modally.
namespace {

const bool registered = forms::registerPropertyForm("LogicStudioPropertiesForm", [] {
  return logicStudioPropertiesForm(forms::openModally<LogicStudioDialog>);
});

}  // namespace

}  // namespace orbisane::views::logic
