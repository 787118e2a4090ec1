/*
 * Shows one button of a device as a wrapping form and passes what the user does there to the
 * dialog. buttonTable() makes the row's parts; an edited name comes back through the save callback
 * to IrDialog::updateButton(), while learning, sending and removing call the dialog directly. The
 * chip, Learn and Send keep no state of their own: after each refresh of the dialog they look the
 * button up again by device id and button id. shown_ must stay equal to the record in the
 * settings, since an edit replaces the item equal to it.
 */
#include "views/ir/IrButtonRow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "data/IrCatalogue.h"
#include "models/IrEditing.h"
#include "views/controls/DialogParts.h"
#include "views/forms/Controls.h"
#include "views/forms/FieldControl.h"
#include "views/forms/FormBuilder.h"
#include "views/forms/RowRules.h"
#include "views/ir/IrCardList.h"
#include "views/ir/IrCardParts.h"
#include "views/ir/IrDialog.h"

namespace orbisane::views::ir {

namespace {

using Button = IrButton;

// Null when the device or the button is no longer in the settings, which callers have to check. Of
// several buttons with one id the first is returned.
const IrButton* buttonIn(const IrDialog& dialog, const std::string& deviceId, const std::string& id) {
  const IrDevice* device = dialog.settings().deviceById(deviceId);
  if (device == nullptr) return nullptr;
  for (const IrButton& button : device->buttons()) {
    if (button.id() == id) return &button;
  }
  return nullptr;
}

QString functionLabel(const std::string& function) {
  // A function that is not in the catalogue shows as "Custom". A known label is passed with its
  // own length; for the literal, -1 lets fromUtf8() read up to the closing zero byte.
  const IrFunction* known = irFunction(function);
  return QString::fromUtf8(known ? known->label.data() : "Custom",
                           known ? static_cast<qsizetype>(known->label.size()) : -1);
}

void showChip(QLabel* chip, bool learned) {
  chip->setText(learned ? "Learned" : "Not learned");
  chip->setStyleSheet(
      QString("QLabel { color: white; background: %1; border-radius: 9px; padding: 2px 8px; }")
          .arg(learned ? "#16A34A" : "#9CA3AF"));
}

// Learn (or Learn again) for every button but the one being learned, which shows Cancel learning.
forms::Control learnButtons(IrDialog& dialog, const std::string& deviceId, const std::string& id) {
  return forms::customControl(
      [&dialog, deviceId, id](forms::FieldEditor& editor) -> QWidget* {
        auto* pair = new QWidget(editor.host());
        auto* line = new QHBoxLayout(pair);
        line->setContentsMargins(0, 0, 0, 0);
        QPushButton* learn = plainButton("Learn");
        learn->setObjectName(editor.objectName());
        QPushButton* cancel = plainButton("Cancel learning");
        // Two buttons share one row, so Learn takes the row's name and this one gets a name built
        // from the button's id.
        cancel->setObjectName(QString::fromStdString("ir-button-cancel-learn-" + id));
        line->addWidget(learn);
        line->addWidget(cancel);
        QObject::connect(learn, &QPushButton::clicked, pair,
                         [&dialog, deviceId, id] { dialog.learn(deviceId, id); });
        QObject::connect(cancel, &QPushButton::clicked, pair,
                         [&dialog, deviceId] { dialog.cancelLearn(deviceId); });
        // Tied to pair: both buttons are its children, so the captured pointers hold for as long
        // as the updates run.
        followDialog(dialog, pair, [&dialog, deviceId, id, learn, cancel] {
          const IrButton* button = buttonIn(dialog, deviceId, id);
          const bool learning = dialog.learningButtonId() == id;
          learn->setVisible(!learning);
          cancel->setVisible(learning);
          learn->setText(button != nullptr && button->isLearned() ? "Learn again" : "Learn");
          // Any running call blocks Learn, not just a learning. Cancel learning is left enabled,
          // as it is needed while the dialog is busy.
          learn->setEnabled(!dialog.busy());
        });
        return pair;
      },
      {}, false);
}

forms::FormTable<Button> buttonTable(IrDialog& dialog, const std::string& deviceId, const IrButton& button) {
  using namespace forms;
  const std::string id = button.id();
  FormRow<Button> name = takenAs(row(&Button::name, "Name", textField(), "").named("name").width(180),
                                 [](const Button& b, const Json& value) {
                                   return Json(ir_editing::typedName(typedText(value), b.name()));
                                 });
  // Both texts are fixed when the table is made, from the record given; the chip and Send below
  // read the settings anew instead.
  const QString function = functionLabel(button.function());
  const QString slot = "slot " + QString::number(button.slot());
  return {
      FormRow<Button>(part("function", "",
                           cardText(dialog,
                                    [function](QLabel* label) {
                                      label->setText(function);
                                      label->setMinimumWidth(110);
                                    }))),
      name,
      FormRow<Button>(part("slot", "",
                           cardText(dialog,
                                    [slot](QLabel* label) {
                                      label->setText(slot);
                                      muteLabel(label);
                                    }))),
      FormRow<Button>(part("state", "",
                           cardText(dialog,
                                    [&dialog, deviceId, id](QLabel* chip) {
                                      const IrButton* now = buttonIn(dialog, deviceId, id);
                                      showChip(chip, now != nullptr && now->isLearned());
                                    }))),
      FormRow<Button>(part("learn", "", learnButtons(dialog, deviceId, id))),
      FormRow<Button>(part("send", "",
                           cardButton(
                               dialog, "Send", [&dialog, deviceId, id] { dialog.sendCode(deviceId, id); },
                               [&dialog, deviceId, id](QPushButton* send) {
                                 const IrButton* now = buttonIn(dialog, deviceId, id);
                                 send->setEnabled(!dialog.busy() && now != nullptr && now->isLearned());
                               }))),
      FormRow<Button>(part("remove", "", removeIcon([&dialog, deviceId, id] {
                             // apply() reaches IrCardList::show(), which retires this row, so
                             // nothing that uses the row may follow the call.
                             dialog.apply(ir_editing::removeButton(dialog.settings(), deviceId, id));
                           }))),
  };
}

}  // namespace

IrButtonRow::IrButtonRow(IrDialog& dialog, std::string deviceId, const IrButton& button)
    : dialog_(dialog), deviceId_(std::move(deviceId)), id_(button.id()), shown_(button) {
  setObjectName(QString::fromStdString("ir-button-" + id_));
  auto* line = new QHBoxLayout(this);
  line->setContentsMargins(0, 2, 0, 2);
  forms::FormLayout layout;
  layout.flow = forms::FormLayout::Flow::Wrapping;
  layout.columnGap = 8;
  // The body reads deviceId_ because the parameter has been moved from.
  form_ = forms::buildForm<Button>(
      forms::FormKey{"ir-button", id_, "-" + id_}, buttonTable(dialog, deviceId_, button), button,
      [this](const Button& next, SaveRule) {
        // Example: with two buttons of id "b1", in slots 1 and 2, and shown_ being the one in slot
        // 2, both are passed to the change and only the second becomes next.
        dialog_.updateButton(deviceId_, id_, replacingShown(shown_, next));
      },
      layout);
  form_->setParent(this);
  line->addWidget(form_);
}

void IrButtonRow::showItem(const IrButton& button) {
  // Has to follow each new record: the save callback replaces the item equal to shown_, so with an
  // outdated copy no item would match and the edit would be lost.
  shown_ = button;
  forms::showForm<Button>(*form_, forms::FormKey{"ir-button", id_, "-" + id_},
                          buttonTable(dialog_, deviceId_, button), button,
                          [this](const Button& next, SaveRule) {
                            dialog_.updateButton(deviceId_, id_, replacingShown(shown_, next));
                          });
}

}  // namespace orbisane::views::ir
