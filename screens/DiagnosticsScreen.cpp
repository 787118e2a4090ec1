/*
 * Builds the Local Diagnostics page: a header, the engine cards, a row of tab buttons and one body
 * per tab, all inside a scroll area. The table kTabs drives both the buttons and the bodies, and a
 * tab's enum value is its index in that table and in the two widget arrays. A tap goes through
 * selectTab, which shows the body and then settles the CAN poll. The poll runs only while CAN is
 * the selected tab, and closing the screen stops it. Changed inputs reach the cards through
 * inputsChanged.
 */
#include "screens/DiagnosticsScreen.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "screens/DiagnosticsScreenStatusGrid.h"
#include "theme/Fonts.h"
#include "views/controls/IconButton.h"
#include "views/diagnostics/CanTab.h"
#include "views/diagnostics/DiagnosticsBlocks.h"
#include "views/diagnostics/DiagnosticsTabParts.h"
#include "views/diagnostics/KnxTelegramsTab.h"
#include "views/diagnostics/ModbusTab.h"
#include "views/diagnostics/ZigbeeDevicesTab.h"

namespace orbisane::screens {

namespace {

using views::diagnostics::textLine;

const QColor kGrey(0x6B, 0x70, 0x80);
const QColor kDark(0x1F, 0x21, 0x29);
// Works only while DiagTab lists its values in the order of kTabs: can, for example, is 3 and must
// be the fourth row. A new tab needs its enum value, its row and kTabCount changed together.
int indexOf(DiagTab tab) { return static_cast<int>(tab); }

const QString kStyleSheet = QStringLiteral(
    "QWidget#diagnostics-column { background: #F7F8FB; }"
    "QPushButton[look=\"diagnostics-tab\"] { border: none; border-bottom: 2px solid transparent; "
    "background: transparent; color: #6B7080; padding: 10px 14px 8px 14px; font-size: 14px; }"
    "QPushButton[look=\"diagnostics-tab\"][current=\"true\"] { color: #5A3FF0; font-weight: 600; "
    "border-bottom: 2px solid #5A3FF0; }"
    "QFrame#diagnostics-divider { background: #E0E0E0; border: none; min-height: 1px; max-height: 1px; }");

}  // namespace

// The tabs in their order.
const std::array<DiagnosticsScreen::Tab, DiagnosticsScreen::kTabCount> DiagnosticsScreen::kTabs = {{
    {DiagTab::knx, "knx", "KNX Telegrams", &DiagnosticsScreen::makeKnxTab},
    {DiagTab::zigbee, "zigbee", "Zigbee", &DiagnosticsScreen::makeZigbeeTab},
    {DiagTab::modbus, "modbus", "Modbus", &DiagnosticsScreen::makeModbusTab},
    {DiagTab::can, "can", "CAN", &DiagnosticsScreen::makeCanTab},
    {DiagTab::other, "other", "Other Engines", &DiagnosticsScreen::makeOtherTab},
}};

// The order matters: buildColumn creates the grid, buttons, bodies and CAN tab that the last two
// calls use. The inputs source must be callable from the start, because inputsChanged calls it
// here already.
DiagnosticsScreen::DiagnosticsScreen(std::function<void()> onBack,
                                     views::diagnostics::DiagnosticsInputsSource inputs,
                                     views::ShowMessage showMessage, QWidget* parent, int canPollMs)
    : QWidget(parent),
      onBack_(std::move(onBack)),
      inputs_(std::move(inputs)),
      showMessage_(std::move(showMessage)) {
  setObjectName(QStringLiteral("diagnostics-screen"));
  setStyleSheet(kStyleSheet);
  canPoll_ = new QTimer(this);
  canPoll_->setInterval(canPollMs);
  // The CAN tab does not exist yet at this point. That is fine because the timer is started only
  // by syncCanTimer, after the column has been built.
  connect(canPoll_, &QTimer::timeout, this, [this] { canTab_->refresh(true); });
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* scroll = new QScrollArea;
  scroll->setFrameShape(QFrame::NoFrame);
  // Lets the column follow the width of the window, with scrolling where the content does not fit.
  scroll->setWidgetResizable(true);
  scroll->setWidget(buildColumn());
  layout->addWidget(scroll);
  inputsChanged();
  showCurrentTab();
}

// The timer and the tabs are child widgets or objects, deleted only after this body has run, so
// the pointer is still valid here.
DiagnosticsScreen::~DiagnosticsScreen() { canPoll_->stop(); }

// The parts are made without a parent; adding them to the layout hands them to the column, and the
// scroll area takes over the column itself.
QWidget* DiagnosticsScreen::buildColumn() {
  auto* column = new QWidget;
  column->setObjectName(QStringLiteral("diagnostics-column"));
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(32, 24, 32, 32);
  layout->setSpacing(0);
  layout->addWidget(buildHeader());
  layout->addSpacing(6);
  layout->addWidget(
      textLine(QStringLiteral(
                   "Test and inspect local engines before publishing the project to cloud and runtime apps."),
               kGrey));
  layout->addSpacing(24);
  grid_ = new EngineStatusGrid;
  layout->addWidget(grid_);
  layout->addSpacing(24);
  layout->addWidget(buildTabRow());
  auto* divider = new QFrame;
  divider->setObjectName(QStringLiteral("diagnostics-divider"));
  layout->addWidget(divider);
  layout->addSpacing(16);
  layout->addWidget(buildTabBodies());
  // Takes up spare height, so that a short tab body stays at the top instead of being stretched.
  layout->addStretch(1);
  return column;
}

QWidget* DiagnosticsScreen::buildHeader() {
  auto* header = new QWidget;
  auto* row = new QHBoxLayout(header);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(8);
  QToolButton* back =
      views::iconButton({"diagnostics-screen-close", "arrow_back", kDark, "Back to canvas", 24});
  // Only reports the tap: closing or removing the screen is left to the callback.
  connect(back, &QToolButton::clicked, this, [this] { onBack_(); });
  row->addWidget(back);
  QLabel* title = textLine(QStringLiteral("Local Diagnostics"), kDark, QFont::Bold);
  title->setObjectName(QStringLiteral("diagnostics-title"));
  title->setFont(theme::pixelFont(26, QFont::Bold));
  row->addWidget(title, 1);
  return header;
}

QWidget* DiagnosticsScreen::buildTabRow() {
  auto* tabRow = new QWidget;
  auto* row = new QHBoxLayout(tabRow);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(4);
  for (const Tab& entry : kTabs) row->addWidget(tabButton(entry.tab));
  row->addStretch(1);
  return tabRow;
}

// Makes the button and also stores it under the tab's index, where showCurrentTab looks for it.
// The object name comes from the table, such as "diagnostics-tab-knx", while the "look" property
// ties the button to the style sheet.
QPushButton* DiagnosticsScreen::tabButton(DiagTab tab) {
  const Tab& entry = kTabs[indexOf(tab)];
  auto* button = new QPushButton(QString::fromLatin1(entry.label));
  button->setObjectName(QStringLiteral("diagnostics-tab-") + QLatin1String(entry.name));
  button->setProperty("look", "diagnostics-tab");
  button->setCursor(Qt::PointingHandCursor);
  button->setFlat(true);
  button->setAutoDefault(false);
  connect(button, &QPushButton::clicked, this, [this, tab] { selectTab(tab); });
  tabButtons_[indexOf(tab)] = button;
  return button;
}

// Makes every body up front through the member pointers in kTabs, so switching tabs only shows and
// hides widgets and each tab keeps its state. It also sets canTab_, which the poll relies on.
QWidget* DiagnosticsScreen::buildTabBodies() {
  auto* bodies = new QWidget;
  auto* stack = new QVBoxLayout(bodies);
  stack->setContentsMargins(0, 0, 0, 0);
  for (int i = 0; i < kTabCount; ++i) {
    QWidget* body = (this->*kTabs[i].makeBody)();
    // Hidden explicitly, because otherwise every body would appear together with the screen;
    // showCurrentTab then reveals one.
    body->setVisible(false);
    stack->addWidget(body);
    tabBodies_[i] = body;
  }
  return bodies;
}

QWidget* DiagnosticsScreen::makeKnxTab() {
  auto* tab = new views::diagnostics::KnxTelegramsTab(inputs_);
  tab->setObjectName(QStringLiteral("diagnostics-knx-body"));
  return tab;
}

QWidget* DiagnosticsScreen::makeZigbeeTab() {
  return new views::diagnostics::ZigbeeDevicesTab(inputs_, showMessage_);
}

QWidget* DiagnosticsScreen::makeModbusTab() {
  modbusTab_ = new views::diagnostics::ModbusTab(inputs_);
  return modbusTab_;
}

// Keeps the typed pointer, since tabBodies_ holds plain widgets and the poll needs the tab's
// refresh.
QWidget* DiagnosticsScreen::makeCanTab() {
  canTab_ = new views::diagnostics::CanTab(inputs_);
  return canTab_;
}

QWidget* DiagnosticsScreen::makeOtherTab() {
  auto* card = new views::diagnostics::DiagnosticsCard;
  card->setObjectName(QStringLiteral("diagnostics-other-placeholder"));
  QLabel* note =
      textLine(QStringLiteral("Diagnostics for RS485, RS232, the Sun Engine, MQTT and a Modbus register "
                              "test will appear here."),
               kGrey);
  note->setAlignment(Qt::AlignCenter);
  card->body()->addSpacing(24);
  card->body()->addWidget(note);
  card->body()->addSpacing(24);
  return card;
}

// The current tab is set first because both calls read it. The body is visible before the CAN
// refresh begins.
void DiagnosticsScreen::selectTab(DiagTab tab) {
  current_ = tab;
  showCurrentTab();
  syncCanTimer();
}

// Stopping first serves both cases: leaving the CAN tab ends the poll, and a repeated tap starts a
// full period again. With the default period, a tap refreshes at once and the next poll follows
// 2000 ms later.
void DiagnosticsScreen::syncCanTimer() {
  canPoll_->stop();
  if (current_ != DiagTab::can) return;
  canTab_->refresh();
  canPoll_->start();
}

bool DiagnosticsScreen::canPollRunning() const { return canPoll_->isActive(); }

void DiagnosticsScreen::showCurrentTab() {
  for (int i = 0; i < kTabCount; ++i) {
    const bool current = i == indexOf(current_);
    QPushButton* button = tabButtons_[i];
    button->setProperty("current", current);
    // Qt does not reevaluate property selectors when a property changes. Without this pair the
    // button would keep the colours and underline of its former state.
    button->style()->unpolish(button);
    button->style()->polish(button);
    tabBodies_[i]->setVisible(current);
  }
}

// Updates the cards only; the tab bodies were given the inputs source themselves. The grid must
// exist, so this cannot run before buildColumn.
void DiagnosticsScreen::inputsChanged() { grid_->showInputs(inputs_()); }

void DiagnosticsScreen::closeEvent(QCloseEvent* event) {
  // A closed widget is by default hidden, not deleted, so the timer would otherwise go on polling.
  // It stays stopped until the CAN tab is selected again.
  canPoll_->stop();
  QWidget::closeEvent(event);
}

}  // namespace orbisane::screens
