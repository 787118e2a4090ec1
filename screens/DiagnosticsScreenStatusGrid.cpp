/*
 * Shows one card per local engine, each with a title, a READY or PLANNED badge and a matching
 * text. The table kCards drives everything: the constructor builds an empty card from each row,
 * and showInputs later finds that card by the row's key and fills it from the inputs. The cards
 * stay blank until the first showInputs. Later calls touch only those whose state has changed.
 */
#include "screens/DiagnosticsScreenStatusGrid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "views/controls/FlowLayout.h"
#include "views/diagnostics/DiagnosticsBlocks.h"
#include "views/diagnostics/DiagnosticsTabParts.h"

namespace orbisane::screens {

namespace {

using views::diagnostics::DiagnosticsInputs;

constexpr int kCardWidth = 320;
constexpr int kCardGap = 12;
const QColor kGrey(0x6B, 0x70, 0x80);

// One card: its key and title, the switch that makes it ready (none: always ready) and its texts.
struct EngineCard {
  const char* key;
  const char* title;
  // Points to the flag in the inputs rather than holding its value, so the table stays constant
  // while showInputs reads the current state through it.
  bool DiagnosticsInputs::*readyWhen;
  const char* readyText;
  const char* plannedText;
};

// The rows set the order of the cards. Each key is also the card's object name, so it must be
// unique: with two equal keys, both rows would update the same card. Texts are read as Latin-1, so
// characters outside it would come out wrong. KNX/IP has no flag and is always ready, which is why
// its planned text can be empty.
const EngineCard kCards[] = {
    {"diagnostics-card-knx-ip", "KNX/IP", nullptr,
     "Local telegram monitor in the KNX Telegrams tab below; write/read testing is not available in this "
     "version.",
     ""},
    {"diagnostics-card-rs485", "RS485", &DiagnosticsInputs::rs485Enabled,
     "Enabled - Modbus devices are configured under Server > Interfaces > RS485 Interface. Polling and KNX "
     "publish happen on the deployed gateway.",
     "Not enabled. Turn on RS485 under Server > Interfaces > RS485 Interface to configure Modbus devices."},
    {"diagnostics-card-rs232", "RS232", &DiagnosticsInputs::rs232Enabled,
     "Enabled - Modbus devices are configured under Server > Interfaces > RS232 Interface. Polling and KNX "
     "publish happen on the deployed gateway.",
     "Not enabled. Turn on RS232 under Server > Interfaces > RS232 Interface to configure Modbus devices."},
    {"diagnostics-card-modbus-tcp", "Modbus TCP", &DiagnosticsInputs::modbusTcpEnabled,
     "Enabled - network Modbus devices are configured under Server > Interfaces > Modbus TCP. The Modbus tab "
     "below shows each device the gateway is polling.",
     "Not enabled. Turn on Modbus TCP under Server > Interfaces > Modbus TCP to read devices over the "
     "network."},
    {"diagnostics-card-sun-engine", "Sun Engine", &DiagnosticsInputs::solarEngineEnabled,
     "Enabled - Sun Times/Prayer Times/Christian Events are configured under Server > Engines > Solar "
     "Engine. "
     "Calculation and KNX broadcast happen on the deployed gateway.",
     "Not enabled. Turn on Solar Engine under Server > Engines > Solar Engine to configure Sun Times, Prayer "
     "Times, and Christian Events."},
    {"diagnostics-card-can", "CAN", &DiagnosticsInputs::canEnabled,
     "Enabled - signals and commands are configured under Server > Interfaces > CAN. The CAN tab below shows "
     "the port and the frames it sees.",
     "Not enabled. Turn on CAN under Server > Interfaces > CAN to read and send frames on the gateway's CAN "
     "port."},
    {"diagnostics-card-mqtt-broker", "MQTT Broker", &DiagnosticsInputs::mqttBrokerEnabled,
     "Enabled - configured under Server > Interfaces > MQTT Broker and run by the deployed gateway.",
     "Not enabled. Enable the MQTT Broker interface to run one on this gateway."},
    {"diagnostics-card-mqtt-client", "MQTT Client", &DiagnosticsInputs::mqttClientEnabled,
     "Enabled - topics and the broker are configured under Server > Interfaces > MQTT Client and run by the "
     "deployed gateway.",
     "Not enabled. Enable the MQTT Client interface to connect to a broker."},
};

// Builds the fixed frame of a card and leaves badge and text empty for markCard, which finds them
// by their object names. These names repeat in every card, so they must be looked up within one
// card, not from the grid.
QWidget* cardOf(const EngineCard& row) {
  auto* card = new views::diagnostics::DiagnosticsCard;
  card->setObjectName(QString::fromLatin1(row.key));
  card->setFixedWidth(kCardWidth);
  QVBoxLayout* body = card->body();
  body->setSpacing(8);
  auto* heading = new QHBoxLayout;
  heading->setSpacing(8);
  // The stretch of 1 gives the title the spare width and pushes the badge to the right edge.
  heading->addWidget(
      views::diagnostics::textLine(QString::fromLatin1(row.title), QColor(0x1F, 0x21, 0x29), QFont::DemiBold),
      1);
  auto* badge = new QLabel;
  badge->setObjectName(QStringLiteral("diagnostics-card-badge"));
  heading->addWidget(badge, 0, Qt::AlignTop);
  body->addLayout(heading);
  QLabel* text = views::diagnostics::textLine({}, kGrey);
  text->setObjectName(QStringLiteral("diagnostics-card-text"));
  body->addWidget(text);
  body->addStretch(1);
  return card;
}

// Expects a card made by cardOf, since both labels are used without a null check.
void markCard(QWidget& card, bool ready, const EngineCard& row) {
  const QColor colour(ready ? views::diagnostics::kReadyColour : views::diagnostics::kPlannedColour);
  QColor tint = colour;
  // The badge's background is its text colour at 12 percent opacity, so one colour per state is
  // enough.
  tint.setAlphaF(0.12);
  auto* badge = card.findChild<QLabel*>(QStringLiteral("diagnostics-card-badge"));
  const QString badgeText = ready ? QStringLiteral("READY") : QStringLiteral("PLANNED");
  // The badge text doubles as the remembered state. A new card has an empty badge, which matches
  // neither word, so the first call goes through; after that an unchanged state skips the costly
  // restyling. The body text can be skipped too, because it depends on the same flag and row.
  if (badge->text() == badgeText) return;  // the shell hands the inputs over after every change
  badge->setText(badgeText);
  badge->setStyleSheet(
      QStringLiteral("QLabel { color: %1; background: %2; border-radius: 4px; padding: 2px 8px; "
                     "font-weight: 600; font-size: 11px; }")
          .arg(colour.name(), tint.name(QColor::HexArgb)));
  card.findChild<QLabel*>(QStringLiteral("diagnostics-card-text"))
      ->setText(QString::fromLatin1(ready ? row.readyText : row.plannedText));
}

}  // namespace

// The grid owns its cards through the layout. Two cards side by side take 320 + 12 + 320 = 652
// pixels, and three take 984.
EngineStatusGrid::EngineStatusGrid(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("diagnostics-engine-grid"));
  auto* flow = new views::FlowLayout(this, kCardGap, kCardGap);
  flow->setContentsMargins(0, 0, 0, 0);
  for (const EngineCard& row : kCards) flow->addWidget(cardOf(row));
}

void EngineStatusGrid::showInputs(const DiagnosticsInputs& inputs) {
  for (const EngineCard& row : kCards) {
    // The lookup finds a card for every row because the constructor walked the same table; a row's
    // card must therefore not be removed or renamed.
    auto* card = findChild<QWidget*>(QString::fromLatin1(row.key));
    // The null test must come first, since reading through a null member pointer is undefined.
    // With rs485Enabled false, the RS485 card gets PLANNED and its "Not enabled" text, while
    // KNX/IP gets READY whatever the inputs hold.
    markCard(*card, row.readyWhen == nullptr || inputs.*row.readyWhen, row);
  }
}

}  // namespace orbisane::screens
