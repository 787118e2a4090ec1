/*
 * Lists the devices of the dialog's settings as cards in a scroll area. Adding a device goes
 * through IrDialog::apply(), which calls showSettings() here again, and the card list then makes,
 * keeps or retires cards to match.
 */
#include "views/ir/IrDevicesTab.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "models/IrEditing.h"
#include "views/controls/DialogParts.h"
#include "views/controls/PlainTextLabel.h"
#include "views/ir/IrCardList.h"
#include "views/ir/IrCardParts.h"
#include "views/ir/IrDeviceCard.h"
#include "views/ir/IrDialog.h"

namespace orbisane::views::ir {

IrDevicesTab::IrDevicesTab(IrDialog& dialog) : dialog_(dialog) {
  setWidgetResizable(true);
  setFrameShape(QFrame::NoFrame);
  auto* list = new QWidget;
  list->setObjectName("ir-devices-list");
  auto* column = new QVBoxLayout(list);
  column->setSpacing(12);
  auto* top = new QHBoxLayout;
  QPushButton* add = plainButton("Add IR device");
  add->setObjectName("ir-add-device");
  connect(add, &QPushButton::clicked, this,
          [this] { dialog_.apply(ir_editing::addDevice(dialog_.settings())); });
  top->addWidget(add);
  QLabel* intro = plainTextLabel(
      "A device is what you control: a TV, a set-top box, an amplifier. Add the buttons it has, then learn "
      "each one from its real remote.");
  intro->setWordWrap(true);
  muteLabel(intro);
  top->addWidget(intro, 1);
  column->addLayout(top);
  none_ = plainTextLabel("No IR device yet.");
  none_->setObjectName("ir-no-devices");
  muteLabel(none_);
  column->addWidget(none_);
  column->addStretch(1);
  // The top row, none_ and the stretch make a count of 3, so the cards start at index 2. Each goes
  // in before the stretch, which keeps them packed at the top.
  cards_ = std::make_unique<IrCardList<IrDeviceCard>>(column, column->count() - 1);
  setWidget(list);
  // Comes after none_ and cards_ are set, as showSettings() uses both; the first cards are made
  // here.
  showSettings(dialog.settings());
}

IrDevicesTab::~IrDevicesTab() = default;

void IrDevicesTab::showSettings(const IrSettings& settings) {
  none_->setVisible(settings.devices().empty());
  cards_->show(settings.devices(),
               [this](const IrDevice& device) { return new IrDeviceCard(dialog_, device); });
}

}  // namespace orbisane::views::ir
