/*
 * Shows the blaster settings as a scrolling page: the shared broker form, a button that adds a
 * blaster, and the blasters' cards. Broker edits and additions go to the dialog as a whole new
 * settings value, and showSettings brings settings back into the form, the empty-list note and the
 * cards. The constructor ends with that same call, so the first display and later ones take one
 * path.
 */
#include "views/ir/IrBlastersTab.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "models/IrEditing.h"
#include "utils/Text.h"
#include "views/controls/DialogParts.h"
#include "views/controls/PlainTextLabel.h"
#include "views/forms/Controls.h"
#include "views/forms/FormBuilder.h"
#include "views/forms/RowRules.h"
#include "views/ir/IrBlasterCard.h"
#include "views/ir/IrCardList.h"
#include "views/ir/IrCardParts.h"
#include "views/ir/IrDialog.h"

namespace orbisane::views::ir {

namespace {

using Broker = IrBroker;

constexpr const char* kGatewayBrokerNote =
    "Switch on the MQTT Broker under Server > Interfaces. The blaster connects to it, so it must be on and "
    "deployed.";

bool external(const Broker& broker) { return broker.isExternal(); }

// Nothing here depends on a dialog or a single record, so one table is made on first use and
// shared by later calls.
const forms::FormTable<Broker>& brokerTable() {
  using namespace forms;
  static const FormTable<Broker> table = [] {
    FormRow<Broker> mode = row(&Broker::mode, "Broker",
                               dropdown({{Json("gateway"), "The gateway's own broker"},
                                         {Json("external"), "An external broker"}}),
                               "")
                               .named("mode")
                               .width(260);
    FormRow<Broker> host =
        storedTrimmed(row(&Broker::host, "Address", textField(), "").named("host").hint("192.168.1.5"));
    // Shown as text and read back through typedPort, which gets 1883, the usual MQTT port, as its
    // default.
    FormRow<Broker> port = takenAs(
        shownAs(row(&Broker::port, "Port", textField(), "").named("port"),
                [](const Broker& b, const Json&) { return Json(std::to_string(b.port())); }),
        [](const Broker&, const Json& value) { return Json(ir_editing::typedPort(typedText(value), 1883)); });
    return FormTable<Broker>{
        section("MQTT BROKER"),
        mode,
        host.shownWhen(external).width(180),
        port.shownWhen(external).width(90),
        row(&Broker::username, "User name", textField(), "").named("user").shownWhen(external).width(160),
        row(&Broker::password, "Password", textField({.obscure = true}), "")
            .named("password")
            .shownWhen(external)
            .width(160),
        FormRow<Broker>(note(kGatewayBrokerNote)).shownWhen([](const Broker& b) { return !b.isExternal(); }),
    };
  }();
  return table;
}

}  // namespace

IrBlastersTab::IrBlastersTab(IrDialog& dialog) : dialog_(dialog) {
  setWidgetResizable(true);
  setFrameShape(QFrame::NoFrame);
  auto* list = new QWidget;
  list->setObjectName("ir-blasters-list");
  auto* column = new QVBoxLayout(list);
  column->setSpacing(12);
  brokerSection_ = new QWidget;
  auto* brokerColumn = new QVBoxLayout(brokerSection_);
  brokerColumn->setContentsMargins(0, 0, 0, 0);
  forms::FormLayout layout;
  layout.flow = forms::FormLayout::Flow::Wrapping;
  broker_ = forms::buildForm<Broker>(
      forms::FormKey{"ir-broker", "", ""}, brokerTable(), dialog.settings().broker(),
      [this](const Broker& next, SaveRule) {
        // Takes the dialog's settings at the time of the edit and replaces only the broker, so
        // blasters changed meanwhile are kept.
        dialog_.apply(dialog_.settings().with(&IrSettings::broker, next));
      },
      layout);
  brokerColumn->addWidget(broker_);
  column->addWidget(brokerSection_);
  QPushButton* add = plainButton("Add blaster");
  add->setObjectName("ir-add-blaster");
  connect(add, &QPushButton::clicked, this,
          [this] { dialog_.apply(ir_editing::addBlaster(dialog_.settings())); });
  column->addWidget(add, 0, Qt::AlignLeft);
  none_ = plainTextLabel("No blaster yet. Add one and type its MAC address.");
  none_->setObjectName("ir-no-blasters");
  muteLabel(none_);
  column->addWidget(none_);
  column->addStretch(1);
  // The cards' place is the index of the stretch: with the broker section, the button, the note
  // and the stretch in the column, 4 - 1 = 3. The stretch is to stay last, where it takes the
  // spare height below the cards.
  cards_ = std::make_unique<IrCardList<IrBlasterCard>>(column, column->count() - 1);
  setWidget(list);
  // Uses broker_, none_ and cards_, so it comes after they are made.
  showSettings(dialog.settings());
}

// Defined here, where IrCardList is a complete type, as deleting the list held by cards_ requires.
IrBlastersTab::~IrBlastersTab() = default;

void IrBlastersTab::showSettings(const IrSettings& settings) {
  // The broker matters only while usesMqtt holds; hiding the section leaves its stored values as
  // they are.
  brokerSection_->setVisible(settings.usesMqtt());
  forms::showForm<Broker>(*broker_, forms::FormKey{"ir-broker", "", ""}, brokerTable(), settings.broker(),
                          [this](const Broker& next, SaveRule) {
                            dialog_.apply(dialog_.settings().with(&IrSettings::broker, next));
                          });
  none_->setVisible(settings.blasters().empty());
  cards_->show(settings.blasters(),
               [this](const IrBlaster& blaster) { return new IrBlasterCard(dialog_, blaster); });
}

}  // namespace orbisane::views::ir
