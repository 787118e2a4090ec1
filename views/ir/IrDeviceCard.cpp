/*
 * Shows one device as a card: a form for its own fields, then a row for each of its buttons and a
 * menu to add more. Edits go to IrDialog::updateDevice() or apply(), and the changed settings come
 * back through showItem(), which renews the form, the count and the rows. The two drop-downs are
 * refilled from the dialog's settings after each refresh, because blasters can be added, renamed
 * or removed while the card stays.
 */
#include "views/ir/IrDeviceCard.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "data/IrCatalogue.h"
#include "models/IrEditing.h"
#include "theme/Icons.h"
#include "views/controls/DialogParts.h"
#include "views/controls/PlainTextLabel.h"
#include "views/forms/Controls.h"
#include "views/forms/FieldControl.h"
#include "views/forms/FormBuilder.h"
#include "views/forms/RowRules.h"
#include "views/ir/IrButtonRow.h"
#include "views/ir/IrCardList.h"
#include "views/ir/IrCardParts.h"
#include "views/ir/IrDialog.h"

namespace orbisane::views::ir {

namespace {

using Device = IrDevice;

QString qs(const std::string& text) { return QString::fromStdString(text); }

// A drop-down of a device's row with its caption; `fill` sets its entries after every refresh, and a
// pick of the user reports the entry's data.
forms::Control deviceChoice(IrDialog& dialog, const QString& caption, std::function<void(QComboBox*)> fill) {
  return forms::customControl(
      [&dialog, caption, fill](forms::FieldEditor& editor) -> QWidget* {
        auto* box = new QWidget(editor.host());
        auto* column = new QVBoxLayout(box);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(4);
        column->addWidget(fieldCaption(caption));
        auto* choice = new QComboBox;
        choice->setObjectName(editor.objectName());
        styleFieldInput(choice);
        column->addWidget(choice);
        // activated comes only from a pick of the user, not from setCurrentIndex(), so filling the
        // list reports nothing. With editor as the context, the connection ends when the editor it
        // uses is gone.
        QObject::connect(choice, &QComboBox::activated, &editor, [&editor, choice](int index) {
          editor.report(choice->itemData(index).value<QString>().toStdString());
        });
        followDialog(dialog, choice, [choice, fill] {
          // Emptying and refilling the list moves the current index; the blocker keeps those index
          // signals from anything listening to the drop-down.
          const QSignalBlocker quiet(choice);
          fill(choice);
        });
        return box;
      },
      {}, false);
}

// "Choose a blaster", then every blaster; a stored blaster that is not in the list shows as itself
// until the user picks.
void fillBlasters(const IrDialog& dialog, const std::string& deviceId, QComboBox* choice) {
  const IrDevice* device = dialog.settings().deviceById(deviceId);
  if (device == nullptr) return;
  choice->clear();
  choice->addItem("Choose a blaster", QString());
  for (const IrBlaster& blaster : dialog.settings().blasters())
    choice->addItem(qs(blaster.name()), qs(blaster.id()));
  int shown = choice->findData(qs(device->blasterId()));
  // Example: with two blasters in the settings and a stored id "b9" that neither has, findData()
  // gives -1, the extra entry becomes the fourth and shown is 3. Its data is the stored id, so it
  // stands for what the device already holds.
  if (shown < 0) {
    choice->addItem(qs(device->blasterId() + " (not found)"), qs(device->blasterId()));
    shown = choice->count() - 1;
  }
  choice->setCurrentIndex(shown);
}

// "IR output 1" to 3, or "Connector 1" to 3 on an iTach.
void fillOutputs(const IrDialog& dialog, const std::string& deviceId, QComboBox* choice) {
  const IrDevice* device = dialog.settings().deviceById(deviceId);
  if (device == nullptr) return;
  const IrBlaster* blaster = dialog.blasterOf(*device);
  const QString word = blaster != nullptr && blaster->driver() == "itach" ? "Connector " : "IR output ";
  choice->clear();
  for (int output = 1; output <= 3; ++output)
    choice->addItem(word + QString::number(output), QString::number(output));
  // The entries' data is text, so channel 2 is looked up as "2" and found at index 1. A channel
  // outside 1 to 3 gives -1, which leaves the drop-down with no entry chosen.
  choice->setCurrentIndex(choice->findData(QString::number(device->channel())));
  // The row (the drop-down's box in the form's row) shows only for a TCP blaster; the form applies the
  // same rule after an edit of the device.
  if (QWidget* row = choice->parentWidget() ? choice->parentWidget()->parentWidget() : nullptr)
    row->setVisible(blaster != nullptr && blaster->isTcp());
}

forms::FormTable<Device> deviceTable(IrDialog& dialog, const IrDevice& device) {
  using namespace forms;
  const std::string id = device.id();
  FormRow<Device> name = takenAs(row(&Device::name, "Name", textField(), "").named("name").width(180),
                                 [](const Device& d, const Json& value) {
                                   return Json(ir_editing::typedName(typedText(value), d.name()));
                                 });
  FormRow<Device> blaster =
      row(&Device::blasterId, "",
          deviceChoice(dialog, "Blaster", [&dialog, id](QComboBox* c) { fillBlasters(dialog, id, c); }), "")
          .named("blaster");
  blaster.write = [](const Device& d, const Json& value) {
    return d.with(&Device::blasterId, typedText(value));
  };
  FormRow<Device> channel =
      row(&Device::channel, "",
          deviceChoice(dialog, "Output", [&dialog, id](QComboBox* c) { fillOutputs(dialog, id, c); }), "")
          .named("channel");
  channel.write = [](const Device& d, const Json& value) {
    // The entry reports its number as text, so "2" becomes 2. Text that is no number makes toInt()
    // return 0, and channel 1 is taken.
    const int output = QString::fromStdString(typedText(value)).toInt();
    return d.with(&Device::channel, output == 0 ? 1 : output);
  };
  // Judged by the blaster id in the record passed in, so the rule goes with the edited device; a
  // blaster that is not found hides the output.
  channel = channel.shownWhen([&dialog](const Device& d) {
    const IrBlaster* on = dialog.blasterOf(d);
    return on != nullptr && on->isTcp();
  });
  return {
      name,
      blaster,
      channel,
      row(&Device::enabled, "", toggle(""), "").named("enabled"),
      FormRow<Device>(part("create-remote", "",
                           cardButton(
                               dialog, "Create remote page", [&dialog, id] { dialog.createRemote(id); },
                               [&dialog, id](QPushButton* button) {
                                 const IrDevice* now = dialog.settings().deviceById(id);
                                 button->setEnabled(now != nullptr && !now->buttons().empty());
                               },
                               qs("ir-create-remote-" + id)))),
      FormRow<Device>(part("remove", "", removeIcon([&dialog, id] {
                             // This retires the card the icon sits on, by way of the Devices tab's
                             // list, so it has to stay the last step of the press.
                             dialog.apply(ir_editing::removeDevice(dialog.settings(), id));
                           }))),
  };
}

}  // namespace

IrDeviceCard::IrDeviceCard(IrDialog& dialog, const IrDevice& device) : dialog_(dialog), id_(device.id()) {
  setObjectName(qs("ir-device-" + id_));
  // The selector names this card alone; a plain QFrame rule would also put the border on the rows
  // and labels inside, which are QFrames too. It reads objectName(), so the name is set first.
  setStyleSheet("QFrame#" + objectName() + " { border: 1px solid #E3E5EA; border-radius: 8px; }");
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(12, 10, 12, 10);
  auto* top = new QHBoxLayout;
  auto* icon = new QLabel;
  icon->setPixmap(theme::iconPixmap("tv", 22, QColor("#374151"), devicePixelRatioF()));
  top->addWidget(icon, 0, Qt::AlignTop);
  forms::FormLayout layout;
  layout.flow = forms::FormLayout::Flow::Wrapping;
  form_ = forms::buildForm<Device>(
      forms::FormKey{"ir-device", id_, "-" + id_}, deviceTable(dialog, device), device,
      [this](const Device& next, SaveRule) { dialog_.updateDevice(id_, replacingShown(shown_, next)); },
      layout);
  top->addWidget(form_, 1);
  column->addLayout(top);
  heading_ = sectionHeading(QString());
  column->addWidget(heading_);
  noButtons_ = plainTextLabel("No button yet. Use \"Add button\" and choose the ones this device has.");
  noButtons_->setObjectName(qs("ir-no-buttons-" + id_));
  muteLabel(noButtons_);
  column->addWidget(noButtons_);
  auto* rows = new QVBoxLayout;
  rows->setSpacing(0);
  column->addLayout(rows);
  column->addWidget(addButtonMenu(), 0, Qt::AlignLeft);
  // The rows have a layout of their own, so the list counts its places from 0, whatever stands
  // above them in the card.
  rows_ = std::make_unique<IrCardList<IrButtonRow>>(rows);
  // Comes last, because it uses form_, heading_, noButtons_ and rows_. It also gives shown_ its
  // first record, which the save callback needs.
  showItem(device);
}

// Defined here, where IrCardList is a complete type: the header only declares it, and unique_ptr
// needs the full type to delete it.
IrDeviceCard::~IrDeviceCard() = default;

void IrDeviceCard::showItem(const IrDevice& device) {
  // The save callback compares the stored devices with this copy. The buttons belong to the
  // record, so a change to one of them calls for a new copy as well.
  shown_ = device;
  forms::showForm<Device>(
      *form_, forms::FormKey{"ir-device", id_, "-" + id_}, deviceTable(dialog_, device), device,
      [this](const Device& next, SaveRule) { dialog_.updateDevice(id_, replacingShown(shown_, next)); });
  heading_->setText("BUTTONS (" + QString::number(device.buttons().size()) + ")");
  noButtons_->setVisible(device.buttons().empty());
  // Rows of buttons that stay are kept and shown the newer record; the lambda runs just for a
  // button without a row.
  rows_->show(device.buttons(),
              [this](const IrButton& button) { return new IrButtonRow(dialog_, id_, button); });
}

QWidget* IrDeviceCard::addButtonMenu() {
  auto* button = new QToolButton;
  button->setObjectName(qs("ir-add-button-" + id_));
  button->setText("Add button");
  button->setToolTip("Add a button");
  button->setPopupMode(QToolButton::InstantPopup);
  button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  button->setIcon(theme::icon("add", QColor("#374151"), 18));
  // setMenu() does not take ownership, so the button is made the menu's parent and both go
  // together.
  auto* menu = new QMenu(button);
  menu->setObjectName(qs("ir-add-button-menu-" + id_));
  for (const IrFunction& function : kIrFunctions) {
    QAction* action = menu->addAction(
        QString::fromUtf8(function.label.data(), static_cast<qsizetype>(function.label.size())));
    const std::string key(function.key);
    connect(action, &QAction::triggered, this, [this, key] { dialog_.addButton(id_, key); });
  }
  button->setMenu(menu);
  return button;
}

}  // namespace orbisane::views::ir
